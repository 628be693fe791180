// Reading an image's SYSLINUX/ISOLINUX menu as SYSLINUX reads it at a BIOS
// boot of the CD: from the file it starts with, following INCLUDE, MENU
// INCLUDE and CONFIG relative to its working directory (the folder of the
// file it started with, or the one a CONFIG names), submenus as they nest.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace syslinuxmenu {

struct Entry {
    QString name;    // the LABEL name a DEFAULT line refers to
    QString label;   // MENU LABEL, else the name
    QString kernel;  // from the image's root in "/" form when the image has it, else as written
    QString initrd;  // the same; the main one when several are named
    QString options; // the APPEND line, its initrd= options taken out, not rewritten
    QString submenu; // the title of the innermost submenu it is in; empty at the top
    bool bootsLinux = false; // KERNEL/LINUX of a kernel (not COM32, CONFIG, a module, LOCALBOOT)
    bool kernelFound = false;
    bool initrdFound = false; // also true when no initrd is named
};

struct Menu {
    QList<Entry> entries;
    // Indexes of the entries a boot would start without a key pressed, in
    // the order they are tried: MENU DEFAULT, then DEFAULT and ONTIMEOUT
    // lines in reading order; an entry that cannot boot from the drive gives
    // way to the next.
    QList<int> defaultOrder;
    // Why reading stopped early (a file too large, too many files); empty
    // when the whole menu was read.
    QString problem;
};

// The text of an image file (relative, backslashes, as listed), or a null
// string when it cannot be read; `tooLarge` set when it was refused for its size.
using FileText = std::function<QString(const QString& imageFile, bool* tooLarge)>;

// The configuration file a BIOS boot of the CD starts with: the one beside
// isolinux.bin, else isolinux/isolinux.cfg, boot/isolinux/isolinux.cfg,
// syslinux/syslinux.cfg, boot/syslinux/syslinux.cfg (as listed); empty when
// the image has none of them.
QString startFile(const QStringList& imageFiles);

// Files read at most, and lines read at most over all of them.
constexpr int maxFiles = 256;
constexpr qsizetype maxLines = 1000000;

Menu read(const QString& start, const QStringList& imageFiles, const FileText& text);

} // namespace syslinuxmenu
