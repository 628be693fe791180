#include "net/randtmpfile.h"

#include "platform/platform.h"
#include "winfs.h"

#include <QRandomGenerator>

randtmpfile::randtmpfile(const QString& directory, const QString& extension)
    : windowsPath(randomFileName(directory, extension))
{
    setFileName(winfs::toHostPath(windowsPath));
}

QString randtmpfile::randomFileName(const QString& directory, const QString& extension)
{
    // A time-seeded rand() gives two calls in one second the same first name;
    // the exclusive create below tells them apart whatever the generator.
    auto next = [] { return QRandomGenerator::global()->bounded(999999); };
    QString candidate = QString("%1ld%2.%3").arg(directory).arg(next()).arg(extension);
    for (int attempt = 0; attempt < 10000; ++attempt) {
        if (std::FILE* f = platform::openFile(winfs::w(candidate), "wx")) {
            std::fclose(f);
            return candidate;
        }
        if (!winfs::exists(candidate))
            return QString(); // the directory cannot take files at all
        candidate = QString("%1ld%2.%3").arg(directory).arg(next()).arg(extension);
    }
    return QString();
}
