// Choosing the kernel and the initrd of an image: the files its default menu
// entry boots, or else by size and name.
#include "engine/installengine.h"


namespace {

QList<QRegularExpression> patternList(std::initializer_list<const char*> patterns)
{
    QList<QRegularExpression> list;
    for (const char* pattern : patterns)
        list << QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption);
    return list;
}

// With no backslash in the path, lastIndexOf gives -1 and mid(0) returns the path whole;
// "boot\vmlinuz" gives "vmlinuz".
QString baseName(const QString& path) { return path.mid(path.lastIndexOf('\\') + 1); }

// Three stages: the size bounds pick candidates, the thinning patterns drop unlikely ones while
// others remain, and the names choose among the rest. The lists `files` and `sizes` run in
// parallel. Empty when no candidate's base name contains one of the names, even if candidates are
// left.
QString chooseByName(const QStringList& files, const QList<qint64>& sizes, quint64 above,
                     quint64 atMost, const QList<QRegularExpression>& thinning,
                     const QStringList& names)
{
    QStringList candidates;
    for (qsizetype i = 0; i < files.size(); ++i) {
        // value() gives 0 for a missing size, which fails the lower bounds used here; a negative
        // size becomes huge as unsigned and fails the upper one.
        const quint64 size = quint64(sizes.value(i));
        if (size > above && size <= atMost)
            candidates << files.at(i);
    }
    candidates = InstallEngine::narrowByPatterns(candidates, thinning);
    // The names are the outer loop, so their order outranks the listing's: of "boot\linux" and
    // "boot\vmlinuz" the second wins, since "vmlinuz" is tried before "linux". Only among files
    // that fit the same name does the first listed win.
    for (const QString& name : names)
        for (const QString& candidate : candidates)
            if (baseName(candidate).contains(name, Qt::CaseSensitive))
                return candidate;
    return QString();
}

// An empty choice ends in false with nothing extracted; otherwise the result is that of
// extractFile.
bool locateByName(InstallEngine* window, const QString& archivePath,
                  const QString& destination, const QString& chosen, const char* copyingText)
{
    if (chosen.isEmpty()) {
        window->observer->line(1, QString());
        return false;
    }
    window->observer->line(1, QString(copyingText).arg(chosen));
    return window->extractFile(chosen, destination, archivePath);
}

// Tried from first to last as parts of a name, so a specific name has to stand before a general
// one it contains: "linux26" would never decide anything after "linux".
const QStringList kernelNames = {"vmlinuz", "vmlinux", "bzImage", "kernel", "sabayon",
                                 "gentoo",  "linux26", "linux24", "bsd",    "unix",
                                 "linux"};
// The same rule of order holds here: ".gz" and ".img" fit many files and are reached only when the
// fuller names before them have found nothing.
const QStringList initrdNames = {
    "initrd.img.gz", "initrd.igz", "initrd.gz", "initrd.img", "initramfs.gz", "initramfs.img",
    "initrd",        "initramfs",  "minirt",    "miniroot",   "sabayon.igz",  "gentoo.igz",
    "archlive.img",  "rootfs.gz",  ".igz",      ".cgz",       ".img",         "rootfs",
    "fs.gz",         "root.gz",    ".gz"};

} // namespace

// The order matters: narrowByPatterns applies them one after the other.
const QList<QRegularExpression> ignorePatterns = patternList({
    "isolinux.bin$",  "isolinux.cfg$",
    "memtest$",       "memtest.bin$",
    "memtest86$",     "memtest86.bin$",
    "memtest+$",      "memtest+.bin$",
    "memtest86+$",    "memtest86+.bin$",
    "memtestplus$",   "memtestplus.bin$",
    "memtest86plus$", "memtest86plus.bin$",
    "mt86plus$",      "mt86+$",
    "mt86.bin$",      "mt86plus.bin$",
    "mt86+.bin$",     "system.map$",
    ".efimg$",        ".html$",
    ".jpg$",          ".png$",
    ".pdf$",          ".pcx$",
    ".rle$",          ".fnt$",
    ".psd$",          ".xcf$",
    ".bmp$",          ".svg$",
    ".md5$",          ".md5sum$",
    ".sha1$",         ".sha1sum$",
    ".c32$",          ".sig$",
    ".msg$",          ".cat$",
    ".txt$",          ".tar$",
});
// Each of these two lists thins the other file's candidates: initrd names are dropped when
// choosing a kernel, and bzImage when choosing an initrd.
const QList<QRegularExpression> initrdNamePatterns = patternList({"initrd.gz$", "initrd.img$"});
const QList<QRegularExpression> kernelNamePatterns = patternList({"bzImage$"});

