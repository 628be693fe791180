// The hard-disk target on UEFI PCs. Windows Boot Manager cannot start a boot
// sector there, so Morva's system starts from the EFI System Partition:
// Debian's Microsoft-signed shim, MokManager and Debian's signed GRUB (the
// image that reads its menu from its own folder, not \EFI\debian\), Morva's
// menu and the kernels, all in \EFI\Morva\, and a firmware boot entry that
// the next start takes once. Under Secure Boot that GRUB reads nothing but
// the ESP and shim starts only kernels signed with Debian's key.
#include "engine/installengine.h"

#include "boot/efitexts.h"
#include "platform/platform.h"
#include "uninstall/installrecord.h"
#include "uninstall/uefiremoval.h"
#include "winfs.h"

#include <QFile>

namespace {

// The first is appended to espRoot and so has no leading backslash; the second is what bcdedit
// stores, counted from the root of the partition, so it has one. Both name the same folder and
// have to change together.
const char* const efiFolder = "EFI\\Morva\\";
const char* const shimPath = "\\EFI\\Morva\\shimx64.efi";

// The embedded boot chain: resource name and its name in \EFI\Morva\.
const struct {
    const char* resource;
    const char* name;
} chainFiles[] = {{"efi/shimx64.efi", "shimx64.efi"}, {"efi/mmx64.efi", "mmx64.efi"},
                  {"efi/grubx64.efi", "grubx64.efi"}};

qint64 resourceSize(const QString& name) { return QFile(":/" + name).size(); }

// The system-drive file a menu path ("/casper/vmlinuz") names.
QString fileOnDrive(const QString& drive, const QString& bootPath)
{
    // Leading slashes go because the drive brings its own separator: "C:\" and "/casper/vmlinuz"
    // give "C:\casper\vmlinuz".
    QString relative = bootPath;
    while (relative.startsWith('/') || relative.startsWith('\\'))
        relative.remove(0, 1);
    return winfs::nativeSeparators(drive + relative);
}

bool sameBytes(const QString& a, const QString& b)
{
    // Sizes are compared first, so two big kernels are read into memory only when they could be
    // equal. A failed read counts as different, which at worst copies a file twice.
    if (winfs::size(a) != winfs::size(b))
        return false;
    QByteArray x, y;
    return winfs::read(a, &x) && winfs::read(b, &y) && x == y;
}

} // namespace

// Only asks and notes the answer in bitLockerSuspendWanted; suspendBitLocker acts on it later.
// False means the user declined, while an unprotected drive goes through without a question.
bool InstallEngine::askAboutBitLocker()
{
    bitLockerSuspendWanted = false;
    bitLockerNote.clear();
    if (!platform::bitLockerProtected(winfs::w(chosenDrive)))
        return true;
    if (!questions->goOnDespiteBitLocker(chosenDrive)) {
        lastError = tr("BitLocker protects %1 and the installation was not confirmed; nothing was changed.")
                        .arg(chosenDrive);
        return false;
    }
    bitLockerSuspendWanted = true;
    return true;
}

// A failure here does not stop the installation: it ends up in bitLockerNote, so the user learns
// that the recovery key may be asked for.
void InstallEngine::suspendBitLocker()
{
    if (!bitLockerSuspendWanted)
        return;
    // manage-bde gets the bare drive, so "C:\" becomes "C:".
    QString drive = chosenDrive;
    while (drive.endsWith('\\'))
        drive.chop(1);
    QString output;
    const ExternalAppResult r = uefiremoval::runCommandLine(
        installDir, QString("manage-bde -protectors -disable %1 -RebootCount 1").arg(drive), &output);
    if (r.started && r.exitCode == 0)
        bitLockerNote = tr("BitLocker protection of %1 is suspended until the next restart.").arg(drive);
    else
        bitLockerNote = tr("BitLocker protection of %1 could not be suspended (%2): the next start of "
                           "Windows may ask for the recovery key.")
                            .arg(drive, r.started ? tr("manage-bde ended with code %1").arg(r.exitCode) : r.error);
}

