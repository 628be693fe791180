/*
 * Builds a small ext4 file system in memory and writes it to an image file. blocks computes the
 * layout first, then places the root folder, the other folders and the files one after another in
 * group 0, and derives the bitmaps, group descriptors and superblock copies from the resulting
 * counts. Its result maps block numbers to contents and leaves out blocks that need no data, so
 * these have to read as zeros in the image. An empty map means refusal. write joins neighbouring
 * blocks and hands them over as pieces of a sparse file.
 */
#include "boot/ext4image.h"

#include "platform/platform.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRandomGenerator>

#include <cstring>
#include <vector>

namespace ext4image {

namespace {

// One bitmap block of 4096 bytes has 32768 bits, one for each block of a group.
constexpr qint64 blocksPerGroup = 32768;
constexpr int inodeSize = 256;
constexpr int firstFreeInode = 11; // 1..10 are reserved, 11 is lost+found
constexpr int lostFoundBlocks = 4; // as mke2fs makes it, room for e2fsck's finds

// Feature bits.
constexpr quint32 incompatFiletype = 0x2;
constexpr quint32 incompatExtents = 0x40;
constexpr quint32 roSparseSuper = 0x1;
constexpr quint32 roLargeFile = 0x2;
// The uninitialized flags below count only with this feature, which also requires a valid checksum
// in each descriptor.
constexpr quint32 roGdtChecksum = 0x10;
constexpr quint32 roDirNlink = 0x20;
constexpr quint32 roExtraIsize = 0x40;

// These flags tell the kernel that a group's inode bitmap and table, or its block bitmap, were not
// written and that it must work out their initial state itself.
constexpr quint16 groupInodeUninit = 0x1;
constexpr quint16 groupBlockUninit = 0x2;

void put16(QByteArray& b, int at, quint32 v)
{
    b[at] = char(v & 0xff);
    b[at + 1] = char((v >> 8) & 0xff);
}

void put32(QByteArray& b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xff);
}

// Bits count from the lowest of each byte: bit 10 is mask 4 in byte 1.
void setBit(QByteArray& b, qint64 bit) { b[int(bit / 8)] = char(uchar(b[int(bit / 8)]) | (1u << (bit % 8))); }

// The CRC-16 the group descriptor checksum uses (polynomial 0x8005, bits reversed).
quint16 crc16(quint16 crc, const char* data, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i) {
        crc ^= uchar(data[i]);
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1) ? quint16((crc >> 1) ^ 0xA001) : quint16(crc >> 1);
    }
    return crc;
}

// Divides out `base` as long as it goes: 9 ends at 1 for base 3, while 15 stops at 5 and is no
// power. `n` must be at least 1.
bool powerOf(qint64 n, qint64 base)
{
    while (n > 1 && n % base == 0)
        n /= base;
    return n == 1;
}

// With sparse_super only these groups carry a copy of the superblock and
// the descriptors.
bool hasSuperblock(qint64 group)
{
    return group <= 1 || powerOf(group, 3) || powerOf(group, 5) || powerOf(group, 7);
}

// An entry of the root folder on its way to disk. The inode number is given on creation, while
// `blocks` is filled once all nodes are known and stays empty for an empty file.
struct Node {
    int inode = 0;
    bool directory = false;
    QString name;
    QByteArray data;       // a file's bytes
    QList<qint64> blocks;  // its data blocks
};

QByteArray directoryBlock(const QList<std::pair<int, std::pair<QByteArray, bool>>>& entries)
{
    QByteArray block(int(blockSize), '\0');
    int at = 0;
    for (int i = 0; i < entries.size(); ++i) {
        const QByteArray& name = entries[i].second.first;
        const int length = 8 + ((int(name.size()) + 3) & ~3);
        // The records of a directory block must cover it completely, so the last one reaches to
        // its end. The others take 8 bytes plus the name rounded up to 4: "lost+found" needs 8 +
        // 12 = 20.
        const int record = i + 1 == entries.size() ? int(blockSize) - at : length;
        put32(block, at, quint32(entries[i].first));
        put16(block, at + 4, quint32(record));
        block[at + 6] = char(name.size());
        block[at + 7] = char(entries[i].second.second ? 2 : 1);
        std::memcpy(block.data() + at + 8, name.constData(), size_t(name.size()));
        at += record;
    }
    return block;
}

