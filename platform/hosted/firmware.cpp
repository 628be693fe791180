// The simulated machine's firmware, its EFI System Partition (a folder that
// gets a drive letter while mounted) and BitLocker, as the machine file says.
#include "platform/hosted/machine.h"
#include "platform/hosted/imagedrive.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/statvfs.h>

namespace platform {

using hosted::machine;

namespace {

// Adds up file lengths, not the clusters they occupy. Hidden files count; a missing or empty
// folder gives 0.
std::int64_t bytesBelow(const std::string& dir)
{
    std::int64_t total = 0;
    QDirIterator it(QString::fromStdString(dir), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

// What the ESP held when it was mounted, so its free space follows what
// the run writes.
std::int64_t espBytesAtMount = 0;

// Returns 0 when the text has no drive letter, and callers test for that next to their lookup.
wchar_t letterOf(const std::wstring& root)
{
    return root.size() >= 2 && root[1] == L':' ? wchar_t(std::towupper(root[0])) : 0;
}

} // namespace

Firmware firmwareType() { return machine().firmware; }

bool secureBootEnabled() { return machine().secureBoot; }

std::string firmwareSignatureDatabase()
{
    const hosted::Machine& m = machine();
    QFile f(QString::fromStdString(m.signatureDbFile));
    // An empty result covers BIOS firmware, no configured file and a file that can't be opened;
    // callers can't tell these apart.
    if (m.firmware != Firmware::Uefi || m.signatureDbFile.empty() || !f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().toStdString();
}

// Returns the new root, such as "S:\", or an empty string with *error set. On success *error is
// left as it was.
std::wstring mountSystemPartition(std::wstring* error)
{
    const hosted::Machine& m = machine();
    if (m.firmware != Firmware::Uefi || !QFileInfo(QString::fromStdString(m.espHostPath)).isDir()) {
        *error = L"The system partition was not found.";
        return std::wstring();
    }
    // Z: is the host's own root on this backend.
    for (wchar_t letter : std::wstring(L"STUVWXYRQPONMLKJIHGFD")) {
        // The letters run from S up to Y, then from R downwards. A, B, C and E are not in the
        // list, so they are never handed out even when free.
        if (m.drives.count(letter))
            continue;
        // Only the log line names the command; the mount itself is an entry in the drive table.
        hosted::appendMachineLog("command mountvol " + hosted::utf8(std::wstring(1, letter)) + ": /s");
        hosted::Drive esp;
        esp.hostPath = m.espHostPath;
        esp.type = DriveType::Fixed;
        // Has to be taken before the run writes to the partition, since freeSpace measures growth
        // against it.
        espBytesAtMount = bytesBelow(m.espHostPath);
        hosted::mountVolume(letter, esp);
        return std::wstring(1, letter) + L":\\";
    }
    *error = L"No drive letter is free.";
    return std::wstring();
}

bool unmountSystemPartition(const std::wstring& root)
{
    const wchar_t letter = letterOf(root);
    auto it = machine().drives.find(letter);
    // Only a letter whose folder is the ESP's is given up, so an ordinary drive can't be unmounted
    // by mistake.
    if (!letter || it == machine().drives.end() || it->second.hostPath != machine().espHostPath)
        return false;
    hosted::appendMachineLog("command mountvol " + hosted::utf8(std::wstring(1, letter)) + ": /d");
    hosted::unmountVolume(letter);
    return true;
}

std::int64_t freeSpace(const std::wstring& root)
{
    const wchar_t letter = letterOf(root);
    const hosted::Machine& m = machine();
    auto it = m.drives.find(letter);
    if (!letter || it == m.drives.end())
        return -1;
    if (it->second.hostPath == m.espHostPath && m.espFree >= 0)
        return m.espFree - (bytesBelow(m.espHostPath) - espBytesAtMount);
    if (it->second.freeBytes >= 0)
        return it->second.freeBytes;
    if (!it->second.imageFile.empty())
        return hosted::imageFreeBytes(it->second.imageFile);
    std::int64_t total = 0, free = 0, cluster = 0;
    if (hosted::fatSpaceOfDrive(it->second, &total, &free, &cluster))
        return free;
    struct statvfs st;
    if (::statvfs(it->second.hostPath.c_str(), &st) != 0)
        return -1;
    return std::int64_t(st.f_bavail) * std::int64_t(st.f_frsize);
}

std::int64_t clusterSize(const std::wstring& root)
{
    const wchar_t letter = letterOf(root);
    const hosted::Machine& m = machine();
    auto it = m.drives.find(letter);
    if (!letter || it == m.drives.end())
        return -1;
    std::int64_t total = 0, free = 0, cluster = 0;
    if (hosted::fatSpaceOfDrive(it->second, &total, &free, &cluster))
        return cluster;
    if (it->second.hostPath == m.espHostPath)
        return m.espCluster > 0 ? m.espCluster : -1;
    if (it->second.clusterBytes > 0)
        return it->second.clusterBytes;
    struct statvfs st;
    if (::statvfs(it->second.hostPath.c_str(), &st) != 0)
        return -1;
    return std::int64_t(st.f_bsize);
}

bool bitLockerProtected(const std::wstring& root)
{
    const std::wstring system = machine().systemDrive;
    // Only the system drive can be protected; other letters, and roots without a letter, give
    // false.
    return machine().bitLocker && letterOf(root) && !system.empty() &&
           letterOf(root) == wchar_t(std::towupper(system[0]));
}

} // namespace platform

namespace platform {

bool systemDiskCanBePartitioned()
{
    // Only a machine whose system disk is an image has partitions to change.
    const hosted::Machine& m = hosted::machine();
    return !m.diskImage.empty() && m.version != WindowsVersion::XP && m.version != WindowsVersion::W2000 &&
           m.version != WindowsVersion::W2003 && m.version != WindowsVersion::NT &&
           m.version != WindowsVersion::Win95 && m.version != WindowsVersion::Win98 &&
           m.version != WindowsVersion::WinMe && m.version != WindowsVersion::Win32s;
}

} // namespace platform
