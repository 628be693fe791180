/*
 * Reads a CD image's directory tree far enough to list the files of its root and of the folders
 * directly below it. The volume descriptors are walked first to pick one root directory record,
 * the Joliet one when there is one, and that choice also settles how names are decoded at both
 * levels. Each directory is then loaded whole and cut into records. Any failed read comes back as
 * empty bytes, so a damaged directory adds nothing instead of raising an error.
 */
#include "image/isoroot.h"

#include "platform/platform.h"

#include <QByteArray>

#include <cstdio>

namespace isoroot {

namespace {

constexpr qint64 sectorSize = 2048;
// Directories larger than this are not read: no live image has one.
constexpr qint64 largestDirectory = 4 * 1024 * 1024;

// The casts through uchar keep bytes of 0x80 and above from being sign-extended where char is
// signed. The caller must make sure that at + 3 is inside the array.
quint32 le32(const QByteArray& b, qsizetype at)
{
    return quint32(uchar(b[at])) | quint32(uchar(b[at + 1])) << 8 | quint32(uchar(b[at + 2])) << 16 |
           quint32(uchar(b[at + 3])) << 24;
}

// Owns the open file until destruction. Pass it by reference, as readDirectory does: a copy would
// close the same handle a second time.
class Image {
public:
    explicit Image(const QString& path) : file(platform::openFile(path.toStdWString(), "rb")) {}
    ~Image()
    {
        if (file)
            std::fclose(file);
    }
    bool isOpen() const { return file != nullptr; }
    QByteArray read(qint64 sector, qint64 bytes)
    {
        // The limit is written as a subtraction so that the check itself cannot overflow. It also
        // keeps the offset within a 32-bit long.
        const qint64 offset = sector * sectorSize;
        // The run-time library's seek takes a long; the directories of an
        // image lie near its start.
        if (!file || bytes <= 0 || offset < 0 || offset > 0x7fffffff - bytes ||
            std::fseek(file, long(offset), SEEK_SET) != 0)
            return {};
        QByteArray data(int(bytes), '\0');
        if (std::fread(data.data(), 1, size_t(bytes), file) != size_t(bytes))
            return {};
        return data;
    }

private:
    std::FILE* file;
};

struct Record {
    QString name;
    quint32 extent = 0;
    quint32 size = 0;
    bool directory = false;
};

QList<Record> readDirectory(Image& image, quint32 extent, quint32 size, bool joliet)
{
    QList<Record> out;
    if (size == 0 || size > largestDirectory)
        return out;
    const QByteArray data = image.read(extent, size);
    qsizetype at = 0;
    while (at < data.size()) {
        const int length = uchar(data[at]);
        // With at = 2000 the next record is looked for at (0 + 1) * 2048 = 2048.
        if (length == 0) {
            // Records do not cross sectors: the rest of this one is padding.
            at = (at / sectorSize + 1) * sectorSize;
            continue;
        }
        // 33 fixed bytes and at least one of name. Once this holds, every fixed field read below
        // lies inside the data; a record that fails it ends the walk, and those already gathered
        // are kept.
        if (length < 34 || at + length > data.size())
            break;
        const int nameLength = uchar(data[at + 32]);
        // A one-byte name of 0 or 1 stands for the directory itself or its parent. If these were
        // kept, the root would be listed again as a folder of its own.
        if (33 + nameLength <= length && !(nameLength == 1 && uchar(data[at + 33]) <= 1)) {
            Record r;
            r.extent = le32(data, at + 2);
            r.size = le32(data, at + 10);
            r.directory = uchar(data[at + 25]) & 0x02;
            const QByteArray raw = data.mid(at + 33, nameLength);
            if (joliet) {
                // Joliet names are big-endian UTF-16 units, so the high byte comes first.
                for (qsizetype i = 0; i + 1 < raw.size(); i += 2)
                    r.name += QChar(char16_t(uchar(raw[i]) << 8 | uchar(raw[i + 1])));
            } else {
                r.name = QString::fromLatin1(raw);
            }
            // "README.;1" loses its version and then the bare dot, leaving "README".
            const qsizetype version = r.name.indexOf(';');
            if (version >= 0)
                r.name.truncate(version);
            if (r.name.endsWith('.'))
                r.name.chop(1);
            out << r;
        }
        at += length;
    }
    return out;
}

} // namespace

QList<Entry> filesNearRoot(const QString& imagePath)
{
    Image image(imagePath);
    if (!image.isOpen())
        return {};
    QByteArray rootRecord;
    bool joliet = false;
    for (qint64 sector = 16; sector < 32; ++sector) {
        const QByteArray d = image.read(sector, sectorSize);
        if (d.size() != sectorSize || d.mid(1, 5) != "CD001")
            return {};
        const int type = uchar(d[0]);
        if (type == 255)
            break;
        if (type == 1 && rootRecord.isEmpty())
            rootRecord = d.mid(156, 34);
        // A supplementary descriptor with a UCS-2 escape is Joliet.
        if (type == 2 && d[88] == '%' && d[89] == '/' && (d[90] == '@' || d[90] == 'C' || d[90] == 'E')) {
            // This replaces a primary record found earlier, while a primary one is only taken when
            // there is none yet, so Joliet wins in either order.
            rootRecord = d.mid(156, 34);
            joliet = true;
        }
    }
    if (rootRecord.size() != 34)
        return {};
    QList<Entry> out;
    const QList<Record> top = readDirectory(image, le32(rootRecord, 2), le32(rootRecord, 10), joliet);
    for (const Record& r : top) {
        if (!r.directory) {
            out.append({r.name, r.size});
            continue;
        }
        for (const Record& inner : readDirectory(image, r.extent, r.size, joliet))
            if (!inner.directory)
                out.append({r.name + "/" + inner.name, inner.size});
    }
    return out;
}

} // namespace isoroot