QByteArray emptyDirectoryBlock()
{
    QByteArray block(int(blockSize), '\0');
    // A single record with inode 0, which marks it unused, spans the whole block; a block of plain
    // zeros would be an invalid directory.
    put16(block, 4, quint32(blockSize));
    return block;
}

// `index` counts from 0 although inode numbers start at 1, so callers pass the number less one.
// The inode's flags stay 0, so the words from offset 40 are read as direct block pointers and not
// as an extent tree, although the superblock announces extents. There is room for 12 such
// pointers.
void writeInode(QByteArray& table, int index, quint32 mode, qint64 size, int links,
                const QList<qint64>& blocks, quint32 now)
{
    const int at = index * inodeSize;
    put16(table, at, mode);
    put32(table, at + 4, quint32(size));
    put32(table, at + 8, now);
    put32(table, at + 12, now);
    put32(table, at + 16, now);
    put16(table, at + 26, quint32(links));
    // This field counts 512-byte sectors, 8 for each block of 4096 bytes.
    put32(table, at + 28, quint32(blocks.size() * (blockSize / 512)));
    for (int i = 0; i < blocks.size(); ++i)
        put32(table, at + 40 + 4 * i, quint32(blocks[i]));
    put16(table, at + 128, 32); // i_extra_isize
    put32(table, at + 144, now); // creation time
}

} // namespace

