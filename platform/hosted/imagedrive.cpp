#include "platform/hosted/imagedrive.h"
#include "platform/hosted/systemdisk.h"

#include <QDir>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/falloc.h>
#include <map>
#include <mutex>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace platform::hosted {

namespace {

std::uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
std::uint16_t le16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }
std::uint64_t le64(const unsigned char* p) { return le32(p) | std::uint64_t(le32(p + 4)) << 32; }

bool readAt(int fd, std::int64_t offset, unsigned char* data, std::size_t size)
{
    return ::pread(fd, data, size, offset) == ssize_t(size);
}

std::wstring trimmedLabel(const unsigned char* p, std::size_t n)
{
    std::string text(reinterpret_cast<const char*>(p), n);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0'))
        text.pop_back();
    if (text == "NO NAME")
        return std::wstring();
    return wide(text);
}

// The file system of the volume at `offset`, from its first sector.
void readFileSystem(int fd, ImageVolume* v)
{
    unsigned char s[512];
    v->fileSystem = L"RAW";
    if (!readAt(fd, v->volumeOffset, s, sizeof s))
        return;
    unsigned char pvd[6];
    if (readAt(fd, v->volumeOffset + 32768, pvd, sizeof pvd) && pvd[0] == 1 &&
        std::memcmp(pvd + 1, "CD001", 5) == 0) {
        unsigned char id[32];
        v->iso9660 = true;
        v->fileSystem = L"CDFS";
        if (readAt(fd, v->volumeOffset + 32768 + 40, id, sizeof id))
            v->label = trimmedLabel(id, sizeof id);
        return;
    }
    if (std::memcmp(s + 3, "EXFAT   ", 8) == 0) {
        v->fileSystem = L"exFAT";
        v->serial = le32(s + 100);
        v->clusterBytes = std::int64_t(1) << (s[108] + s[109]);
        // The label is an entry of the root directory, in UTF-16.
        const std::int64_t sector = std::int64_t(1) << s[108];
        const std::int64_t rootAt = v->volumeOffset + std::int64_t(le32(s + 88)) * sector +
                                    (std::int64_t(le32(s + 96)) - 2) * v->clusterBytes;
        unsigned char entries[32 * 16];
        if (v->clusterBytes >= 512 && readAt(fd, rootAt, entries, sizeof entries))
            for (int i = 0; i < 16; ++i) {
                const unsigned char* e = entries + 32 * i;
                if (e[0] != 0x83)
                    continue;
                std::wstring label;
                for (int c = 0; c < std::min<int>(e[1], 11); ++c)
                    label += wchar_t(le16(e + 2 + 2 * c));
                v->label = label;
                break;
            }
        return;
    }
    if (std::memcmp(s + 3, "NTFS    ", 8) == 0) {
        v->fileSystem = L"NTFS";
        v->ntfsSerial = le64(s + 72);
        v->serial = std::uint32_t(v->ntfsSerial);
        v->clusterBytes = std::int64_t(le16(s + 11)) * s[13];
        return;
    }
    if (s[510] != 0x55 || s[511] != 0xAA || le16(s + 11) == 0 || s[13] == 0)
        return;
    v->clusterBytes = std::int64_t(le16(s + 11)) * s[13];
    if (std::memcmp(s + 82, "FAT32   ", 8) == 0 && s[66] == 0x29) {
        v->fileSystem = L"FAT32";
        v->serial = le32(s + 67);
        v->label = trimmedLabel(s + 71, 11);
    } else if (std::memcmp(s + 54, "FAT", 3) == 0 && s[38] == 0x29) {
        v->fileSystem = L"FAT";
        v->serial = le32(s + 39);
        v->label = trimmedLabel(s + 43, 11);
    } else {
        v->clusterBytes = -1;
    }
}

bool looksLikeBootSector(const unsigned char* s)
{
    return (s[0] == 0xEB || s[0] == 0xE9) &&
           (std::memcmp(s + 3, "EXFAT   ", 8) == 0 || std::memcmp(s + 3, "NTFS    ", 8) == 0 ||
            std::memcmp(s + 82, "FAT32   ", 8) == 0 || std::memcmp(s + 54, "FAT", 3) == 0);
}

