// Removal of a hard-disk installation, before any window exists: the Windows
// boot menu change is undone and everything the installation listed goes.
#include "lodestrap.h"

#include "app/startup.h"
#include "boot/bootmenukind.h"
#include "catalog/customver.h"
#include "platform/platform.h"
#include "winfs.h"

#include <QMessageBox>

namespace {

std::wstring key(const char* k) { return QString(k).toStdWString(); }

// A line of an uninstall list names a path below the drive root; one that
// would leave it (absolute, or with a ".." element) is never followed.
bool staysBelowRoot(const QString& line)
{
    if (line.isEmpty() || line.startsWith('\\') || line.startsWith('/') || line.contains(':'))
        return false;
    for (const QString& part : QString(line).replace('/', '\\').split('\\'))
        if (part == "..")
            return false;
    return true;
}

void restoreFile(const QString& backup, const QString& target)
{
    // Without a backup the system file stays as it is.
    if (!winfs::isFile(backup))
        return;
    if (!winfs::copy(backup, target)) {
        winfs::remove(target);
        winfs::copy(backup, target);
    }
    platform::setFileAttributes(winfs::w(target), platform::AttrArchive | platform::AttrSystem |
                                                      platform::AttrHidden | platform::AttrReadOnly);
}

void restoreBootIni(const QString& location)
{
    restoreFile(winfs::nativeSeparators(location + "lodstrap/boot.ini"),
                winfs::nativeSeparators(location + "boot.ini"));
}

void restoreConfigSys(const QString& location)
{
    restoreFile(winfs::nativeSeparators(location + "lodstrap/config.sys"),
                winfs::nativeSeparators(location + "config.sys"));
}

void undoBcdEntry(const QString& location)
{
    const bool arch64 =
        QString::fromStdWString(platform::registryValue(key(startup::uninstallKey), L"WArch64")) == "true";
    if (arch64)
        runExternalApp(winfs::nativeSeparators(location + "lodstrap/emtxfile.exe"),
                       winfs::nativeSeparators(location + "lodstrap/vbcdundo.bat runas"));
    else
        runExternalApp(winfs::nativeSeparators(location + "lodstrap/vbcdundo.bat"), QString());
    platform::registryRemoveValue(key(startup::uninstallKey), L"WArch64");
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

} // namespace

void removeInstallation()
{
    platform::registryRemoveValue(key(startup::runOnceKey), L"Morva Uninstaller");
    const QString location =
        QString::fromStdWString(platform::registryValue(key(startup::uninstallKey), L"Location"));
    const QString installDirectory = winfs::nativeSeparators(location + "lodstrap/");

    if (!location.isEmpty()) {
        const BootMenuKinds kinds = bootMenuKindsOf(platform::windowsVersion());
        if (kinds.configSys)
            restoreConfigSys(location);
        if (kinds.bootIni)
            restoreBootIni(location);
        if (kinds.bcdStore)
            undoBcdEntry(location);

        const QString fileList = installDirectory + "ldsfilel.txt";
        if (winfs::exists(fileList)) {
            for (const QString& line : winfs::readLines(fileList))
                if (staysBelowRoot(line))
                    winfs::remove(location + line);
            winfs::remove(fileList);
        }
        const QString pathList = installDirectory + "ldspathl.txt";
        if (winfs::exists(pathList)) {
            for (const QString& line : winfs::readLines(pathList))
                if (staysBelowRoot(line))
                    winfs::removeDirectory(location + line);
            winfs::remove(pathList);
        }
        removeDirectoryFiles(winfs::nativeSeparators(location + "lodstrap"));
        for (const char* loader : {"ldsldr.exe", "ldsldr", "ldsldr.mbr"})
            winfs::remove(winfs::nativeSeparators(location + loader));
    }

    for (const wchar_t* value : {L"Location", L"DisplayName", L"UninstallString", L"WArch64"})
        platform::registryRemoveValue(key(startup::uninstallKey), value);

    QMessageBox box(QMessageBox::Information, uninstaller::tr("Uninstallation Complete"),
                    uninstaller::tr("%1 has been uninstalled.").arg("Morva"), QMessageBox::Ok);
    box.exec();
}
