#include "net/resumecheck.h"

#include <QCoreApplication>

namespace resumecheck {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("lodestrap", text); }

} // namespace

QByteArray ifRangeValue(const FileIdentity& first)
{
    // A weak tag may not stand in If-Range; nor may a line break of a
    // hostile header go into ours.
    const auto fits = [](const QByteArray& v) { return !v.isEmpty() && !v.contains('\r') && !v.contains('\n'); };
    if (fits(first.etag) && !first.etag.startsWith("W/"))
        return first.etag;
    return fits(first.lastModified) ? first.lastModified : QByteArray();
}

void readContentRange(const QByteArray& value, qint64* start, qint64* total)
{
    *start = -1;
    *total = -1;
    const QByteArray v = value.trimmed();
    if (!v.startsWith("bytes "))
        return;
    const qsizetype dash = v.indexOf('-');
    const qsizetype slash = v.indexOf('/');
    bool ok = false;
    if (dash > 6) {
        const qint64 s = v.mid(6, dash - 6).trimmed().toLongLong(&ok);
        if (ok)
            *start = s;
    }
    if (slash > 0) {
        const qint64 t = v.mid(slash + 1).trimmed().toLongLong(&ok);
        if (ok)
            *total = t;
    }
}

QString mismatch(const FileIdentity& first, long status, qint64 askedFrom, qint64 rangeStart,
                 const FileIdentity& answer)
{
    // A 200 skips this test, as it carries the whole file from byte 0, but still has to pass the
    // identity tests below.
    if (status == 206 && rangeStart != askedFrom)
        return rangeStart < 0 ? tr("the server sent part of the file without saying which part")
                              : tr("the server sent the file from byte %1 on, not from byte %2 as asked")
                                    .arg(rangeStart)
                                    .arg(askedFrom);
    // A value missing on either side proves no change, so each identity test needs both.
    if (!first.etag.isEmpty() && !answer.etag.isEmpty() && first.etag != answer.etag)
        return tr("the file changed on the server (its ETag was %1 and is now %2)")
            .arg(QString::fromLatin1(first.etag), QString::fromLatin1(answer.etag));
    if (!first.lastModified.isEmpty() && !answer.lastModified.isEmpty() && first.lastModified != answer.lastModified)
        return tr("the file changed on the server (it was dated %1 and is now dated %2)")
            .arg(QString::fromLatin1(first.lastModified), QString::fromLatin1(answer.lastModified));
    if (first.total >= 0 && answer.total >= 0 && first.total != answer.total)
        return tr("the file changed on the server (it had %1 bytes and now has %2)")
            .arg(first.total)
            .arg(answer.total);
    return QString();
}

} // namespace resumecheck
