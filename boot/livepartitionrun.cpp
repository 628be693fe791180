// The hard-disk run's partition for a live system: asked for, checked
// against the room the system drive can give before anything changes, made
// by diskpart, and given back when the run fails or stops.
#include "engine/installengine.h"

#include "boot/livepartition.h"
#include "platform/platform.h"
#include "uninstall/installrecord.h"
#include "winfs.h"

namespace {

QChar letterOf(const QString& root) { return root.isEmpty() ? QChar() : root.at(0).toUpper(); }

} // namespace

QString InstallEngine::makeLivePartition()
{
    liveDrive.clear();
    liveDir.clear();
    systemSizeBefore = -1;
    const std::wstring root = winfs::w(chosenDrive);
    std::wstring fileSystem;
    if (!platform::systemDiskCanBePartitioned() || !platform::fileSystemName(root, &fileSystem) ||
        winfs::q(fileSystem).compare("NTFS", Qt::CaseInsensitive) != 0)
        return QString();
    earlyListing = EarlyListing();
    earlyListing.listing = readArchiveListing(choices.imagePath, &earlyListing.refused, &earlyListing.problem);
    earlyListing.imagePath = choices.imagePath;
    const ArchiveListing& listing = earlyListing.listing;
    // An image that cannot be read is told about by the step that copies it.
    if (listing.files.isEmpty() || !livepartition::isLiveImage(listing.files))
        return QString();
    // An earlier installation's partition serves this one too; it stays its
    // removal's to give back.
    if (earlierInstallation && !installrecord::value(installrecord::livePartition).isEmpty()) {
        const QString earlier = livepartition::driveOfSerial(installrecord::value(installrecord::livePartitionSerial));
        if (!earlier.isEmpty()) {
            liveDrive = earlier + "\\";
            liveDir = liveDrive + "lodstrap\\";
            if (!winfs::isDirectory(liveDir) && !winfs::makeDirectory(liveDir))
                return tr("The folder %1 could not be created: %2").arg(liveDir, winfs::lastError());
            return QString();
        }
    }
    qint64 files = setupFilesSize();
    for (qint64 size : listing.sizes)
        files += size;
    for (const QString& bootFile : {chooseKernel(listing.files, listing.sizes), chooseInitrd(listing.files, listing.sizes)})
        files += listing.sizes.value(listing.files.indexOf(bootFile));
    const qint64 size = livepartition::sizeFor(files);
    if (!questions->takePartitionForLiveSystem(chosenDrive, size))
        return QString();
    const qint64 free = platform::freeSpace(root);
    const qint64 volume = platform::volumeSize(root);
    const qint64 room = livepartition::roomToGive(free, volume);
    if (room < size)
        return tr("%1 can give at most %2 for Morva's partition (it has %3 free, and Windows keeps some of "
                  "it), and the live system needs %4 there. Nothing was changed.")
            .arg(chosenDrive, sizeText(quint64(room)), sizeText(quint64(qMax<qint64>(free, 0))),
                 sizeText(quint64(size)));
    const QChar letter = livepartition::freeLetter(listAllDrives());
    if (letter.isNull())
        return tr("No drive letter is free for Morva's partition. Nothing was changed.");
    if (runStopRequested)
        return tr("The installation was stopped.");
    systemSizeBefore = volume;
    // Recorded first: a diskpart that fails after the letter leaves it to undo.
    installrecord::setValue(installrecord::livePartition, QString("%1:").arg(letter));
    // A stop never ends diskpart halfway through a shrink: it finishes, and
    // the undo gives the room back.
    forgetStopFlag(&runStopRequested);
    const QString failed =
        livepartition::runDiskpart(installDir, livepartition::makeScript(letterOf(chosenDrive), size, letter));
    watchStopFlag(&runStopRequested);
    const QString partition = QString("%1:\\").arg(letter);
    std::wstring made;
    if (runStopRequested && failed.isEmpty())
        liveDrive = partition;
    if (runStopRequested)
        return tr("The installation was stopped.");
    if (failed.isEmpty() &&
        (!platform::fileSystemName(winfs::w(partition), &made) || winfs::q(made).compare("FAT32", Qt::CaseInsensitive) != 0))
        return tr("Morva's partition could not be made: diskpart ended, but %1 is no FAT32 drive.").arg(partition);
    if (!failed.isEmpty())
        return tr("Morva's partition could not be made on %1: %2").arg(chosenDrive, failed);
    liveDrive = partition;
    liveDir = partition + "lodstrap\\";
    if (!winfs::isDirectory(liveDir) && !winfs::makeDirectory(liveDir))
        return tr("The folder %1 could not be created: %2").arg(liveDir, winfs::lastError());
    installrecord::setValue(installrecord::systemSizeBefore, QString::number(systemSizeBefore));
    installrecord::setValue(installrecord::livePartitionSerial, livepartition::serialOf(QString("%1:").arg(letter)));
    installrecord::setValue(installrecord::livePartitionSize, QString::number(platform::volumeSize(winfs::w(partition))));
    runFinalNotes << tr("The live system's files are on Morva's partition %1 (FAT32, %2), taken from %3. "
                        "Removing Morva deletes it and gives %3 its room back.")
                         .arg(QString(partition).remove('\\'), sizeText(quint64(size)), chosenDrive);
    return QString();
}

void InstallEngine::giveBackLivePartition()
{
    if (systemSizeBefore < 0)
        return;
    // The files on the partition go with it.
    if (!liveDrive.isEmpty()) {
        const QString prefix = liveDrive.toLower();
        auto onPartition = [&prefix](const QString& path) { return path.toLower().startsWith(prefix); };
        runWrittenFiles.removeIf(onPartition);
        runCreatedDirectories.removeIf(onPartition);
    }
    QChar letter = letterOf(liveDrive);
    if (letter.isNull()) {
        // diskpart may have got as far as the letter before it failed.
        const QString recorded = installrecord::value(installrecord::livePartition);
        letter = letterOf(recorded);
    }
    std::wstring fileSystem;
    if (!letter.isNull() && !platform::fileSystemName(winfs::w(QString("%1:\\").arg(letter)), &fileSystem))
        letter = QChar();
    const bool shrunk = platform::volumeSize(winfs::w(chosenDrive)) < systemSizeBefore;
    if (!letter.isNull() || shrunk) {
        const QString failed =
            livepartition::runDiskpart(installDir, livepartition::giveBackScript(letter, letterOf(chosenDrive)));
        if (!failed.isEmpty())
            runFinalNotes << tr("Morva's partition could not be given back to %1: %2").arg(chosenDrive, failed);
    }
    platform::registryRemoveValue(installrecord::key(), installrecord::livePartition);
    platform::registryRemoveValue(installrecord::key(), installrecord::systemSizeBefore);
    platform::registryRemoveValue(installrecord::key(), installrecord::livePartitionSerial);
    platform::registryRemoveValue(installrecord::key(), installrecord::livePartitionSize);
    liveDrive.clear();
    liveDir.clear();
    systemSizeBefore = -1;
}
