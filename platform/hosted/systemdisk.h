// The simulated machine's system disk as a disk-image file with its
// partition table ([machine] disk=IMAGE; a drive section's partition=N puts
// that partition on the drive's folder, espPartition=N the EFI System
// Partition on esp=). Each partition is shown as a file of its own by our
// partwindow helper and mounted from there by ntfs-3g or fusefat, so
// nothing touches a device of the host. Letters assigned later (diskpart's
// "assign") are kept in IMAGE.mounts beside the pids of the mounts, so that
// every process of the machine sees the same volumes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::hosted {

struct Machine;

namespace systemdisk {

struct Partition {
    int number = 0;
    std::int64_t start = 0; // bytes
    std::int64_t size = 0;  // bytes
    std::string type;       // as sfdisk names it (a GUID, or a hex byte on MBR)
};

struct Table {
    std::string label;            // "gpt" or "dos"
    std::int64_t sectorSize = 512;
    std::int64_t firstUsable = 0; // bytes
    std::int64_t lastUsable = 0;  // bytes, the last usable byte + 1
    std::vector<Partition> partitions;
    const Partition* partition(int number) const;
};

// The partition table of `image` as sfdisk reads it; false with why in *error.
bool readTable(const std::string& image, Table* table, std::string* error);

// A volume of the disk with a drive letter, as IMAGE.mounts records it.
struct Volume {
    char letter = 0;
    int partition = 0;
    std::string folder;
    int fsPid = 0;
    int windowPid = 0;
    std::string windowDir;
};
std::vector<Volume> volumes(const std::string& image);
// Records (or, with partition 0, forgets) a letter of the disk.
bool setVolume(const std::string& image, const Volume& volume);
bool forgetVolume(const std::string& image, char letter);

// What the boot sector of a partition tells ("NTFS", "FAT32"; empty when it
// holds neither), its serial and label.
struct Filesystem {
    std::string name;
    std::uint32_t serial = 0;
    std::uint64_t ntfsSerial = 0;
    std::string label;
};
Filesystem filesystemOf(const std::string& image, const Partition& partition);

// A FAT32 partition's size, free bytes and cluster size from its own
// tables (fusefat tells the host nothing of them); false on another file system.
bool fatSpace(const std::string& image, int number, std::int64_t* total, std::int64_t* free,
              std::int64_t* cluster);

// Mounts partition `number` on `folder` (made when missing) and records it
// under `letter`; true when it is mounted (also when it already was).
bool mount(const std::string& image, char letter, int number, const std::string& folder,
           std::string* error);
// Ends the mount of `letter` by its pids; false (with why) while the volume
// is in use. The letter stays recorded.
bool unmount(const std::string& image, char letter, std::string* error);
// Whether `folder` is a mount point now.
bool isMounted(const std::string& folder);

// The machine's disk volumes mounted on load; those this process mounted
// are ended when it exits or the machine is switched.
void powerOn(Machine& machine);
void powerOff();

// A small window of the image for a tool that works on a partition file
// (ntfsresize, mkfs.fat): the file's host path, ended by its destructor.
class PartitionFile {
public:
    PartitionFile(const std::string& image, const Partition& partition);
    ~PartitionFile();
    PartitionFile(const PartitionFile&) = delete;
    PartitionFile& operator=(const PartitionFile&) = delete;
    const std::string& path() const { return file; }
    const std::string& error() const { return problem; }

private:
    std::string dir, file, problem;
    int pid = 0;
};

// Runs a host program and waits; its exit code, or -1 when it could not start.
int runTool(const std::vector<std::string>& argv, const std::string& input = std::string(),
            std::string* output = nullptr);

} // namespace systemdisk
} // namespace platform::hosted
