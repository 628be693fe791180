// Formatting the USB drive within a run: asked before the run, done after
// the image has been judged and before its first file is written, so a
// refused image leaves the drive as it was.
#include "engine/installengine.h"

#include "drives/driveentry.h"
#include "drives/stickformat.h"
#include "platform/platform.h"
#include "winfs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>

namespace {

QString rootOf(const QString& drive) { return drive.left(2).toUpper() + '\\'; }

constexpr qint64 fat32FileLimit = 4LL * 1024 * 1024 * 1024; // one byte less is the largest file

// "4.6 GB", cut rather than rounded, as the limit itself is said in whole GB.
QString gigabytes(qint64 bytes)
{
    const qint64 tenths = bytes * 10 / (1024LL * 1024 * 1024);
    return QLocale().toString(double(tenths) / 10.0, 'f', 1) + " GB";
}

} // namespace

bool InstallEngine::confirmFormat()
{
    const QString root = rootOf(choices.drive);
    return questions->confirmFormat(root, driveentry::textOf(root));
}

QString InstallEngine::fat32LimitProblem(const QStringList& files, const QList<qint64>& sizes) const
{
    if (choices.hardDisk())
        return QString();
    std::wstring fileSystem;
    const bool fat = choices.formatDrive ||
                     (platform::fileSystemName(winfs::w(rootOf(choices.drive)), &fileSystem) &&
                      winfs::q(fileSystem).startsWith("FAT", Qt::CaseInsensitive));
    if (!fat)
        return QString();
    for (int i = 0; i < files.size() && i < sizes.size(); ++i)
        if (sizes.at(i) >= fat32FileLimit)
            return tr("%1 is %2; a FAT32 drive holds files of at most 4 GB.")
                .arg(QString(files.at(i)).replace('\\', '/'), gigabytes(sizes.at(i)));
    return QString();
}

QString InstallEngine::fat32LimitProblemOfFiles(const QStringList& paths) const
{
    QStringList names;
    QList<qint64> sizes;
    for (const QString& path : paths) {
        if (path.trimmed().isEmpty())
            continue;
        const QString native = winfs::nativeSeparators(path);
        names << native.mid(native.lastIndexOf('\\') + 1);
        sizes << winfs::size(path);
    }
    return fat32LimitProblem(names, sizes);
}

QString InstallEngine::runRoomProblem(qint64 needed) const
{
    if (!choices.formatDrive || driveFormatted)
        return roomProblem(chosenDrive, needed);
    const qint64 room = stickformat::roomAfterFormat(chosenDrive);
    if (room < 0 || needed <= room)
        return QString();
    return tr("The files need %1 on %2, but formatted as FAT32 it holds only %3. Choose a larger drive.")
        .arg(sizeText(quint64(needed)), rootOf(chosenDrive), sizeText(quint64(room)));
}

bool InstallEngine::formatBeforeWriting()
{
    if (!choices.formatDrive || driveFormatted || choices.hardDisk())
        return true;
    const QString root = rootOf(chosenDrive.isEmpty() ? choices.drive : chosenDrive);
    observer->line(5, QString());
    observer->line(4, tr("Formatting %1 as FAT32…").arg(root));
    observer->line(2, QString());
    observer->progressRange(1000);
    observer->progressValue(0);
    QCoreApplication::processEvents();
    QElapsedTimer shown;
    shown.start();
    lastError = stickformat::format(root, [&](qint64 done, qint64 total) {
        if (shown.elapsed() < 40 && done < total)
            return;
        shown.restart();
        observer->progressBytes(quint64(done), quint64(total));
        observer->line(1, tr("<b>Written:</b> %1 of %2").arg(sizeText(quint64(done)), sizeText(quint64(total))));
        QCoreApplication::processEvents();
    });
    for (int line : {4, 1})
        observer->clearLine(line);
    observer->progressValue(0);
    if (!lastError.isEmpty())
        return false;
    driveFormatted = true;
    // A new volume: its serial names it at boot.
    driveIdentity = driveIdentityOf(driveName.isEmpty() ? root.left(2) : driveName);
    runFinalNotes << tr("%1 was formatted as FAT32 before the files were written.").arg(root);
    return true;
}
