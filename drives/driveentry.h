// What the drive list shows of a drive: "E:\ MORVASTICK (14.9 GB, SanDisk
// Cruzer)", so the stick is told from the disk by the names people know.
#pragma once

#include <QString>

namespace driveentry {

// `root` "E:\"; an empty label, a negative size or an empty model is left out.
QString text(const QString& root, const QString& label, qint64 size, const QString& model);
// The same from what Windows says of the drive now.
QString textOf(const QString& root);

} // namespace driveentry
