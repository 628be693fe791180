// Writing below the file system on the simulated machine: only an
// image-backed drive has a disk; its image is written as the disk.
#include "platform/hosted/imagedrive.h"

#include <cerrno>
#include <ctime>
#include <cwctype>
#include <cstring>
#include <fcntl.h>
#include <linux/falloc.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

struct RawDisk {
    int fd = -1;
    wchar_t letter = 0;
};

struct UncachedFile {
    int fd = -1;
};

namespace {

wchar_t letterOf(const std::wstring& root)
{
    return root.size() >= 2 && root[1] == L':' ? wchar_t(std::towupper(root[0])) : 0;
}

std::wstring errnoText(int code) { return hosted::wide(std::strerror(code)); }

// The drive of the machine holding the Windows folder, or the system drive.
bool holdsWindows(wchar_t letter)
{
    const std::wstring windows = windowsFolder();
    const std::wstring system = systemDrive();
    return (!windows.empty() && wchar_t(std::towupper(windows[0])) == letter) ||
           (!system.empty() && wchar_t(std::towupper(system[0])) == letter);
}

bool allZero(const void* data, std::size_t size)
{
    const unsigned char* p = static_cast<const unsigned char*>(data);
    return size == 0 || (p[0] == 0 && std::memcmp(p, p + 1, size - 1) == 0);
}

} // namespace

bool describeDisk(const std::wstring& root, DiskDescription* disk, std::wstring* error)
{
    const wchar_t letter = letterOf(root);
    hosted::Drive d;
    if (!letter || !hosted::currentDrive(letter, &d)) {
        *error = L"The system cannot find the drive specified.";
        return false;
    }
    if (d.imageFile.empty()) {
        *error = L"The drive is a folder of the simulated machine, not a disk.";
        return false;
    }
    struct stat st;
    if (::stat(d.imageFile.c_str(), &st) != 0) {
        *error = errnoText(errno);
        return false;
    }
    const hosted::ImageVolume v = hosted::readImageVolume(d.imageFile);
    *disk = DiskDescription();
    disk->size = std::int64_t(st.st_size);
    disk->model = d.model;
    disk->removable = d.type == DriveType::Removable;
    disk->usbBus = d.usbBus || disk->removable;
    disk->systemDisk = holdsWindows(letter);
    for (const auto& entry : hosted::machine().drives) {
        if (entry.first == letter || entry.second.imageFile != d.imageFile)
            continue;
        disk->otherVolumes.push_back(std::wstring(1, entry.first) + L":\\");
        disk->systemDisk = disk->systemDisk || holdsWindows(entry.first);
    }
    disk->style = v.style;
    disk->partitionCount = v.partitionCount;
    disk->volumeOffset = v.volumeOffset;
    disk->volumeSize = v.volumeSize;
    disk->iso9660 = v.iso9660;
    return true;
}

RawDisk* openVolumeExclusive(const std::wstring& root, std::wstring* error)
{
    const wchar_t letter = letterOf(root);
    hosted::Drive d;
    if (!letter || !hosted::currentDrive(letter, &d) || d.imageFile.empty()) {
        *error = L"The drive is not a disk that can be opened.";
        return nullptr;
    }
    std::string why;
    // The lock and the dismount: the volume leaves its folder.
    hosted::detachImageDrive(d, &why);
    const int fd = ::open(d.imageFile.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        *error = errnoText(errno);
        hosted::attachImageDrive(d, &why);
        hosted::mountVolume(letter, d);
        return nullptr;
    }
    hosted::appendMachineLog("lock " + hosted::utf8(std::wstring(1, letter)) + ":");
    return new RawDisk{fd, letter};
}

bool writeRaw(RawDisk* disk, std::int64_t offset, const void* data, std::size_t size, std::wstring* error)
{
    if (offset % 512 || size % 512) {
        *error = L"The parameter is incorrect.";
        return false;
    }
    // Zeros are holes, so that a disk of terabytes stays a small file.
    if (allZero(data, size)) {
        if (::fallocate(disk->fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, offset, off_t(size)) == 0)
            return true;
    }
    const unsigned char* p = static_cast<const unsigned char*>(data);
    while (size > 0) {
        const ssize_t n = ::pwrite(disk->fd, p, size, offset);
        if (n <= 0) {
            *error = errnoText(n < 0 ? errno : ENOSPC);
            return false;
        }
        p += n;
        offset += n;
        size -= std::size_t(n);
    }
    return true;
}

