// Reading a published checksum list for one file: GNU lines ("HEX  name",
// "HEX *name"), BSD lines ("SHA256 (name) = HEX", signed or not) and bare
// checksums. A list counts only for the file it names.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace checksumlist {

struct Lookup {
    QString sha256;         // lower-case; empty when the list has none for the file
    QStringList otherNames; // the files the list names instead
};

// The SHA-256 of `fileName` in `list`. A list with a single checksum is
// taken for `fileName` only when that line names no file, names it, or is
// the dated snapshot a "-Current" name stands for (openSUSE publishes
// "X-Current.iso.sha256" naming "X-Snapshot20261215-Media.iso").
Lookup find(const QByteArray& list, const QString& fileName);

// The files a list names, in its order: the one name of a version whose
// catalog entry gives a pattern ("debian-[0-9]*-amd64-netinst.iso": "*", "?"
// and "[...]" as in file name patterns) is looked up with this.
QStringList namesMatching(const QByteArray& list, const QString& pattern);

// Whether `named` is the snapshot that the "-Current" name `current` stands for.
bool isSnapshotOfCurrent(const QString& named, const QString& current);

} // namespace checksumlist
