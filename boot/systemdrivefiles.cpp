// The paths on the system drive that an image's files must never land on:
// what this installation manages itself, and what Windows needs to start.
#include "engine/installengine.h"

#include <QRegularExpression>

namespace {

// Lower case, backslashes. Folders end with a backslash and cover all below.
const char* const reservedPaths[] = {
    // The installation itself.
    "lodstrap\\", "ldsldr", "ldsldr.mbr", "ldsldr.exe", "lodstrap.exe",
    // NT loaders and their files.
    "boot.ini", "ntldr", "ntdetect.com", "bootfont.bin", "ntbootdd.sys", "bootsect.dos",
    "arcldr.exe", "arcsetup.exe", "cmldr", "cmdcons\\",
    // Boot manager of Vista and later. Its Boot\ folder is named file by
    // file: a Linux image's own boot\ tree (grub, isolinux, kernels) may go
    // beside them, and files already there are never written (see below).
    "bootmgr", "bootnxt", "boot\\bootstat.dat", "boot\\memtest.exe", "boot\\boot.sdi",
    "boot\\fonts\\", "boot\\resources\\", "boot\\pcat\\", "boot\\efi\\", "efi\\",
    // DOS and Windows 9x.
    "config.sys", "autoexec.bat", "io.sys", "msdos.sys", "command.com", "drvspace.bin",
    "dblspace.bin",
    // Windows itself and its data.
    "windows\\", "winnt\\", "program files\\", "program files (x86)\\", "programdata\\",
    "documents and settings\\", "users\\", "system volume information\\", "recycler\\",
    "$recycle.bin\\", "pagefile.sys", "hiberfil.sys", "swapfile.sys", "win386.swp",
};

} // namespace

bool InstallEngine::isReservedOnSystemDrive(const QString& relativePath)
{
    QString path = relativePath.toLower();
    path.replace('/', '\\');
    while (path.startsWith('\\'))
        path.remove(0, 1);
    // Windows ignores trailing dots and blanks, so "ntldr." is ntldr.
    while (path.endsWith('.') || path.endsWith(' '))
        path.chop(1);
    // The boot store and its logs (BCD, BCD.LOG1, ...) and the language
    // folders of the boot manager's messages (en-US, zh-CN, sr-Latn-CS).
    static const QRegularExpression bootStore(QStringLiteral("^boot\\\\bcd($|\\.)"));
    static const QRegularExpression bootLanguage(
        QStringLiteral("^boot\\\\[a-z]{2}(-[a-z]{2,4}){1,2}($|\\\\)"));
    // Both patterns start with "boot\": a cheap look first, as every path of
    // an image comes here.
    if (path.startsWith(QLatin1String("boot\\")) &&
        (bootStore.match(path).hasMatch() || bootLanguage.match(path).hasMatch()))
        return true;
    for (const char* reserved : reservedPaths) {
        const QLatin1String entry(reserved);
        if (entry.endsWith('\\')) {
            if (path == entry.chopped(1) || path.startsWith(entry))
                return true;
        } else if (path == entry) {
            return true;
        }
    }
    return false;
}
