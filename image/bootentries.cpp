// Reading every boot menu entry of an image's GRUB, SYSLINUX and GRUB 2
// configuration, for the program's own menu; which formats count is decided
// here.
#include "image/configparse.h"
#include "image/grub2menu.h"

#include "image/listing.h"
#include "winfs.h"

using namespace configparse;

namespace {

// Every entry starts as a placeholder; "Untitled Entry" marks a label never set.
void appendPlaceholder(BootEntryLists* lists, const QString& kernel, const QString& initrd,
                       const char* labelTemplate)
{
    lists->append(kernel, initrd, QString(labelTemplate).arg(lists->count()), QString());
}

} // namespace

BootEntryLists InstallEngine::grubEntries(const QString& configPath)
{
    static const QRegularExpression titleLine = pattern("^title\\s{1,}\\S{1,}");
    static const QRegularExpression initrdLine = pattern("^initrd\\s{1,}\\S{1,}");
    static const QRegularExpression initrdKeyword = pattern("^initrd");
    static const QRegularExpression kernelLine = pattern("^kernel\\s{1,}\\S{1,}");
    static const QRegularExpression withOptions = pattern("^kernel\\s{1,}\\S{1,}\\s{1,}\\S{1,}");
    static const QRegularExpression keywordAndPath = pattern("^kernel\\s{1,}\\S{1,}\\s{1,}");
    static const QRegularExpression kernelKeyword = pattern("^kernel");
    static const QRegularExpression defaultLine = pattern("^default\\s{1,}(\\d{1,})(\\s|$)");
    const char* const untitled = "Untitled Entry Grub %1";

    BootEntryLists lists;
    appendPlaceholder(&lists, kernelBootPath, initrdBootPath, untitled);
    qsizetype current = 0;
    bool kernelSeen = false;
    // GRUB counts its entries from 0 by their titles.
    qsizetype defaultTitle = -1;
    qsizetype titles = 0;
    qsizetype defaultEntry = -1;
    for (const QString& line : preparedLines(configPath)) {
        if (const QRegularExpressionMatch m = defaultLine.match(line); m.hasMatch()) {
            if (defaultTitle < 0)
                defaultTitle = m.captured(1).toLongLong();
            continue;
        }
        if (titleLine.match(line).hasMatch()) {
            if (kernelSeen) {
                appendPlaceholder(&lists, kernelBootPath, initrdBootPath, untitled);
                current = lists.count() - 1;
                kernelSeen = false;
            }
            lists.labels[current] = QString(line).remove("title", Qt::CaseInsensitive).trimmed();
            if (titles++ == defaultTitle)
                defaultEntry = current;
        } else if (initrdLine.match(line).hasMatch()) {
            lists.initrds[current] = firstWord(QString(line).remove(initrdKeyword).trimmed());
        } else if (kernelLine.match(line).hasMatch()) {
            if (kernelSeen) {
                appendPlaceholder(&lists, kernelBootPath, initrdBootPath, untitled);
                current = lists.count() - 1;
            }
            if (withOptions.match(line).hasMatch())
                lists.options[current] = rewriteOptions(QString(line).remove(keywordAndPath));
            lists.kernels[current] = firstWord(QString(line).remove(kernelKeyword).trimmed());
            kernelSeen = true;
        }
    }
    if (defaultEntry >= 0)
        lists.defaultLabel = lists.labels.at(defaultEntry);
    return lists;
}

