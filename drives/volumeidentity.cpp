#include "drives/volumeidentity.h"

#include <QRegularExpression>

namespace volumeidentity {

QString fatSerialText(quint32 serial)
{
    if (serial == 0)
        return QString();
    return QString("%1-%2")
        .arg(serial >> 16, 4, 16, QChar('0'))
        .arg(serial & 0xFFFF, 4, 16, QChar('0'))
        .toUpper();
}

QString ntfsSerialText(quint64 serial)
{
    if (serial == 0)
        return QString();
    return QString("%1").arg(serial, 16, 16, QChar('0')).toUpper();
}

QString serialText(const Volume& volume)
{
    if (volume.fileSystem.compare("NTFS", Qt::CaseInsensitive) == 0)
        return ntfsSerialText(volume.ntfsSerial);
    return fatSerialText(volume.serial);
}

QString identityText(const Volume& volume)
{
    const QString serial = serialText(volume);
    if (!serial.isEmpty())
        return "UUID=" + serial;
    // An NTFS volume whose whole serial could not be read and that has no
    // label: the low half is all there is to name it by.
    if (volume.label.isEmpty())
        return volume.serial != 0 ? "UUID=" + fatSerialText(volume.serial) : QString("LABEL=None");
    // The kernel splits its command line at blanks outside double quotes;
    // quoted, "MY STICK" stays one option (root=LABEL="MY STICK").
    static const QRegularExpression blank("[ \t\n\v\f\r]");
    if (volume.label.contains(blank))
        return QString("LABEL=\"%1\"").arg(volume.label);
    return "LABEL=" + volume.label;
}

} // namespace volumeidentity
