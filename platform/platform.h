// The Windows services the program uses, and nothing more. Standard C++ only,
// so a Win32 backend can be built without Qt. Paths and texts are Windows
// texts (E:\boot\x, C:\lodstrap\); the backend maps them onto its machine.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <string>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

enum class DriveType { Unknown, NoRootDir, Removable, Fixed, Remote, CdRom, RamDisk };

// The Windows versions Morva knows; Other is one it does not name (a later one).
enum class WindowsVersion { Win32s, Win95, Win98, WinMe, NT, W2000, XP, W2003, Vista, Other,
                            W7, W8, W81, W10, W11 };

// Logical drives in letter order, each root with a forward slash ("C:/").
std::vector<std::wstring> logicalDrives();
// The SystemDrive variable ("C:"), or "c:" when it is empty.
std::wstring systemDrive();
DriveType driveType(const std::wstring& root);
// Volume serial and label of a root such as "E:\"; false when the query fails.
bool volumeSerial(const std::wstring& root, std::uint32_t* serial);
bool volumeLabel(const std::wstring& root, std::wstring* label);
// The whole 64-bit serial of an NTFS volume, by which Linux names it (the
// volume serial above is only its low half); false on any other file system
// or when the volume cannot be asked.
bool ntfsVolumeSerial(const std::wstring& root, std::uint64_t* serial);
WindowsVersion windowsVersion();
// The file system of a root such as "C:\" ("NTFS", "FAT32"); false when the
// query fails.
bool volumeFileSystem(const std::wstring& root, std::wstring* name);
// Whether the disk behind a root such as "E:\" is on the USB bus or in an
// SD/MMC reader: USB hard disks and many sticks report themselves as fixed.
bool onUsbBus(const std::wstring& root);
// The size in bytes of the volume of a root such as "E:\"; -1 when unknown.
std::int64_t volumeSize(const std::wstring& root);
// The model of the disk behind a root ("SanDisk Cruzer Blade") as the disk
// names itself; empty when it gives none.
std::wstring diskModel(const std::wstring& root);

// Registry values below HKEY_LOCAL_MACHINE; key like "Software\Microsoft\...".
bool registryHasValue(const std::wstring& key, const std::wstring& name);
std::wstring registryValue(const std::wstring& key, const std::wstring& name);
bool registrySetValue(const std::wstring& key, const std::wstring& name,
                      const std::wstring& value);
bool registryRemoveValue(const std::wstring& key, const std::wstring& name);

// The system drive, the boot configuration and what is left behind.
// Deletes `key` when it holds no value and no subkey; true when it is gone.
bool registryRemoveEmptyKey(const std::wstring& key);
// The Windows folder ("C:\Windows"), not from the environment.
std::wstring windowsFolder();
// A 32-bit program on 64-bit Windows: its System32 is another folder.
bool runsInWow64();
// Bytes free to the caller on the drive of `root`; -1 when unknown.
std::int64_t freeSpace(const std::wstring& root);
// The allocation unit of the drive of `root`: every file takes whole ones;
// -1 when unknown.
std::int64_t clusterSize(const std::wstring& root);
// The PC's physical memory in bytes; 0 when unknown.
std::uint64_t physicalMemory();
// The file system of a volume as Windows names it ("FAT32", "NTFS",
// "exFAT"); false when the volume cannot be read.
bool fileSystemName(const std::wstring& root, std::wstring* name);

// File system over Windows paths.
bool fileExists(const std::wstring& path); // a file or a directory
bool isDirectory(const std::wstring& path);
bool isFile(const std::wstring& path);
std::int64_t fileSize(const std::wstring& path); // -1 when missing
bool removeFile(const std::wstring& path);
bool copyFile(const std::wstring& from, const std::wstring& to); // fails if `to` exists
bool renameFile(const std::wstring& from, const std::wstring& to); // fails if `to` exists
bool makeDirectory(const std::wstring& path);                      // one level
bool makePath(const std::wstring& path);                           // with missing parents
bool removeDirectory(const std::wstring& path);                    // empty ones only
// Plain files directly inside `dir` (names only); hidden files left out unless asked.
std::vector<std::wstring> listFiles(const std::wstring& dir, bool withHidden = false);
// Read, write and execute for everyone (clears read-only on Windows).
bool setPermissiveAccess(const std::wstring& path);
enum FileAttribute : unsigned { AttrNormal = 0, AttrReadOnly = 1, AttrHidden = 2,
                                AttrSystem = 4, AttrArchive = 32 };
