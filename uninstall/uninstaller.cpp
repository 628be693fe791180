// Removal of a hard-disk installation, before any window exists: the Windows
// boot menu change is undone and everything the installation listed goes.
// It deletes and runs only what this installation wrote: the lists and the
// undo script must match the digests in the registry record.
#include "lodestrap.h"

#include "app/startup.h"
#include "boot/bootmenukind.h"
#include "catalog/customver.h"
#include "platform/platform.h"
#include "uninstall/installrecord.h"
#include "uninstall/uefiremoval.h"
#include "winfs.h"

#include <QMessageBox>

namespace {

// A line of an uninstall list names a path below the drive root; one that
// would leave it (absolute, or with a ".." element) is never followed, nor
// one that names a file Windows starts with or one the removal restores.
bool mayDelete(const QString& line)
{
    if (line.isEmpty() || line.startsWith('\\') || line.startsWith('/') || line.contains(':'))
        return false;
    for (const QString& part : QString(line).replace('/', '\\').split('\\'))
        if (part == "..")
            return false;
    return !lodestrap::isReservedOnSystemDrive(line);
}

void restoreFile(const QString& backup, const QString& target, const wchar_t* createdValue)
{
    // A file the installation created goes again; without a backup the
    // system file stays as it is.
    if (installrecord::value(createdValue) == "true") {
        winfs::remove(target);
        return;
    }
    installrecord::putBackBootFile(backup, target);
}

void restoreBootIni(const QString& location)
{
    restoreFile(winfs::nativeSeparators(location + "lodstrap/boot.ini"),
                winfs::nativeSeparators(location + "boot.ini"), installrecord::createdBootIni);
}

void restoreConfigSys(const QString& location)
{
    restoreFile(winfs::nativeSeparators(location + "lodstrap/config.sys"),
                winfs::nativeSeparators(location + "config.sys"), installrecord::createdConfigSys);
}

// Empty when the boot manager entry is gone (or there was none), else why not.
QString undoBcdEntry(const QString& location)
{
    // Without a recorded undo script the installation made no entry.
    if (installrecord::value(installrecord::undoScriptDigest).isEmpty())
        return QString();
    const bool arch64 = installrecord::value(L"WArch64") == "true";
    const ExternalAppResult undone =
        arch64 ? runExternalApp(winfs::nativeSeparators(location + "lodstrap/emtxfile.exe"),
                                winfs::nativeSeparators(location + "lodstrap/vbcdundo.bat runas"))
               : runExternalApp(winfs::nativeSeparators(location + "lodstrap/vbcdundo.bat"), QString());
    if (!undone.started)
        return undone.error.isEmpty() ? uninstaller::tr("the undo script could not be started.") : undone.error;
    if (undone.exitCode != 0)
        return uninstaller::tr("bcdedit ended with code %1.").arg(undone.exitCode);
    platform::registryRemoveValue(installrecord::key(), L"WArch64");
    return QString();
}

void removeDirectoryFiles(const QString& directory)
{
    for (const QString& name : winfs::listFiles(directory)) {
        const QString file = winfs::nativeSeparators(directory + "/" + name);
        platform::setPermissiveAccess(winfs::w(file));
        winfs::remove(file);
    }
    winfs::removeDirectory(directory);
}

// Why the record cannot be followed on this computer, or empty.
QString locationProblem(const QString& location)
{
    if (location.isEmpty())
        return uninstaller::tr("The installation record names no drive. Nothing was removed.");
    const QString root = winfs::nativeSeparators(location);
    QString system = winfs::q(platform::systemDrive());
    if (!system.endsWith('\\'))
        system += '\\';
    if (!winfs::isDirectory(root))
        return uninstaller::tr("The installation record names the drive %1, which does not exist. "
                               "Nothing was removed.")
            .arg(root);
    if (root.compare(system, Qt::CaseInsensitive) != 0)
        return uninstaller::tr("The installation record names the drive %1, which is not the system "
                               "drive %2. Nothing was removed.")
            .arg(root, system.toUpper());
    return QString();
}

// The lists, and the undo script where it is run, must be the ones this
// installation wrote when they exist; returns the first that is not.
QString untrustedFile(const QString& installDirectory, bool undoScriptRuns)
{
    const struct {
        const char* name;
        const wchar_t* digest;
    } trusted[] = {{"ldsfilel.txt", installrecord::fileListDigest},
                   {"ldspathl.txt", installrecord::pathListDigest},
                   {"vbcdundo.bat", installrecord::undoScriptDigest}};
    for (const auto& t : trusted) {
        if (t.digest == installrecord::undoScriptDigest && !undoScriptRuns)
            continue;
        const QString path = installDirectory + t.name;
        if (!winfs::exists(path))
            continue;
        const QString recorded = installrecord::value(t.digest);
        if (recorded.isEmpty() || installrecord::digestOf(path) != recorded)
            return path;
    }
    return QString();
}

void removeRecord()
{
    for (int i = 0; i < installrecord::allValueCount; ++i)
        platform::registryRemoveValue(installrecord::key(), installrecord::allValues[i]);
}

void tell(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    box.exec();
}

} // namespace

