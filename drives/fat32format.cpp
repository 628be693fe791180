#include "drives/fat32format.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <cctype>

#include <cstring>

namespace fat32 {

namespace {

void put16(QByteArray& b, int at, quint32 v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}

void put32(QByteArray& b, int at, quint32 v)
{
    put16(b, at, v & 0xFFFF);
    put16(b, at + 2, v >> 16);
}

// A boot sector's code for a drive started with nothing on it: it says so
// and hands the start to the next device after a key press.
QByteArray noSystemCode()
{
    static const unsigned char code[] = {
        0xFA, 0x31, 0xC0, 0x8E, 0xD8, 0x8E, 0xD0, 0xBC, 0x00, 0x7C, 0xFB, // cli; ds=ss=0; sp=7c00; sti
        0xBE, 0x7C, 0x7C,                                                 // mov si, message
        0xAC, 0x84, 0xC0, 0x74, 0x09,                                     // lodsb; test; jz done
        0xB4, 0x0E, 0xBB, 0x07, 0x00, 0xCD, 0x10, 0xEB, 0xF2,             // teletype; loop
        0x31, 0xC0, 0xCD, 0x16, 0xCD, 0x19};                              // key; int 19h
    QByteArray bytes(reinterpret_cast<const char*>(code), sizeof code);
    bytes += "This drive has no system to start. Remove it and press a key.\r\n";
    bytes += '\0';
    return bytes;
}

QByteArray bootSector(const Layout& l, quint32 serial, const QByteArray& label11)
{
    QByteArray b(512, '\0');
    b[0] = char(0xEB);
    b[1] = 0x58;
    b[2] = char(0x90);
    std::memcpy(b.data() + 3, "MSWIN4.1", 8);
    put16(b, 11, quint32(l.bytesPerSector));
    b[13] = char(l.sectorsPerCluster);
    put16(b, 14, quint32(l.reservedSectors));
    b[16] = 2;
    b[21] = char(0xF8);
    put16(b, 24, 63);
    put16(b, 26, 255);
    put32(b, 28, quint32(l.hiddenSectors));
    put32(b, 32, quint32(l.sectors));
    put32(b, 36, quint32(l.fatSectors));
    put32(b, 44, 2); // the root directory's cluster
    put16(b, 48, 1); // FSInfo
    put16(b, 50, 6); // the backup boot sector
    b[64] = char(0x80);
    b[66] = 0x29;
    put32(b, 67, serial);
    std::memcpy(b.data() + 71, label11.constData(), 11);
    std::memcpy(b.data() + 82, "FAT32   ", 8);
    const QByteArray code = noSystemCode();
    std::memcpy(b.data() + 90, code.constData(), size_t(code.size()));
    b[510] = 0x55;
    b[511] = char(0xAA);
    return b;
}

QByteArray fsInfo(const Layout& l)
{
    QByteArray b(512, '\0');
    put32(b, 0, 0x41615252);
    put32(b, 484, 0x61417272);
    put32(b, 488, quint32(l.clusters - 1)); // all free but the root directory's
    put32(b, 492, 3);
    put32(b, 508, 0xAA550000);
    return b;
}

QByteArray signatureSector()
{
    QByteArray b(512, '\0');
    b[510] = 0x55;
    b[511] = char(0xAA);
    return b;
}

} // namespace

int sectorsPerCluster(qint64 sectors)
{
    if (sectors <= 66600)
        return 0; // 32.5 MB: too few clusters for FAT32
    if (sectors <= 532480)
        return 1;
    if (sectors <= 16777216)
        return 8;
    if (sectors <= 33554432)
        return 16;
    if (sectors <= 67108864)
        return 32;
    return 64;
}

bool plan(qint64 sectors, qint64 hiddenSectors, Layout* layout)
{
    Layout l;
    l.sectors = sectors;
    l.hiddenSectors = hiddenSectors;
    l.sectorsPerCluster = sectorsPerCluster(sectors);
    if (l.sectorsPerCluster == 0 || sectors > 0xFFFFFFFFLL)
        return false;
    l.reservedSectors = 32;
    // Microsoft's FAT size formula: a little more than needed, never less.
    const qint64 tmp1 = sectors - l.reservedSectors;
    const qint64 tmp2 = (256 * qint64(l.sectorsPerCluster) + 2) / 2;
    l.fatSectors = (tmp1 + tmp2 - 1) / tmp2;
    // The reserved area grows so that clusters lie on the disk's cluster
    // boundaries (flash pages and erase blocks are aligned alike).
    const qint64 dataOnDisk = hiddenSectors + l.reservedSectors + 2 * l.fatSectors;
    l.reservedSectors += (l.sectorsPerCluster - dataOnDisk % l.sectorsPerCluster) % l.sectorsPerCluster;
    l.clusters = (sectors - l.dataStart()) / l.sectorsPerCluster;
    if (l.clusters < 65525 || l.clusters > 0x0FFFFFF5 || (l.clusters + 2) * 4 > l.fatSectors * 512)
        return false;
    *layout = l;
    return true;
}

QByteArray fatLabel(const QString& label)
{
    static const QByteArray allowed = " !#$%&'()-@^_`{}~";
    const QString upper = label.trimmed().toUpper();
    if (upper.isEmpty() || upper.size() > 11)
        return QByteArray();
    QByteArray bytes;
    for (const QChar c : upper) {
        const char a = c.toLatin1();
        if (c.unicode() > 127 || !(std::isalnum(static_cast<unsigned char>(a)) || allowed.contains(a)))
            return QByteArray();
        bytes += a;
    }
    return bytes.leftJustified(11, ' ');
}

quint32 freshSerial()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    // As DOS made it: date and time words, here mixed with a random number.
    const quint32 high = quint32((d.month() << 8 | d.day()) + (t.second() << 8 | t.msec() / 10));
    const quint32 low = quint32((t.hour() << 8 | t.minute()) + d.year());
    quint32 serial = (high << 16 | (low & 0xFFFF)) ^ QRandomGenerator::system()->generate();
    if (serial < 0x10000000)
        serial |= 0x10000000u << (serial & 3);
    return serial;
}

