// The Morva entries of boot.ini and config.sys as functions of text (line
// breaks as "\n"): putting them in as the hard-disk setup does, and taking
// them out again with everything else of the file kept.
#pragma once

#include <QString>

namespace bootfiles {

// The entry line for the boot sector image `loader` (C:\ldsldr.mbr).
QString bootIniEntryLine(const QString& loader);
// boot.ini with the entry appended and the first timeout line made
// timeout=15; that line as it was goes to `timeoutLineBefore` (empty when
// there was none).
QString bootIniWithEntry(const QString& text, const QString& loader, QString* timeoutLineBefore);
// boot.ini without the entry (every copy of it) and, when the timeout line
// is still the one the setup wrote, with `timeoutLineBefore` in its place.
QString bootIniWithoutEntry(const QString& text, const QString& loader, const QString& timeoutLineBefore);
bool bootIniHasEntry(const QString& text, const QString& loader);

QString configSysWithMenu(const QString& text);
// config.sys without the Morva menu item and its [grub] block; the whole
// menu goes when it is still the one the setup put in front.
QString configSysWithoutMenu(const QString& text);
bool configSysHasMenu(const QString& text);

} // namespace bootfiles
