// Access lists of what Windows or the firmware runs from the system drive,
// and deletion of a running program's own file at the next start.
#include "platform/platform.h"
#include "platform/win32/winstr.h"

#include <windows.h>
#include <aclapi.h>
#include <sddl.h>

namespace platform {

namespace {

// Whether the volume of `path` keeps access lists at all (FAT does not).
bool volumeKeepsAccessLists(const std::wstring& path)
{
    if (path.size() < 2 || path[1] != L':')
        return true;
    DWORD flags = 0;
    const std::wstring root = win32::driveRoot(path.substr(0, 2));
    if (!GetVolumeInformationW(root.c_str(), nullptr, 0, nullptr, nullptr, &flags, nullptr, 0))
        return true;
    return (flags & FILE_PERSISTENT_ACLS) != 0;
}

} // namespace

bool restrictChangeToAdministrators(const std::wstring& path)
{
    const std::wstring native = nativeSeparators(path);
    const DWORD attributes = GetFileAttributesW(native.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;
    // SYSTEM and Administrators full control; Users read and execute. A
    // folder passes the same to what lies and will lie in it. P: inherited
    // entries of the parent (where every user may write) are cut off.
    const wchar_t* sddl = (attributes & FILE_ATTRIBUTE_DIRECTORY)
                              ? L"D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)"
                              : L"D:P(A;;FA;;;SY)(A;;FA;;;BA)(A;;0x1200a9;;;BU)";
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &descriptor, nullptr))
        return false;
    BOOL present = FALSE, defaulted = FALSE;
    PACL dacl = nullptr;
    bool ok = GetSecurityDescriptorDacl(descriptor, &present, &dacl, &defaulted) && present;
    if (ok) {
        std::wstring name = native;
        ok = SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT,
                                   DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr,
                                   nullptr, dacl, nullptr) == ERROR_SUCCESS;
    }
    LocalFree(descriptor);
    // FAT keeps no access lists: nothing to set there, and nothing lost.
    return ok || !volumeKeepsAccessLists(native);
}

bool deleteAtRestart(const std::wstring& path)
{
    return MoveFileExW(nativeSeparators(path).c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT) != 0;
}

} // namespace platform
