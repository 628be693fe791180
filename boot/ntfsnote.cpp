// What the completion page says about a hard-disk installation on NTFS: the
// live system reads its files from C: itself, after the loader is done.
#include "engine/installengine.h"

#include "platform/platform.h"
#include "winfs.h"

QString InstallEngine::systemDriveNote() const
{
    if (!choices.hardDisk() || chosenDrive.isEmpty() || !liveDrive.isEmpty())
        return QString();
    std::wstring fileSystem;
    if (!platform::volumeFileSystem(winfs::w(chosenDrive), &fileSystem) ||
        winfs::q(fileSystem).compare("NTFS", Qt::CaseInsensitive) != 0)
        return QString();
    return tr("The files are on %1, an NTFS drive: the live system must be able to read NTFS "
              "to find them there. Not every one can (Debian 12's live systems cannot); the "
              "README lists what is known.")
        .arg(chosenDrive);
}
