// Drives, version, registry and reboot through the Win32 calls.
#include "platform/platform.h"
#include "platform/win32/winstr.h"
#include "platform/win32/winversion.h"

#include <windows.h>
#include <winioctl.h>

#include <cstddef>

#include <cstdio>

#include <cstdlib>
#include <cstring>

namespace platform {

using win32::driveRoot;

// A drive without a medium must not bring up Windows' "insert a disk" box.
namespace {
// The constructor swaps in the quiet mode and keeps the old one; the destructor puts it back, so
// each early return after the guard restores it too. The mode belongs to the whole process, and
// the new flags replace the old ones rather than being added to them.
struct QuietErrors {
    UINT previous;
    QuietErrors() : previous(SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX)) {}
    ~QuietErrors() { SetErrorMode(previous); }
};
} // namespace

std::vector<std::wstring> logicalDrives()
{
    std::vector<std::wstring> roots;
    DWORD mask = GetLogicalDrives();
    // Bit 0 stands for A:, bit 25 for Z:. A mask of 0xC has bits 2 and 3 set and gives "C:/" and
    // "D:/".
    for (int i = 0; i < 26; ++i)
        if (mask & (DWORD(1) << i))
            roots.push_back(std::wstring(1, wchar_t(L'A' + i)) + L":/");
    return roots;
}

// A real Windows machine is always usable.
std::wstring machineProblem() { return std::wstring(); }

std::wstring systemDrive()
{
    std::wstring value = environmentVariable(L"SystemDrive");
    // An unset and an empty variable both end here. The result carries no trailing separator,
    // which windowsFolder relies on when it appends its own.
    return value.empty() ? std::wstring(L"c:") : value;
}

DriveType driveType(const std::wstring& root)
{
    // Only a letter and colon go on to Windows. In a share path such as "\\server" the second
    // character is a backslash, so it counts as having no root.
    if (root.size() < 2 || root[1] != L':')
        return DriveType::NoRootDir;
    switch (GetDriveTypeW(driveRoot(root).c_str())) {
    case DRIVE_NO_ROOT_DIR: return DriveType::NoRootDir;
    case DRIVE_REMOVABLE: return DriveType::Removable;
    case DRIVE_FIXED: return DriveType::Fixed;
    case DRIVE_REMOTE: return DriveType::Remote;
    case DRIVE_CDROM: return DriveType::CdRom;
    case DRIVE_RAMDISK: return DriveType::RamDisk;
    default: return DriveType::Unknown;
    }
}

// One query serves volumeSerial and volumeLabel; a null pointer marks the part the caller does not
// want. The outputs are written only on success.
static bool volumeInformation(const std::wstring& root, std::uint32_t* serial, std::wstring* label)
{
    if (root.size() < 2 || root[1] != L':')
        return false;
    QuietErrors quiet;
    wchar_t name[MAX_PATH + 1] = {};
    DWORD number = 0;
    if (!GetVolumeInformationW(driveRoot(root).c_str(), name, MAX_PATH + 1, &number, nullptr,
                               nullptr, nullptr, 0))
        return false;
    if (serial)
        *serial = number;
    if (label)
        *label = name;
    return true;
}

bool volumeSerial(const std::wstring& root, std::uint32_t* serial)
{
    return volumeInformation(root, serial, nullptr);
}

