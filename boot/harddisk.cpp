// Makes the hard disk boot the installation: the loader in the system
// drive's root, its menu, the uninstall record, and one entry in the Windows
// boot menu by the means the running Windows version uses.
#include "engine/installengine.h"

#include "uninstall/registrykeys.h"
#include "boot/bcdscripts.h"
#include "boot/bootfileedits.h"
#include "boot/bootmenukind.h"
#include "platform/platform.h"
#include "uninstall/installrecord.h"
#include "winfs.h"

#include <QRegularExpression>

namespace {

std::wstring key(const char* k) { return QString(k).toStdWString(); }

QString readText(const QString& path)
{
    QByteArray data;
    if (!winfs::read(path, &data))
        return QString();
    QString text = QString::fromLocal8Bit(data);
    text.replace("\r\n", "\n");
    return text;
}

// Puts the working file in place of a Windows boot file; the boot file
// normally exists, so it goes aside first and comes back if the run fails.
bool replaceBootFile(InstallEngine& w, const QString& working, const QString& target)
{
    if (winfs::copy(working, target))
        return true;
    return w.keepAside(target) && winfs::copy(working, target);
}

// The run normally made the backup already, before it wrote anything; it is
// put right if something was copied over it since. The first installation's
// backup holds the state before it, so a later one makes none; nor is there
// one of a file that did not exist.
bool backUpOnce(InstallEngine& w, const QString& name)
{
    const QString real = w.chosenDrive + name;
    const QString backup = w.installDir + name;
    if (w.bootFileOriginals.contains(name)) {
        const QByteArray& original = w.bootFileOriginals[name];
        QByteArray now;
        if (winfs::read(backup, &now) && now == original)
            return true;
        winfs::remove(backup);
        return winfs::write(backup, original);
    }
    if (w.earlierInstallation || !winfs::exists(real) || winfs::exists(backup))
        return true;
    if (!winfs::copy(real, backup))
        return false;
    w.noteRunWrittenFile(backup);
    return true;
}

// Writes a text file of ours and notes it when it is new.
bool writeOwnText(InstallEngine& w, const QString& path, const QString& text)
{
    const bool existed = winfs::exists(path);
    if (!winfs::writeText(path, text))
        return false;
    if (!existed)
        w.noteRunWrittenFile(path);
    return true;
}

} // namespace

QString InstallEngine::grubMenuText() const
{
    // Values go in at once, so text inside a value is never taken for a
    // placeholder.
    QString text = QString("default 0\ntimeout 10\n\ntitle Morva\nfind --set-root %3\n%1 %2 %3 %4\n%5 %6 %7\nboot\n")
                       .arg(kernelKeyword, QString(), kernelBootPath, kernelOptions, initrdKeyword,
                            initrdBootPath, QString());
    // A kernel given without initrd: no initrd line for a file that is not there.
    if (initrdBootPath.isEmpty())
        text = QString("default 0\ntimeout 10\n\ntitle Morva\nfind --set-root %3\n%1 %2 %3 %4\nboot\n")
                   .arg(kernelKeyword, QString(), kernelBootPath, kernelOptions);
    for (int i = 0; i < entryKernels.size(); ++i) {
        text += QString("\ntitle %1\nfind --set-root %2\nkernel %2 %4\ninitrd %3\nboot\n")
                    .arg(QString(entryLabels.value(i)).remove('^'), entryKernels.value(i),
                         entryInitrds.value(i), entryOptions.value(i));
    }
    return text;
}