BootEntryLists InstallEngine::syslinuxEntries(const QString& configPath, const QString& archivePath,
                                          const QStringList& imageFiles)
{
    static const QRegularExpression menuLabelLine = pattern("^menu label\\s{1,}\\S{1,}");
    static const QRegularExpression menuLabelKeyword = pattern("^menu label");
    static const QRegularExpression appendLine = pattern("^append\\s{1,}\\S{1,}");
    static const QRegularExpression appendKeyword = pattern("^append");
    static const QRegularExpression initrdOption = pattern("initrd=\\S{0,}");
    static const QRegularExpression upToLastInitrd = pattern(".{0,}initrd=");
    static const QRegularExpression labelLine = pattern("^label\\s{1,}\\S{1,}");
    static const QRegularExpression labelKeyword = pattern("^label");
    // SYSLINUX reads "linux" like "kernel", in any letter case.
    static const QRegularExpression kernelLine = pattern("^(kernel|linux)\\s{1,}\\S{1,}");
    static const QRegularExpression kernelKeyword = pattern("^(kernel|linux)");
    static const QRegularExpression initrdLine = pattern("^initrd\\s{1,}\\S{1,}");
    static const QRegularExpression initrdKeyword = pattern("^initrd");
    // Lines that make an entry boot something other than a Linux kernel (a
    // "localboot" entry keeps its old rule: the next entry takes it over).
    static const QRegularExpression noLinuxLine =
        pattern("^(com32|config|pxe|fdimage|comboot|bss)(\\s|$)");
    static const QRegularExpression moduleName = pattern("\\.(c32|com|cbt|0|bss|bin)$");
    static const QRegularExpression menuDefaultLine = wholeLine("menu\\s{1,}default");
    static const QRegularExpression defaultLine = pattern("^default\\s{1,}\\S{1,}");
    static const QRegularExpression defaultKeyword = pattern("^default\\s{1,}");
    static const QRegularExpression textLine = wholeLine("text\\s{1,}help");
    static const QRegularExpression endTextLine = wholeLine("endtext");
    static const QRegularExpression menuBeginLine = pattern("^menu\\s{1,}begin(\\s|$)");
    const char* const untitled = "Untitled Entry Syslinux %1";

    BootEntryLists lists;
    appendPlaceholder(&lists, kernelBootPath, initrdBootPath, untitled);
    qsizetype current = 0;
    bool kernelSeen = false;
    bool inHelpText = false;
    qsizetype menuDefault = -1;
    // Each entry's own "label" name, which a "default" line refers to.
    QHash<qsizetype, QString> names;
    for (const QString& line : preparedLines(configPath)) {
        // A help text is shown as written; a line of it that reads like a
        // keyword is prose.
        if (inHelpText) {
            inHelpText = !endTextLine.match(line).hasMatch();
            continue;
        }
        if (textLine.match(line).hasMatch()) {
            inHelpText = true;
            continue;
        }
        // A submenu's own "menu label" names the submenu, not the entry before it.
        if (menuBeginLine.match(line).hasMatch()) {
            if (kernelSeen) {
                appendPlaceholder(&lists, kernelBootPath, initrdBootPath, untitled);
                current = lists.count() - 1;
                kernelSeen = false;
            }
            continue;
        }
        if (!imageFiles.isEmpty()) {
            bool isInclude = false;
            const QString name = includeTarget(line, &isInclude);
            if (isInclude) {
                lists.append(includedEntries(name, archivePath, imageFiles));
                continue;
            }
        }
        if (menuDefaultLine.match(line).hasMatch()) {
            menuDefault = current;
        } else if (defaultLine.match(line).hasMatch()) {
            // "default vesamenu.c32" names the menu program, not an entry.
            const QString name = firstWord(QString(line).remove(defaultKeyword));
            if (syslinuxDefaultName.isEmpty() && !moduleName.match(name).hasMatch())
                syslinuxDefaultName = name;
        } else if (noLinuxLine.match(line).hasMatch()) {
            // Nothing of it can boot: it is left out, and the next label
            // begins an entry of its own rather than renaming this one.
            if (kernelSeen) {
                appendPlaceholder(&lists, kernelBootPath, initrdBootPath, untitled);
                current = lists.count() - 1;
            }
            lists.kernels[current] = kernelBootPath;
            kernelSeen = true;
        } else if (initrdLine.match(line).hasMatch()) {
            // Several initrds are named with commas.
            const QString named = firstWord(QString(line).remove(initrdKeyword));
            lists.initrds[current] = mainInitrd(named.split(',', Qt::SkipEmptyParts));
        } else if (menuLabelLine.match(line).hasMatch()) {
            lists.labels[current] = QString(line).remove(menuLabelKeyword).trimmed();
        } else if (appendLine.match(line).hasMatch()) {
            QString rest = QString(line).remove(appendKeyword).trimmed();
            if (initrdOption.match(rest).hasMatch()) {
                lists.initrds[current] = firstWord(QString(rest).remove(upToLastInitrd));
                rest.remove(initrdOption);
            }
            lists.options[current] = rewriteOptions(rest);
        } else if (labelLine.match(line).hasMatch()) {
            if (kernelSeen) {
                appendPlaceholder(&lists, kernelBootPath, initrdBootPath, untitled);
                current = lists.count() - 1;
                kernelSeen = false;
            }
            lists.labels[current] = QString(line).remove(labelKeyword).trimmed();
            names.insert(current, firstWord(lists.labels.at(current)));
        } else if (kernelLine.match(line).hasMatch()) {
            if (kernelSeen) {
                appendPlaceholder(&lists, kernelBootPath, initrdBootPath, untitled);
                current = lists.count() - 1;
            }
            const QString kernel = firstWord(QString(line).remove(kernelKeyword).trimmed());
            // SYSLINUX runs a module named as the kernel as that module.
            lists.kernels[current] = moduleName.match(kernel).hasMatch() ? kernelBootPath : kernel;
            kernelSeen = true;
        }
    }
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        if (!syslinuxLabelNames.contains(it.value()))
            syslinuxLabelNames.insert(it.value(), lists.labels.at(it.key()));
    if (menuDefault >= 0)
        lists.defaultLabel = lists.labels.at(menuDefault);
    return lists;
}