// Gets the full 64-bit serial, of which GetVolumeInformation gives only 32 bits. On failure
// *serial stays untouched.
bool ntfsVolumeSerial(const std::wstring& root, std::uint64_t* serial)
{
    std::wstring system;
    // This call also checks that `root` starts with a character and a colon, so the substr below
    // needs no check of its own.
    if (!volumeFileSystem(root, &system) || system != L"NTFS")
        return false;
    // Without a trailing backslash "\\.\E:" names the volume itself; with one it would name the
    // root folder, which does not take this control code.
    const std::wstring volume = L"\\\\.\\" + root.substr(0, 2);
    QuietErrors quiet;
    // Reading the volume's own data needs read access to the volume itself.
    HANDLE device = CreateFileW(volume.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
    if (device == INVALID_HANDLE_VALUE)
        return false;
    NTFS_VOLUME_DATA_BUFFER data = {};
    DWORD got = 0;
    const BOOL ok = DeviceIoControl(device, FSCTL_GET_NTFS_VOLUME_DATA, nullptr, 0, &data,
                                    sizeof data, &got, nullptr);
    // Closed before the result is judged, so success and failure both release the handle.
    CloseHandle(device);
    // A serial of 0 counts as none, so a caller that gets true has a nonzero number.
    if (!ok || data.VolumeSerialNumber.QuadPart == 0)
        return false;
    *serial = std::uint64_t(data.VolumeSerialNumber.QuadPart);
    return true;
}

bool volumeLabel(const std::wstring& root, std::wstring* label)
{
    return volumeInformation(root, nullptr, label);
}

WindowsVersion win32::versionFromNumbers(unsigned long platformId, unsigned long major,
                                         unsigned long minor, unsigned long build)
{
    // The platform has to be told first, because the 95 family and NT 4 share major version 4:
    // 4.10 is Win98 on one platform and NT on the other.
    switch (platformId) {
    case VER_PLATFORM_WIN32s:
        return WindowsVersion::Win32s;
    case VER_PLATFORM_WIN32_WINDOWS:
        // Ranges rather than exact numbers: minor 0 gives Win95, 10 gives Win98 and 90 gives
        // WinMe.
        if (minor < 10)
            return WindowsVersion::Win95;
        return minor < 90 ? WindowsVersion::Win98 : WindowsVersion::WinMe;
    default:
        break;
    }
    if (major <= 4)
        return WindowsVersion::NT;
    // 5.0 is W2000 and 5.1 is XP; any other minor, such as 5.2, becomes W2003.
    if (major == 5)
        return minor == 0 ? WindowsVersion::W2000 : minor == 1 ? WindowsVersion::XP : WindowsVersion::W2003;
    if (major == 6)
        switch (minor) {
        case 0: return WindowsVersion::Vista;
        case 1: return WindowsVersion::W7;
        case 2: return WindowsVersion::W8;
        case 3: return WindowsVersion::W81;
        default: return WindowsVersion::Other;
        }
    // Windows 11 kept the version number 10.0; its builds start at 22000.
    if (major == 10 && minor == 0)
        return build >= 22000 ? WindowsVersion::W11 : WindowsVersion::W10;
    // Reached by numbers this table does not know, for example 10.1 or 11.0. A newer Windows thus
    // becomes Other and not the nearest known version.
    return WindowsVersion::Other;
}

WindowsVersion windowsVersion()
{
    // GetVersionEx reports what the manifest claims to support; the kernel's
    // own call reports the real version.
    OSVERSIONINFOEXW info = {};
    // The size must be set before the call: it tells the function which form of the structure it
    // was given.
    info.dwOSVersionInfoSize = sizeof info;
    using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOEXW*);
    // ntdll is loaded in every Windows process, so its handle is simply looked up, with nothing to
    // load or free.
    auto rtlGetVersion = reinterpret_cast<RtlGetVersionFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")));
    // The call returns an NTSTATUS, where 0 is success, unlike the BOOL of most Win32 calls.
    if (!rtlGetVersion || rtlGetVersion(&info) != 0)
        return WindowsVersion::Other;
    return win32::versionFromNumbers(info.dwPlatformId, info.dwMajorVersion, info.dwMinorVersion,
                                     info.dwBuildNumber);
}

