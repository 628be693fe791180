// The hard-disk target on UEFI PCs. Windows Boot Manager cannot start a boot
// sector there, so Morva's system starts from the EFI System Partition: a
// Microsoft-signed shim, MokManager and a signed GRUB that reads its menu
// from its own folder (the image's own chain, or Debian's), Morva's menu and
// the kernels, all in \EFI\Morva\, and a firmware boot entry that the next
// start takes once. Under Secure Boot that GRUB reads nothing but the ESP and
// shim starts only kernels signed with a key it trusts.
#include "engine/installengine.h"

#include "boot/efichainrun.h"
#include "boot/efitexts.h"
#include "boot/espplan.h"
#include "boot/securebootrefusal.h"
#include "platform/platform.h"
#include "uninstall/installrecord.h"
#include "uninstall/uefiremoval.h"
#include "winfs.h"

#include <QFile>
#include <QHash>

namespace {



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

bool InstallEngine::prepareUefiBoot()
{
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
    // Only the recorded installation's folder is ours; anything else of that
    // name on the ESP is left alone.
    const QString recordedFolder =
        earlierInstallation && !installrecord::value(installrecord::efiFiles).isEmpty()
            ? (installrecord::value(installrecord::efiFolder).isEmpty() ? QString("Morva")
                                                                       : installrecord::value(installrecord::efiFolder))
            : QString();
    efiFolderName = espplan::folderName(espRoot, recordedFolder);
    if (efiFolderName.isEmpty()) {
        lastError = tr("The EFI System Partition (%1) has no free folder name for Morva's files.").arg(espRoot);
        return false;
    }
    const bool secureBoot = platform::secureBootEnabled();
    efichain::ChainRefusal chainRefusal = efichain::ChainRefusal::None;
    const efichain::Chain chain = efichain::chainForRun(tempDir, espRoot, secureBoot, &chainRefusal);
    efiSources << chain.shim << chain.grub;
    efiNames << "shimx64.efi" << "grubx64.efi";
    if (!chain.mokManager.isEmpty()) {
        efiSources << chain.mokManager;
        efiNames << "mmx64.efi";
    }
    if (chainRefusal != efichain::ChainRefusal::None)
        runFinalNotes << imageChainNote(chainRefusal);
    // Each file once, under a name of its own; the same bytes under two
    // paths (the kernel copied as ldskern and the image's own) go once.
    auto place = [this](const QString& source) -> QString {
        for (int i = 0; i < efiSources.size(); ++i)
            if (!efiSources[i].startsWith(':') &&
                (efiSources[i].compare(source, Qt::CaseInsensitive) == 0 || sameBytes(efiSources[i], source)))
                return efiNames[i];
        QString name = winfs::fileNameOf(source).toLower();
        const QString base = name;
        for (int n = 2; efiNames.contains(name, Qt::CaseInsensitive) || name == "grub.cfg"; ++n)
            name = QString("%1-%2").arg(base).arg(n);
        efiSources << source;
        efiNames << name;
        return name;
    };
    // Menus name the same kernel in many entries; each file is checked once.
    QHash<QString, authenticode::Result> checked;
    auto trust = [&chain, &checked](const QString& kernel) {
        const QString key = kernel.toLower();
        if (!checked.contains(key)) {
            QByteArray bytes;
            winfs::read(kernel, &bytes);
            checked.insert(key, authenticode::verify(bytes, chain.anchors));
        }
        return checked.value(key);
    };
    QList<efi::MenuEntry> menu;
    // The kernels lie where the image's files are: Morva's partition, if any.
    const QString imageDrive = liveDrive.isEmpty() ? chosenDrive : liveDrive;
    const QString bootFolder = liveDir.isEmpty() ? installDir : liveDir;
    const QString kernel = bootFolder + "ldskern";
    if (secureBoot) {
        const authenticode::Result r = trust(kernel);
        if (r.verdict != authenticode::Verdict::Trusted) {
            lastError = secureBootRefusal(r, kernel, chain.imageOwn);
            return false;
        }
    }
    // With Morva's partition the kernels and initrds stay there (GRUB reads
    // FAT, under Secure Boot too): the ESP gets the loaders and the menu only.
    auto where = [this, &place](const QString& file) -> QString {
        if (liveDrive.isEmpty())
            return place(file);
        return "/" + QString(file).mid(liveDrive.size()).replace('\\', '/');
    };
    const QString initrd = bootFolder + "ldsinit";
    menu << efi::MenuEntry{"Morva", where(kernel), winfs::isFile(initrd) ? where(initrd) : QString(),
                           kernelOptions};
    for (int i = 0; i < entryKernels.size(); ++i) {
        const QString label = QString(entryLabels.value(i)).remove('^');
        const QString entryKernel = fileOnDrive(imageDrive, entryKernels.value(i));
        if (!winfs::isFile(entryKernel))
            continue;
        if (secureBoot && trust(entryKernel).verdict != authenticode::Verdict::Trusted) {
            runLeftOutEntries << tr("%1 (its kernel is not signed with a key that the boot chain trusts, which "
                                    "Secure Boot needs)")
                                     .arg(label);
            continue;
        }
        const QString entryInitrd = fileOnDrive(imageDrive, entryInitrds.value(i));
        const bool hasInitrd = !entryInitrds.value(i).trimmed().isEmpty() && winfs::isFile(entryInitrd);
        menu << efi::MenuEntry{label, where(entryKernel), hasInitrd ? where(entryInitrd) : QString(),
                               entryOptions.value(i)};
    }
    efiMenuText = liveDrive.isEmpty()
                      ? efi::grubConfigText(menu, efiFolderName)
                      : efi::grubConfigTextOnVolume(menu, driveIdentityOf(QString(liveDrive).remove('\\')).section('=', 1));

    const QString folder = espRoot + "EFI\\" + efiFolderName + "\\";
    QList<espplan::PlannedFile> planned;
    for (int i = 0; i < efiSources.size(); ++i)
        planned << espplan::PlannedFile{efiNames[i],
                                        efiSources[i].startsWith(':') ? resourceSize(efiSources[i].mid(1))
                                                                      : winfs::size(efiSources[i]),
                                        winfs::exists(folder + efiNames[i])};
    // Written as text: line breaks become two bytes.
    planned << espplan::PlannedFile{"grub.cfg", QString(efiMenuText).replace("\n", "\r\n").toLocal8Bit().size(),
                                    winfs::exists(folder + "grub.cfg")};
    const qint64 needed =
        espplan::bytesNeeded(planned, platform::clusterSize(winfs::w(espRoot)), winfs::isDirectory(folder));
    const qint64 free = platform::freeSpace(winfs::w(espRoot));
    if (free >= 0 && free < needed) {
        lastError = tr("The EFI System Partition (%1) has %2 free (%3 bytes), and Morva needs %4 (%5 bytes) "
                       "there for its boot files and the kernels. Nothing was changed.")
                        .arg(espRoot, sizeText(quint64(free)), QString::number(free), sizeText(quint64(needed)),
                             QString::number(needed));
        return false;
    }
    return true;
}

bool InstallEngine::setupUefiBoot()
{
    const QString folder = espRoot + "EFI\\" + efiFolderName + "\\";
    const QString shimPath = "\\EFI\\" + efiFolderName + "\\shimx64.efi";
    if (!winfs::isDirectory(folder)) {
        if (!winfs::makePath(folder)) {
            lastError = tr("The folder %1 could not be created: %2").arg(folder, winfs::lastError());
            return false;
        }
        espFolderCreated = true;
    }
    auto written = [this](const QString& path, bool existed) {
        if (!existed)
            espWrittenFiles << path;
    };
    for (int i = 0; i < efiSources.size(); ++i) {
        const QString target = folder + efiNames[i];
        const bool existed = winfs::exists(target);
        bool ok = false;
        if (efiSources[i].startsWith(':')) {
            ok = installOwnResource(efiSources[i].mid(1), target);
        } else {
            ok = keepAside(target) && winfs::copy(efiSources[i], target) && winfs::size(target) == winfs::size(efiSources[i]);
            if (!ok)
                lastError = tr("%1 could not be copied to %2: %3").arg(efiSources[i], target, winfs::lastError());
        }
        written(target, existed);
        if (!ok)
            return false;
    }
    const QString config = folder + "grub.cfg";
    const bool configExisted = winfs::exists(config);
    if (!keepAside(config)) {
        lastError = tr("%1 could not be replaced.").arg(config);
        return false;
    }
    written(config, configExisted);
    if (!winfs::writeText(config, efiMenuText)) {
        lastError = tr("%1 could not be written.").arg(config);
        return false;
    }

    // An earlier installation's entry is used again while the firmware
    // still lists it.
    QString output;
    const QString earlier = installrecord::value(installrecord::firmwareEntry);
    if (earlierInstallation && uefiremoval::isEntryIdentifier(earlier)) {
        const ExternalAppResult r = uefiremoval::runCommandLine(installDir, "bcdedit /enum firmware", &output);
        if (r.started && r.exitCode == 0 && efi::firmwareViewOf(output, earlier).entryListed)
            firmwareEntryId = earlier;
    }
    if (firmwareEntryId.isEmpty()) {
        const ExternalAppResult r =
            uefiremoval::runCommandLine(installDir, "bcdedit /copy {bootmgr} /d \"Morva\"", &output);
        firmwareEntryId = efi::copiedEntryIdentifier(output);
        if (!uefiremoval::isEntryIdentifier(firmwareEntryId)) {
            firmwareEntryId.clear();
            lastError = tr("The firmware boot entry could not be created: bcdedit named no new entry (%1).")
                            .arg(r.started ? output.trimmed() : r.error);
            return false;
        }
        firmwareEntryCreated = true;
    }
    installrecord::setValue(installrecord::firmwareEntry, firmwareEntryId);
    QStringList names = installrecord::value(installrecord::efiFiles).split('|', Qt::SkipEmptyParts);
    if (!earlierInstallation)
        names.clear();
    for (const QString& name : std::as_const(efiNames) + QStringList{"grub.cfg"})
        if (!names.contains(name, Qt::CaseInsensitive))
            names << name;
    installrecord::setValue(installrecord::efiFiles, names.join('|'));
    installrecord::setValue(installrecord::efiFolder, efiFolderName);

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
    // The partition keeps its letter until the run has ended: a stop or a
    // failure after this point still takes back what was written there.
    return true;
}

void InstallEngine::undoUefiBoot()
{
    if (!firmwareEntryId.isEmpty() && firmwareEntryCreated) {
        // The undo runs bcdedit also after a stop, which ends further programs.
        forgetStopFlag(&runStopRequested);
        uefiremoval::removeFirmwareEntry(installDir, firmwareEntryId);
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
    if (espFolderCreated && !espRoot.isEmpty())
        winfs::removeDirectory(espRoot + "EFI\\" + efiFolderName);
    espFolderCreated = false;
    if (!espRoot.isEmpty())
        platform::unmountSystemPartition(winfs::w(espRoot));
    espRoot.clear();
}
