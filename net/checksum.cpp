// The SHA-256 of a downloaded image, read before anything of it reaches the
// target, with the progress page following the reading.
#include "engine/installengine.h"

#include "platform/platform.h"
#include "run/progressline.h"
#include "winfs.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>

InstallEngine::DownloadCheck InstallEngine::checkDownload(const QString& file)
{
    const qint64 total = winfs::size(file);
    std::FILE* in = platform::openFile(winfs::w(file), "rb");
    if (!in || total < 0) {
        if (in)
            std::fclose(in);
        return {QString(), tr("The downloaded file %1 could not be read: %2").arg(file, winfs::lastError())};
    }
    observer->line(5, QString());
    observer->line(4, tr("Checking the download…"));
    observer->pathLine(3, tr("<b>File:</b> %1"), file);
    observer->line(2, QString());
    // Per mille: a bar holds an int, an image may exceed it in bytes.
    observer->progressRange(1000);
    observer->progressValue(0);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray block(1 << 20, Qt::Uninitialized);
    qint64 done = 0;
    ProgressLine line;
    line.start();
    observer->pathLine(1, tr("<b>Checked:</b> %1"), line.text(0, quint64(total)));
    QCoreApplication::processEvents();
    QElapsedTimer shown;
    shown.start();
    bool failed = false;
    for (;;) {
        const size_t got = std::fread(block.data(), 1, size_t(block.size()), in);
        if (got > 0) {
            hash.addData(QByteArrayView(block.constData(), qsizetype(got)));
            done += qint64(got);
        }
        if (got < size_t(block.size())) {
            failed = std::ferror(in) != 0;
            break;
        }
        if (shown.elapsed() >= 40) {
            shown.restart();
            observer->progressValue(total > 0 ? int(done * 1000 / total) : 0);
            observer->pathLine(1, tr("<b>Checked:</b> %1"), line.text(quint64(done), quint64(total)));
            QCoreApplication::processEvents();
            if (runStopRequested)
                break;
        }
    }
    std::fclose(in);
    for (int line : {4, 3, 1})
        observer->clearLine(line);
    observer->progressValue(0);
    if (runStopRequested)
        return {};
    if (failed)
        return {QString(), tr("The downloaded file %1 could not be read to its end.").arg(file)};
    return {QString::fromLatin1(hash.result().toHex()), QString()};
}