// The storage descriptor of the disk under the volume of `root` into
// `buffer` (one byte kept free, so its strings end); `got` is its length.
// No access rights are asked for: the query needs none, and so needs no
// administrator and touches no medium.
static bool storageDescriptor(const std::wstring& root, unsigned char (&buffer)[1024], DWORD* got)
{
    if (root.size() < 2 || root[1] != L':')
        return false;
    const std::wstring volume = L"\\\\.\\" + root.substr(0, 2);
    QuietErrors quiet;
    HANDLE device = CreateFileW(volume.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    if (device == INVALID_HANDLE_VALUE)
        return false;
    STORAGE_PROPERTY_QUERY query = {};
    query.PropertyId = StorageDeviceProperty;
    query.QueryType = PropertyStandardQuery;
    *got = 0;
    // The length passed is 1023, so the last byte keeps the zero the callers initialised it with,
    // and `got` can never exceed 1023.
    const BOOL ok = DeviceIoControl(device, IOCTL_STORAGE_QUERY_PROPERTY, &query, sizeof query,
                                    buffer, sizeof buffer - 1, got, nullptr);
    CloseHandle(device);
    return ok != FALSE;
}

// SD and MMC buses count as well as USB. False also covers a drive that could not be asked, so it
// does not prove an internal disk.
bool onUsbBus(const std::wstring& root)
{
    // The descriptor is followed by variable strings; its fixed part is enough.
    alignas(STORAGE_DEVICE_DESCRIPTOR) unsigned char buffer[1024] = {};
    DWORD got = 0;
    // `got` must reach past the end of BusType; otherwise the field would hold only the buffer's
    // initial zeros and not an answer from the disk.
    if (!storageDescriptor(root, buffer, &got) ||
        got < offsetof(STORAGE_DEVICE_DESCRIPTOR, BusType) + sizeof(STORAGE_BUS_TYPE))
        return false;
    const auto* descriptor = reinterpret_cast<const STORAGE_DEVICE_DESCRIPTOR*>(buffer);
    return descriptor->BusType == BusTypeUsb || descriptor->BusType == BusTypeSd ||
           descriptor->BusType == BusTypeMmc;
}

// Returns bytes, or -1 when Windows gives no answer. Where disk quotas apply, the total is the one
// granted to the user and may be smaller than the volume.
std::int64_t volumeSize(const std::wstring& root)
{
    QuietErrors quiet;
    ULARGE_INTEGER total;
    if (!GetDiskFreeSpaceExW(driveRoot(root).c_str(), nullptr, &total, nullptr))
        return -1;
    return std::int64_t(total.QuadPart);
}

// The descriptor's vendor and product strings: ASCII, NUL-ended, padded with
// blanks, at offsets that are 0 when the disk gives none.
static std::wstring descriptorString(const unsigned char* buffer, DWORD got, DWORD offset)
{
    std::wstring text;
    // Offset 0 means the string is absent, and an offset at or beyond `got` points at bytes the
    // disk never delivered.
    if (offset == 0 || offset >= got)
        return text;
    // Stops at the NUL or at the end of the delivered bytes, whichever comes first.
    for (DWORD i = offset; i < got && buffer[i] != 0; ++i)
        text += wchar_t(buffer[i]);
    const auto first = text.find_first_not_of(L' ');
    if (first == std::wstring::npos)
        return std::wstring();
    // Cuts the blanks on both sides. For "  AB  " first is 2 and the last non-blank is 3, so 3 - 2
    // + 1 = 2 characters are kept.
    return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

std::wstring diskModel(const std::wstring& root)
{
    alignas(STORAGE_DEVICE_DESCRIPTOR) unsigned char buffer[1024] = {};
    DWORD got = 0;
    // Stricter than onUsbBus: the whole fixed structure must have arrived before its string
    // offsets are used.
    if (!storageDescriptor(root, buffer, &got) || got < sizeof(STORAGE_DEVICE_DESCRIPTOR))
        return std::wstring();
    const auto* descriptor = reinterpret_cast<const STORAGE_DEVICE_DESCRIPTOR*>(buffer);
    const std::wstring vendor = descriptorString(buffer, got, descriptor->VendorIdOffset);
    const std::wstring product = descriptorString(buffer, got, descriptor->ProductIdOffset);
    if (vendor.empty())
        return product;
    // Some products repeat the vendor. "AB" with "AB 100" stays "AB 100", while "AB" with "X1"
    // becomes "AB X1". With no product the vendor stands alone.
    if (product.empty() || product.rfind(vendor, 0) == 0)
        return product.empty() ? vendor : product;
    return vendor + L" " + product;
}

bool volumeFileSystem(const std::wstring& root, std::wstring* name)
{
    if (root.size() < 2 || root[1] != L':')
        return false;
    QuietErrors quiet;
    wchar_t system[MAX_PATH + 1] = {};
    if (!GetVolumeInformationW(driveRoot(root).c_str(), nullptr, 0, nullptr, nullptr, nullptr,
                               system, MAX_PATH + 1))
        return false;
    *name = system;
    return true;
}

// The 64-bit view of HKLM, also from a 32-bit build.
static const REGSAM registryView = KEY_WOW64_64KEY;

bool registryHasValue(const std::wstring& key, const std::wstring& name)
{
    HKEY k;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_QUERY_VALUE | registryView, &k) !=
        ERROR_SUCCESS)
        return false;
    // With no type, buffer or size requested, the call only tests existence, so a value of any
    // type counts, even an empty one.
    LONG rc = RegQueryValueExW(k, name.c_str(), nullptr, nullptr, nullptr, nullptr);
    RegCloseKey(k);
    return rc == ERROR_SUCCESS;
}