bool InstallEngine::setupHardDiskBoot()
{
    const QString step = tr("Installing the boot loader");
    // Every file written here that was not there is noted for the run's
    // undo; the changed Windows boot files and the record are put back here.
    auto fail = [this, &step](const QString& reason) {
        undoHardDiskRun();
        return failRun(step, reason);
    };
    // On UEFI everything is checked before the first file is written.
    uefiRun = platform::firmwareType() == platform::Firmware::Uefi;
    if (!askAboutBitLocker() || (uefiRun && !prepareUefiBoot()))
        return fail(lastError);
    const QString programCopy = chosenDrive + "lodstrap.exe";
    const bool programCopyExisted = winfs::exists(programCopy);
    if (programCopyExisted && !keepAside(programCopy))
        return fail(tr("%1 could not be replaced.").arg(programCopy));
    if (!winfs::copy(programFilePath, programCopy))
        return fail(tr("%1 could not be copied to %2.").arg(programFilePath, programCopy));
    if (!programCopyExisted)
        noteRunWrittenFile(programCopy);
    // Started elevated from RunOnce: nobody else may change it.
    if (!protectSystemFile(programCopy))
        return fail(lastError);

    for (const char* loader : {"ldsldr", "ldsldr.mbr", "ldsldr.exe"}) {
        const QString target = chosenDrive + loader;
        const bool existed = winfs::exists(target);
        if (!installResource(loader, target))
            return fail(lastError);
        if (!existed)
            noteRunWrittenFile(target);
        // The firmware and the Windows loader run it before Windows.
        if (winfs::exists(target) && !protectSystemFile(target))
            return fail(lastError);
    }

    const QString menu = installDir + "menu.lst";
    const bool menuExisted = winfs::exists(menu);
    if (menuExisted && !keepAside(menu))
        return fail(tr("%1 could not be replaced.").arg(menu));
    if (!winfs::writeText(menu, grubMenuText() + "\n"))
        return fail(tr("%1 could not be written.").arg(menu));
    if (!menuExisted)
        noteRunWrittenFile(menu);
    if (!protectSystemFile(menu))
        return fail(lastError);

    const QString uninstaller = winfs::nativeSeparators(programCopy);
    const std::wstring uninstall = key(startup::uninstallKey);
    platform::registrySetValue(uninstall, L"Location", winfs::w(chosenDrive));
    platform::registrySetValue(uninstall, L"DisplayName", L"Morva");
    platform::registrySetValue(uninstall, L"UninstallString", winfs::w(uninstaller));
    if (!platform::registrySetValue(key(startup::runOnceKey), L"Morva Uninstaller", winfs::w(uninstaller)))
        return fail(tr("The uninstall record could not be written to the registry."));

    const BootMenuKinds kinds = bootMenuKindsOf(platform::windowsVersion());
    const bool ok = (uefiRun ? setupUefiBoot()
                             : (!kinds.configSys || addConfigSysMenu()) && (!kinds.bootIni || addBootIniEntry()) &&
                                   (!kinds.bcdStore || addBcdEntry())) &&
                    recordHardDiskInstallation();
    if (!ok)
        return fail(lastError);
    suspendBitLocker();
    observer->completed();
    return true;
}

bool InstallEngine::addConfigSysMenu()
{
    const QString configSys = chosenDrive + "config.sys";
    platform::setFileAttributes(winfs::w(configSys), platform::AttrNormal);
    const QString backup = installDir + "config.sys";
    if (!earlierInstallation && !winfs::exists(configSys))
        configSysCreated = true;
    if (!backUpOnce(*this, "config.sys")) {
        lastError = tr("%1 could not be backed up to %2; it was left unchanged.").arg(configSys, backup);
        return false;
    }
    const QString text = bootfiles::configSysWithMenu(readText(configSys));
    const QString working = installDir + "confignw.txt";
    configSysEdited = true;
    if (!writeOwnText(*this, working, text + "\n") || !replaceBootFile(*this, working, configSys)) {
        lastError = tr("%1 could not be written.").arg(configSys);
        return false;
    }
    return true;
}

bool InstallEngine::addBootIniEntry()
{
    const QString bootIni = chosenDrive + "boot.ini";
    platform::setFileAttributes(winfs::w(bootIni), platform::AttrNormal);
    const QString backup = installDir + "boot.ini";
    if (!earlierInstallation && !winfs::exists(bootIni))
        bootIniCreated = true;
    if (!backUpOnce(*this, "boot.ini")) {
        lastError = tr("%1 could not be backed up to %2; it was left unchanged.").arg(bootIni, backup);
        return false;
    }
    QString timeoutBefore;
    const QString text = bootfiles::bootIniWithEntry(readText(bootIni), winfs::nativeSeparators(chosenDrive + "ldsldr.mbr"),
                                                     &timeoutBefore);
    if (!earlierInstallation)
        bootIniTimeoutBefore = timeoutBefore;
    const QString working = installDir + "bootnw.txt";
    bootIniEdited = true;
    if (!writeOwnText(*this, working, text + "\n") || !replaceBootFile(*this, working, bootIni)) {
        lastError = tr("%1 could not be written.").arg(bootIni);
        return false;
    }
    return true;
}

