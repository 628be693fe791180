// Morva's FAT32 partition for a live system whose initramfs cannot read the
// NTFS system drive: its size, the room the system drive can give, and the
// diskpart scripts that make it and give the room back.
#pragma once

#include <QString>
#include <QStringList>

namespace livepartition {

// Whether the image's files show a live system that looks for its files on
// the disks (live-boot, casper, dracut's live module, archiso).
bool isLiveImage(const QStringList& files);

// The partition for `bytes` of files: a tenth more and 32 MiB for the file
// system, in whole MiB, at least 64 MiB (FAT32 needs 65,525 clusters).
qint64 sizeFor(qint64 bytes);

// What a drive with `freeBytes` free of `volumeBytes` can give: Windows
// keeps a twentieth of the volume, and at least 256 MiB, free for itself.
qint64 roomToGive(qint64 freeBytes, qint64 volumeBytes);

// The first letter from D: on that is none of `usedRoots` ("C:\\"...).
QChar freeLetter(const QStringList& usedRoots);

// diskpart's commands: shrink `system` by `bytes` (whole MiB), make a
// primary partition there, FAT32 labelled MORVA, on `letter`.
QStringList makeScript(QChar system, qint64 bytes, QChar letter);
// The partition on `letter` deleted (no letter: none to delete) and
// `system` extended over the room again.
QStringList giveBackScript(QChar letter, QChar system);

// The drive ("D:") whose volume serial is `serial` (8 hex digits), or empty.
QString driveOfSerial(const QString& serial);
// The serial of the volume on `drive` ("D:") as 8 hex digits, or empty.
QString serialOf(const QString& drive);

// Runs diskpart on `commands` as Windows does: its full path, elevated,
// with a script in the protected `folder`; empty when it ended with code 0,
// else what it said last.
QString runDiskpart(const QString& folder, const QStringList& commands);

} // namespace livepartition
