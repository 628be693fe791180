// Formatting the chosen USB drive as FAT32 by Morva itself: why it needs it,
// whether it may be, and the formatting (one active MBR partition across the
// disk, FAT32 written through the disk).
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

namespace stickformat {

// Why the drive cannot take the installation as it is ("E:\ is exFAT: it
// will be formatted as FAT32"); empty when it can.
QString formatReason(const QString& root);
// Why the drive may not be formatted, whatever the user chose; empty when it may.
QString refusal(const QString& root);
// What formatting with `bytes` on the disk leaves for files, about; -1 when
// the drive is not known.
qint64 roomAfterFormat(const QString& root);
// Formats the drive; empty on success, else why. `progress` follows the
// bytes written.
QString format(const QString& root, const std::function<void(qint64, qint64)>& progress = {});

} // namespace stickformat