// Plans everything that setupUefiBoot then carries out: it mounts the partition, fills efiSources
// and efiNames (parallel lists, one index per file) and composes the menu text. It copies nothing,
// so its refusals can say that nothing was changed. After a refusal the partition may still have
// its letter; undoUefiBoot gives that back.
bool InstallEngine::prepareUefiBoot()
{
    // undoUefiBoot goes by these members. Values left from a previous run would make it delete
    // files or a firmware entry that this run did not create.
    efiSources.clear();
    efiNames.clear();
    espWrittenFiles.clear();
    espFolderCreated = false;
    firmwareEntryId.clear();
    firmwareEntryCreated = false;
    std::wstring why;
    espRoot = winfs::q(platform::mountSystemPartition(&why));
    if (espRoot.isEmpty()) {
        lastError = tr("The EFI System Partition could not be given a drive letter: %1").arg(winfs::q(why));
        return false;
    }
    // The leading ':' marks an embedded resource, which a disk path with its drive letter never
    // has; the size sum and the copying tell the two apart by it. The chain goes in first, so its
    // fixed names are taken before a kernel can claim one.
    for (const auto& f : chainFiles) {
        efiSources << QString(":") + f.resource;
        efiNames << f.name;
    }
    // Each file once, under a name of its own; the same bytes under two
    // paths (the kernel copied as ldskern and the image's own) go once.
    auto place = [this](const QString& source) -> QString {
        for (int i = 0; i < efiSources.size(); ++i)
            if (!efiSources[i].startsWith(':') &&
                (efiSources[i].compare(source, Qt::CaseInsensitive) == 0 || sameBytes(efiSources[i], source)))
                return efiNames[i];
        // A second, different "vmlinuz" becomes "vmlinuz-2", a third "vmlinuz-3". Case is ignored
        // because FAT ignores it, and "grub.cfg" is reserved for the menu that setupUefiBoot
        // writes beside these files.
        QString name = winfs::fileNameOf(source).toLower();
        const QString base = name;
        for (int n = 2; efiNames.contains(name, Qt::CaseInsensitive) || name == "grub.cfg"; ++n)
            name = QString("%1-%2").arg(base).arg(n);
        efiSources << source;
        efiNames << name;
        return name;
    };
    const bool secureBoot = platform::secureBootEnabled();
    auto signer = [](const QString& kernel) {
        QByteArray bytes;
        winfs::read(kernel, &bytes);
        return efi::kernelSigner(bytes);
    };
    QList<efi::MenuEntry> menu;
    const QString kernel = installDir + "ldskern";
    // The default entry cannot be left out, so a kernel that would not start ends the run here.
    // The image's own entries are merely skipped in the loop below.
    if (secureBoot) {
        const efi::KernelSigner s = signer(kernel);
        if (s != efi::KernelSigner::Debian) {
            const QString refusal =
                s == efi::KernelSigner::Unsigned
                    ? tr("Secure Boot is on, and the kernel %1 is not signed, so the PC would refuse to start it.")
                : s == efi::KernelSigner::OtherKey
                    ? tr("Secure Boot is on, and the kernel %1 is signed, but not with Debian's key, so the PC "
                         "would refuse to start it.")
                    : tr("Secure Boot is on, and the kernel %1 is not a kernel that UEFI can start, so the PC "
                         "would refuse to start it.");
            lastError = refusal.arg(kernel) + " " +
                        tr("Nothing was changed. Switch Secure Boot off in the PC's firmware settings, or use the "
                           "USB Drive target, or choose a system whose kernel is signed with Debian's key.");
            return false;
        }
    }
    const QString initrd = installDir + "ldsinit";
    menu << efi::MenuEntry{"Morva", place(kernel), winfs::isFile(initrd) ? place(initrd) : QString(),
                           kernelOptions};
    // The kernel list sets the count; value(i) gives an empty string where one of the other lists
    // is shorter.
    for (int i = 0; i < entryKernels.size(); ++i) {
        const QString label = QString(entryLabels.value(i)).remove('^');
        const QString entryKernel = fileOnDrive(chosenDrive, entryKernels.value(i));
        if (!winfs::isFile(entryKernel))
            continue;
        // Unlike an entry whose kernel file is missing, one dropped for its signature is noted in
        // runLeftOutEntries with the reason.
        if (secureBoot && signer(entryKernel) != efi::KernelSigner::Debian) {
            runLeftOutEntries << tr("%1 (its kernel is not signed with Debian's key, which Secure Boot needs)")
                                     .arg(label);
            continue;
        }
        const QString entryInitrd = fileOnDrive(chosenDrive, entryInitrds.value(i));
        const bool hasInitrd = !entryInitrds.value(i).trimmed().isEmpty() && winfs::isFile(entryInitrd);
        menu << efi::MenuEntry{label, place(entryKernel), hasInitrd ? place(entryInitrd) : QString(),
                               entryOptions.value(i)};
    }
    efiMenuText = efi::grubConfigText(menu);

    qint64 needed = efiMenuText.toLocal8Bit().size();
    qint64 replaced = 0;
    const QString folder = espRoot + efiFolder;
    for (int i = 0; i < efiSources.size(); ++i) {
        needed += efiSources[i].startsWith(':') ? resourceSize(efiSources[i].mid(1)) : winfs::size(efiSources[i]);
        if (winfs::isFile(folder + efiNames[i]))
            replaced += winfs::size(folder + efiNames[i]);
    }
    // Files about to be replaced count as room: with 30 MB free, 50 MB of old files and 70 MB
    // needed, 80 is enough. A negative free space means no check is made.
    const qint64 free = platform::freeSpace(winfs::w(espRoot));
    if (free >= 0 && free + replaced < needed) {
        lastError = tr("The EFI System Partition (%1) has %2 free, and Morva needs %3 there for its boot "
                       "files and the kernels. Nothing was changed.")
                        .arg(espRoot, sizeText(quint64(free + replaced)), sizeText(quint64(needed)));
        return false;
    }
    return true;
}

