// Writing below the file system: the volume locked and dismounted, its disk
// opened as \\.\PhysicalDriveN, the partition table made with the disk calls.
#include "platform/platform.h"
#include "platform/win32/winstr.h"

#include <windows.h>
#include <winioctl.h>

#include <algorithm>
#include <cstring>
#include <cwctype>
#include <vector>

namespace platform {

struct RawDisk {
    HANDLE volume = INVALID_HANDLE_VALUE;
    HANDLE disk = INVALID_HANDLE_VALUE;
    int sectorSize = 512;
};

struct UncachedFile {
    HANDLE file = INVALID_HANDLE_VALUE;
};

namespace {

std::wstring lastErrorText() { return win32::errorText(GetLastError()); }

// A volume that gives no extent may not set an error (Wine's host folders).
std::wstring extentErrorText()
{
    return GetLastError() != 0 ? lastErrorText() : L"The drive does not tell which disk it lies on.";
}

std::wstring volumePath(const std::wstring& root) { return L"\\\\.\\" + root.substr(0, 2); }

std::wstring diskPath(DWORD number) { return L"\\\\.\\PhysicalDrive" + std::to_wstring(number); }

struct Extent {
    DWORD disk = 0;
    std::int64_t offset = 0;
    std::int64_t length = 0;
};

// The disk and place of a volume; false for a volume across several disks
// (a spanned one is nothing Morva formats) or one that cannot be asked.
bool volumeExtent(const std::wstring& root, Extent* extent)
{
    if (root.size() < 2 || root[1] != L':')
        return false;
    HANDLE volume = CreateFileW(volumePath(root).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    if (volume == INVALID_HANDLE_VALUE)
        return false;
    alignas(VOLUME_DISK_EXTENTS) unsigned char buffer[sizeof(VOLUME_DISK_EXTENTS) + 4 * sizeof(DISK_EXTENT)] = {};
    DWORD got = 0;
    const BOOL ok = DeviceIoControl(volume, IOCTL_VOLUME_GET_VOLUME_DISK_EXTENTS, nullptr, 0, buffer,
                                    sizeof buffer, &got, nullptr);
    CloseHandle(volume);
    const auto* extents = reinterpret_cast<const VOLUME_DISK_EXTENTS*>(buffer);
    if (!ok || extents->NumberOfDiskExtents != 1)
        return false;
    extent->disk = extents->Extents[0].DiskNumber;
    extent->offset = extents->Extents[0].StartingOffset.QuadPart;
    extent->length = extents->Extents[0].ExtentLength.QuadPart;
    return true;
}

std::vector<std::wstring> letteredRoots()
{
    std::vector<std::wstring> roots;
    const DWORD mask = GetLogicalDrives();
    for (int i = 0; i < 26; ++i)
        if (mask & (1u << i))
            roots.push_back(std::wstring(1, wchar_t(L'A' + i)) + L":\\");
    return roots;
}

bool allZero(const void* data, std::size_t size)
{
    const unsigned char* p = static_cast<const unsigned char*>(data);
    return size == 0 || (p[0] == 0 && std::memcmp(p, p + 1, size - 1) == 0);
}

// Unbuffered disk writes want memory aligned to the sector: pieces go
// through one such buffer.
struct AlignedBuffer {
    void* data;
    std::size_t size;
    explicit AlignedBuffer(std::size_t n)
        : data(VirtualAlloc(nullptr, n, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)), size(n) {}
    ~AlignedBuffer()
    {
        if (data)
            VirtualFree(data, 0, MEM_RELEASE);
    }
};

constexpr std::size_t transferBytes = 1 << 20;

} // namespace

bool describeDisk(const std::wstring& root, DiskDescription* disk, std::wstring* error)
{
    Extent extent;
    SetLastError(0);
    if (!volumeExtent(root, &extent)) {
        *error = extentErrorText();
        return false;
    }
    HANDLE device = CreateFileW(diskPath(extent.disk).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
    if (device == INVALID_HANDLE_VALUE) {
        *error = lastErrorText();
        return false;
    }
    *disk = DiskDescription();
    DISK_GEOMETRY_EX geometry = {};
    DWORD got = 0;
    if (DeviceIoControl(device, IOCTL_DISK_GET_DRIVE_GEOMETRY_EX, nullptr, 0, &geometry, sizeof geometry, &got,
                        nullptr)) {
        disk->size = geometry.DiskSize.QuadPart;
        disk->sectorSize = int(geometry.Geometry.BytesPerSector);
    }
    GET_LENGTH_INFORMATION length = {};
    if (DeviceIoControl(device, IOCTL_DISK_GET_LENGTH_INFO, nullptr, 0, &length, sizeof length, &got, nullptr))
        disk->size = length.Length.QuadPart;
    std::vector<unsigned char> layout(sizeof(DRIVE_LAYOUT_INFORMATION_EX) + 128 * sizeof(PARTITION_INFORMATION_EX));
    if (DeviceIoControl(device, IOCTL_DISK_GET_DRIVE_LAYOUT_EX, nullptr, 0, layout.data(), DWORD(layout.size()),
                        &got, nullptr)) {
        const auto* info = reinterpret_cast<const DRIVE_LAYOUT_INFORMATION_EX*>(layout.data());
        disk->style = info->PartitionStyle == PARTITION_STYLE_GPT   ? PartitionStyle::Gpt
                      : info->PartitionStyle == PARTITION_STYLE_MBR ? PartitionStyle::Mbr
                                                                    : PartitionStyle::None;
        for (DWORD i = 0; i < info->PartitionCount; ++i) {
            const PARTITION_INFORMATION_EX& p = info->PartitionEntry[i];
            const bool used = p.PartitionStyle == PARTITION_STYLE_GPT ? p.PartitionLength.QuadPart > 0
                                                                      : p.Mbr.PartitionType != 0;
            if (used)
                ++disk->partitionCount;
        }
        // A volume at the disk's very start is no partition of a table.
        if (disk->style == PartitionStyle::Mbr && extent.offset == 0)
            disk->style = PartitionStyle::None;
    }
    CloseHandle(device);
    disk->model = diskModel(root);
    disk->removable = driveType(root) == DriveType::Removable;
    disk->usbBus = onUsbBus(root);
    disk->volumeOffset = extent.offset;
    disk->volumeSize = extent.length;
    std::wstring fileSystem;
    disk->iso9660 = volumeFileSystem(root, &fileSystem) && (fileSystem == L"CDFS" || fileSystem == L"UDF");
    const std::wstring windows = windowsFolder();
    const std::wstring own = win32::driveRoot(root);
    for (const std::wstring& other : letteredRoots()) {
        Extent theirs;
        if (!volumeExtent(other, &theirs) || theirs.disk != extent.disk)
            continue;
        const bool holdsWindows = !windows.empty() && towupper(windows[0]) == towupper(other[0]);
        if (holdsWindows || fileExists(other + L"pagefile.sys"))
            disk->systemDisk = true;
        if (towupper(other[0]) != towupper(own[0]))
            disk->otherVolumes.push_back(other);
    }
    return true;
}

RawDisk* openVolumeExclusive(const std::wstring& root, std::wstring* error)
{
    Extent extent;
    SetLastError(0);
    if (!volumeExtent(root, &extent)) {
        *error = extentErrorText();
        return nullptr;
    }
    auto* raw = new RawDisk;
    raw->volume = CreateFileW(volumePath(root).c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    DWORD got = 0;
    if (raw->volume == INVALID_HANDLE_VALUE ||
        !DeviceIoControl(raw->volume, FSCTL_LOCK_VOLUME, nullptr, 0, nullptr, 0, &got, nullptr) ||
        !DeviceIoControl(raw->volume, FSCTL_DISMOUNT_VOLUME, nullptr, 0, nullptr, 0, &got, nullptr)) {
        *error = lastErrorText();
        if (raw->volume != INVALID_HANDLE_VALUE)
            CloseHandle(raw->volume);
        delete raw;
        return nullptr;
    }
    // Sectors past the file system's own end are reached too.
    DeviceIoControl(raw->volume, FSCTL_ALLOW_EXTENDED_DASD_IO, nullptr, 0, nullptr, 0, &got, nullptr);
    raw->disk = CreateFileW(diskPath(extent.disk).c_str(), GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_FLAG_NO_BUFFERING | FILE_FLAG_WRITE_THROUGH, nullptr);
    if (raw->disk == INVALID_HANDLE_VALUE) {
        *error = lastErrorText();
        DeviceIoControl(raw->volume, FSCTL_UNLOCK_VOLUME, nullptr, 0, nullptr, 0, &got, nullptr);
        CloseHandle(raw->volume);
        delete raw;
        return nullptr;
    }
    DISK_GEOMETRY_EX geometry = {};
    if (DeviceIoControl(raw->disk, IOCTL_DISK_GET_DRIVE_GEOMETRY_EX, nullptr, 0, &geometry, sizeof geometry, &got,
                        nullptr))
        raw->sectorSize = int(geometry.Geometry.BytesPerSector);
    return raw;
}

bool writeRaw(RawDisk* disk, std::int64_t offset, const void* data, std::size_t size, std::wstring* error)
{
    AlignedBuffer buffer(std::min(size, transferBytes));
    if (!buffer.data) {
        *error = lastErrorText();
        return false;
    }
    const unsigned char* p = static_cast<const unsigned char*>(data);
    const bool zeros = allZero(data, size);
    if (zeros)
        std::memset(buffer.data, 0, buffer.size);
    while (size > 0) {
        const std::size_t n = std::min(size, buffer.size);
        if (!zeros)
            std::memcpy(buffer.data, p, n);
        LARGE_INTEGER at;
        at.QuadPart = offset;
        DWORD written = 0;
        if (!SetFilePointerEx(disk->disk, at, nullptr, FILE_BEGIN) ||
            !WriteFile(disk->disk, buffer.data, DWORD(n), &written, nullptr) || written != n) {
            *error = lastErrorText();
            return false;
        }
        p += n;
        offset += std::int64_t(n);
        size -= n;
    }
    return true;
}

bool readRaw(RawDisk* disk, std::int64_t offset, void* data, std::size_t size, std::wstring* error)
{
    AlignedBuffer buffer(std::min(size, transferBytes));
    unsigned char* p = static_cast<unsigned char*>(data);
    while (size > 0) {
        const std::size_t n = std::min(size, buffer.size);
        LARGE_INTEGER at;
        at.QuadPart = offset;
        DWORD read = 0;
        if (!buffer.data || !SetFilePointerEx(disk->disk, at, nullptr, FILE_BEGIN) ||
            !ReadFile(disk->disk, buffer.data, DWORD(n), &read, nullptr) || read != n) {
            *error = lastErrorText();
            return false;
        }
        std::memcpy(p, buffer.data, n);
        p += n;
        offset += std::int64_t(n);
        size -= n;
    }
    return true;
}

bool writeSinglePartitionLayout(RawDisk* disk, std::int64_t firstSector, std::int64_t sectors,
                                std::wstring* error)
{
    // What lay before the partition (a CD image's descriptors, a GPT) goes.
    const std::vector<unsigned char> gap(std::size_t(firstSector) * std::size_t(disk->sectorSize), 0);
    if (!writeRaw(disk, 0, gap.data(), gap.size(), error))
        return false;
    DWORD got = 0;
    CREATE_DISK create = {};
    create.PartitionStyle = PARTITION_STYLE_MBR;
    create.Mbr.Signature = GetTickCount() ^ GetCurrentProcessId() << 16;
    if (!DeviceIoControl(disk->disk, IOCTL_DISK_CREATE_DISK, &create, sizeof create, nullptr, 0, &got, nullptr)) {
        *error = lastErrorText();
        return false;
    }
    std::vector<unsigned char> buffer(sizeof(DRIVE_LAYOUT_INFORMATION_EX) + 3 * sizeof(PARTITION_INFORMATION_EX), 0);
    auto* layout = reinterpret_cast<DRIVE_LAYOUT_INFORMATION_EX*>(buffer.data());
    layout->PartitionStyle = PARTITION_STYLE_MBR;
    layout->PartitionCount = 4; // an MBR's table has its four entries
    layout->Mbr.Signature = create.Mbr.Signature;
    PARTITION_INFORMATION_EX& p = layout->PartitionEntry[0];
    p.PartitionStyle = PARTITION_STYLE_MBR;
    p.StartingOffset.QuadPart = firstSector * disk->sectorSize;
    p.PartitionLength.QuadPart = sectors * disk->sectorSize;
    p.PartitionNumber = 1;
    p.RewritePartition = TRUE;
    p.Mbr.PartitionType = PARTITION_FAT32_XINT13;
    p.Mbr.BootIndicator = TRUE;
    p.Mbr.RecognizedPartition = TRUE;
    p.Mbr.HiddenSectors = DWORD(firstSector);
    for (int i = 1; i < 4; ++i) {
        layout->PartitionEntry[i].PartitionStyle = PARTITION_STYLE_MBR;
        layout->PartitionEntry[i].RewritePartition = TRUE;
    }
    if (!DeviceIoControl(disk->disk, IOCTL_DISK_SET_DRIVE_LAYOUT_EX, layout, DWORD(buffer.size()), nullptr, 0, &got,
                         nullptr)) {
        *error = lastErrorText();
        return false;
    }
    DeviceIoControl(disk->disk, IOCTL_DISK_UPDATE_PROPERTIES, nullptr, 0, nullptr, 0, &got, nullptr);
    return true;
}

bool closeRaw(RawDisk* disk, std::wstring* error)
{
    bool ok = FlushFileBuffers(disk->disk) != FALSE;
    if (!ok)
        *error = lastErrorText();
    CloseHandle(disk->disk);
    DWORD got = 0;
    // Unlocked, Windows mounts the volume again and reads what it now is.
    DeviceIoControl(disk->volume, FSCTL_UNLOCK_VOLUME, nullptr, 0, nullptr, 0, &got, nullptr);
    CloseHandle(disk->volume);
    delete disk;
    return ok;
}

bool flushVolume(const std::wstring& root, std::wstring* error)
{
    HANDLE volume = CreateFileW(volumePath(root).c_str(), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (volume == INVALID_HANDLE_VALUE) {
        *error = lastErrorText();
        return false;
    }
    const bool ok = FlushFileBuffers(volume) != FALSE;
    if (!ok)
        *error = lastErrorText();
    CloseHandle(volume);
    return ok;
}

UncachedFile* openUncached(const std::wstring& path, std::wstring* error)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_FLAG_NO_BUFFERING | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        *error = lastErrorText();
        return nullptr;
    }
    return new UncachedFile{file};
}

std::int64_t readUncached(UncachedFile* file, void* data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        DWORD read = 0;
        const DWORD want = DWORD(std::min<std::size_t>(size - done, 1u << 30));
        if (!ReadFile(file->file, static_cast<char*>(data) + done, want, &read, nullptr))
            return -1;
        if (read == 0)
            break;
        done += read;
        if (read < want)
            break; // the file's end
    }
    return std::int64_t(done);
}

void closeUncached(UncachedFile* file)
{
    if (file)
        CloseHandle(file->file);
    delete file;
}

} // namespace platform