// Text comes back as stored, with the variables in REG_EXPAND_SZ left unexpanded, and a REG_DWORD
// as decimal digits. A missing key, a failed read, another type and an empty string all give an
// empty result; registryHasValue tells a missing value from an empty one.
std::wstring registryValue(const std::wstring& key, const std::wstring& name)
{
    HKEY k;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_QUERY_VALUE | registryView, &k) !=
        ERROR_SUCCESS)
        return std::wstring();
    DWORD type = 0, size = 0;
    std::wstring value;
    if (RegQueryValueExW(k, name.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
        // `size` counts bytes. "ab" with its NUL takes 6, giving 6 / 2 + 1 = 4 characters; the
        // extra one also makes room for an odd byte count, which the division rounds down.
        std::wstring buffer(size / sizeof(wchar_t) + 1, L'\0');
        DWORD got = DWORD(buffer.size() * sizeof(wchar_t));
        if (RegQueryValueExW(k, name.c_str(), nullptr, &type,
                             reinterpret_cast<BYTE*>(buffer.data()), &got) == ERROR_SUCCESS) {
            if (type == REG_SZ || type == REG_EXPAND_SZ) {
                buffer.resize(got / sizeof(wchar_t));
                // The registry stores strings with or without a closing NUL, so whatever number is
                // there is removed.
                while (!buffer.empty() && buffer.back() == L'\0')
                    buffer.pop_back();
                value = buffer;
            } else if (type == REG_DWORD && got >= sizeof(DWORD)) {
                DWORD number;
                std::memcpy(&number, buffer.data(), sizeof number);
                value = std::to_wstring(number);
            }
        }
    }
    RegCloseKey(k);
    return value;
}

bool registrySetValue(const std::wstring& key, const std::wstring& name, const std::wstring& value)
{
    HKEY k;
    // Opens the key if it exists and otherwise creates it along with its missing parents.
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_SET_VALUE | registryView, nullptr, &k, nullptr) != ERROR_SUCCESS)
        return false;
    // The length is in bytes and includes the closing NUL: "ab" is written as 6 bytes.
    LONG rc = RegSetValueExW(k, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                             DWORD((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(k);
    return rc == ERROR_SUCCESS;
}

bool registryRemoveValue(const std::wstring& key, const std::wstring& name)
{
    HKEY k;
    LONG rc = RegOpenKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_SET_VALUE | registryView, &k);
    if (rc == ERROR_FILE_NOT_FOUND)
        return true; // nothing to remove
    if (rc != ERROR_SUCCESS)
        return false;
    rc = RegDeleteValueW(k, name.c_str());
    RegCloseKey(k);
    // A value that was already gone counts as removed, so the call can be repeated.
    return rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND;
}

void endProcess(int code)
{
    // The C runtime's exit handlers can deadlock in the threads library
    // (pthread_key_delete waits for a lock a finished worker thread left
    // taken), so the program's window would close but its process stay.
    // Everything the program writes is closed by now; only the static
    // objects' destructors are skipped.
    std::fflush(nullptr);
    // _exit does not write out buffered streams, which is why the flush has to come before it.
    _exit(code);
}

bool claimSingleInstance(const std::wstring& name)
{
    static HANDLE held = nullptr;
    // A second call from the same process must stop here: it would find its own mutex and take
    // itself for another instance.
    if (held)
        return true;
    // Global\: one Morva on the machine, whichever session started it (an
    // administrator may make such names); the handle stays open until the
    // process ends.
    HANDLE mutex = CreateMutexW(nullptr, FALSE, (L"Global\\" + name).c_str());
    if (!mutex && GetLastError() == ERROR_ACCESS_DENIED)
        mutex = CreateMutexW(nullptr, FALSE, (L"Local\\" + name).c_str());
    if (!mutex)
        return true; // no mutex to be had: nothing can be told about other Morvas
    // For an existing name CreateMutexW still returns a valid handle; only the last error shows
    // that another process made it.
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        // A handle kept here would hold the name alive after its first owner has ended.
        CloseHandle(mutex);
        return false;
    }
    held = mutex;
    return true;
}

bool requestReboot()
{
    HANDLE token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token))
        return false;
    TOKEN_PRIVILEGES privileges = {};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    // The order matters: the lookup fills in the Luid that the adjustment uses.
    // AdjustTokenPrivileges reports success even when the privilege was not granted, so the last
    // error decides.
    bool ok = LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid) &&
              AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr) &&
              GetLastError() == ERROR_SUCCESS; // not ERROR_NOT_ALL_ASSIGNED
    CloseHandle(token);
    if (!ok)
        return false;
    // True means the restart has been started, not finished: the call returns at once, and without
    // a force flag a running program can still hold it up.
    return ExitWindowsEx(EWX_REBOOT, SHTDN_REASON_MAJOR_APPLICATION | SHTDN_REASON_MINOR_INSTALLATION |
                                         SHTDN_REASON_FLAG_PLANNED) != 0;
}

