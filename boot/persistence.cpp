#include "boot/persistence.h"

#include <QCoreApplication>

namespace persistence {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("lodestrap", text); }

QString megabytes(qint64 bytes) { return QString("%1 MB").arg(bytes / MiB); }

// dracut's own name holds the label as blkid gives it; a blank or a colon
// would end the option's word, so such characters become "_".
QString fileNamePart(const QString& text)
{
    QString out;
    for (const QChar c : text)
        out += (c.isLetterOrNumber() && c.unicode() < 128) || c == '-' || c == '_' || c == '.' ? c
                                                                                             : QChar('_');
    return out;
}

} // namespace

qint64 largestSize(qint64 freeBytes, bool fat32)
{
    const qint64 limit = fat32 ? fat32Limit : ext4image::largestSize;
    return std::min(limit, std::max<qint64>(freeBytes, 0));
}

qint64 defaultSize(qint64 freeBytes, bool fat32)
{
    const qint64 largest = largestSize(freeBytes, fat32);
    if (largest < smallestSize)
        return 0;
    const qint64 quarter = (std::max<qint64>(freeBytes, 0) / 4) / MiB * MiB;
    return std::min(largest, std::max(smallestSize, std::min(1024 * MiB, quarter)));
}

QString sizeProblem(qint64 size, qint64 freeBytes, bool fat32)
{
    if (size < smallestSize)
        return tr("At least %1 are needed to keep changes; %2 were chosen.")
            .arg(megabytes(smallestSize), megabytes(size));
    if (fat32 && size > fat32Limit)
        return tr("A FAT32 drive holds no file of %1; at most %2 can be kept for changes.")
            .arg(megabytes(size), megabytes(fat32Limit));
    if (size > ext4image::largestSize)
        return tr("At most %1 can be kept for changes.").arg(megabytes(ext4image::largestSize));
    if (freeBytes >= 0 && size > freeBytes)
        return tr("%1 for changes do not fit on the drive: only %2 are free there.")
            .arg(megabytes(size), megabytes(freeBytes));
    return QString();
}

quint64 memoryForRam(qint64 squashfsSize)
{
    // The squashfs stays in RAM for the whole session; the live system and
    // its programs want about 2 GiB beside it.
    return quint64(std::max<qint64>(squashfsSize, 0)) + quint64(2048) * MiB;
}

Plan planFor(livesystem::Kind kind, const Stick& stick, quint64 memory, qint64 squashfsSize)
{
    Plan plan;
    plan.kind = kind;
    switch (kind) {
    case livesystem::Kind::None:
        plan.problem = tr("The image's live system is not one that Morva can make keep its changes "
                          "(Debian live, Ubuntu's casper and Fedora's dracut are).");
        return plan;
    case livesystem::Kind::Casper:
        plan.file = "casper-rw";
        plan.content.label = "casper-rw";
        plan.words << "persistent";
        return plan;
    case livesystem::Kind::LiveBoot: {
        // live-boot never looks for the volume on the partition it took as
        // its medium; with the squashfs copied into RAM it lets the stick go
        // and then finds the file there.
        const quint64 needed = memoryForRam(squashfsSize);
        if (memory == 0 || memory < needed) {
            plan.problem =
                memory == 0
                    ? tr("Debian live keeps changes in a file on the stick only when its system "
                         "runs from memory, and this PC's memory is not known.")
                    : tr("Debian live keeps changes in a file on the stick only when its system "
                         "runs from memory: that needs %1 of memory, this PC has %2.")
                          .arg(megabytes(qint64(needed)), megabytes(qint64(memory)));
            plan.kind = livesystem::Kind::None;
            return plan;
        }
        plan.file = "persistence";
        plan.content.label = "persistence";
        plan.content.files.insert("persistence.conf", "/ union\n");
        plan.words << "persistence" << "toram=filesystem.squashfs";
        return plan;
    }
    case livesystem::Kind::Dracut: {
        if (stick.identity.isEmpty()) {
            plan.problem = tr("The drive has neither a serial number nor a label by which the live "
                              "system could find its changes.");
            plan.kind = livesystem::Kind::None;
            return plan;
        }
        const QString name =
            QString("overlay-%1-%2").arg(fileNamePart(stick.label), fileNamePart(stick.uuid));
        plan.file = "LiveOS\\" + name;
        // dracut takes an ext4 overlay holding these two folders for an
        // overlay file system over the live root.
        plan.content.label = "overlay";
        plan.content.directories << "overlayfs" << "ovlwork";
        plan.words << QString("rd.live.overlay=%1:/LiveOS/%2").arg(stick.identity, name);
        return plan;
    }
    }
    return plan;
}

} // namespace persistence
