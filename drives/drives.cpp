// The drives offered for each target type, and the identity text of a drive
// that boot options refer to.
#include "engine/installengine.h"

#include "platform/platform.h"
#include "winfs.h"

static QString systemDriveRoot()
{
    QString drive = winfs::q(platform::systemDrive());
    return winfs::nativeSeparators(drive + "/").toUpper();
}

QStringList InstallEngine::listAllDrives()
{
    QStringList drives;
    for (const std::wstring& root : platform::logicalDrives())
        drives << winfs::nativeSeparators(winfs::q(root).toUpper());
    return drives;
}

// Removable drives, and fixed ones whose disk is on the USB bus (USB hard
// disks and the many sticks that report themselves as fixed).
static bool isUsbDrive(const QString& root)
{
    switch (platform::driveType(winfs::w(root))) {
    case platform::DriveType::Removable:
        return true;
    case platform::DriveType::Fixed:
        return platform::onUsbBus(winfs::w(root));
    default:
        return false;
    }
}

QStringList InstallEngine::drivesForTarget(RunChoices::Target target)
{
    QStringList drives;
    if (target == RunChoices::Target::HardDisk) {
        drives << systemDriveRoot();
    } else {
        const QString system = systemDriveRoot();
        for (const std::wstring& root : platform::logicalDrives()) {
            const QString native = winfs::nativeSeparators(winfs::q(root).toUpper());
            if (native == system || native.contains("A:") || native.contains("B:"))
                continue;
            if (!isUsbDrive(native))
                continue;
            drives << native;
        }
    }
    return drives;
}

QString InstallEngine::volumeSerialOf(const QString& driveName)
{
    std::uint32_t serial = 0;
    if (!platform::volumeSerial(winfs::w(driveName + "\\"), &serial) || serial == 0)
        return "None";
    const QString digits = QString::number(serial, 16).toUpper();
    if (digits.size() == 8)
        return QString("%1-%2").arg(digits.left(4), digits.right(4));
    return digits;
}

QString InstallEngine::volumeLabelOf(const QString& driveName)
{
    std::wstring label;
    if (!platform::volumeLabel(winfs::w(driveName + "\\"), &label) || label.empty())
        return "None";
    // Windows hands the name back in a 50-character buffer.
    return winfs::q(label).left(49);
}

QString InstallEngine::driveIdentityOf(const QString& driveName)
{
    const QString serial = volumeSerialOf(driveName);
    if (serial != "None")
        return QString("UUID=%1").arg(serial);
    QString label = volumeLabelOf(driveName);
    // The kernel splits its command line at blanks outside double quotes;
    // quoted, "MY STICK" stays one option (root=LABEL="MY STICK").
    static const QRegularExpression blank("[ \t\n\v\f\r]");
    if (label.contains(blank))
        label = QString("\"%1\"").arg(label);
    return QString("LABEL=%1").arg(label);
}
