/*
 * Checks a file's size against the limit before loading it, so an oversized one is reported
 * without being read, and decodes what it reads as UTF-8.
 */
#include "image/boundedread.h"

#include "winfs.h"

#include <QByteArray>

namespace boundedread {

QString text(const QString& path, bool* tooLarge, qint64 maxBytes)
{
    if (tooLarge)
        *tooLarge = false;
    if (path.isEmpty())
        return QString();
    const qint64 size = winfs::size(path);
    if (size > maxBytes) {
        if (tooLarge)
            *tooLarge = true;
        return QString();
    }
    QByteArray data;
    // A negative size counts as unreadable.
    if (size < 0 || !winfs::read(path, &data))
        return QString();
    QString text = QString::fromUtf8(data);
    // An empty file is read, not missing.
    if (text.isNull())
        text = QString("");
    return text;
}

} // namespace boundedread
