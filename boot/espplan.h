// What a run may use on the EFI System Partition, and the room it takes there.
// Morva owns only what it made: a \EFI\Morva\ that was there before and is not
// the folder of the installation recorded on this PC belongs to someone else,
// so the run takes a name of its own beside it.
#pragma once

#include <QList>
#include <QString>

namespace espplan {

// The run's folder below \EFI\ on the ESP at `espRoot`: `recorded` (the
// folder of the earlier installation this PC's record names) when there is
// one, else "Morva" when nothing of that name is there, else the first
// "Morva-<n>" that is free.
QString folderName(const QString& espRoot, const QString& recorded);

// True for a folder name the record may give: one level, ours by its name.
bool isOwnFolderName(const QString& name);

struct PlannedFile {
    QString name;      // in the run's folder
    qint64 size = 0;
    bool exists = false; // something lies there now and is kept aside
};

// The number of 32-byte directory entries FAT gives `name`: its short entry,
// and one long-name entry per 13 characters unless the name fits 8.3 (in
// one case per part, which Windows keeps in the short entry).
int directoryEntries(const QString& name);

// Bytes the run takes from the free space of a FAT volume with clusters of
// `cluster` bytes: each file in whole clusters; the folder's directory (".",
// "..", an entry per name) in whole clusters when the folder is new, else
// the entries of the new names; and, when files are kept aside, the
// kept-aside folder and its index (a cluster each). Kept-aside files stay on
// the volume, so what they hold is not counted as free.
qint64 bytesNeeded(const QList<PlannedFile>& files, qint64 cluster, bool folderExists);

} // namespace espplan
