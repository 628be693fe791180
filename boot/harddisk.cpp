// Makes the hard disk boot the installation: the loader in the system
// drive's root, its menu, the uninstall record, and one entry in the Windows
// boot menu by the means the running Windows version uses.
#include "lodestrap.h"

#include "app/startup.h"
#include "boot/bootmenukind.h"
#include "platform/platform.h"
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
bool replaceBootFile(lodestrap& w, const QString& working, const QString& target)
{
    if (winfs::copy(working, target))
        return true;
    return w.keepAside(target) && winfs::copy(working, target);
}

// The run normally made the backup already, before it wrote anything; it is
// put right if something was copied over it since. The first installation's
// backup holds the state before it, so a later one makes none; nor is there
// one of a file that did not exist.
bool backUpOnce(lodestrap& w, const QString& name)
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
bool writeOwnText(lodestrap& w, const QString& path, const QString& text)
{
    const bool existed = winfs::exists(path);
    if (!winfs::writeText(path, text))
        return false;
    if (!existed)
        w.noteRunWrittenFile(path);
    return true;
}

// The identifier bcdedit names in braces, without them.
QString bcdIdentifier(const QString& output)
{
    QString text = output;
    text.replace('{', '\n').replace('}', '\n');
    for (const QString& piece : text.split('\n'))
        if (piece.contains('-'))
            return piece;
    return QString();
}

} // namespace

QString lodestrap::grubMenuText() const
{
    // Values go in at once, so text inside a value is never taken for a
    // placeholder.
    QString text = QString("default 0\ntimeout 10\n\ntitle Morva\nfind --set-root %3\n%1 %2 %3 %4\n%5 %6 %7\nboot\n")
                       .arg(kernelKeyword, QString(), kernelBootPath, kernelOptions, initrdKeyword,
                            initrdBootPath, QString());
    for (int i = 0; i < entryKernels.size(); ++i) {
        text += QString("\ntitle %1\nfind --set-root %2\nkernel %2 %4\ninitrd %3\nboot\n")
                    .arg(QString(entryLabels.value(i)).remove('^'), entryKernels.value(i),
                         entryInitrds.value(i), entryOptions.value(i));
    }
    return text;
}

bool lodestrap::setupHardDiskBoot()
{
    const QString step = tr("Installing the boot loader");
    // Every file written here that was not there is noted for the run's
    // undo; the changed Windows boot files and the record are put back here.
    auto fail = [this, &step](const QString& reason) {
        undoHardDiskRun();
        return failRun(step, reason);
    };
    const QString programCopy = chosenDrive + "lodstrap.exe";
    const bool programCopyExisted = winfs::exists(programCopy);
    if (programCopyExisted && !keepAside(programCopy))
        return fail(tr("%1 could not be replaced.").arg(programCopy));
    if (!winfs::copy(programFilePath, programCopy))
        return fail(tr("%1 could not be copied to %2.").arg(programFilePath, programCopy));
    if (!programCopyExisted)
        noteRunWrittenFile(programCopy);
    platform::setPermissiveAccess(winfs::w(programCopy));

    for (const char* loader : {"ldsldr", "ldsldr.mbr", "ldsldr.exe"}) {
        const QString target = chosenDrive + loader;
        const bool existed = winfs::exists(target);
        if (!installResource(loader, target))
            return fail(lastError);
        if (!existed)
            noteRunWrittenFile(target);
    }

    const QString menu = installDir + "menu.lst";
    const bool menuExisted = winfs::exists(menu);
    if (menuExisted && !keepAside(menu))
        return fail(tr("%1 could not be replaced.").arg(menu));
    if (!winfs::writeText(menu, grubMenuText() + "\n"))
        return fail(tr("%1 could not be written.").arg(menu));
    if (!menuExisted)
        noteRunWrittenFile(menu);

    const QString uninstaller = winfs::nativeSeparators(programCopy);
    const std::wstring uninstall = key(startup::uninstallKey);
    platform::registrySetValue(uninstall, L"Location", winfs::w(chosenDrive));
    platform::registrySetValue(uninstall, L"DisplayName", L"Morva");
    platform::registrySetValue(uninstall, L"UninstallString", winfs::w(uninstaller));
    if (!platform::registrySetValue(key(startup::runOnceKey), L"Morva Uninstaller", winfs::w(uninstaller)))
        return fail(tr("The uninstall record could not be written to the registry."));

    const BootMenuKinds kinds = bootMenuKindsOf(platform::windowsVersion());
    const bool ok = (!kinds.configSys || addConfigSysMenu()) && (!kinds.bootIni || addBootIniEntry()) &&
                    (!kinds.bcdStore || addBcdEntry()) && recordHardDiskInstallation();
    if (!ok)
        return fail(lastError);
    showCompletionPage();
    return true;
}

