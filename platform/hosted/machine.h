// The simulated Windows machine behind the hosted backend, read from the
// machine file named by LODESTRAP_MACHINE (or the default machine).
#pragma once

#include <map>
#include <string>

#include "platform/platform.h"

namespace platform::hosted {

struct Drive {
    std::string hostPath;
    DriveType type = DriveType::Fixed;
    std::uint32_t serial = 0;
    std::uint64_t ntfsSerial = 0; // ntfsSerial=: the 64-bit one; 0: none
    std::wstring label;
    // As the machine file gives them: filesystem= (empty: FAT32 on a
    // removable drive, NTFS elsewhere) and free= in bytes (-1: the folder's).
    std::wstring fileSystem;
    std::int64_t freeBytes = -1;
    bool usbBus = false; // bus=usb: a fixed disk on the USB bus
    std::wstring model;            // model=: the disk's name for itself
    std::int64_t sizeBytes = -1;   // size=: the volume's size (-1: the folder's file system)
    // image=: a disk image that is the drive's disk (platform/hosted/imagedrive.h);
    // realSize=: the flash behind it when it is smaller than the image.
    std::string imageFile;
    std::int64_t realSize = -1;
    std::int64_t clusterBytes = -1; // the image's file system's, when known
    int partition = 0;             // partition=: the system disk's partition mounted on path=
    bool assigned = false;         // a letter given on the disk later (diskpart's assign)
};

struct Machine {
    std::string file;       // the machine file itself
    // Why the file cannot serve as a machine, in words for a message box;
    // empty when it is sound.
    std::wstring problem;
    std::string baseDir;    // relative paths in the file are relative to this
    WindowsVersion version = WindowsVersion::Vista;
    std::wstring systemDrive = L"C:";
    bool wow64 = false;
    // Whether a 32-bit program finds the real System32 as Sysnative (Vista
    // x64 gained the name with an update).
    bool sysnative = true;
    bool grantElevation = true;
    std::string registryFile;
    std::string logFile;
    std::map<wchar_t, Drive> drives;              // upper-case letters
    std::map<std::string, std::string> commands;  // lower-case names
    std::map<std::string, std::string> commands64;
    std::string appDataDir; // the user's application data folder
    // The firmware and what goes with it (firmware=, secureBoot=,
    // bitlocker=, esp=, espFree=).
    Firmware firmware = Firmware::Bios;
    bool secureBoot = false;
    bool bitLocker = false;       // C: protected
    std::string espHostPath;      // the EFI System Partition's folder
    std::int64_t espFree = -1;    // its free bytes before anything is written
    std::int64_t espCluster = 4096; // its cluster size (espCluster=)
    std::string signatureDbFile;  // signatureDb=: the firmware's db variable
    std::wstring windowsFolder; // windows= (default: the system drive's \Windows)
    std::int64_t memoryBytes = -1; // memory= (K, M, G allowed); -1: the default
    // disk=: the system disk as an image file with its partition table
    // (platform/hosted/systemdisk.h); espPartition=: the ESP's partition on it.
    std::string diskImage;
    int espPartition = 0;
};

// The machine in use; loaded on first use.
const Machine& machine();
// Reads the machine file again (tests switch machines within one process).
void reloadMachine();
// The machine file in use, for programs the layer starts.
std::string machineFilePath();
void appendMachineLog(const std::string& line);
// After a program of the machine ran (diskpart): the letters of the system
// disk as they are now.
void refreshDiskVolumes();
// A FAT32 volume of the system disk image (a drive, or the ESP's folder):
// its size, free bytes and cluster size from its own tables.
bool fatSpaceOfDrive(const Drive& drive, std::int64_t* total, std::int64_t* free, std::int64_t* cluster);
// Gives the machine a drive letter for a while (the mounted ESP), and takes it away.
void mountVolume(wchar_t letter, const Drive& drive);
void unmountVolume(wchar_t letter);
// The drive of a letter as it is now; false when there is none.
bool currentDrive(wchar_t letter, Drive* drive);
// Creates the default machine under `dir` when it is not there yet and
// returns the path of its machine file.
std::string ensureDefaultMachine(const std::string& dir);

std::string utf8(const std::wstring& text);
std::wstring wide(const std::string& text);

} // namespace platform::hosted
