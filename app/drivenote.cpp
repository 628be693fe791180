// The first page's word on the chosen USB drive before OK: SYSLINUX starts it
// from NTFS on a BIOS PC, but much UEFI firmware reads only FAT.
#include "lodestrap.h"

#include "boot/firmwaresentence.h"
#include "platform/platform.h"
#include "winfs.h"

void lodestrap::on_driveselect_currentIndexChanged() { showDriveNote(); }

void lodestrap::showDriveNote()
{
    const QString root = driveselect->currentData().toString();
    std::wstring fileSystem;
    const bool usb = typeselect->currentText() == tr("USB Drive");
    if (!usb || root.isEmpty() || !platform::fileSystemName(winfs::w(root), &fileSystem) ||
        !firmwaresentence::uefiMayNotRead(winfs::q(fileSystem))) {
        drivenote->clear();
        drivenote->setToolTip(QString());
        return;
    }
    drivenote->setText(tr("%1 is %2: many UEFI PCs cannot start from it.").arg(root, winfs::q(fileSystem)));
    drivenote->setToolTip(tr("BIOS PCs start the drive as it is. Formatted as FAT32 it also starts on "
                             "UEFI PCs, when the image has a UEFI loader."));
}