bool lodestrap::addConfigSysMenu()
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
    const QString text = QString("[menu]\nmenucolor=15,0\nmenuitem=windows,Windows\nmenuitem=grub,Morva\n"
                                 "menudefault=windows,30\n[grub]\ndevice=ldsldr.exe\n[windows]\n%1")
                             .arg(readText(configSys));
    const QString working = installDir + "confignw.txt";
    configSysEdited = true;
    if (!writeOwnText(*this, working, text + "\n") || !replaceBootFile(*this, working, configSys)) {
        lastError = tr("%1 could not be written.").arg(configSys);
        return false;
    }
    return true;
}

bool lodestrap::addBootIniEntry()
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
    static const QRegularExpression timeoutLine(
        QRegularExpression::anchoredPattern("\\s{0,}timeout.{0,}"), QRegularExpression::CaseInsensitiveOption);
    QStringList lines = winfs::readLines(bootIni);
    for (QString& line : lines) {
        if (timeoutLine.match(line).hasMatch()) {
            line = "timeout=15";
            break;
        }
    }
    const QString text = QString("%1\n%2=\"Morva\"")
                             .arg(lines.join('\n'), winfs::nativeSeparators(chosenDrive + "ldsldr.mbr"));
    const QString working = installDir + "bootnw.txt";
    bootIniEdited = true;
    if (!writeOwnText(*this, working, text + "\n") || !replaceBootFile(*this, working, bootIni)) {
        lastError = tr("%1 could not be written.").arg(bootIni);
        return false;
    }
    return true;
}

bool lodestrap::addBcdEntry()
{
    const QString launcher = installDir + "emtxfile.exe";
    const QString create = installDir + "vbcdedit.bat";
    const QString capture = installDir + "tmpbcdid";
    const bool launcherExisted = winfs::exists(launcher);
    if (!installOwnResource("emtxfile.exe", launcher))
        return false;
    if (!launcherExisted)
        noteRunWrittenFile(launcher);
    if (!writeOwnText(*this, create,
                      QString("bcdedit /create /d \"Morva\" /application bootsector > %1tmpbcdid\n").arg(installDir))) {
        lastError = tr("%1 could not be written.").arg(create);
        return false;
    }
    // Only what bcdedit says now may name the entry.
    const bool captureExisted = winfs::exists(capture);
    if (captureExisted && !winfs::remove(capture)) {
        lastError = tr("%1 could not be replaced.").arg(capture);
        return false;
    }
    runExternalApp(create, QString());
    QString output = readText(capture);
    bool arch64 = false;
    if (!(output.contains('{') && output.contains('}') && output.contains('-'))) {
        // A 32-bit program on 64-bit Windows sees no bcdedit; the 64-bit
        // launcher does.
        winfs::remove(capture);
        runExternalApp(launcher, QString("%1vbcdedit.bat runas").arg(installDir));
        output = readText(capture);
        arch64 = true;
    }
    if (!captureExisted && winfs::exists(capture))
        noteRunWrittenFile(capture);
    const QString id = bcdIdentifier(output);
    platform::registrySetValue(key(startup::uninstallKey), L"WArch64", arch64 ? L"true" : L"false");
    if (id.isEmpty()) {
        lastError = tr("The Windows boot menu entry could not be created: bcdedit named no new entry.");
        return false;
    }
    const QString second = installDir + "vbcdedt2.bat";
    const QString undo = installDir + "vbcdundo.bat";
    // An earlier installation's entry is deleted by the same removal.
    QStringList undoLines{QString("bcdedit /delete {%1}").arg(id)};
    for (const QString& line : std::as_const(earlierUndoLines))
        if (!line.trimmed().isEmpty() && !undoLines.contains(line))
            undoLines << line;
    if (!writeOwnText(*this, undo, undoLines.join('\n') + '\n')) {
        lastError = tr("The boot configuration scripts could not be written to %1.").arg(installDir);
        return false;
    }
    bcdUndoWritten = undo;
    if (!writeOwnText(*this, second,
                      QString("bcdedit /set {%1} device boot\nbcdedit /set {%1} path \\ldsldr.mbr\n"
                              "bcdedit /displayorder {%1} /addlast\nbcdedit /timeout 30\n")
                          .arg(id))) {
        lastError = tr("The boot configuration scripts could not be written to %1.").arg(installDir);
        return false;
    }
    const ExternalAppResult set = arch64 ? runExternalApp(launcher, QString("%1vbcdedt2.bat runas").arg(installDir))
                                         : runExternalApp(second, QString());
    if (!set.started) {
        lastError = tr("The Windows boot menu entry could not be set up: %1").arg(set.error);
        return false;
    }
    return true;
}