bool InstallEngine::addBcdEntry()
{
    const QString launcher = installDir + "emtxfile.exe";
    const QString capture = installDir + "tmpbcdid";
    const QString managerCapture = installDir + "tmpbcdmgr";
    const bool launcherExisted = winfs::exists(launcher);
    if (!installOwnResource("emtxfile.exe", launcher))
        return false;
    if (!launcherExisted)
        noteRunWrittenFile(launcher);
    if (!protectSystemFile(launcher))
        return false;
    const QString scriptFailed = tr("The boot configuration scripts could not be written to %1.").arg(installDir);
    // Only what bcdedit says now may name the entry and the timeout.
    for (const QString& file : {capture, managerCapture}) {
        if (winfs::exists(file) && !winfs::remove(file)) {
            lastError = tr("%1 could not be replaced.").arg(file);
            return false;
        }
    }
    const QStringList create{QString("/enum {bootmgr} > %1").arg(managerCapture),
                             QString("/create /d \"Morva\" /application bootsector > %1").arg(capture)};
    auto noteCaptures = [this, &capture, &managerCapture]() {
        for (const QString& file : {capture, managerCapture})
            if (winfs::exists(file) && !runNotedPaths.contains(file.toLower()))
                noteRunWrittenFile(file);
    };
    const QString first = "vbcdedit.bat";
    if (!winfs::exists(installDir + first))
        noteRunWrittenFile(installDir + first);
    ExternalAppResult created = bcd::runScript(installDir, first, create, false, false);
    noteCaptures();
    QString output = readText(capture);
    bool arch64 = false;
    if (bcd::identifierIn(output).isEmpty() && !runStopRequested) {
        // Where the program's own way finds no bcdedit, the 64-bit launcher does.
        winfs::remove(capture);
        winfs::remove(managerCapture);
        created = bcd::runScript(installDir, first, create, true, false);
        noteCaptures();
        output = readText(capture);
        arch64 = true;
    }
    const QString id = bcd::identifierIn(output);
    // An entry made before a stop is still this run's to take back.
    bcdRunEntryId = id;
    bcdRunThroughLauncher = arch64;
    bcdTimeoutBefore = bcd::timeoutIn(readText(managerCapture));
    platform::registrySetValue(key(startup::uninstallKey), L"WArch64", arch64 ? L"true" : L"false");
    if (runStopRequested) {
        lastError = tr("The installation was stopped.");
        return false;
    }
    if (id.isEmpty()) {
        lastError = tr("The Windows boot menu entry could not be created: bcdedit named no new entry.");
        if (!created.started && !created.error.isEmpty())
            lastError += " " + created.error;
        return false;
    }
    // The first installation's timeout is the one Windows had.
    if (!earlierInstallation && bcdTimeoutBefore >= 0)
        installrecord::setValue(installrecord::bootTimeout, QString::number(bcdTimeoutBefore));
    // An earlier installation's entry is deleted by the same removal.
    QStringList undoCommands;
    for (const QString& entry : QStringList{id} + bcd::deletedEntries(earlierUndoLines))
        if (!undoCommands.contains(bcd::deleteCommand(entry), Qt::CaseInsensitive))
            undoCommands << bcd::deleteCommand(entry);
    const QString undo = installDir + "vbcdundo.bat";
    if (!writeOwnText(*this, undo, bcd::scriptText(undoCommands, arch64, false)) || !protectSystemFile(undo)) {
        lastError = scriptFailed;
        return false;
    }
    bcdUndoWritten = undo;
    const QString second = "vbcdedt2.bat";
    if (!winfs::exists(installDir + second))
        noteRunWrittenFile(installDir + second);
    bcdTimeoutTouched = true;
    const ExternalAppResult set = bcd::runScript(
        installDir, second,
        {QString("/set {%1} device %2").arg(id, bootSectorDevice(platform::windowsVersion(), chosenDrive)),
         QString("/set {%1} path \\ldsldr.mbr").arg(id), QString("/displayorder {%1} /addlast").arg(id),
         "/timeout 30"},
        arch64, true);
    if (!set.started) {
        lastError = tr("The Windows boot menu entry could not be set up: %1").arg(set.error);
        return false;
    }
    if (set.exitCode != 0 && !set.cancelled) {
        lastError = tr("The Windows boot menu entry could not be set up: bcdedit ended with code %1.")
                        .arg(set.exitCode);
        return false;
    }
    return !set.cancelled;
}

bool InstallEngine::protectSystemFile(const QString& path)
{
    if (platform::restrictChangeToAdministrators(winfs::w(path)))
        return true;
    lastError = tr("The access rights of %1 could not be set so that only administrators may change it: %2")
                    .arg(path, winfs::lastError());
    return false;
}