QMap<qint64, QByteArray> blocks(qint64 size, const Content& content, QByteArray uuid, qint64 now)
{
    QMap<qint64, QByteArray> out;
    if (size < smallestSize || size > largestSize)
        return out;
    const QByteArray label = content.label.toUtf8();
    // The superblock's label field holds 16 bytes, so the limit applies to the UTF-8 form and not
    // to the characters.
    if (label.size() > 16)
        return out;
    if (uuid.size() != 16) {
        uuid = QByteArray(16, '\0');
        for (int i = 0; i < 16; ++i)
            uuid[i] = char(QRandomGenerator::system()->bounded(256));
        // A random (version 4) UUID.
        uuid[6] = char((uchar(uuid[6]) & 0x0f) | 0x40);
        uuid[8] = char((uchar(uuid[8]) & 0x3f) | 0x80);
    }
    const quint32 time = quint32(now >= 0 ? now : QDateTime::currentSecsSinceEpoch());

    qint64 totalBlocks = size / blockSize;
    qint64 groups = (totalBlocks + blocksPerGroup - 1) / blocksPerGroup;
    // One inode per 16 KiB, as mke2fs's default, a multiple of the inodes
    // in a block.
    const qint64 perGroupBlocks = std::min(totalBlocks, blocksPerGroup);
    const int inodesPerGroup = int(std::min<qint64>(8192, (perGroupBlocks * blockSize / 16384) & ~qint64(15)));
    // A full group has 32768 * 4096 / 16384 = 8192 inodes, whose table takes 512 blocks.
    const int tableBlocks = inodesPerGroup * inodeSize / int(blockSize);
    const qint64 descriptorBlocks = (groups * 32 + blockSize - 1) / blockSize;
    // Blocks of a group taken by its own structures: the superblock and descriptors where it has
    // copies, two bitmaps and the inode table.
    auto overhead = [&](qint64 g) {
        return (hasSuperblock(g) ? 1 + descriptorBlocks : 0) + 2 + tableBlocks;
    };
    // A last group too small for its own tables is left out, as mke2fs does.
    if (groups > 1 && totalBlocks - (groups - 1) * blocksPerGroup < overhead(groups - 1) + 64) {
        // The file system then ends before the image file does. With 500 blocks left for group 1,
        // its tables need 1 + 1 + 2 + 512 = 516, so the group is dropped.
        --groups;
        totalBlocks = groups * blocksPerGroup;
    }
    auto groupStart = [&](qint64 g) { return g * blocksPerGroup; };
    auto groupBlocks = [&](qint64 g) {
        return std::min(blocksPerGroup, totalBlocks - groupStart(g));
    };
    auto blockBitmapAt = [&](qint64 g) {
        return groupStart(g) + (hasSuperblock(g) ? 1 + descriptorBlocks : 0);
    };

    // What goes into the root: lost+found, the folders, the files.
    QList<Node> nodes;
    int nextInode = firstFreeInode;
    // lost+found must come first, to get inode 11. The others follow without gaps, which the inode
    // bitmap and the free counts rely on.
    nodes.append({nextInode++, true, "lost+found", {}, {}});
    for (const QString& dir : content.directories)
        nodes.append({nextInode++, true, dir, {}, {}});
    for (auto it = content.files.cbegin(); it != content.files.cend(); ++it) {
        // An inode written here has direct pointers alone, which reach 12 blocks or 48 KiB.
        if (it.value().size() > 12 * blockSize)
            return {};
        nodes.append({nextInode++, false, it.key(), it.value(), {}});
    }
    for (const Node& node : nodes)
        if (node.name.isEmpty() || node.name.toUtf8().size() > 255 || node.name.contains('/'))
            return {};
    // Includes the reserved inodes 1 to 10: lost+found, one folder and two files give 14.
    const int usedInodes = nextInode - 1;
    if (usedInodes > inodesPerGroup)
        return {};

    // Data begins right behind group 0's inode table and is handed out without gaps, so the used
    // blocks of that group form one run from its start.
    qint64 next = blockBitmapAt(0) + 2 + tableBlocks;
    const qint64 rootBlock = next++;
    for (Node& node : nodes) {
        const qint64 count = node.directory ? (node.name == "lost+found" ? lostFoundBlocks : 1)
                                            : (node.data.size() + blockSize - 1) / blockSize;
        for (qint64 i = 0; i < count; ++i)
            node.blocks << next++;
    }
    const qint64 dataBlocks = next - (blockBitmapAt(0) + 2 + tableBlocks);
    // `next` is one past the last block used, so a value equal to the group's size still fits.
    if (next > groupBlocks(0))
        return {};

    // The root folder and the others.
    QList<std::pair<int, std::pair<QByteArray, bool>>> rootEntries{
        {2, {".", true}}, {2, {"..", true}}};
    // Counts lost+found and the given folders but not the root itself.
    int directories = 0;
    for (const Node& node : nodes) {
        rootEntries.append({node.inode, {node.name.toUtf8(), node.directory}});
        if (node.directory)
            ++directories;
    }
    out.insert(rootBlock, directoryBlock(rootEntries));
    for (const Node& node : nodes) {
        if (node.directory) {
            out.insert(node.blocks[0], directoryBlock({{node.inode, {".", true}}, {2, {"..", true}}}));
            for (int i = 1; i < node.blocks.size(); ++i)
                out.insert(node.blocks[i], emptyDirectoryBlock());
        } else {
            for (int i = 0; i < node.blocks.size(); ++i) {
                QByteArray block = node.data.mid(int(i * blockSize), int(blockSize));
                // The last block is filled up with zeros; the inode's size tells where the file
                // ends.
                block.append(QByteArray(int(blockSize) - int(block.size()), '\0'));
                out.insert(node.blocks[i], block);
            }
        }
    }

    // The used part of the first inode table.
    const int usedTableBlocks = (usedInodes * inodeSize + int(blockSize) - 1) / int(blockSize);
    QByteArray table(usedTableBlocks * int(blockSize), '\0');
    // The root has two links of its own, "." and "..", and one more from the ".." of each folder
    // in it.
    writeInode(table, 1, 040755, blockSize, 2 + directories, {rootBlock}, time);
    for (const Node& node : nodes) {
        if (node.directory)
            writeInode(table, node.inode - 1, node.name == "lost+found" ? 040700 : 040755,
                       node.blocks.size() * blockSize, 2, node.blocks, time);
        else
            writeInode(table, node.inode - 1, 0100644, node.data.size(), 1, node.blocks, time);
    }
    for (int i = 0; i < usedTableBlocks; ++i)
        out.insert(blockBitmapAt(0) + 2 + i, table.mid(i * int(blockSize), int(blockSize)));

    // Descriptors and bitmaps.
    QByteArray descriptors(int(descriptorBlocks * blockSize), '\0');
    qint64 freeBlocks = 0;
    for (qint64 g = 0; g < groups; ++g) {
        // The same figure feeds the free counts and the bitmap below, so these cannot disagree.
        const qint64 used = overhead(g) + (g == 0 ? dataBlocks : 0);
        const qint64 groupFree = groupBlocks(g) - used;
        freeBlocks += groupFree;
        const bool last = g == groups - 1;
        quint16 flags = 0;
        if (g > 0)
            flags |= groupInodeUninit;
        // The last group may be shorter than the others and gets a written bitmap, in which the
        // bits past its end are set.
        if (g > 0 && !last)
            flags |= groupBlockUninit;
        const int at = int(g * 32);
        put32(descriptors, at, quint32(blockBitmapAt(g)));
        put32(descriptors, at + 4, quint32(blockBitmapAt(g) + 1));
        put32(descriptors, at + 8, quint32(blockBitmapAt(g) + 2));
        put16(descriptors, at + 12, quint32(groupFree));
        put16(descriptors, at + 14, quint32(inodesPerGroup - (g == 0 ? usedInodes : 0)));
        put16(descriptors, at + 16, quint32(g == 0 ? 1 + directories : 0));
        put16(descriptors, at + 18, flags);
        // The number of inodes at the table's end that were never used, which lets the kernel and
        // e2fsck skip that part. It equals the free count because the used ones lie together at
        // the front.
        put16(descriptors, at + 28, quint32(inodesPerGroup - (g == 0 ? usedInodes : 0)));
        QByteArray number(4, '\0');
        put32(number, 0, quint32(g));
        // The checksum covers the UUID, the group number in little endian and the descriptor's
        // first 30 bytes. It therefore has to come after the other fields, and the UUID must be
        // the one in the superblock.
        quint16 crc = crc16(0xffff, uuid.constData(), 16);
        crc = crc16(crc, number.constData(), 4);
        crc = crc16(crc, descriptors.constData() + at, 30);
        put16(descriptors, at + 30, crc);

        if (g == 0 || last) {
            QByteArray bitmap(int(blockSize), '\0');
            for (qint64 b = 0; b < used; ++b)
                setBit(bitmap, b);
            // Bits past the group's end are set, as e2fsck expects.
            for (qint64 b = groupBlocks(g); b < blockSize * 8; ++b)
                setBit(bitmap, b);
            out.insert(blockBitmapAt(g), bitmap);
        }
    }
    QByteArray inodeBitmap(int(blockSize), '\0');
    // Bit 0 stands for inode 1. Group 0 alone needs this bitmap, since the others are flagged as
    // uninitialized.
    for (int i = 0; i < usedInodes; ++i)
        setBit(inodeBitmap, i);
    // The bitmap block has room for 32768 inodes, so the bits past the group's inodes are padding
    // and must be set.
    for (qint64 i = inodesPerGroup; i < blockSize * 8; ++i)
        setBit(inodeBitmap, i);
    out.insert(blockBitmapAt(0) + 1, inodeBitmap);

    // The superblock and its copies.
    QByteArray super(1024, '\0');
    put32(super, 0, quint32(inodesPerGroup * groups));
    put32(super, 4, quint32(totalBlocks));
    put32(super, 12, quint32(freeBlocks));
    put32(super, 16, quint32(inodesPerGroup * groups - usedInodes));
    put32(super, 24, 2); // 1024 << 2
    put32(super, 28, 2);
    put32(super, 32, quint32(blocksPerGroup));
    put32(super, 36, quint32(blocksPerGroup));
    put32(super, 40, quint32(inodesPerGroup));
    put32(super, 48, time);
    put16(super, 54, 0xffff); // no check forced by mount count
    put16(super, 56, 0xEF53);
    put16(super, 58, 1); // clean
    put16(super, 60, 1); // on errors: continue
    put32(super, 64, time);
    put32(super, 76, 1); // dynamic revision
    put32(super, 84, firstFreeInode);
    put16(super, 88, inodeSize);
    // The compatible features at offset 92 stay 0, so the file system has no journal.
    put32(super, 96, incompatFiletype | incompatExtents);
    put32(super, 100, roSparseSuper | roLargeFile | roGdtChecksum | roDirNlink | roExtraIsize);
    std::memcpy(super.data() + 104, uuid.constData(), 16);
    std::memcpy(super.data() + 120, label.constData(), size_t(label.size()));
    // Four random words seed the directory hashes.
    for (int i = 0; i < 4; ++i)
        put32(super, 236 + 4 * i, QRandomGenerator::system()->generate());
    super[252] = 1; // half MD4 directory hashes
    put32(super, 264, time);
    put16(super, 348, 32);
    put16(super, 350, 32);
    put32(super, 352, 1); // signed directory hashes, as on x86
    for (qint64 g = 0; g < groups; ++g) {
        if (!hasSuperblock(g))
            continue;
        QByteArray copy = super;
        // Each copy records the group it lies in; apart from this field the copies are alike.
        put16(copy, 90, quint32(g));
        QByteArray block(int(blockSize), '\0');
        // The first superblock lies 1024 bytes in, after the boot sector's
        // room; the copies begin their blocks.
        std::memcpy(block.data() + (g == 0 ? 1024 : 0), copy.constData(), 1024);
        out.insert(groupStart(g), block);
        for (qint64 d = 0; d < descriptorBlocks; ++d)
            out.insert(groupStart(g) + 1 + d, descriptors.mid(int(d * blockSize), int(blockSize)));
    }
    return out;
}