// Needs a successful prepareUefiBoot before it. On failure it returns at once and cleans up
// nothing itself; espWrittenFiles, espFolderCreated and firmwareEntryCreated tell undoUefiBoot how
// far it came.
bool InstallEngine::setupUefiBoot()
{
    const QString folder = espRoot + efiFolder;
    if (!winfs::isDirectory(folder)) {
        if (!winfs::makePath(folder)) {
            lastError = tr("The folder %1 could not be created: %2").arg(folder, winfs::lastError());
            return false;
        }
        espFolderCreated = true;
    }
    // A file that was there before is not listed, so undoUefiBoot does not delete it as one of
    // this run's.
    auto written = [this](const QString& path, bool existed) {
        if (!existed)
            espWrittenFiles << path;
    };
    for (int i = 0; i < efiSources.size(); ++i) {
        const QString target = folder + efiNames[i];
        // Has to be asked before the target is removed or written; afterwards the answer would be
        // lost.
        const bool existed = winfs::exists(target);
        bool ok = false;
        if (efiSources[i].startsWith(':')) {
            ok = installOwnResource(efiSources[i].mid(1), target);
        } else {
            winfs::remove(target);
            // The size comparison also catches a copy that reported success but came out short.
            ok = winfs::copy(efiSources[i], target) && winfs::size(target) == winfs::size(efiSources[i]);
            if (!ok)
                lastError = tr("%1 could not be copied to %2: %3").arg(efiSources[i], target, winfs::lastError());
        }
        // Noted before the result is checked, so that a half-written file is removed by the undo
        // as well.
        written(target, existed);
        if (!ok)
            return false;
    }
    const QString config = folder + "grub.cfg";
    const bool configExisted = winfs::exists(config);
    winfs::remove(config);
    written(config, configExisted);
    if (!winfs::writeText(config, efiMenuText)) {
        lastError = tr("%1 could not be written.").arg(config);
        return false;
    }

    // An earlier installation's entry is used again while the firmware
    // still lists it.
    QString output;
    const QString earlier = installrecord::value(installrecord::firmwareEntry);
    // With a reused entry firmwareEntryCreated stays false, so undoing this run leaves the earlier
    // installation's entry in place.
    if (earlierInstallation && uefiremoval::isEntryIdentifier(earlier)) {
        const ExternalAppResult r = uefiremoval::runCommandLine(installDir, "bcdedit /enum firmware", &output);
        if (r.started && r.exitCode == 0 && efi::firmwareViewOf(output, earlier).entryListed)
            firmwareEntryId = earlier;
    }
    if (firmwareEntryId.isEmpty()) {
        const ExternalAppResult r =
            uefiremoval::runCommandLine(installDir, "bcdedit /copy {bootmgr} /d \"Morva\"", &output);
        // bcdedit names the copy's identifier within its output text. Whether one can be read
        // there decides success, not the exit code.
        firmwareEntryId = efi::copiedEntryIdentifier(output);
        if (!uefiremoval::isEntryIdentifier(firmwareEntryId)) {
            firmwareEntryId.clear();
            lastError = tr("The firmware boot entry could not be created: bcdedit named no new entry (%1).")
                            .arg(r.started ? output.trimmed() : r.error);
            return false;
        }
        // Set before the steps below, so that an entry whose setup fails halfway is still removed.
        firmwareEntryCreated = true;
    }
    installrecord::setValue(installrecord::firmwareEntry, firmwareEntryId);
    // The earlier installation's names are kept, so one removal finds the files of both; without
    // such an installation a leftover list is dropped. '|' can separate them because Windows
    // allows it in no file name.
    QStringList names = installrecord::value(installrecord::efiFiles).split('|', Qt::SkipEmptyParts);
    if (!earlierInstallation)
        names.clear();
    for (const QString& name : std::as_const(efiNames) + QStringList{"grub.cfg"})
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
    installrecord::setValue(installrecord::efiFiles, names.join('|'));

    // The copy still points at Windows' own loader until the first step sets shim. The second puts
    // it at the end of the firmware's order, behind the entries already there, and the third
    // selects it for one start. That one comes last, so an entry that is not fully set up is never
    // chosen.
    const QStringList steps{QString("bcdedit /set %1 path %2").arg(firmwareEntryId, shimPath),
                            QString("bcdedit /set {fwbootmgr} displayorder %1 /addlast").arg(firmwareEntryId),
                            QString("bcdedit /set {fwbootmgr} bootsequence %1").arg(firmwareEntryId)};
    for (const QString& step : steps) {
        const ExternalAppResult r = uefiremoval::runCommandLine(installDir, step, &output);
        if (!r.started || r.exitCode != 0) {
            lastError = tr("The firmware boot entry could not be set up: %1 %2")
                            .arg(step, r.started ? output.trimmed() : r.error);
            return false;
        }
    }
    // The partition's letter goes now, so what the run replaced there must
    // be settled while it can still be reached.
    dropKeptAside(espRoot);
    platform::unmountSystemPartition(winfs::w(espRoot));
    espRoot.clear();
    return true;
}

// Each part is guarded by its own flag or list, so this can run after a stop at any point, and a
// second call finds nothing left to do. The drive letter goes last because the file steps need it.
void InstallEngine::undoUefiBoot()
{
    if (!firmwareEntryId.isEmpty() && firmwareEntryCreated) {
        // The undo runs bcdedit also after a stop, which ends further programs.
        forgetStopFlag(&runStopRequested);
        uefiremoval::removeFirmwareEntry(installDir, firmwareEntryId);
        // The flag is watched again only while a run is still active.
        if (runActive)
            watchStopFlag(&runStopRequested);
    }
    firmwareEntryId.clear();
    firmwareEntryCreated = false;
    for (const QString& file : std::as_const(espWrittenFiles))
        winfs::remove(file);
    espWrittenFiles.clear();
    if (!espRoot.isEmpty())
        putBackKeptAside(espRoot);
    // Comes after the files are gone, and only for a folder this run made; the EFI folder above it
    // stays.
    if (espFolderCreated && !espRoot.isEmpty())
        winfs::removeDirectory(espRoot + "EFI\\Morva");
    espFolderCreated = false;
    if (!espRoot.isEmpty())
        platform::unmountSystemPartition(winfs::w(espRoot));
    espRoot.clear();
}