BootEntryLists InstallEngine::includedEntries(const QString& includedName, const QString& archivePath,
                                          const QStringList& imageFiles)
{
    QString name = includedName;
    if (name.startsWith('\\'))
        name = name.mid(1).trimmed();
    for (const QString& file : filesNamed(name, imageFiles)) {
        // A file already on the include chain would be read for ever.
        if (includeChain.contains(file))
            continue;
        if (includeBudget <= 0)
            return BootEntryLists();
        --includeBudget;
        const BootEntryLists entries = entriesOfFile(file, archivePath, imageFiles, false);
        if (entries.count() > 0)
            return entries;
    }
    return BootEntryLists();
}

BootEntryLists InstallEngine::entriesOfFile(const QString& imageFile, const QString& archivePath,
                                        const QStringList& imageFiles, bool grub)
{
    // An unreadable file reads as an empty one: its placeholder entry only.
    const QString copy = configurationCopy(imageFile);
    includeChain << imageFile;
    const BootEntryLists entries =
        grub ? grubEntries(copy) : syslinuxEntries(copy, archivePath, imageFiles);
    includeChain.removeLast();
    return entries;
}

QString InstallEngine::findInListing(const QString& pathText, const QStringList& imageFiles)
{
    const QStringList found = listing::slashFormsContaining(pathText, imageFiles);
    return found.isEmpty() ? QString() : narrowToOne(found, ignorePatterns);
}

namespace {

// Where GRUB 2 keeps its menu: a BIOS image's boot/grub or boot/grub2, the
// UEFI one's EFI/BOOT or EFI/<vendor>.
bool isGrub2Menu(const QString& path)
{
    static const QRegularExpression menu =
        QRegularExpression(QRegularExpression::anchoredPattern(
                               "(boot\\\\grub2?|efi\\\\[^\\\\]{1,})\\\\grub\\.cfg"),
                           QRegularExpression::CaseInsensitiveOption);
    return menu.match(path).hasMatch();
}

// The image file a "source" line of `menuFile` names: "$prefix" is the
// menu's own folder, a device in front is this image, any other variable
// names nothing known.
QString sourcedFile(const QString& written, const QString& menuFile, const QStringList& imageFiles)
{
    QString path = written;
    const QString folder = menuFile.left(menuFile.lastIndexOf('\\')).replace('\\', '/');
    path.replace("${prefix}", "/" + folder).replace("$prefix", "/" + folder);
    if (path.startsWith('(') && path.indexOf(')') > 0)
        path = path.mid(path.indexOf(')') + 1);
    if (path.contains('$'))
        return QString();
    path = winfs::nativeSeparators(path);
    while (path.startsWith('\\'))
        path.remove(0, 1);
    for (const QString& file : imageFiles)
        if (file.compare(path, Qt::CaseInsensitive) == 0)
            return file;
    return QString();
}

} // namespace

