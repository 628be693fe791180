// Reading every boot menu entry of an image's GRUB and SYSLINUX
// configuration, for the program's own menu.
#include "image/configparse.h"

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

BootEntryLists lodestrap::grubEntries(const QString& configPath)
{
    static const QRegularExpression titleLine = pattern("^title\\s{1,}\\S{1,}");
    static const QRegularExpression initrdLine = pattern("^initrd\\s{1,}\\S{1,}");
    static const QRegularExpression initrdKeyword = pattern("^initrd");
    static const QRegularExpression kernelLine = pattern("^kernel\\s{1,}\\S{1,}");
    static const QRegularExpression withOptions = pattern("^kernel\\s{1,}\\S{1,}\\s{1,}\\S{1,}");
    static const QRegularExpression keywordAndPath = pattern("^kernel\\s{1,}\\S{1,}\\s{1,}");
    static const QRegularExpression kernelKeyword = pattern("^kernel");
    const char* const untitled = "Untitled Entry Grub %1";

    BootEntryLists lists;
    appendPlaceholder(&lists, kernelBootPath, initrdBootPath, untitled);
    qsizetype current = 0;
    bool kernelSeen = false;
    for (const QString& line : preparedLines(configPath)) {
        if (titleLine.match(line).hasMatch()) {
            if (kernelSeen) {
                appendPlaceholder(&lists, kernelBootPath, initrdBootPath, untitled);
                current = lists.count() - 1;
                kernelSeen = false;
            }
            lists.labels[current] = QString(line).remove("title", Qt::CaseInsensitive).trimmed();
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
    return lists;
}

BootEntryLists lodestrap::syslinuxEntries(const QString& configPath, const QString& archivePath,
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
    static const QRegularExpression kernelLine = pattern("^kernel\\s{1,}\\S{1,}");
    static const QRegularExpression kernelKeyword = pattern("^kernel");
    static const QRegularExpression textLine = wholeLine("text\\s{1,}help");
    static const QRegularExpression endTextLine = wholeLine("endtext");
    static const QRegularExpression menuBeginLine = pattern("^menu\\s{1,}begin(\\s|$)");
    const char* const untitled = "Untitled Entry Syslinux %1";

    BootEntryLists lists;
    appendPlaceholder(&lists, kernelBootPath, initrdBootPath, untitled);
    qsizetype current = 0;
    bool kernelSeen = false;
    bool inHelpText = false;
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
        if (menuLabelLine.match(line).hasMatch()) {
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
        } else if (kernelLine.match(line).hasMatch()) {
            if (kernelSeen) {
                appendPlaceholder(&lists, kernelBootPath, initrdBootPath, untitled);
                current = lists.count() - 1;
            }
            lists.kernels[current] = firstWord(QString(line).remove(kernelKeyword).trimmed());
            kernelSeen = true;
        }
    }
    return lists;
}

BootEntryLists lodestrap::includedEntries(const QString& includedName, const QString& archivePath,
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

BootEntryLists lodestrap::entriesOfFile(const QString& imageFile, const QString& archivePath,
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

QString lodestrap::findInListing(const QString& pathText, const QStringList& imageFiles)
{
    const QStringList found = listing::slashFormsContaining(pathText, imageFiles);
    return found.isEmpty() ? QString() : narrowToOne(found, ignorePatterns);
}

BootEntryLists lodestrap::extractBootEntries(const QString& archivePath,
                                             const QStringList& imageFiles)
{
    pdesc1->setText("Extracting bootloader configuration");
    const ConfigurationReading reading(this, archivePath, imageFiles);
    BootEntryLists gathered;
    includeChain.clear();
    includeBudget = maxIncludedReads;
    for (const QString& name : grubNames)
        for (const QString& file : filesNamed(name, imageFiles))
            gathered.append(entriesOfFile(file, archivePath, imageFiles, true));
    for (const QString& name : syslinuxNames)
        for (const QString& file : filesNamed(name, imageFiles))
            gathered.append(entriesOfFile(file, archivePath, imageFiles, false));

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
        // "config" or menu switch), so it has nothing to boot with its options.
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
    return result;
}
