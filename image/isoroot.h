// The files in the root of a CD image and one folder down, read straight from
// its ISO 9660 directory (Joliet names where the image has them): enough to
// tell which live system it holds before anything is extracted, without the
// archive tool.
#pragma once

#include <QList>
#include <QString>

namespace isoroot {

struct Entry {
    QString path; // "live/filesystem.squashfs"
    qint64 size = 0;
};

// Empty when the file is no ISO 9660 image or cannot be read.
QList<Entry> filesNearRoot(const QString& imagePath);

} // namespace isoroot