bool setFileAttributes(const std::wstring& path, unsigned attributes);
// fopen over a Windows path; modes as fopen's. "wx" creates exclusively.
std::FILE* openFile(const std::wstring& path, const char* mode);
bool readWholeFile(const std::wstring& path, std::string* data);
bool writeWholeFile(const std::wstring& path, const std::string& data);
// Creates `path` (it must not exist) with `size` bytes, writing only the
// given pieces (offset, bytes) in that order: the rest is never written, so
// a large file costs no time. What the rest reads as is the file system's
// matter (zeros, or on FAT the clusters' old bytes). Removes the file again
// when it fails.
bool writeSparseFile(const std::wstring& path, std::int64_t size,
                     const std::vector<std::pair<std::int64_t, std::string>>& pieces);

// Files and folders Windows or the firmware runs: only Administrators and
// SYSTEM may change them, users may read and run them (a protected access
// list; folders pass it on). True on a volume without access lists.
bool restrictChangeToAdministrators(const std::wstring& path);
// Deletes the file when Windows next starts (a running program's own file).
bool deleteAtRestart(const std::wstring& path);
// Why the last file operation of this thread failed, as Windows words it
// ("There is not enough space on the disk.", "The device is not ready.").
std::wstring lastFileError();

// The plain files directly inside `dir` with their sizes, hidden ones too,
// from one read of the folder rather than one look per file; empty when the
// folder cannot be read.
struct FileWithSize {
    std::wstring name;
    std::int64_t size = -1;
};
std::vector<FileWithSize> filesWithSizes(const std::wstring& dir);

// A private directory (mode 0700) for this run, with the trailing separator.
std::wstring createPrivateTempDir();
// Removes such a directory with everything in it; refuses any other path.
bool removePrivateTempDir(const std::wstring& dir);
std::wstring environmentVariable(const std::wstring& name);
// Backslashes for every slash; the layer's own separator helper.
std::wstring nativeSeparators(const std::wstring& path);
// The Windows name of a host file (a dialog's pick, the program itself).
std::wstring fromHostPath(const std::string& hostPath);
// The host file behind a Windows path; for opening through host APIs only
// inside the layer and in tests.
std::string toHostPath(const std::wstring& path);

// Starting a program, hidden, and waiting for it.
struct RunRequest {
    std::wstring program;
    std::wstring arguments;     // one string, split by the Windows rules
    std::wstring verb;          // "" (default action) or "runas"
    std::wstring stdoutFile;    // when set, standard output goes there
    bool errorsWithOutput = false; // standard error goes into stdoutFile too
    bool view64 = false;        // started through the 64-bit launcher
    // When set (and stdoutFile is empty), standard output is handed over in
    // chunks as it arrives, on the waiting thread.
    std::function<void(const std::string& chunk)> onOutput;
    // When set and it turns true, the program is ended (by its process) and
    // runAndWait returns with `cancelled`.
    const std::atomic<bool>* cancel = nullptr;
    // The program's current folder; empty: the caller's.
    std::wstring workingDirectory;
};
struct RunResult {
    bool started = false;
    bool cancelled = false;
    int exitCode = -1;
    std::wstring error;         // why it did not start, for messages
};
// Blocks until the process has ended; safe to call from a worker thread.
RunResult runAndWait(const RunRequest& request);

// Why the machine cannot be used, for a message before the window opens;
// empty when it can. (A real Windows machine always can.)
std::wstring machineProblem();

// Asks Windows to restart; false when it refused.
bool requestReboot();
// Ends the program with `code` once everything of its own is closed.
[[noreturn]] void endProcess(int code);

