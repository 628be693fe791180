#include "drives/stickformat.h"

#include "drives/fat32format.h"
#include "platform/platform.h"
#include "winfs.h"

#include <QCoreApplication>

namespace stickformat {

namespace {

// The engine's texts are of the window's translation context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(lodestrap)
};

QString rootOf(const QString& drive) { return drive.left(2).toUpper() + '\\'; }

constexpr qint64 firstSector = 2048; // 1 MiB: the start Windows gives a partition

qint64 partitionSectors(const platform::DiskDescription& disk)
{
    return qMin<qint64>(disk.size / 512 - firstSector, 0xFFFFFFFFLL);
}

} // namespace

QString formatReason(const QString& drive)
{
    const QString root = rootOf(drive);
    std::wstring fileSystem;
    platform::DiskDescription disk;
    std::wstring error;
    const bool described = platform::describeDisk(winfs::w(root), &disk, &error);
    if (described && disk.iso9660)
        return Texts::tr("%1 holds a written CD image: it will be formatted as FAT32").arg(root);
    if (described && (disk.style == platform::PartitionStyle::Gpt || disk.partitionCount > 1))
        return Texts::tr("%1 is one of several partitions or on a GPT disk: it will get one FAT32 partition").arg(root);
    if (!platform::fileSystemName(winfs::w(root), &fileSystem))
        return described ? Texts::tr("%1 has no file system Windows can read: it will be formatted as FAT32").arg(root)
                         : QString();
    // What SYSLINUX starts from is kept: an NTFS stick boots on BIOS PCs, and
    // the first page says what it lacks on UEFI.
    const QString name = winfs::q(fileSystem);
    for (const char* kept : {"FAT32", "FAT", "FAT16", "FAT12", "NTFS"})
        if (name.compare(kept, Qt::CaseInsensitive) == 0)
            return QString();
    return Texts::tr("%1 is %2: it will be formatted as FAT32").arg(root, name);
}

QString refusal(const QString& drive)
{
    const QString root = rootOf(drive);
    platform::DiskDescription disk;
    std::wstring error;
    if (!platform::describeDisk(winfs::w(root), &disk, &error))
        return Texts::tr("%1 cannot be formatted: %2").arg(root, winfs::q(error));
    if (disk.systemDisk)
        return Texts::tr("%1 is on the disk Windows starts from; Morva formats only a USB drive.").arg(root);
    if (!disk.removable && !disk.usbBus)
        return Texts::tr("%1 is on a fixed disk that is not on the USB bus; Morva formats only a USB drive.").arg(root);
    if (!disk.otherVolumes.empty()) {
        QStringList others;
        for (const std::wstring& other : disk.otherVolumes)
            others << winfs::q(other);
        return Texts::tr("%1 shares its disk with %2; Morva formats only a drive that is alone on its disk.")
            .arg(root, others.join(", "));
    }
    if (disk.sectorSize != 512)
        return Texts::tr("%1 has sectors of %2 bytes; Morva formats only drives with sectors of 512 bytes.")
            .arg(root)
            .arg(disk.sectorSize);
    fat32::Layout layout;
    if (!fat32::plan(partitionSectors(disk), firstSector, &layout))
        return Texts::tr("%1 is too small for FAT32.").arg(root);
    return QString();
}

qint64 roomAfterFormat(const QString& drive)
{
    platform::DiskDescription disk;
    std::wstring error;
    fat32::Layout layout;
    if (!platform::describeDisk(winfs::w(rootOf(drive)), &disk, &error) ||
        !fat32::plan(partitionSectors(disk), firstSector, &layout))
        return -1;
    // The root directory takes its one cluster.
    return (layout.clusters - 1) * layout.sectorsPerCluster * qint64(512);
}

QString format(const QString& drive, const std::function<void(qint64, qint64)>& progress)
{
    const QString root = rootOf(drive);
    const QString refused = refusal(root);
    if (!refused.isEmpty())
        return refused;
    platform::DiskDescription disk;
    std::wstring error;
    platform::describeDisk(winfs::w(root), &disk, &error);
    fat32::Layout layout;
    fat32::plan(partitionSectors(disk), firstSector, &layout);
    std::wstring label;
    platform::volumeLabel(winfs::w(root), &label);
    QByteArray label11 = fat32::fatLabel(winfs::q(label));
    if (label11.isEmpty())
        label11 = fat32::fatLabel("MORVA");

    platform::RawDisk* raw = platform::openVolumeExclusive(winfs::w(root), &error);
    if (!raw)
        return Texts::tr("%1 could not be locked for formatting (a program may have files open on it): %2")
            .arg(root, winfs::q(error));
    const qint64 offset = firstSector * 512;
    bool written = platform::writeSinglePartitionLayout(raw, firstSector, layout.sectors, &error);
    if (written)
        written = fat32::write(layout, fat32::freshSerial(), label11,
                               [&](qint64 at, const QByteArray& data) {
                                   return platform::writeRaw(raw, offset + at, data.constData(),
                                                             std::size_t(data.size()), &error);
                               },
                               progress);
    std::wstring closeError;
    const bool closed = platform::closeRaw(raw, &closeError);
    if (!written)
        return Texts::tr("%1 could not be formatted: %2").arg(root, winfs::q(error));
    if (!closed)
        return Texts::tr("%1 could not be formatted: %2").arg(root, winfs::q(closeError));
    return QString();
}

} // namespace stickformat
