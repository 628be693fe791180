// The reader of GRUB 2 menus (grub.cfg): a function of text that gives the
// same entries as the GRUB legacy and SYSLINUX readers.
#pragma once

#include "engine/installengine.h"

#include <QString>
#include <functional>

namespace grub2 {

// The text of a file that a "source" or "configfile" line names, as written
// there; empty when it is not in the image or may not be read.
using SourcedText = std::function<QString(const QString& path)>;

// Every "menuentry" with a linux or linuxefi line, submenus flattened, in
// order: the label, the kernel and main initrd as written (a device in
// parentheses in front dropped), and the options as written, without the
// words that hold a variable. Nothing is evaluated: "set", "if", functions
// and variables are not run. `defaultLabel` is the label of the entry that
// "set default=" names by number or title, else of the first entry.
BootEntryLists entriesFromText(const QString& text, const SourcedText& sourced = {});

// The words of a GRUB 2 script line, quotes and escapes taken away; ";"
// and braces standing alone are words of their own. Exposed for its tests.
QStringList scriptWords(const QString& text);

} // namespace grub2
