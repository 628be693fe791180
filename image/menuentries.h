// The rules that make the program's own menu entries out of the entries an
// image's menus offer, whatever format they came from: only what boots a
// Linux kernel of the image, each boot once, entries a user could tell apart,
// and the entry the image boots by default.
#pragma once

#include "image/syslinuxmenu.h"
#include "engine/installengine.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace menuentries {

struct Candidate {
    QString label;
    QString kernel;  // "/path" in the image when kernelFound, else as the menu wrote it
    QString initrd;  // the same; empty: none named
    QString options; // rewritten already
    QString submenu; // the title of the innermost submenu; empty at the top
    bool bootsLinux = true;
    bool kernelFound = false;
    bool initrdFound = true;
};

struct Result {
    BootEntryLists entries;
    // Labels of entries left out because a file they boot is not in the image.
    QStringList kernelNotOnImage;
    QStringList initrdNotOnImage;
};

// Whether the options tell the initramfs to fetch the system from a network
// server (PXE boots): such an entry cannot start from the drive.
bool namesNetworkServer(const QString& options);
// Whether a kernel file is a memory tester or other non-Linux program that a
// menu boots like a kernel.
bool isNoLinux(const QString& kernel);

// The entries of `gathered` in order, without those that boot no Linux
// kernel of the image and those whose kernel, initrd and options an earlier
// entry has already; labels that two entries share get their submenu's
// title in front ("Graphical installer > Install"). The default entry is
// the first of `defaultOrder` (indexes into `gathered`) that is kept, or
// the kept entry that boots the same, else the first entry. An entry
// without initrd gets `noInitrd`.
Result finish(const QList<Candidate>& gathered, const QList<int>& defaultOrder,
              const QString& noInitrd);

// Entries of the older readers, which mark an entry that has nothing to
// boot with `kernelBootPath` as its kernel; `locate` gives the image path
// ("/casper/vmlinuz") of a path a menu wrote, or empty.
QList<Candidate> fromLists(const BootEntryLists& lists, const QString& kernelBootPath,
                           const QString& initrdBootPath,
                           const std::function<QString(const QString&)>& locate);

// The entries of a SYSLINUX menu, options passed through `rewrite`; the
// menu's default order is appended to `defaultOrder`, counted from `offset`.
QList<Candidate> fromSyslinux(const syslinuxmenu::Menu& menu,
                              const std::function<QString(const QString&)>& rewrite,
                              QList<int>* defaultOrder, int offset = 0);

} // namespace menuentries
