// The drives offered for each target type, and the identity text of a drive
// that boot options refer to.
#include "engine/installengine.h"

#include "drives/volumeidentity.h"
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

// What Windows tells of a volume, for the identity Linux gives it.
static volumeidentity::Volume volumeOf(const QString& driveName)
{
    const std::wstring root = winfs::w(driveName + "\\");
    volumeidentity::Volume volume;
    std::uint32_t serial = 0;
    if (platform::volumeSerial(root, &serial))
        volume.serial = serial;
    std::uint64_t ntfsSerial = 0;
    if (platform::ntfsVolumeSerial(root, &ntfsSerial))
        volume.ntfsSerial = ntfsSerial;
    std::wstring system;
    if (platform::fileSystemName(root, &system))
        volume.fileSystem = winfs::q(system);
    const QString label = InstallEngine::volumeLabelOf(driveName);
    volume.label = label == "None" ? QString() : label;
    return volume;
}

QString InstallEngine::volumeSerialOf(const QString& driveName)
{
    const QString serial = volumeidentity::serialText(volumeOf(driveName));
    return serial.isEmpty() ? QString("None") : serial;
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
    return volumeidentity::identityText(volumeOf(driveName));
}
