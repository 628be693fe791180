// A FAT32 file system written sector by sector, at any size Windows' own
// format refuses: the on-disk layout Microsoft documents for FAT (its cluster
// size table and FAT size formula), both FATs alike, the boot sector last.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>

namespace fat32 {

struct Layout {
    qint64 sectors = 0;          // the volume's
    int bytesPerSector = 512;
    int sectorsPerCluster = 0;
    qint64 reservedSectors = 0;
    qint64 fatSectors = 0;       // each of the two
    qint64 clusters = 0;
    qint64 hiddenSectors = 0;    // where the volume starts on its disk
    qint64 dataStart() const { return reservedSectors + 2 * fatSectors; }
};

// Sectors per cluster for a volume of `sectors` 512-byte sectors, as the
// table Microsoft publishes for FAT32 gives them; 0 when the volume is too small for FAT32.
int sectorsPerCluster(qint64 sectors);
// The layout for a volume at `hiddenSectors` of its disk: the data area
// starts on a cluster boundary of the disk. False when FAT32 cannot have it.
bool plan(qint64 sectors, qint64 hiddenSectors, Layout* layout);

// A label as FAT keeps it (11 characters, upper case, blanks after), or
// empty when `label` does not fit FAT's rules.
QByteArray fatLabel(const QString& label);
// A fresh volume serial: the date and time mixed with a random number, never
// below 10000000 (hex), so Windows and Linux name it with the same digits.
quint32 freshSerial();

// Writes sectors at an offset from the volume's start; false on a failure.
using SectorWriter = std::function<bool(qint64 offset, const QByteArray& data)>;
// Bytes written so far of all that formatting writes.
using Progress = std::function<void(qint64 done, qint64 total)>;
// The whole file system: reserved sectors, both FATs, the root directory
// with the label's entry, FSInfo and the backups, the boot sector last.
bool write(const Layout& layout, quint32 serial, const QByteArray& label11, const SectorWriter& writer,
           const Progress& progress = {});

} // namespace fat32
