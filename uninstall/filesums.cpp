#include "uninstall/filesums.h"

#include "platform/platform.h"
#include "winfs.h"

#include <QCryptographicHash>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace filesums {

const char* const fileName = "ldssums.txt";

namespace {

bool seek(std::FILE* f, qint64 offset)
{
#ifdef _WIN32
    return _fseeki64(f, offset, SEEK_SET) == 0;
#else
    return fseeko(f, off_t(offset), SEEK_SET) == 0;
#endif
}

} // namespace

int segmentCount(qint64 size) { return size <= 0 ? 1 : int((size + segmentSize - 1) / segmentSize); }

QByteArray segmentDigest(const QString& path, int segment, const std::atomic<bool>* cancel)
{
    std::FILE* f = platform::openFile(winfs::w(path), "rb");
    if (!f)
        return QByteArray();
    // BLAKE2b rather than SHA-256: Qt's SHA-256 has no hardware help and
    // reads a multi-GB image back at less than half the speed.
    QCryptographicHash hash(QCryptographicHash::Blake2b_256);
    std::vector<char> block(1 << 20);
    bool ok = seek(f, qint64(segment) * segmentSize);
    for (qint64 left = segmentSize; ok && left > 0;) {
        if (cancel && *cancel) {
            ok = false;
            break;
        }
        const size_t want = size_t(std::min<qint64>(left, qint64(block.size())));
        const size_t got = std::fread(block.data(), 1, want, f);
        hash.addData(QByteArrayView(block.data(), qsizetype(got)));
        left -= qint64(got);
        if (got < want) {
            ok = !std::ferror(f);
            break;
        }
    }
    std::fclose(f);
    return ok ? hash.result() : QByteArray();
}

QString combined(qint64 size, const QList<QByteArray>& segments)
{
    QCryptographicHash hash(QCryptographicHash::Blake2b_256);
    hash.addData(QByteArray::number(size) + '\n');
    for (const QByteArray& segment : segments) {
        if (segment.isEmpty())
            return QString();
        hash.addData(segment);
    }
    return QString::fromLatin1(hash.result().toHex());
}

QString digestOf(const QString& path)
{
    const qint64 size = winfs::size(path);
    if (size < 0)
        return QString();
    QList<QByteArray> segments;
    for (int i = 0; i < segmentCount(size); ++i)
        segments << segmentDigest(path, i);
    return combined(size, segments);
}

QStringList lines(const Sums& sums)
{
    QStringList out;
    for (const WrittenFile& f : sums.files)
        out << QString("file %1 %2 %3").arg(f.size).arg(f.digest, f.path);
    for (const QString& folder : sums.folders)
        out << "folder " + folder;
    return out;
}

Sums parse(const QStringList& lines)
{
    Sums sums;
    for (const QString& line : lines) {
        if (line.startsWith("folder ")) {
            if (line.size() > 7)
                sums.folders << line.mid(7);
            continue;
        }
        if (!line.startsWith("file "))
            continue;
        const qsizetype sizeEnd = line.indexOf(' ', 5);
        const qsizetype digestEnd = sizeEnd < 0 ? -1 : line.indexOf(' ', sizeEnd + 1);
        if (digestEnd < 0 || digestEnd + 1 >= line.size())
            continue;
        bool number = false;
        WrittenFile f;
        f.size = line.mid(5, sizeEnd - 5).toLongLong(&number);
        f.digest = line.mid(sizeEnd + 1, digestEnd - sizeEnd - 1);
        f.path = line.mid(digestEnd + 1);
        if (number && f.size >= 0 && f.digest.size() == 64)
            sums.files << f;
    }
    return sums;
}

Sums merged(const Sums& now, const Sums& earlier)
{
    Sums all = now;
    QSet<QString> files, folders;
    for (const WrittenFile& f : now.files)
        files.insert(f.path.toLower());
    for (const QString& folder : now.folders)
        folders.insert(folder.toLower());
    for (const WrittenFile& f : earlier.files)
        if (!files.contains(f.path.toLower()))
            all.files << f;
    for (const QString& folder : earlier.folders)
        if (!folders.contains(folder.toLower()))
            all.folders << folder;
    std::stable_sort(all.folders.begin(), all.folders.end(), [](const QString& a, const QString& b) {
        return QString(a).replace('/', '\\').count('\\') > QString(b).replace('/', '\\').count('\\');
    });
    return all;
}

bool unchanged(const QString& fullPath, const WrittenFile& file)
{
    return winfs::isFile(fullPath) && winfs::size(fullPath) == file.size && digestOf(fullPath) == file.digest;
}

} // namespace filesums
