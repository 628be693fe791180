// What an image's files take on a drive before the image is listed: each file
// fills whole clusters, so a drive with large clusters needs more than the
// image's own size.
#pragma once

#include <QString>

namespace roomestimate {

// The cluster size Windows' format gives a volume of `volumeSize` bytes with
// `fileSystem` ("FAT32", "exFAT", "NTFS"); 4096 when not known.
qint64 defaultClusterSize(const QString& fileSystem, qint64 volumeSize);
// Bytes that `imageSize` bytes of files need with clusters of `clusterSize`:
// half a cluster lost per file, for as many files as images of that size
// carry (a thousand, and one more for each 4 MiB).
qint64 neededForImage(qint64 imageSize, qint64 clusterSize);

} // namespace roomestimate
