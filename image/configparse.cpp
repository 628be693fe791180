// Reading the default kernel options from an image's GRUB, SYSLINUX and
// GRUB 2 configuration.
#include "image/configparse.h"
#include "image/grub2menu.h"

#include "image/listing.h"
#include "winfs.h"

namespace configparse {

const QStringList grubNames = {"menu.lst", "grub.conf"};
// Listed in search order, since the first file that yields options ends the search in
// findKernelOptions. Each name contains "cfg", as mayBeConfiguration expects.
const QStringList syslinuxNames = {"syslinux.cfg", "isolinux.cfg", "extlinux.cfg", "pxelinux.cfg",
                                   "menu_en.cfg",  "en.cfg",       ".cfg"};

QRegularExpression pattern(const char* text)
{
    return QRegularExpression(text, QRegularExpression::CaseInsensitiveOption);
}

QRegularExpression wholeLine(const char* text)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(text),
                              QRegularExpression::CaseInsensitiveOption);
}

QStringList filesNamed(const QString& name, const QStringList& imageFiles)
{
    return listing::filesContaining(name, imageFiles);
}

// "efi" counts only as the top folder, "grub" and "grub2" at any depth. The last part is the file
// name and is not compared, so boot\grub\menu.cfg matches while a file isolinux\grub does not.
bool inGrub2Folder(const QString& path)
{
    const QStringList parts = path.split('\\');
    if (parts.size() > 1 && parts.first().compare("efi", Qt::CaseInsensitive) == 0)
        return true;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i)
        if (parts.at(i).compare("grub", Qt::CaseInsensitive) == 0 ||
            parts.at(i).compare("grub2", Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The bare ".cfg" among syslinuxNames would otherwise take in a grub.cfg, whose lines are not
// SYSLINUX syntax.
QStringList syslinuxFilesNamed(const QString& name, const QStringList& imageFiles)
{
    QStringList selected;
    for (const QString& file : filesNamed(name, imageFiles))
        if (!inGrub2Folder(file))
            selected << file;
    return selected;
}

// From intel-ucode.img and initrd.img the second is taken, because microcode alone cannot start a
// system. If every name holds "ucode" the first is returned, and an empty list gives a null
// string.
QString mainInitrd(const QStringList& files)
{
    for (const QString& file : files)
        if (!file.section('/', -1).contains("ucode", Qt::CaseInsensitive))
            return file;
    return files.value(0);
}

// Only a line made of the keyword and one name ending in cfg is an include: "append menu.cfg" is
// one, "append menu.cfg quiet" stays an options line. isInclude is written on both paths and must
// not be null.
QString includeTarget(const QString& line, bool* isInclude)
{
    static const QRegularExpression includeLine = wholeLine("^include\\s{1,}\\S{1,}.cfg$");
    static const QRegularExpression includeKeyword = pattern("^include\\s{1,}");
    static const QRegularExpression appendLine = wholeLine("^append\\s{1,}\\S{1,}.cfg$");
    static const QRegularExpression appendKeyword = pattern("^append\\s{1,}");
    QString name = line;
    if (includeLine.match(line).hasMatch())
        name.remove(includeKeyword);
    else if (appendLine.match(line).hasMatch())
        name.remove(appendKeyword);
    else {
        *isInclude = false;
        return QString();
    }
    *isInclude = true;
    name = winfs::nativeSeparators(name).trimmed();
    return name;
}

} // namespace configparse

using namespace configparse;

QStringList InstallEngine::preparedLines(const QString& configPath)
{
    QStringList prepared;
    for (const QString& line : winfs::readLines(configPath)) {
        QString text = line.trimmed();
        // A comment may start anywhere in a line; trimming again after the cut turns "quiet #
        // note" into "quiet".
        const qsizetype hash = text.indexOf('#');
        if (hash >= 0)
            text = text.left(hash).trimmed();
        prepared << text;
    }
    return prepared;
}

namespace {

// `text` with every match of `found` replaced by what `replacement` makes
// of it; spliced by hand, as an identity is data, not a replacement pattern.
QString spliced(const QString& text, const QRegularExpression& found,
                const std::function<QString(const QRegularExpressionMatch&)>& replacement)
{
    QString rewritten;
    qsizetype from = 0;
    for (auto it = found.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        rewritten += QStringView(text).mid(from, m.capturedStart() - from);
        rewritten += replacement(m);
        from = m.capturedEnd();
    }
    rewritten += QStringView(text).mid(from);
    return rewritten;
}

// The device path udev gives a drive of this identity: by-uuid or by-label,
// a blank in a label written as udev writes it.
QString devicePath(const QString& identity)
{
    if (identity.startsWith("UUID="))
        return "/dev/disk/by-uuid/" + identity.mid(5);
    if (identity.startsWith("LABEL=")) {
        QString label = identity.mid(6);
        // Quotes around the label are not part of the name: LABEL="MY DISK" becomes
        // /dev/disk/by-label/MY\x20DISK.
        if (label.size() >= 2 && label.startsWith('"') && label.endsWith('"'))
            label = label.mid(1, label.size() - 2);
        return "/dev/disk/by-label/" + label.replace(" ", "\\x20");
    }
    // An identity of another form has no such path, and rewriteOptions then leaves the options
    // that need one as they are.
    return QString();
}

} // namespace

QString InstallEngine::rewriteOptions(const QString& options) const
{
    // Each form names the image's own volume where the initramfs also takes
    // the drive's identity: the value goes, the keyword before it stays.
    static const QRegularExpression cdLabel("root=CDLABEL=\\S{0,}");
    static const QRegularExpression liveLabel(
        "(?<!\\S)(root=live:)(CDLABEL=|LABEL=|/dev/disk/by-label/)\\S{0,}");
    // The value stops at a colon so that a path after it survives: with the identity UUID=12,
    // inst.stage2=hd:LABEL=X:/dir becomes inst.stage2=hd:UUID=12:/dir.
    static const QRegularExpression installerLabel(
        "(?<!\\S)((?:inst\\.)?(?:stage2|repo)=hd:)(?:CDLABEL=|LABEL=)[^\\s:]{0,}");
    static const QRegularExpression archisoLabel("(?<!\\S)archisolabel=\\S{0,}");
    static const QRegularExpression liveMedia("(?<!\\S)(live-media=)/dev/disk/by-label/\\S{0,}");
    QString text = options;
    // The root will be on the drive, whose file system need not be iso9660, so its type is left to
    // detection.
    text.replace("rootfstype=iso9660", "rootfstype=auto", Qt::CaseSensitive);
    text = spliced(text, cdLabel, [&](const QRegularExpressionMatch&) {
        return "root=" + driveIdentity;
    });
    auto keywordAndIdentity = [&](const QRegularExpressionMatch& m) {
        return m.captured(1) + driveIdentity;
    };
    text = spliced(text, liveLabel, keywordAndIdentity);
    text = spliced(text, installerLabel, keywordAndIdentity);
    const QString device = devicePath(driveIdentity);
    if (!device.isEmpty()) {
        // This option needs a device path rather than an identity, so the keyword changes as well:
        // archisolabel=X becomes archisodevice=/dev/disk/by-uuid/12.
        text = spliced(text, archisoLabel, [&](const QRegularExpressionMatch&) {
            return "archisodevice=" + device;
        });
        text = spliced(text, liveMedia, [&](const QRegularExpressionMatch& m) {
            return m.captured(1) + device;
        });
    }
    return text.trimmed();
}

QString InstallEngine::firstWord(const QString& text)
{
    static const QRegularExpression blanks("\\s{1,}");
    for (const QString& part : text.split(blanks, Qt::SkipEmptyParts))
        return part;
    return QString();
}

QString InstallEngine::grubKernelOptions(const QString& configPath)
{
    static const QRegularExpression withOptions = pattern("^kernel\\s{1,}\\S{1,}\\s{1,}\\S{1,}");
    static const QRegularExpression keywordAndPath = pattern("^kernel\\s{1,}\\S{1,}\\s{1,}");
    // The first kernel line with something after its path decides, whichever entry it belongs to:
    // "kernel /vmlinuz root=x quiet" gives "root=x quiet". A line with a path alone is passed
    // over.
    for (QString line : preparedLines(configPath)) {
        if (withOptions.match(line).hasMatch())
            return rewriteOptions(line.remove(keywordAndPath));
    }
    return QString();
}

QString InstallEngine::grub2KernelOptions(const QString& configPath)
{
    QByteArray data;
    if (!winfs::read(configPath, &data))
        return QString();
    const BootEntryLists entries = grub2::entriesFromText(QString::fromUtf8(data));
    const qsizetype chosen = entries.labels.indexOf(entries.defaultLabel);
    return chosen >= 0 ? rewriteOptions(entries.options.at(chosen)) : QString();
}

// Goes through the file in line order and follows an include where it stands, through
// includedAppendOptions, which calls back here for the included file. An empty imageFiles turns
// includes off.
QString InstallEngine::syslinuxAppendOptions(const QString& configPath, const QString& archivePath,
                                         const QStringList& imageFiles)
{
    static const QRegularExpression appendLine = pattern("^\\s{0,}append\\s{1,}");
    static const QRegularExpression appendKeyword = pattern("\\s{0,}append\\s{1,}");
    static const QRegularExpression initrdOption = pattern("\\s{0,1}initrd=\\S{0,}");
    for (QString line : preparedLines(configPath)) {
        // This test has to come before the append test, because "append menu.cfg" fits both.
        if (!imageFiles.isEmpty()) {
            bool isInclude = false;
            const QString name = includeTarget(line, &isInclude);
            if (isInclude) {
                const QString options =
                    includedAppendOptions(name, archivePath, imageFiles).trimmed();
                if (!options.isEmpty())
                    return options;
                continue;
            }
        }
        // The first append line ends the reading, even if it held only an initrd and the result is
        // empty. The initrd names a file and is kept apart from the options, as in
        // syslinuxEntries: "append initrd=a.img quiet" gives "quiet".
        if (appendLine.match(line).hasMatch())
            return rewriteOptions(line.remove(appendKeyword).remove(initrdOption));
    }
    return QString();
}

QString InstallEngine::includedAppendOptions(const QString& includedName, const QString& archivePath,
                                         const QStringList& imageFiles)
{
    QString name = includedName;
    if (name.startsWith('\\'))
        name = name.mid(1).trimmed();
    for (const QString& file : filesNamed(name, imageFiles)) {
        // A file already on the include chain would be read for ever.
        if (includeChain.contains(file))
            continue;
        // The chain stops loops only; the budget also bounds files that include many others
        // without a loop. It is shared by the whole search and is spent even on a file without a
        // copy.
        if (includeBudget <= 0)
            return QString();
        --includeBudget;
        const QString copy = configurationCopy(file);
        if (copy.isEmpty())
            continue;
        includeChain << file;
        const QString options = syslinuxAppendOptions(copy, archivePath, imageFiles).trimmed();
        // Taken off again once read, so that another file may still include it; the chain holds
        // just the files now being read.
        includeChain.removeLast();
        if (!options.isEmpty())
            return options;
    }
    return QString();
}

QString InstallEngine::findKernelOptions(const QString& archivePath, const QStringList& imageFiles)
{
    // The copies may be deleted when this object ends, so it must stay in scope until the last
    // read. If a caller already holds a reading of the same archive, that one keeps ownership.
    const ConfigurationReading reading(this, archivePath, imageFiles);
    includeBudget = maxIncludedReads;
    // Held back rather than returned at once: SYSLINUX options win over these, which serve only if
    // the later search finds none.
    QString grubOptions;
    for (const QString& name : grubNames) {
        for (const QString& file : filesNamed(name, imageFiles)) {
            const QString copy = configurationCopy(file);
            if (copy.isEmpty())
                continue;
            grubOptions = grubKernelOptions(copy).trimmed();
            if (!grubOptions.isEmpty())
                break;
        }
        if (!grubOptions.isEmpty())
            break;
    }
    for (const QString& name : syslinuxNames) {
        for (const QString& file : syslinuxFilesNamed(name, imageFiles)) {
            const QString copy = configurationCopy(file);
            if (copy.isEmpty())
                continue;
            // The chain starts with the file itself, so an include that leads back to it is
            // skipped.
            includeChain = QStringList{file};
            const QString options = syslinuxAppendOptions(copy, archivePath, imageFiles).trimmed();
            includeChain.clear();
            if (!options.isEmpty())
                return options;
        }
    }
    if (!grubOptions.isEmpty())
        return grubOptions;
    // Only GRUB 2 left: the options of the entry it boots by default.
    const BootEntryLists grub2 = grub2EntriesOfImage(imageFiles);
    const qsizetype chosen = grub2.labels.indexOf(grub2.defaultLabel);
    // grub2EntriesOfImage has already rewritten these options for the drive.
    return chosen >= 0 ? grub2.options.at(chosen) : QString();
}