std::wstring environmentVariable(const std::wstring& name)
{
    // The sizing call counts the closing NUL, the second one does not: for "ab" they return 3 and
    // then 2, and the resize drops the spare character. Unset and empty variables both give an
    // empty string.
    DWORD n = GetEnvironmentVariableW(name.c_str(), nullptr, 0);
    if (n == 0)
        return std::wstring();
    std::wstring value(n, L'\0');
    n = GetEnvironmentVariableW(name.c_str(), value.data(), n);
    value.resize(n);
    return value;
}

std::wstring applicationDataDirectory()
{
    std::wstring dir = environmentVariable(L"APPDATA");
    // Falls back to the usual place below the profile; with neither variable set the result is
    // empty, which callers must expect.
    if (dir.empty()) {
        const std::wstring profile = environmentVariable(L"USERPROFILE");
        if (!profile.empty())
            dir = profile + L"\\AppData\\Roaming";
    }
    return dir;
}

} // namespace platform

namespace platform {

// True when the key is gone afterwards, including when it never existed. A key that still has
// subkeys or values is left alone and gives false.
bool registryRemoveEmptyKey(const std::wstring& key)
{
    HKEY k;
    LONG rc = RegOpenKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_QUERY_VALUE | registryView, &k);
    if (rc == ERROR_FILE_NOT_FOUND)
        return true;
    if (rc != ERROR_SUCCESS)
        return false;
    DWORD subkeys = 0, values = 0;
    rc = RegQueryInfoKeyW(k, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, &values, nullptr,
                          nullptr, nullptr, nullptr);
    RegCloseKey(k);
    // RegDeleteKeyEx would take the values with it.
    if (rc != ERROR_SUCCESS || subkeys != 0 || values != 0)
        return false;
    // The view must be the one used for counting, or a 32-bit build could delete a different key
    // from the one it found empty.
    return RegDeleteKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), registryView, 0) == ERROR_SUCCESS;
}

std::wstring windowsFolder()
{
    wchar_t folder[MAX_PATH + 1] = {};
    const UINT n = GetSystemWindowsDirectoryW(folder, MAX_PATH + 1);
    // When the buffer is too small the return value is the size needed, not a length, so anything
    // above MAX_PATH means the folder was not filled in.
    if (n == 0 || n > MAX_PATH)
        return systemDrive() + L"\\Windows";
    return std::wstring(folder, n);
}

bool runsInWow64()
{
    BOOL wow64 = FALSE;
    // Only a 32-bit process on 64-bit Windows gives true; a failed query gives false, like a
    // native process.
    return IsWow64Process(GetCurrentProcess(), &wow64) && wow64;
}

// Counts what the calling user may still write, which quotas can make less than the volume's free
// space. -1 means unknown, and InstallEngine::roomProblem tests for it.
std::int64_t freeSpace(const std::wstring& root)
{
    QuietErrors quiet;
    ULARGE_INTEGER available;
    if (!GetDiskFreeSpaceExW(driveRoot(root).c_str(), &available, nullptr, nullptr))
        return -1;
    return std::int64_t(available.QuadPart);
}

std::int64_t clusterSize(const std::wstring& root)
{
    QuietErrors quiet;
    DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, clusters = 0;
    // A zero factor is treated as a failure, so callers never receive a cluster size of 0 to
    // divide by.
    if (!GetDiskFreeSpaceW(driveRoot(root).c_str(), &sectorsPerCluster, &bytesPerSector, &freeClusters, &clusters) ||
        sectorsPerCluster == 0 || bytesPerSector == 0)
        return -1;
    // For example 8 sectors of 512 bytes make 4096. Both factors are widened first, so the product
    // is not cut to 32 bits.
    return std::int64_t(sectorsPerCluster) * std::int64_t(bytesPerSector);
}

bool fileSystemName(const std::wstring& root, std::wstring* name) { return volumeFileSystem(root, name); }

} // namespace platform

namespace platform {

std::uint64_t physicalMemory()
{
    MEMORYSTATUSEX status{};
    // GlobalMemoryStatusEx fails unless the length is set beforehand; a failure is returned as 0.
    status.dwLength = sizeof status;
    return GlobalMemoryStatusEx(&status) ? std::uint64_t(status.ullTotalPhys) : 0;
}

} // namespace platform