// The user's application data folder (%APPDATA% on Windows), where the
// program keeps what it fetched for its next start; empty when there is none.
std::wstring applicationDataDirectory();
// The firmware the PC started with, its EFI System Partition and BitLocker.
enum class Firmware { Bios, Uefi };
Firmware firmwareType();
// Secure Boot is on; false on BIOS and when it cannot be read.
bool secureBootEnabled();
// The firmware's database of allowed signers (the variable db): its EFI
// signature lists as they are stored; empty when it cannot be read.
std::string firmwareSignatureDatabase();
// Puts the EFI System Partition on a free drive letter for this run and
// returns its root ("S:\"); empty, with why in *error, when it cannot.
std::wstring mountSystemPartition(std::wstring* error);
// Takes that letter away again.
bool unmountSystemPartition(const std::wstring& root);
// Whether the disk of the system drive can be partitioned the way Windows'
// diskpart does (shrink, create, delete, extend: Vista and later).
bool systemDiskCanBePartitioned();
// BitLocker protects the drive of `root` (protection on, not suspended).
bool bitLockerProtected(const std::wstring& root);

// One Morva at a time: true when this process holds the lock of that name
// (again true on a later call of the same process), false while another
// process holds it. It is let go when the process ends.
bool claimSingleInstance(const std::wstring& name);

// The disk behind a drive, and writing to it below the file system: what
// formatting a USB drive needs.
enum class PartitionStyle { None, Mbr, Gpt };
struct DiskDescription {
    std::int64_t size = -1;       // the whole disk's bytes
    int sectorSize = 512;
    std::wstring model;           // as the disk names itself; may be empty
    bool removable = false;       // Windows calls the medium removable
    bool usbBus = false;          // on the USB bus or in an SD/MMC reader
    // The disk holds the Windows folder or a page file.
    bool systemDisk = false;
    // Other lettered volumes of the same disk ("F:").
    std::vector<std::wstring> otherVolumes;
    PartitionStyle style = PartitionStyle::None;
    int partitionCount = 0;
    // Where the drive's own volume lies on the disk.
    std::int64_t volumeOffset = 0;
    std::int64_t volumeSize = -1;
    bool iso9660 = false;         // the volume is a written CD image
};
// False, with why in *error, when the disk cannot be asked.
bool describeDisk(const std::wstring& root, DiskDescription* disk, std::wstring* error);

// A disk opened for writing below its file system; the drive's volume is
// locked and dismounted while it is open.
struct RawDisk;
// Locks and dismounts the volume of `root` and opens its disk; nullptr, with
// why in *error, when another program holds the volume or it cannot be opened.
RawDisk* openVolumeExclusive(const std::wstring& root, std::wstring* error);
// Whole sectors at sector-aligned offsets of the disk.
bool writeRaw(RawDisk* disk, std::int64_t offset, const void* data, std::size_t size,
              std::wstring* error);
bool readRaw(RawDisk* disk, std::int64_t offset, void* data, std::size_t size, std::wstring* error);
// A fresh MBR with one active FAT32 (LBA) partition of `sectors` sectors from
// `firstSector`; every other table (a GPT, its backup) is gone.
bool writeSinglePartitionLayout(RawDisk* disk, std::int64_t firstSector, std::int64_t sectors,
                                std::wstring* error);
// Writes out what is pending, unlocks and lets Windows mount the volume again.
bool closeRaw(RawDisk* disk, std::wstring* error);
// Everything written to the volume of `root` is on the medium.
bool flushVolume(const std::wstring& root, std::wstring* error);

// Reading a file past the Windows cache, so that what comes is what the
// medium holds.
struct UncachedFile;
UncachedFile* openUncached(const std::wstring& path, std::wstring* error);
// Bytes read into `data` (at most `size`, which is a multiple of 4096 and
// `data` aligned to 4096); 0 at the end; -1 on a failure.
std::int64_t readUncached(UncachedFile* file, void* data, std::size_t size);
void closeUncached(UncachedFile* file);

} // namespace platform
