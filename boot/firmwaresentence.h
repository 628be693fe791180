// Which firmware a USB drive starts on, judged from what is on it: SYSLINUX
// makes every drive start on BIOS PCs; UEFI firmware starts the drive only
// through EFI\BOOT\BOOTX64.EFI, and most of it reads only FAT.
#pragma once

#include <QString>

namespace firmwaresentence {

enum class Starts { BiosAndUefi, BiosOnly, BiosAndFatReadingUefi };

// `hasUefiLoader`: the drive holds EFI\BOOT\BOOTX64.EFI; `fileSystem` as
// Windows names it ("FAT32", "NTFS", "exFAT"), empty when unknown.
Starts startsOn(bool hasUefiLoader, const QString& fileSystem);
// Whether UEFI firmware commonly cannot read `fileSystem`.
bool uefiMayNotRead(const QString& fileSystem);
// EFI\BOOT\BOOTX64.EFI below `root` ("E:\"), in any case, as FAT has no case.
bool hasUefiLoader(const QString& root);
// The final page's sentence for `starts`.
QString sentence(Starts starts);

} // namespace firmwaresentence
