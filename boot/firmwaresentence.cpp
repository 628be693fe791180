/*
 * Works out which firmware a drive starts on and words the answer for the user. The loader search
 * is the one step that looks at the disk; the caller passes its result, with the file system's
 * name, to startsOn(), and the value chosen there to sentence(). No state is kept between calls.
 */
#include "firmwaresentence.h"

#include "platform/platform.h"
#include "winfs.h"

#include <QCoreApplication>

namespace firmwaresentence {

bool uefiMayNotRead(const QString& fileSystem)
{
    const QString name = fileSystem.trimmed().toUpper();
    return name == "NTFS" || name == "EXFAT";
}

Starts startsOn(bool hasUefiLoader, const QString& fileSystem)
{
    if (!hasUefiLoader)
        return Starts::BiosOnly;
    // An empty or unknown file system name counts as readable, so a loader with "" gives
    // BiosAndUefi, while one with " ntfs " gives BiosAndFatReadingUefi.
    return uefiMayNotRead(fileSystem) ? Starts::BiosAndFatReadingUefi : Starts::BiosAndUefi;
}

bool hasUefiLoader(const QString& root)
{
    QString base = winfs::nativeSeparators(root);
    if (!base.endsWith('\\'))
        base += '\\';
    // Where the file system ignores case the first pair already finds the folder; the other
    // spellings matter only where case counts.
    for (const QString efi : {"EFI", "efi", "Efi"}) {
        for (const QString boot : {"BOOT", "boot", "Boot"}) {
            const QString folder = base + efi + '\\' + boot;
            if (!winfs::isDirectory(folder))
                continue;
            for (const std::wstring& name : platform::listFiles(winfs::w(folder), true))
                if (winfs::q(name).compare("BOOTX64.EFI", Qt::CaseInsensitive) == 0)
                    return true;
        }
    }
    return false;
}

QString sentence(Starts starts)
{
    switch (starts) {
    case Starts::BiosAndUefi:
        return QCoreApplication::translate("lodestrap", "The drive starts on PCs with BIOS and with UEFI.");
    case Starts::BiosAndFatReadingUefi:
        return QCoreApplication::translate(
            "lodestrap", "The drive starts on BIOS PCs, and on UEFI PCs only where the firmware reads "
                         "its file system: many read only FAT32.");
    // Leaves the switch for the return below it, which also covers a value outside the enum.
    case Starts::BiosOnly:
        break;
    }
    return QCoreApplication::translate(
        "lodestrap", "The drive starts on BIOS PCs only: the image has no UEFI loader, so a PC that "
                     "starts only with UEFI will not start from it.");
}

} // namespace firmwaresentence