// Thinning stops once a single path is left, and the order of the paths is kept. The result is
// empty only for an empty input: with "a.txt" and "b.txt", the pattern for ".txt" would remove
// both, so both stay and the next pattern is tried.
QStringList InstallEngine::narrowByPatterns(const QStringList& paths,
                                        const QList<QRegularExpression>& patterns)
{
    QStringList remaining = paths;
    for (const QRegularExpression& pattern : patterns) {
        if (remaining.size() <= 1)
            break;
        QStringList kept;
        for (const QString& path : remaining)
            if (!pattern.match(path).hasMatch())
                kept << path;
        // A pattern that would remove every path is passed over.
        if (!kept.isEmpty())
            remaining = kept;
    }
    return remaining;
}

// The empty case is answered first because first() must not be called on an empty list.
QString InstallEngine::narrowToOne(const QStringList& paths, const QList<QRegularExpression>& patterns)
{
    return paths.isEmpty() ? QString() : narrowByPatterns(paths, patterns).first();
}

// The size must be over 600 KiB (614400 bytes) and under 20 MiB (20971519 is one byte less);
// exactly 614400 is refused.
QString InstallEngine::chooseKernel(const QStringList& files, const QList<qint64>& sizes)
{
    return chooseByName(files, sizes, 614400, 20971519, ignorePatterns + initrdNamePatterns,
                        kernelNames);
}

// Works as chooseKernel does, with a wider range: over 250 KiB (256000 bytes) and under 200 MiB.
QString InstallEngine::chooseInitrd(const QStringList& files, const QList<qint64>& sizes)
{
    return chooseByName(files, sizes, 256000, 209715199, ignorePatterns + kernelNamePatterns,
                        initrdNames);
}

bool InstallEngine::locateKernel(const QString& archivePath, const QString& destination,
                             const QStringList& files, const QList<qint64>& sizes)
{
    observer->line(1, QString("Locating kernel file in %1").arg(archivePath));
    return locateByName(this, archivePath, destination, chooseKernel(files, sizes),
                        "Copying kernel file from %1");
}

bool InstallEngine::locateInitrd(const QString& archivePath, const QString& destination,
                             const QStringList& files, const QList<qint64>& sizes)
{
    observer->line(1, QString("Locating initrd file in %1").arg(archivePath));
    return locateByName(this, archivePath, destination, chooseInitrd(files, sizes),
                        "Copying initrd file from %1");
}

// Turns a menu's path into the listing's form: "/boot/vmlinuz" becomes "boot\vmlinuz". The
// comparison is exact, case included, and a path without the leading slash gives an empty string.
QString InstallEngine::imageFileOfEntry(const QString& entryPath, const QStringList& files)
{
    if (!entryPath.startsWith('/'))
        return QString();
    const QString file = entryPath.mid(1).replace('/', '\\');
    return files.contains(file) ? file : QString();
}

void InstallEngine::menuDefaultFiles(const BootEntryLists& entries, const QStringList& files,
                                 QString* kernel, QString* initrd)
{
    // The lists of `entries` are parallel, so one index serves labels, kernels and initrds.
    // indexOf stops at the first entry with that label; when there is none, both results are set
    // to empty.
    const qsizetype chosen = entries.labels.indexOf(entries.defaultLabel);
    *kernel = chosen >= 0 ? imageFileOfEntry(entries.kernels.at(chosen), files) : QString();
    *initrd = chosen >= 0 ? imageFileOfEntry(entries.initrds.at(chosen), files) : QString();
}
