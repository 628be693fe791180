// Which live system an image starts, and which of its menu entries start it:
// what decides whether changes can be kept on the stick, and where the
// option that keeps them goes. Functions of the image's file names and menu
// texts only.
#pragma once

#include <QString>
#include <QStringList>

namespace livesystem {

enum class Kind {
    None,     // no live system Morva can make persistent (an installer, archiso, ...)
    LiveBoot, // Debian live (live-boot, "boot=live")
    Casper,   // Ubuntu, Mint and other casper systems ("boot=casper")
    Dracut,   // Fedora and other dracut live systems ("rd.live.image")
};

// `files` are the image's paths as listed (backslashes or slashes, relative);
// `options` the kernel options of its menu entries and of its default entry.
Kind kindOfImage(const QStringList& files, const QStringList& options);

enum class EntryRole { Live, Installer, FailSafe, MemoryTest, Other };

// What a menu entry of an image of `kind` starts. Only Live entries get the
// persistence option.
EntryRole roleOfEntry(Kind kind, const QString& label, const QString& kernel,
                      const QString& options);

// `options` with `words` added: before a "---" or "--" that ends the kernel's
// own options (what follows belongs to the installed system), else at the end.
// A word already there is not added twice.
QString withOptions(const QString& options, const QStringList& words);

// A short name of the kind for texts ("Debian live (live-boot)").
QString kindName(Kind kind);

} // namespace livesystem