bool readRaw(RawDisk* disk, std::int64_t offset, void* data, std::size_t size, std::wstring* error)
{
    if (::pread(disk->fd, data, size, offset) != ssize_t(size)) {
        *error = L"The request could not be performed because of an I/O device error.";
        return false;
    }
    return true;
}

bool writeSinglePartitionLayout(RawDisk* disk, std::int64_t firstSector, std::int64_t sectors,
                                std::wstring* error)
{
    struct stat st;
    if (::fstat(disk->fd, &st) != 0 || sectors <= 0 || firstSector < 1 || sectors > 0xFFFFFFFFLL ||
        firstSector + sectors > std::int64_t(st.st_size) / 512) {
        *error = L"The parameter is incorrect.";
        return false;
    }
    // Every table goes: the GPT at the start (and the gap before the
    // partition) and its backup at the end.
    std::string zeros(std::size_t(firstSector) * 512, '\0');
    std::string backup(33 * 512, '\0');
    const std::int64_t end = std::int64_t(st.st_size);
    if (!writeRaw(disk, 0, zeros.data(), zeros.size(), error) ||
        (end >= std::int64_t(backup.size()) + std::int64_t(zeros.size()) &&
         !writeRaw(disk, end / 512 * 512 - std::int64_t(backup.size()), backup.data(), backup.size(), error)))
        return false;
    unsigned char mbr[512] = {};
    // What Windows writes: a disk signature and the table; no boot code.
    const std::uint32_t signature = std::uint32_t(::time(nullptr)) ^ std::uint32_t(::getpid()) << 16;
    std::memcpy(mbr + 440, &signature, 4);
    unsigned char* e = mbr + 446;
    e[0] = 0x80;
    e[1] = 0xFE; e[2] = 0xFF; e[3] = 0xFF; // CHS beyond reach: LBA
    e[4] = 0x0C;
    e[5] = 0xFE; e[6] = 0xFF; e[7] = 0xFF;
    const std::uint32_t start = std::uint32_t(firstSector), count = std::uint32_t(sectors);
    for (int i = 0; i < 4; ++i) {
        e[8 + i] = std::uint8_t(start >> (8 * i));
        e[12 + i] = std::uint8_t(count >> (8 * i));
    }
    mbr[510] = 0x55;
    mbr[511] = 0xAA;
    return writeRaw(disk, 0, mbr, sizeof mbr, error);
}

bool closeRaw(RawDisk* disk, std::wstring* error)
{
    bool ok = ::fsync(disk->fd) == 0;
    if (!ok)
        *error = errnoText(errno);
    ::close(disk->fd);
    hosted::Drive d;
    if (hosted::currentDrive(disk->letter, &d)) {
        std::string why;
        // Windows mounts the volume again and reads what it now is.
        hosted::detachImageDrive(d, &why);
        if (!hosted::attachImageDrive(d, &why) && ok) {
            *error = hosted::wide(why);
            ok = false;
        }
        hosted::mountVolume(disk->letter, d);
    }
    hosted::appendMachineLog("unlock " + hosted::utf8(std::wstring(1, disk->letter)) + ":");
    delete disk;
    return ok;
}

bool flushVolume(const std::wstring& root, std::wstring* error)
{
    const wchar_t letter = letterOf(root);
    hosted::Drive d;
    if (!letter || !hosted::currentDrive(letter, &d)) {
        *error = L"The system cannot find the drive specified.";
        return false;
    }
    if (d.imageFile.empty()) {
        ::sync();
        return true;
    }
    // Unmounted, the file system has written everything to the image.
    std::string why;
    hosted::detachImageDrive(d, &why);
    const bool ok = hosted::attachImageDrive(d, &why);
    hosted::mountVolume(letter, d);
    if (!ok)
        *error = hosted::wide(why);
    return ok;
}

UncachedFile* openUncached(const std::wstring& path, std::wstring* error)
{
    const int fd = ::open(toHostPath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *error = errnoText(errno);
        return nullptr;
    }
    // What the host has cached of the file is dropped before it is read.
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    return new UncachedFile{fd};
}

std::int64_t readUncached(UncachedFile* file, void* data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(file->fd, static_cast<char*>(data) + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += std::size_t(n);
    }
    return std::int64_t(done);
}

void closeUncached(UncachedFile* file)
{
    if (file)
        ::close(file->fd);
    delete file;
}

} // namespace platform
