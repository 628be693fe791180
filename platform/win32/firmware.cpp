// Firmware type, Secure Boot, the EFI System Partition and BitLocker through
// the Win32 calls and Windows' own mountvol.
#include "platform/platform.h"
#include "platform/win32/winstr.h"

#include <windows.h>
#include <objbase.h>
#include <propkey.h>
#include <propsys.h>
#include <shobjidl.h>

namespace platform {

namespace {

// The vendor GUID under which secureBootEnabled asks the firmware for the SecureBoot variable.
const wchar_t* const globalVariables = L"{8BE4DF61-93CA-11D2-AA0D-00E098032B8C}";

// Reading firmware variables needs this privilege, which an administrator
// holds but has not switched on.
void enableFirmwareVariables()
{
    HANDLE token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token))
        return;
    TOKEN_PRIVILEGES privileges = {};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    // A privilege's number can differ from one machine to the next, so it is looked up by name.
    // Failure is not reported; the reads that follow then fail and their callers handle it.
    if (LookupPrivilegeValueW(nullptr, SE_SYSTEM_ENVIRONMENT_NAME, &privileges.Privileges[0].Luid))
        AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr);
    CloseHandle(token);
}

// Gives a full path, so neither the current folder nor PATH decides which program is started.
std::wstring systemProgram(const wchar_t* name)
{
    wchar_t dir[MAX_PATH];
    UINT n = GetSystemDirectoryW(dir, MAX_PATH);
    return std::wstring(dir, n) + L"\\" + name;
}

bool letterInUse(wchar_t letter)
{
    // Bit 0 stands for A, so "S" tests bit 18. The letter must be a capital from A to Z.
    return GetLogicalDrives() & (DWORD(1) << (letter - L'A'));
}

} // namespace

Firmware firmwareType()
{
    // GetFirmwareType exists from Windows 8 on; before that a BIOS PC
    // refuses any firmware variable with ERROR_INVALID_FUNCTION.
    using GetFirmwareTypeFn = BOOL(WINAPI*)(FIRMWARE_TYPE*);
    // Looked up at run time because a direct import would keep the program from starting where
    // kernel32 does not have the function.
    auto getFirmwareType = reinterpret_cast<GetFirmwareTypeFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetFirmwareType")));
    FIRMWARE_TYPE type = FirmwareTypeUnknown;
    if (getFirmwareType && getFirmwareType(&type)) {
        if (type == FirmwareTypeUefi)
            return Firmware::Uefi;
        if (type == FirmwareTypeBios)
            return Firmware::Bios;
    }
    GetFirmwareEnvironmentVariableW(L"", L"{00000000-0000-0000-0000-000000000000}", nullptr, 0);
    // Every other error counts as UEFI, so a UEFI PC that refuses the read for lack of a privilege
    // is still recognised.
    return GetLastError() == ERROR_INVALID_FUNCTION ? Firmware::Bios : Firmware::Uefi;
}

std::string firmwareSignatureDatabase()
{
    if (firmwareType() != Firmware::Uefi)
        return {};
    enableFirmwareVariables();
    // A database of several vendors' certificates is a few KB; grow when it is larger.
    for (DWORD size = 16 * 1024; size <= 1024 * 1024; size *= 4) {
        std::string data(size, '\0');
        const DWORD got = GetFirmwareEnvironmentVariableW(L"db", L"{D719B2CB-3D3A-4596-A3BC-DAD00E67656F}",
                                                          data.data(), size);
        if (got > 0) {
            // Cuts off the unused zeros, so that the caller sees only the bytes the firmware gave.
            data.resize(got);
            return data;
        }
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER)
            return {};
    }
    return {};
}

