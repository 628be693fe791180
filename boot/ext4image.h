// An empty ext4 file system written into a file, for the live system to keep
// its changes in. Windows has no mke2fs, so Morva makes it itself: only the
// metadata blocks are written (some hundred KiB whatever the size), and the
// file is set to its full size without writing the rest. Every block the
// file system reads before it has written it is among those written, so the
// old bytes a FAT drive leaves in the rest of the file do no harm: groups
// other than the first and the last are marked uninitialised, as mke2fs
// does with lazy_itable_init.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace ext4image {

// 4 KiB blocks; the smallest and largest sizes the writer makes.
constexpr qint64 blockSize = 4096;
constexpr qint64 smallestSize = qint64(16) * 1024 * 1024;
constexpr qint64 largestSize = qint64(16) * 1024 * 1024 * 1024 - 1;

struct Content {
    QString label;                       // up to 16 bytes of UTF-8
    QMap<QString, QByteArray> files;     // small files in the root (up to 48 KiB each)
    QList<QString> directories;          // empty folders in the root
};

// The blocks of a file system of `size` bytes, by block number, each
// blockSize long; empty when the size is out of range or the content does
// not fit. `uuid` is 16 bytes (random when empty), `now` the time stamps.
QMap<qint64, QByteArray> blocks(qint64 size, const Content& content, QByteArray uuid = {},
                                qint64 now = -1);

// Writes the file system into the file `path` (a Windows path), which must
// not exist yet; false with *error when it cannot. A file half written is
// removed again.
bool write(const QString& path, qint64 size, const Content& content, QString* error);

} // namespace ext4image
