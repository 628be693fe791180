// What the option reader and the entry reader of an image's boot
// configuration share.
#pragma once

#include "engine/installengine.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace configparse {

// Names searched as case-insensitive parts of the image's paths, in order.
extern const QStringList grubNames;
extern const QStringList syslinuxNames;

// Included files read at most in one reading of an image's menus: far more
// than any real menu includes, few enough that a menu which includes the
// same files over and over still ends soon.
constexpr int maxIncludedReads = 256;

// A case-insensitive search pattern, and one that must match the whole line.
QRegularExpression pattern(const char* text);
QRegularExpression wholeLine(const char* text);
// The image files whose path contains `name` in any letter case, in order.
QStringList filesNamed(const QString& name, const QStringList& imageFiles);
// The file an "include x.cfg" or "append x.cfg" line names, with backslashes;
// `isInclude` tells whether the line is such a line at all.
QString includeTarget(const QString& line, bool* isInclude);
// Whether a file lies where GRUB 2 keeps its files (a "grub" or "grub2"
// folder, or EFI\): those are no SYSLINUX files, whatever their name.
bool inGrub2Folder(const QString& path);
// filesNamed without the files of GRUB 2's folders.
QStringList syslinuxFilesNamed(const QString& name, const QStringList& imageFiles);
// The initrd of an entry that names several: the first that is no CPU
// microcode update (Arch names intel-ucode.img and amd-ucode.img before its
// initramfs), else the first.
QString mainInitrd(const QStringList& files);
// Whether a file of the image may be read as configuration by any rule.
bool mayBeConfiguration(const QString& path);

// Takes the image's configuration files out for one reading of its menus,
// unless they are out already, and removes them again at its end if it took
// them.
class ConfigurationReading {
public:
    // `alsoTake`: further files of the image wanted in the same run; files
    // in `writtenOnTarget` are read from under `target` instead.
    ConfigurationReading(InstallEngine* window, const QString& archivePath,
                         const QStringList& imageFiles, const QStringList& alsoTake = {},
                         const QString& target = {}, const QStringList& writtenOnTarget = {});
    ~ConfigurationReading();
    ConfigurationReading(const ConfigurationReading&) = delete;
    ConfigurationReading& operator=(const ConfigurationReading&) = delete;

private:
    InstallEngine* window;
    bool owner;
};

} // namespace configparse
