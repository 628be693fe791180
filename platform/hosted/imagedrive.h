// Drives of the simulated machine backed by a disk image (image=): the image
// is the disk, its table and file system are read from it, and a FAT volume
// is mounted read-write on the drive's folder, so what the program writes
// lands in the image for Linux's own tools to inspect.
#pragma once

#include <cstdint>
#include <string>

#include "platform/hosted/machine.h"

namespace platform::hosted {

// What the image holds, as Windows would see it.
struct ImageVolume {
    PartitionStyle style = PartitionStyle::None;
    int partitionCount = 0;
    std::int64_t volumeOffset = 0;
    std::int64_t volumeSize = 0;
    std::wstring fileSystem = L"RAW"; // FAT, FAT32, exFAT, NTFS, CDFS or RAW
    std::uint32_t serial = 0;
    std::uint64_t ntfsSerial = 0;
    std::wstring label;
    std::int64_t clusterBytes = -1;
    bool iso9660 = false;
};
ImageVolume readImageVolume(const std::string& image);

// Reads the image into the drive's file system, label, serial and size, and
// mounts a FAT volume on the drive's folder; false with why when the mount
// failed (the drive is then without its medium).
bool attachImageDrive(Drive& drive, std::string* error);
// Unmounts the drive's folder (waiting for the file system's process), and
// lays what lies past realSize= over the real flash as a counterfeit stick would.
bool detachImageDrive(const Drive& drive, std::string* error);
// Every mount this process made, as at its end.
void detachAllImageDrives();

} // namespace platform::hosted

namespace platform::hosted {
// The free bytes of an image's FAT volume, counted in its first FAT; -1 for
// any other file system.
std::int64_t imageFreeBytes(const std::string& image);
} // namespace platform::hosted
