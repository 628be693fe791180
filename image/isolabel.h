// The volume label of a CD image, as Linux's blkid reads it from the image's
// volume descriptors: the label that the image's own boot options name.
#pragma once

#include <QByteArray>
#include <QString>

namespace isolabel {

// Where the volume descriptors begin (sector 16) and how much of them is read.
constexpr qint64 descriptorsOffset = 16 * 2048;
constexpr qint64 descriptorsSize = 16 * 2048;

// The label from the descriptor area: the primary descriptor's volume
// identifier without its padding; the Joliet one when the primary has none.
// Empty when the bytes hold no ISO 9660 descriptors.
QString labelFromDescriptors(const QByteArray& descriptors);
// The label of the image file at a Windows path; empty when it has none or
// cannot be read.
QString imageLabel(const QString& imagePath);

} // namespace isolabel