bool write(const Layout& l, quint32 serial, const QByteArray& label11, const SectorWriter& writer,
           const Progress& progress)
{
    const qint64 sector = l.bytesPerSector;
    const qint64 clusterBytes = sector * l.sectorsPerCluster;
    const qint64 fatBytes = l.fatSectors * sector;
    const qint64 total = l.reservedSectors * sector + 2 * fatBytes + clusterBytes;
    qint64 done = 0;
    const QByteArray zeros(1 << 20, '\0');
    auto zero = [&](qint64 from, qint64 bytes) {
        while (bytes > 0) {
            const qint64 n = qMin<qint64>(bytes, zeros.size());
            if (!writer(from, n == zeros.size() ? zeros : zeros.left(int(n))))
                return false;
            from += n;
            bytes -= n;
            done += n;
            if (progress)
                progress(done, total);
        }
        return true;
    };
    // The old boot sector goes first: until the new one is written the
    // volume is no file system at all, never half of one.
    if (!zero(0, l.reservedSectors * sector))
        return false;
    // Both FATs are written whole and alike: whatever lay where they lie now
    // (an old FAT, another file system's tables) is gone from both.
    QByteArray first(int(sector), '\0');
    put32(first, 0, 0x0FFFFFF8);
    put32(first, 4, 0x0FFFFFFF);
    put32(first, 8, 0x0FFFFFFF); // the root directory: one cluster
    for (int copy = 0; copy < 2; ++copy) {
        const qint64 start = (l.reservedSectors + copy * l.fatSectors) * sector;
        if (!writer(start, first) || !zero(start + sector, fatBytes - sector))
            return false;
        done += sector;
    }
    const qint64 root = l.dataStart() * sector;
    QByteArray rootCluster(int(clusterBytes), '\0');
    std::memcpy(rootCluster.data(), label11.constData(), 11);
    rootCluster[11] = 0x08; // the volume label
    const QDateTime now = QDateTime::currentDateTime();
    const quint32 time = quint32(now.time().hour() << 11 | now.time().minute() << 5 | now.time().second() / 2);
    const quint32 date = quint32((now.date().year() - 1980) << 9 | now.date().month() << 5 | now.date().day());
    put16(rootCluster, 22, time);
    put16(rootCluster, 24, date);
    if (!writer(root, rootCluster))
        return false;
    done += clusterBytes;
    const QByteArray boot = bootSector(l, serial, label11);
    const QByteArray info = fsInfo(l);
    if (!writer(1 * sector, info) || !writer(2 * sector, signatureSector()) || !writer(6 * sector, boot) ||
        !writer(7 * sector, info) || !writer(8 * sector, signatureSector()) || !writer(0, boot))
        return false;
    if (progress)
        progress(total, total);
    return true;
}

} // namespace fat32
