// Whether the answer to a resumed HTTP request continues the file Morva has
// half of: the bytes must start where it asked, and the file must be the one
// the first answer sent (its length, ETag and Last-Modified unchanged).
#pragma once

#include <QByteArray>
#include <QString>

namespace resumecheck {

// What an answer said about the file.
struct FileIdentity {
    qint64 total = -1;     // the whole file's length; -1 when not told
    QByteArray etag;       // empty when not sent
    QByteArray lastModified;
};

// Why `answer`, the reply with `status` to a request for the bytes from
// `askedFrom` on (`rangeStart` from its Content-Range, -1 without one), does
// not continue the file that `first` described; empty when it does. A 200
// (the whole file in place of the rest) counts only when the file changed.
QString mismatch(const FileIdentity& first, long status, qint64 askedFrom, qint64 rangeStart,
                 const FileIdentity& answer);

// What a resumed request's If-Range names: the first answer's ETag when it
// is a strong one, else its Last-Modified; empty when it gave neither.
QByteArray ifRangeValue(const FileIdentity& first);

// "bytes 1000-1999/2000": the first byte (-1 when unreadable) and the total
// (-1 when "*" or unreadable).
void readContentRange(const QByteArray& value, qint64* start, qint64* total);

} // namespace resumecheck
