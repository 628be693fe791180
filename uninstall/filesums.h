// What recognises the files a hard-disk installation wrote once their list
// is gone: each file's path below the drive root, size and digest, and the
// folders the installation made, deepest first. Kept in a file of its own
// beside the lists (the record in the registry holds its digest), since an
// image of tens of thousands of files is no registry value.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>

namespace filesums {

// The file's name in the installation folder.
extern const char* const fileName;

struct WrittenFile {
    QString path; // below the drive root, as the file list has it
    qint64 size = -1;
    QString digest;
};

struct Sums {
    QList<WrittenFile> files;
    QStringList folders;
    bool isEmpty() const { return files.isEmpty() && folders.isEmpty(); }
};

// A file's digest is BLAKE2b-256, in lower-case hexadecimal, of its length
// and the BLAKE2b-256 of each of its segments in turn: the segments of a
// large file can be read on several threads at once.
constexpr qint64 segmentSize = 32ll * 1024 * 1024;
int segmentCount(qint64 size);
// The raw digest of one segment; empty when it cannot be read or `cancel`
// was set meanwhile.
QByteArray segmentDigest(const QString& path, int segment, const std::atomic<bool>* cancel = nullptr);
// Empty when a segment's is.
QString combined(qint64 size, const QList<QByteArray>& segments);
// The whole on one thread; empty when the file cannot be read.
QString digestOf(const QString& path);

// One line per file ("file <size> <digest> <path>") and per folder
// ("folder <path>"); the path last, so any name fits.
QStringList lines(const Sums& sums);
// Lines that are not of that form are passed over.
Sums parse(const QStringList& lines);

// `now` with what `earlier` holds that `now` does not (paths compared as
// Windows does, without regard to case); the folders deepest first.
Sums merged(const Sums& now, const Sums& earlier);

// Whether the file at `fullPath` is still the one described.
bool unchanged(const QString& fullPath, const WrittenFile& file);

} // namespace filesums
