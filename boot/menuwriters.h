// The two BIOS menu files Morva writes: SYSLINUX's syslinux.cfg on the USB
// drive and the GRUB legacy menu.lst of the hard-disk loader. Each writer
// owns its format's quoting: every value it puts in stays on its own line.
#pragma once

#include "engine/installengine.h"

#include <QString>

namespace menuwriters {

// Longest label written: more than any menu shows, far below the line
// length SYSLINUX reads in one piece (longer lines it reads as several).
constexpr qsizetype maxLabelLength = 256;
// Longest option text: the x86 kernel takes a command line of 2048 bytes.
constexpr qsizetype maxOptionsLength = 2000;

// `text` as one line of a menu file: every control character (line breaks,
// tabs, NUL and the like) a blank, no blanks at its ends, and no longer
// than `maxLength` characters (cut at a blank, so no option is cut in half).
QString oneLine(const QString& text, qsizetype maxLength);
inline QString labelLine(const QString& text) { return oneLine(text, maxLabelLength); }
inline QString optionsLine(const QString& text) { return oneLine(text, maxOptionsLength); }

// syslinux.cfg: the head, the "Default" entry and one entry per image
// entry; an empty `initrdBootPath` writes no initrd for the default.
QString syslinuxConfigText(const QString& kernelBootPath, const QString& initrdBootPath,
                           const QString& kernelOptions, const QString& initrdOption,
                           const BootEntryLists& entries);

// menu.lst for the hard-disk loader; labels lose their "^" hotkey marks.
QString grubLegacyMenuText(const QString& kernelKeyword, const QString& kernelBootPath,
                           const QString& kernelOptions, const QString& initrdKeyword,
                           const QString& initrdBootPath, const BootEntryLists& entries);

} // namespace menuwriters
