// Where a live system on the stick keeps its changes, and what its live
// entries must be told to find them: one plan per live system, from the
// stick's identity and the PC's memory. Functions of values only.
#pragma once

#include "boot/ext4image.h"
#include "image/livesystem.h"

#include <QString>
#include <QStringList>

namespace persistence {

constexpr qint64 MiB = 1024 * 1024;
constexpr qint64 smallestSize = 256 * MiB;
// FAT32 holds no file of 4 GiB or more.
constexpr qint64 fat32Limit = qint64(4096) * MiB - 1;

// The largest size offered on a drive with `freeBytes` free (less than the
// smallest: none can be kept).
qint64 largestSize(qint64 freeBytes, bool fat32);
// 1 GiB, or a quarter of the free room where that is less, never below
// the smallest; 0 when no size fits.
qint64 defaultSize(qint64 freeBytes, bool fat32);
// Why `size` cannot be kept on the drive, with the figures; empty when it can.
QString sizeProblem(qint64 size, qint64 freeBytes, bool fat32);

struct Stick {
    QString label;    // the volume label, may be empty
    QString uuid;     // the FAT serial as Linux names it ("0012-ABCD"), may be empty
    QString identity; // "UUID=0012-ABCD" or "LABEL=LIVE", as the menus name the stick
};

struct Plan {
    livesystem::Kind kind = livesystem::Kind::None;
    QString file;                 // relative to the stick's root, backslashes
    ext4image::Content content;   // what the file system holds
    QStringList words;            // added to the options of the live entries
    QString problem;              // why nothing can be kept, when `file` is empty
};

// Memory the PC needs to hold a squashfs of `squashfsSize` bytes in RAM and
// still run the live system.
quint64 memoryForRam(qint64 squashfsSize);

// `squashfsSize` is live-boot's filesystem.squashfs (-1: not known), `memory`
// the PC's physical memory (0: not known).
Plan planFor(livesystem::Kind kind, const Stick& stick, quint64 memory, qint64 squashfsSize);

} // namespace persistence