void removeInstallation()
{
    platform::registryRemoveValue(QString(startup::runOnceKey).toStdWString(), L"Morva Uninstaller");
    const QString location = installrecord::value(L"Location");
    const QString notRemoved = uninstaller::tr("%1 was not uninstalled").arg("Morva");

    // A record that points elsewhere is not followed; it is dropped, so that
    // the program can be used again.
    const QString problem = locationProblem(location);
    if (!problem.isEmpty()) {
        removeRecord();
        tell(QMessageBox::Warning, notRemoved, problem);
        return;
    }
    const QString installDirectory = winfs::nativeSeparators(location + "lodstrap/");
    const BootMenuKinds kinds = bootMenuKindsOf(platform::windowsVersion());
    const QString untrusted = untrustedFile(installDirectory, kinds.bcdStore);
    if (!untrusted.isEmpty()) {
        tell(QMessageBox::Warning, notRemoved,
             uninstaller::tr("%1 is not the file that this installation wrote (it was changed, or put "
                             "there by something else). Nothing was removed. Put the original back or "
                             "delete the file, then start %2 again.")
                 .arg(untrusted, "Morva"));
        return;
    }

    if (kinds.configSys)
        restoreConfigSys(location);
    if (kinds.bootIni)
        restoreBootIni(location);
    if (kinds.bcdStore) {
        const QString undoProblem = undoBcdEntry(location);
        if (!undoProblem.isEmpty()) {
            // The record and the files the undo needs stay, so the next start
            // offers the removal again.
            tell(QMessageBox::Warning, notRemoved,
                 uninstaller::tr("The boot menu entry could not be removed: %1").arg(undoProblem));
            return;
        }
    }

    const QString uefiProblem = uefiremoval::removeRecordedUefiBoot(installDirectory);
    if (!uefiProblem.isEmpty()) {
        tell(QMessageBox::Warning, notRemoved, uninstaller::tr("The boot menu entry could not be removed: %1").arg(uefiProblem));
        return;
    }

    const QString fileList = installDirectory + "ldsfilel.txt";
    if (winfs::exists(fileList)) {
        for (const QString& line : winfs::readLines(fileList))
            if (mayDelete(line))
                winfs::remove(location + line);
        winfs::remove(fileList);
    }
    const QString pathList = installDirectory + "ldspathl.txt";
    if (winfs::exists(pathList)) {
        for (const QString& line : winfs::readLines(pathList))
            if (mayDelete(line))
                winfs::removeDirectory(location + line);
        winfs::remove(pathList);
    }
    removeDirectoryFiles(winfs::nativeSeparators(location + "lodstrap"));
    for (const char* loader : {"ldsldr.exe", "ldsldr", "ldsldr.mbr"})
        winfs::remove(winfs::nativeSeparators(location + loader));

    removeRecord();
    tell(QMessageBox::Information, uninstaller::tr("Uninstallation Complete"),
         uninstaller::tr("%1 has been uninstalled.").arg("Morva"));
}
