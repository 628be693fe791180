// The run's part in keeping a live system's changes on the stick: the file
// system file made on the drive, and the option in the live entries.
#include "boot/persistence.h"
#include "image/boundedread.h"
#include "image/configparse.h"
#include "image/grub2edit.h"
#include "image/livesystem.h"
#include "engine/installengine.h"

#include "platform/platform.h"
#include "winfs.h"

namespace {

persistence::Stick stickOf(const QString& driveName)
{
    persistence::Stick stick;
    std::uint32_t serial = 0;
    if (platform::volumeSerial(winfs::w(driveName + "\\"), &serial) && serial != 0) {
        // Linux names a FAT volume by its serial with the leading zeros kept.
        const QString digits = QString("%1").arg(serial, 8, 16, QChar('0')).toUpper();
        stick.uuid = digits.left(4) + "-" + digits.right(4);
    }
    const QString label = InstallEngine::volumeLabelOf(driveName);
    if (label != "None")
        stick.label = label;
    if (!stick.uuid.isEmpty())
        stick.identity = "UUID=" + stick.uuid;
    else if (!stick.label.isEmpty() && !stick.label.contains(QRegularExpression("\\s")))
        stick.identity = "LABEL=" + stick.label;
    return stick;
}

qint64 squashfsSizeOf(const ArchiveListing& listing)
{
    for (int i = 0; i < listing.files.size(); ++i)
        if (QString(listing.files[i]).replace('\\', '/').compare("live/filesystem.squashfs",
                                                                 Qt::CaseInsensitive) == 0)
            return listing.sizes.value(i, -1);
    return -1;
}

// The GRUB 2 menus a UEFI start of the stick reads: the image's own, as
// this run copied them (a file the user kept is not touched). loopback.cfg
// is read only when the image is started as a file by another GRUB.
QStringList grubMenusOf(const QStringList& writtenFiles)
{
    QStringList menus;
    for (const QString& file : writtenFiles) {
        const QString name = file.section('\\', -1);
        if (configparse::inGrub2Folder(file) && name.endsWith(".cfg", Qt::CaseInsensitive) &&
            name.compare("loopback.cfg", Qt::CaseInsensitive) != 0)
            menus << file;
    }
    return menus;
}

} // namespace

qint64 InstallEngine::persistenceRoom() const
{
    return choices.usbDrive() ? choices.keepChangesBytes : 0;
}

bool InstallEngine::applyPersistence(const ArchiveListing& listing, const BootEntryLists& entries,
                                 const QString& defaultKernel, const QString& drive,
                                 const QStringList& writtenFiles)
{
    if (persistenceRoom() <= 0)
        return true;
    const livesystem::Kind kind =
        livesystem::kindOfImage(listing.files, entries.options + QStringList{kernelOptions});
    const persistence::Plan plan = persistence::planFor(kind, stickOf(driveName),
                                                        platform::physicalMemory(),
                                                        squashfsSizeOf(listing));
    if (plan.file.isEmpty()) {
        runFinalNotes << tr("No room was kept for changes: %1").arg(plan.problem);
        return true;
    }
    const QString file = installDir + plan.file;
    const QString shown = winfs::nativeSeparators(file);
    bool keptExisting = false;
    if (winfs::isDirectory(file)) {
        runFinalNotes << tr("No room was kept for changes: %1 is a folder.").arg(shown);
        return true;
    }
    if (winfs::exists(file)) {
        // The user's own changes of an earlier run live there: only a Yes
        // replaces them, and then they are kept aside until the run is done.
        if (!confirmOverwrite(file))
            keptExisting = true;
        if (runStopRequested)
            return false;
    }
    if (!keptExisting) {
        const QString folder = file.left(file.lastIndexOf('\\'));
        if (!winfs::isDirectory(folder)) {
            if (!winfs::makeDirectory(folder)) {
                lastError = tr("The folder %1 could not be created: %2").arg(folder, winfs::lastError());
                return false;
            }
            noteRunCreatedDirectory(folder);
        }
        observer->line(1, tr("Making %1 for the live system's changes").arg(shown.toHtmlEscaped()));
        noteRunWrittenFile(file);
        persistenceFile = file;
        QString error;
        if (!ext4image::write(file, persistenceRoom(), plan.content, &error)) {
            lastError = tr("%1 for the live system's changes could not be written: %2").arg(shown, error);
            return false;
        }
    }

    // Only the entries that start the live system learn of it.
    for (int i = 0; i < entryOptions.size(); ++i)
        if (livesystem::roleOfEntry(kind, entryLabels.value(i), entryKernels.value(i),
                                    entryOptions[i]) == livesystem::EntryRole::Live)
            entryOptions[i] = livesystem::withOptions(entryOptions[i], plan.words);
    if (livesystem::roleOfEntry(kind, entries.defaultLabel, defaultKernel, kernelOptions) ==
        livesystem::EntryRole::Live)
        kernelOptions = livesystem::withOptions(kernelOptions, plan.words);
    // The image's GRUB starts the stick on UEFI PCs: its live entries get the
    // same words. Bytes are kept as they are (Latin-1 maps each to a character).
    for (const QString& menu : grubMenusOf(writtenFiles)) {
        // A file larger than any menu is no menu Morva read either.
        QByteArray data;
        if (winfs::size(drive + menu) > boundedread::maxMenuBytes || !winfs::read(drive + menu, &data))
            continue;
        const QString text = QString::fromLatin1(data);
        const QString edited = grub2::withEntryWords(
            text, [&](const QString& label, const QString& kernel, const QString& options) {
                return livesystem::roleOfEntry(kind, label, kernel, options) == livesystem::EntryRole::Live
                           ? plan.words
                           : QStringList();
            });
        if (edited != text)
            rewrittenDriveFiles.insert((drive + menu).toLower());
        if (edited != text && !winfs::write(drive + menu, edited.toLatin1())) {
            lastError = tr("%1 could not be written: %2").arg(drive + menu, winfs::lastError());
            return false;
        }
    }

    const qint64 size = keptExisting ? winfs::size(file) : persistenceRoom();
    QString note = keptExisting
                       ? tr("The live system keeps its changes in the existing %1 (%2), as before.")
                       : tr("%2 on the drive were kept for the live system's changes, in %1.");
    note = note.arg(shown, sizeText(quint64(std::max<qint64>(size, 0))));
    if (kind == livesystem::Kind::LiveBoot)
        note += " " + tr("The live system is copied into memory at each start, so the drive can "
                         "keep the changes.");
    runFinalNotes << note;
    return true;
}

void InstallEngine::discardPersistence()
{
    // A file of the user's that ours replaced comes back with the other kept files.
    if (!persistenceFile.isEmpty() && winfs::isFile(persistenceFile))
        winfs::remove(persistenceFile);
    persistenceFile.clear();
}
