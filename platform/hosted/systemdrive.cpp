// What the system drive's safety needs from the simulated machine: free space
// and file system of a drive as the machine file says (or its folder's), and
// the access lists and deletions at restart, which the host cannot keep the
// Windows way and so are recorded in the machine's log for tests to read.
#include "platform/hosted/machine.h"

#include <QFileInfo>



namespace platform {

using hosted::machine;

namespace {

const hosted::Drive* driveOfRoot(const std::wstring& root)
{
    if (root.size() < 2 || root[1] != L':')
        return nullptr;
    const auto& drives = machine().drives;
    auto it = drives.find(wchar_t(std::towupper(root[0])));
    if (it == drives.end() || !QFileInfo(QString::fromStdString(it->second.hostPath)).isDir())
        return nullptr; // no such drive, or no medium in it
    return &it->second;
}

} // namespace

bool fileSystemName(const std::wstring& root, std::wstring* name)
{
    const hosted::Drive* d = driveOfRoot(root);
    if (!d)
        return false;
    if (!d->fileSystem.empty())
        *name = d->fileSystem;
    else
        *name = d->type == DriveType::Removable ? L"FAT32" : L"NTFS";
    return true;
}

bool restrictChangeToAdministrators(const std::wstring& path)
{
    if (!fileExists(path))
        return false;
    hosted::appendMachineLog("protect " + hosted::utf8(nativeSeparators(path)));
    return true;
}

bool deleteAtRestart(const std::wstring& path)
{
    if (!isFile(path))
        return false;
    hosted::appendMachineLog("delete at restart " + hosted::utf8(nativeSeparators(path)));
    return true;
}

} // namespace platform