bool secureBootEnabled()
{
    if (firmwareType() != Firmware::Uefi)
        return false;
    enableFirmwareVariables();
    BYTE on = 0;
    // The call returns the number of bytes read, so anything but 1 means the variable was not read
    // and the registry is asked instead.
    if (GetFirmwareEnvironmentVariableW(L"SecureBoot", globalVariables, &on, 1) == 1)
        return on == 1;
    // Without the privilege the state Windows keeps in the registry says it.
    HKEY key;
    // KEY_WOW64_64KEY makes a 32-bit build look in the 64-bit registry too. A missing key counts
    // as Secure Boot off.
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Control\\SecureBoot\\State", 0,
                      KEY_QUERY_VALUE | KEY_WOW64_64KEY, &key) != ERROR_SUCCESS)
        return false;
    DWORD value = 0, size = sizeof value, type = 0;
    // The type is checked as well, since a value of another type could fit into these four bytes
    // and be misread as a number.
    const bool read = RegQueryValueExW(key, L"UEFISecureBootEnabled", nullptr, &type,
                                       reinterpret_cast<BYTE*>(&value), &size) == ERROR_SUCCESS &&
                      type == REG_DWORD;
    RegCloseKey(key);
    return read && value == 1;
}

std::wstring mountSystemPartition(std::wstring* error)
{
    // Tries S to Z first, then from R downwards; A, B, C and E are not in the list. Only the first
    // free letter is used: if mountvol fails on it, the function returns the error and tries no
    // other.
    for (wchar_t letter : std::wstring(L"STUVWXYZRQPONMLKJIHGFD")) {
        if (letterInUse(letter))
            continue;
        RunRequest request;
        request.program = systemProgram(L"mountvol.exe");
        // For S this gives "S: /s", with which mountvol puts the EFI System Partition on that
        // letter.
        request.arguments = std::wstring(1, letter) + L": /s";
        const RunResult r = runAndWait(request);
        const std::wstring root = std::wstring(1, letter) + L":\\";
        // An exit code of 0 is not enough: the root must also exist for Windows before it is
        // handed out.
        if (r.started && r.exitCode == 0 && GetDriveTypeW(root.c_str()) != DRIVE_NO_ROOT_DIR)
            return root;
        *error = !r.started ? r.error : L"mountvol " + request.arguments + L" ended with code " +
                                            std::to_wstring(r.exitCode) + L".";
        return std::wstring();
    }
    *error = L"No drive letter is free.";
    return std::wstring();
}

bool unmountSystemPartition(const std::wstring& root)
{
    if (root.size() < 2 || root[1] != L':')
        return false;
    RunRequest request;
    request.program = systemProgram(L"mountvol.exe");
    // Only the letter and colon are passed on: "S:\" becomes "S: /d", which removes the mount
    // point.
    request.arguments = root.substr(0, 2) + L" /d";
    const RunResult r = runAndWait(request);
    return r.started && r.exitCode == 0;
}

bool systemDiskCanBePartitioned()
{
    // diskpart's shrink came with Vista.
    switch (windowsVersion()) {
    case WindowsVersion::Win32s: case WindowsVersion::Win95: case WindowsVersion::Win98:
    case WindowsVersion::WinMe: case WindowsVersion::NT: case WindowsVersion::W2000:
    case WindowsVersion::XP: case WindowsVersion::W2003:
        return false;
    default:
        return true;
    }
}

bool bitLockerProtected(const std::wstring& root)
{
    // The shell's volume property: 1 on, 3 encrypting, 5 on and locked.
    const bool com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    bool is = false;
    PROPERTYKEY key;
    IPropertyStore* store = nullptr;
    if (SUCCEEDED(PSGetPropertyKeyFromName(L"System.Volume.BitLockerProtection", &key)) &&
        SUCCEEDED(SHGetPropertyStoreFromParsingName(win32::driveRoot(root).c_str(), nullptr, GPS_DEFAULT,
                                                    IID_IPropertyStore, reinterpret_cast<void**>(&store)))) {
        PROPVARIANT value;
        PropVariantInit(&value);
        // Any other value, and any query that fails, gives false, so false can also mean that the
        // state is unknown.
        if (SUCCEEDED(store->GetValue(key, &value)) && value.vt == VT_I4)
            is = value.lVal == 1 || value.lVal == 3 || value.lVal == 5;
        PropVariantClear(&value);
        // The store has to be released before CoUninitialize, which may unload the code behind it.
        store->Release();
    }
    if (com)
        CoUninitialize();
    return is;
}

} // namespace platform
