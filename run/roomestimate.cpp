/*
 * Estimates room from sizes alone: one function picks a cluster size by table, the other turns a
 * cluster size into expected slack.
 */
#include "roomestimate.h"

namespace roomestimate {

namespace {
constexpr qint64 KiB = 1024;
constexpr qint64 MiB = 1024 * KiB;
constexpr qint64 GiB = 1024 * MiB;
} // namespace

qint64 defaultClusterSize(const QString& fileSystem, qint64 volumeSize)
{
    const QString name = fileSystem.trimmed().toUpper();
    // Caught before the tables, where a negative size would match the smallest row.
    if (volumeSize < 0)
        return 4 * KiB;
    // Microsoft's defaults for format's quick format.
    if (name == "FAT32" || name == "FAT") {
        // Limits are inclusive: exactly 8 GiB gets 4 KiB clusters, one byte more gets 8 KiB.
        if (volumeSize <= 260 * MiB)
            return 512;
        if (volumeSize <= 8 * GiB)
            return 4 * KiB;
        if (volumeSize <= 16 * GiB)
            return 8 * KiB;
        if (volumeSize <= 32 * GiB)
            return 16 * KiB;
        return 32 * KiB;
    }
    if (name == "FAT16") {
        if (volumeSize <= 512 * MiB)
            return 16 * KiB;
        if (volumeSize <= 1 * GiB)
            return 32 * KiB;
        return 64 * KiB;
    }
    if (name == "EXFAT") {
        if (volumeSize <= 256 * MiB)
            return 4 * KiB;
        if (volumeSize <= 32 * GiB)
            return 32 * KiB;
        return 128 * KiB;
    }
    return 4 * KiB;
}

qint64 neededForImage(qint64 imageSize, qint64 clusterSize)
{
    if (imageSize <= 0)
        return 0;
    // For 4 GiB with 32 KiB clusters: 1000 + 1024 = 2024 files at 16 KiB each add about 31.6 MiB.
    const qint64 files = 1000 + imageSize / (4 * MiB);
    return imageSize + files * (clusterSize / 2);
}

} // namespace roomestimate
