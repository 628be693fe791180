// Which Windows boot menu a version uses: config.sys (95, 98, Me), boot.ini
// (NT 4.0 to Server 2003), the boot configuration store (Vista to 11); a
// version Morva does not name gets all three.
#pragma once

#include "platform/platform.h"

#include <QString>

struct BootMenuKinds {
    bool configSys = false;
    bool bootIni = false;
    bool bcdStore = false;
};

inline BootMenuKinds bootMenuKindsOf(platform::WindowsVersion version)
{
    using V = platform::WindowsVersion;
    switch (version) {
    case V::Win32s:
    case V::Win95:
    case V::Win98:
    case V::WinMe:
        return {true, false, false};
    case V::NT:
    case V::W2000:
    case V::XP:
    case V::W2003:
        return {false, true, false};
    case V::Vista:
    case V::W7:
    case V::W8:
    case V::W81:
    case V::W10:
    case V::W11:
        return {false, false, true};
    case V::Other:
        break;
    }
    return {true, true, true};
}

// The partition of the boot-sector entry. From Windows 7 on, Setup puts
// bootmgr on a System Reserved partition of its own, which "boot" names; the
// loader lies on the system drive, so the entry names that.
inline QString bootSectorDevice(platform::WindowsVersion version, const QString& systemDrive)
{
    if (int(version) <= int(platform::WindowsVersion::Vista))
        return "boot";
    QString drive = systemDrive;
    while (drive.endsWith('\\'))
        drive.chop(1);
    return "partition=" + drive;
}
