/*
 * Reads the volume label of an ISO 9660 image by loading a fixed stretch of its volume descriptors
 * and walking them in 2048-byte sectors. The primary descriptor's label is preferred, and the
 * Joliet one serves when that is blank. An image that cannot be opened or read gives an empty
 * label.
 */
#include "image/isolabel.h"

#include "platform/platform.h"

#include <cstdio>

namespace isolabel {

QString labelFromDescriptors(const QByteArray& descriptors)
{
    QString primary;
    QString joliet;
    // Only whole sectors are looked at, so a short read ends the walk early.
    for (qint64 at = 0; at + 2048 <= descriptors.size(); at += 2048) {
        const QByteArray sector = descriptors.mid(at, 2048);
        if (sector.mid(1, 5) != "CD001")
            break;
        const char type = sector.at(0);
        if (type == char(255))
            break;
        const QByteArray id = sector.mid(40, 32);
        if (type == 1 && primary.isEmpty()) {
            primary = QString::fromLatin1(id).replace(QChar(0), QChar(0x20)).trimmed();
        } else if (type == 2 && sector.mid(88, 2) == "%/" &&
                   QByteArray("@CE").contains(sector.at(90))) {
            // Joliet: UCS-2, big-endian.
            QString text;
            // The high byte comes first: 0x00 0x41 gives "A".
            for (int i = 0; i + 1 < id.size(); i += 2)
                text += QChar(char16_t((uchar(id.at(i)) << 8) | uchar(id.at(i + 1))));
            joliet = text.trimmed();
        }
    }
    return primary.isEmpty() ? joliet : primary;
}

QString imageLabel(const QString& imagePath)
{
    std::FILE* file = platform::openFile(imagePath.toStdWString(), "rb");
    if (!file)
        return QString();
    QByteArray descriptors(descriptorsSize, '\0');
    qint64 got = 0;
    if (std::fseek(file, long(descriptorsOffset), SEEK_SET) == 0)
        got = qint64(std::fread(descriptors.data(), 1, size_t(descriptors.size()), file));
    std::fclose(file);
    // Without this, the zero bytes the read did not fill would pass for image data.
    descriptors.truncate(got);
    return labelFromDescriptors(descriptors);
}

} // namespace isolabel