bool write(const QString& path, qint64 size, const Content& content, QString* error)
{
    const QMap<qint64, QByteArray> made = blocks(size, content);
    // An empty map stands for a size out of range as well as for content that does not fit, such
    // as a label or a file that is too long.
    if (made.isEmpty()) {
        *error = QCoreApplication::translate("lodestrap", "No file system of %1 bytes can be made.")
                     .arg(size);
        return false;
    }
    std::vector<std::pair<std::int64_t, std::string>> pieces;
    // Neighbouring blocks go out as one write.
    for (auto it = made.cbegin(); it != made.cend(); ++it) {
        const std::int64_t offset = it.key() * blockSize;
        // The map yields its blocks in ascending order, so comparing with the end of the last
        // piece is enough: blocks 0, 1 and 2 become one piece of 12288 bytes at offset 0.
        if (!pieces.empty() &&
            pieces.back().first + std::int64_t(pieces.back().second.size()) == offset)
            pieces.back().second.append(it.value().constData(), size_t(it.value().size()));
        else
            pieces.emplace_back(offset, std::string(it.value().constData(), size_t(it.value().size())));
    }
    // The full `size` is passed on, even where the file system covers less of it.
    if (!platform::writeSparseFile(path.toStdWString(), size, pieces)) {
        *error = QString::fromStdWString(platform::lastFileError());
        return false;
    }
    return true;
}

} // namespace ext4image