BootEntryLists InstallEngine::grub2EntriesOfImage(const QStringList& imageFiles)
{
    BootEntryLists gathered;
    for (const QString& menuFile : imageFiles) {
        if (!isGrub2Menu(menuFile))
            continue;
        auto textOf = [this](const QString& file) {
            QByteArray data;
            const QString copy = file.isEmpty() ? QString() : configurationCopy(file);
            if (copy.isEmpty() || !winfs::read(copy, &data))
                return QString();
            return QString::fromUtf8(data);
        };
        BootEntryLists entries = grub2::entriesFromText(
            textOf(menuFile), [&](const QString& written) {
                return textOf(sourcedFile(written, menuFile, imageFiles));
            });
        for (QString& options : entries.options)
            options = rewriteOptions(options);
        gathered.append(entries);
    }
    return gathered;
}

BootEntryLists InstallEngine::usableEntries(const BootEntryLists& gathered,
                                        const QStringList& imageFiles) const
{
    BootEntryLists result;
    for (qsizetype i = 0; i < gathered.count(); ++i) {
        const QString& kernel = gathered.kernels.at(i);
        const QString& initrd = gathered.initrds.at(i);
        const QString& label = gathered.labels.at(i);
        const QString& options = gathered.options.at(i);
        // A repeated label means a second copy of a menu already taken.
        if (result.labels.contains(label))
            break;
        // Only a placeholder still holds our own kernel: the entry never had a
        // kernel line (an untouched placeholder, a local boot, a help text, a
        // "config" or menu switch, a module), so it has nothing to boot.
        if (kernel == kernelBootPath)
            continue;
        QString kernelPath = kernelBootPath;
        if (!kernel.isEmpty()) {
            const QString found = findInListing(kernel, imageFiles);
            if (!found.isEmpty())
                kernelPath = found;
        }
        QString initrdPath = initrdBootPath;
        if (!initrd.isEmpty()) {
            const QString found = findInListing(initrd, imageFiles);
            if (!found.isEmpty())
                initrdPath = found;
        }
        result.append(kernelPath, initrdPath, label, options);
    }
    if (result.count() > 0)
        result.defaultLabel = result.labels.contains(gathered.defaultLabel)
                                  ? gathered.defaultLabel
                                  : result.labels.first();
    return result;
}

BootEntryLists InstallEngine::extractBootEntries(const QString& archivePath,
                                             const QStringList& imageFiles)
{
    observer->line(1, "Extracting bootloader configuration");
    const ConfigurationReading reading(this, archivePath, imageFiles);
    BootEntryLists gathered;
    includeChain.clear();
    includeBudget = maxIncludedReads;
    syslinuxDefaultName.clear();
    syslinuxLabelNames.clear();
    for (const QString& name : grubNames)
        for (const QString& file : filesNamed(name, imageFiles))
            gathered.append(entriesOfFile(file, archivePath, imageFiles, true));
    for (const QString& name : syslinuxNames)
        for (const QString& file : syslinuxFilesNamed(name, imageFiles))
            gathered.append(entriesOfFile(file, archivePath, imageFiles, false));
    // A "menu default" names the entry; else the "default" line's name.
    if (gathered.defaultLabel.isEmpty())
        gathered.defaultLabel = syslinuxLabelNames.value(syslinuxDefaultName);
    BootEntryLists result = usableEntries(gathered, imageFiles);
    // Many images carry the same entries for UEFI in a GRUB 2 menu; that
    // menu is read only when the older formats give no entry at all.
    if (result.count() == 0)
        result = usableEntries(grub2EntriesOfImage(imageFiles), imageFiles);
    return result;
}