std::int64_t fileBytes(int fd)
{
    struct stat st;
    return ::fstat(fd, &st) == 0 ? std::int64_t(st.st_size) : 0;
}

// Runs a program with its arguments and waits; its exit code, or -1.
int runProgram(const std::vector<std::string>& args, std::string* output = nullptr)
{
    int pipeFds[2] = {-1, -1};
    if (output && ::pipe(pipeFds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output) {
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (output) {
        ::close(pipeFds[1]);
        char buffer[4096];
        ssize_t n;
        while (spawned == 0 && (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
            output->append(buffer, std::size_t(n));
        ::close(pipeFds[0]);
    }
    if (spawned != 0)
        return -1;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Mount {
    pid_t fuse = -1;
    std::string loop; // the loop device of a partition, when there is one
    std::string image;
    std::int64_t realSize = -1;
};

std::mutex mountsMutex;
std::map<std::string, Mount> mounts; // by mount point

// Counterfeit flash: the bytes written past the real size are the bytes
// found at their place modulo the real size.
void foldPastRealSize(const std::string& image, std::int64_t realSize)
{
    if (realSize <= 0)
        return;
    const int fd = ::open(image.c_str(), O_RDWR);
    if (fd < 0)
        return;
    const std::int64_t size = fileBytes(fd);
    std::vector<unsigned char> block(1 << 20);
    std::int64_t at = realSize;
    while (at < size) {
        const off_t data = ::lseek(fd, at, SEEK_DATA);
        if (data < 0)
            break;
        const off_t hole = ::lseek(fd, data, SEEK_HOLE);
        for (std::int64_t piece = data; piece < hole;) {
            const std::size_t n = std::size_t(std::min<std::int64_t>(std::int64_t(block.size()), hole - piece));
            if (::pread(fd, block.data(), n, piece) != ssize_t(n))
                break;
            // Pieces that wrap the real size are written in two parts.
            std::size_t done = 0;
            while (done < n) {
                const std::int64_t target = (piece + std::int64_t(done)) % realSize;
                const std::size_t part = std::size_t(std::min<std::int64_t>(std::int64_t(n - done), realSize - target));
                if (::pwrite(fd, block.data() + done, part, target) != ssize_t(part))
                    break;
                done += part;
            }
            ::fallocate(fd, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, piece, off_t(n));
            piece += std::int64_t(n);
        }
        at = hole;
    }
    ::fsync(fd);
    ::close(fd);
}

void endMount(const std::string& mountPoint, Mount& m)
{
    if (m.fuse > 0) {
        // Unmounted, the file system's process ends by itself; one that
        // stays busy (a file open somewhere) is ended by its process.
        if (runProgram({"fusermount", "-u", mountPoint}) != 0) {
            ::kill(m.fuse, SIGTERM);
            runProgram({"fusermount", "-u", "-z", mountPoint});
        }
        int status = 0;
        while (::waitpid(m.fuse, &status, 0) < 0 && errno == EINTR) {
        }
        m.fuse = -1;
    }
    if (!m.loop.empty()) {
        runProgram({"losetup", "-d", m.loop});
        m.loop.clear();
    }
    foldPastRealSize(m.image, m.realSize);
}

bool exitHandlerSet = false;

} // namespace

ImageVolume readImageVolume(const std::string& image)
{
    ImageVolume v;
    const int fd = ::open(image.c_str(), O_RDONLY);
    if (fd < 0)
        return v;
    const std::int64_t size = fileBytes(fd);
    v.volumeSize = size;
    unsigned char s[512];
    unsigned char gpt[512];
    if (!readAt(fd, 0, s, sizeof s)) {
        ::close(fd);
        return v;
    }
    if (readAt(fd, 512, gpt, sizeof gpt) && std::memcmp(gpt, "EFI PART", 8) == 0) {
        v.style = PartitionStyle::Gpt;
        const std::int64_t entries = std::int64_t(le64(gpt + 72)) * 512;
        const std::uint32_t count = std::min<std::uint32_t>(le32(gpt + 80), 256);
        const std::uint32_t entrySize = le32(gpt + 84);
        std::vector<std::pair<std::int64_t, std::int64_t>> parts;
        std::vector<unsigned char> entry(entrySize >= 128 && entrySize <= 4096 ? entrySize : 128);
        for (std::uint32_t i = 0; i < count; ++i) {
            if (!readAt(fd, entries + std::int64_t(i) * std::int64_t(entry.size()), entry.data(), entry.size()))
                break;
            bool used = false;
            for (int b = 0; b < 16; ++b)
                used = used || entry[b] != 0;
            if (used)
                parts.push_back({std::int64_t(le64(entry.data() + 32)) * 512,
                                 (std::int64_t(le64(entry.data() + 40)) - std::int64_t(le64(entry.data() + 32)) + 1) * 512});
        }
        v.partitionCount = int(parts.size());
        // Windows gives a removable disk's first partition with a file system its letter.
        for (const auto& part : parts) {
            ImageVolume probe;
            probe.volumeOffset = part.first;
            readFileSystem(fd, &probe);
            if (probe.fileSystem != L"RAW" || &part == &parts.back()) {
                probe.style = v.style;
                probe.partitionCount = v.partitionCount;
                probe.volumeSize = part.second;
                v = probe;
                break;
            }
        }
    } else if (s[510] == 0x55 && s[511] == 0xAA && !looksLikeBootSector(s)) {
        v.style = PartitionStyle::Mbr;
        std::int64_t first = -1, firstSize = 0;
        for (int i = 0; i < 4; ++i) {
            const unsigned char* e = s + 446 + 16 * i;
            if (e[4] == 0 || le32(e + 12) == 0)
                continue;
            ++v.partitionCount;
            if (first < 0) {
                first = std::int64_t(le32(e + 8)) * 512;
                firstSize = std::int64_t(le32(e + 12)) * 512;
            }
        }
        if (first >= 0) {
            v.volumeOffset = first;
            v.volumeSize = firstSize;
            readFileSystem(fd, &v);
        }
        // An image written whole (a hybrid CD) starts its ISO 9660 volume at
        // the disk's start, whatever its table says.
        ImageVolume whole;
        readFileSystem(fd, &whole);
        if (whole.iso9660) {
            whole.style = v.style;
            whole.partitionCount = v.partitionCount;
            whole.volumeSize = size;
            v = whole;
        }
    } else {
        readFileSystem(fd, &v);
    }
    ::close(fd);
    return v;
}

bool attachImageDrive(Drive& drive, std::string* error)
{
    const ImageVolume v = readImageVolume(drive.imageFile);
    drive.fileSystem = v.fileSystem;
    drive.serial = v.serial;
    drive.ntfsSerial = v.ntfsSerial;
    drive.label = v.label;
    drive.sizeBytes = v.volumeSize;
    drive.clusterBytes = v.clusterBytes;
    QDir().mkpath(QString::fromStdString(drive.hostPath));
    if (v.fileSystem != L"FAT32" && v.fileSystem != L"FAT")
        return true; // Linux has no read-write mount for it here: the folder stays empty
    std::lock_guard<std::mutex> lock(mountsMutex);
    if (!exitHandlerSet) {
        exitHandlerSet = true;
        std::atexit(detachAllImageDrives);
    }
    if (mounts.count(drive.hostPath) && mounts[drive.hostPath].fuse > 0)
        return true;
    // Mounted by another process of the machine (the program that started
    // this helper): its files are reached through that mount.
    if (systemdisk::isMounted(drive.hostPath))
        return true;
    Mount& m = mounts[drive.hostPath];
    m.image = drive.imageFile;
    m.realSize = drive.realSize;
    std::string device = drive.imageFile;
    // fusefat takes no offset: a partition is given it as a loop device.
    if (v.volumeOffset > 0 || v.style != PartitionStyle::None) {
        std::string loop;
        if (runProgram({"losetup", "--find", "--show", "--offset", std::to_string(v.volumeOffset),
                        "--sizelimit", std::to_string(v.volumeSize), drive.imageFile},
                       &loop) != 0 ||
            loop.empty()) {
            *error = "no loop device for " + drive.imageFile;
            mounts.erase(drive.hostPath);
            return false;
        }
        while (!loop.empty() && (loop.back() == '\n' || loop.back() == ' '))
            loop.pop_back();
        m.loop = loop;
        device = loop;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = {"fusefat", "-f", "-o", "rw+", device, drive.hostPath};
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, "fusefat", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        *error = "fusefat could not be started";
        endMount(drive.hostPath, m);
        mounts.erase(drive.hostPath);
        return false;
    }
    m.fuse = pid;
    // Mounted, or the file system's process gave up.
    for (;;) {
        if (systemdisk::isMounted(drive.hostPath))
            return true;
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            m.fuse = -1;
            *error = "fusefat could not mount " + device;
            endMount(drive.hostPath, m);
            mounts.erase(drive.hostPath);
            return false;
        }
        ::usleep(2000);
    }
}

bool detachImageDrive(const Drive& drive, std::string*)
{
    std::lock_guard<std::mutex> lock(mountsMutex);
    auto it = mounts.find(drive.hostPath);
    if (it == mounts.end()) {
        if (!systemdisk::isMounted(drive.hostPath))
            foldPastRealSize(drive.imageFile, drive.realSize);
        return true;
    }
    endMount(it->first, it->second);
    mounts.erase(it);
    return true;
}

void detachAllImageDrives()
{
    std::lock_guard<std::mutex> lock(mountsMutex);
    for (auto& entry : mounts)
        endMount(entry.first, entry.second);
    mounts.clear();
}

} // namespace platform::hosted

namespace platform::hosted {

std::int64_t imageFreeBytes(const std::string& image)
{
    const ImageVolume v = readImageVolume(image);
    if (v.fileSystem != L"FAT32" && v.fileSystem != L"FAT")
        return -1;
    const int fd = ::open(image.c_str(), O_RDONLY);
    if (fd < 0)
        return -1;
    unsigned char s[512];
    std::int64_t freeClusters = -1;
    if (readAt(fd, v.volumeOffset, s, sizeof s)) {
        const std::int64_t sector = le16(s + 11);
        const std::int64_t reserved = le16(s + 14);
        const std::int64_t fats = s[16];
        const std::int64_t rootEntries = le16(s + 17);
        const std::int64_t total = le16(s + 19) ? le16(s + 19) : le32(s + 32);
        const std::int64_t fatSectors = le16(s + 22) ? le16(s + 22) : le32(s + 36);
        const std::int64_t rootSectors = (rootEntries * 32 + sector - 1) / sector;
        const std::int64_t clusters = (total - reserved - fats * fatSectors - rootSectors) / s[13];
        const bool fat32 = v.fileSystem == L"FAT32";
        const std::int64_t fatStart = v.volumeOffset + reserved * sector;
        const std::int64_t entryBytes = fat32 ? 4 : 2;
        if (!fat32 && clusters < 4085) {
            ::close(fd);
            return -1; // FAT12's packed entries: not counted
        }
        freeClusters = 0;
        std::vector<unsigned char> block(1 << 20);
        const std::int64_t end = fatStart + (clusters + 2) * entryBytes;
        for (std::int64_t at = fatStart + 2 * entryBytes; at < end;) {
            const off_t data = ::lseek(fd, at, SEEK_DATA);
            const std::int64_t dataAt = data < 0 ? end : std::min<std::int64_t>(data, end);
            freeClusters += (dataAt - at) / entryBytes; // a hole is free clusters
            at = dataAt;
            if (at >= end)
                break;
            const std::size_t n = std::size_t(std::min<std::int64_t>(std::int64_t(block.size()), end - at) /
                                              entryBytes * entryBytes);
            if (n == 0 || ::pread(fd, block.data(), n, at) != ssize_t(n))
                break;
            for (std::size_t i = 0; i < n; i += std::size_t(entryBytes)) {
                const std::uint32_t value = fat32 ? (le32(block.data() + i) & 0x0FFFFFFF) : le16(block.data() + i);
                if (value == 0)
                    ++freeClusters;
            }
            at += std::int64_t(n);
        }
        freeClusters *= std::int64_t(s[13]) * sector;
    }
    ::close(fd);
    return freeClusters;
}

} // namespace platform::hosted
