// Reading the default kernel options from an image's GRUB, SYSLINUX and
// GRUB 2 configuration.
#include "image/configparse.h"
#include "image/grub2menu.h"
#include "image/menuentries.h"
#include "image/syslinuxmenu.h"
#include "image/optionrewrite.h"

#include "image/listing.h"
#include "winfs.h"

namespace configparse {

const QStringList grubNames = {"menu.lst", "grub.conf"};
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

QStringList syslinuxFilesNamed(const QString& name, const QStringList& imageFiles)
{
    QStringList selected;
    for (const QString& file : filesNamed(name, imageFiles))
        if (!inGrub2Folder(file))
            selected << file;
    return selected;
}

QString mainInitrd(const QStringList& files)
{
    for (const QString& file : files)
        if (!file.section('/', -1).contains("ucode", Qt::CaseInsensitive))
            return file;
    return files.value(0);
}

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
        const qsizetype hash = text.indexOf('#');
        if (hash >= 0)
            text = text.left(hash).trimmed();
        prepared << text;
    }
    return prepared;
}

QString InstallEngine::rewriteOptions(const QString& options) const
{
    return optionrewrite::rewritten(options, driveIdentity);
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

QString InstallEngine::syslinuxAppendOptions(const QString& configPath, const QString& archivePath,
                                         const QStringList& imageFiles)
{
    static const QRegularExpression appendLine = pattern("^\\s{0,}append\\s{1,}");
    static const QRegularExpression appendKeyword = pattern("\\s{0,}append\\s{1,}");
    static const QRegularExpression initrdOption = pattern("\\s{0,1}initrd=\\S{0,}");
    for (QString line : preparedLines(configPath)) {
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
        if (includeBudget <= 0)
            return QString();
        --includeBudget;
        const QString copy = configurationCopy(file);
        if (copy.isEmpty())
            continue;
        includeChain << file;
        const QString options = syslinuxAppendOptions(copy, archivePath, imageFiles).trimmed();
        includeChain.removeLast();
        if (!options.isEmpty())
            return options;
    }
    return QString();
}

QString InstallEngine::findKernelOptions(const QString& archivePath, const QStringList& imageFiles)
{
    const ConfigurationReading reading(this, archivePath, imageFiles);
    includeBudget = maxIncludedReads;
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
    // A BIOS boot of the CD starts SYSLINUX from a file of its own: the
    // options of the entry it boots by default.
    const QString syslinuxStart = syslinuxmenu::startFile(imageFiles);
    if (!syslinuxStart.isEmpty()) {
        QList<int> defaultOrder;
        const menuentries::Result entries = menuentries::finish(
            syslinuxCandidates(*this, syslinuxStart, imageFiles, &defaultOrder), defaultOrder, initrdBootPath);
        const qsizetype chosen = entries.entries.labels.indexOf(entries.entries.defaultLabel);
        if (chosen >= 0 && !entries.entries.options.at(chosen).isEmpty())
            return entries.entries.options.at(chosen);
    }
    for (const QString& name : syslinuxStart.isEmpty() ? syslinuxNames : QStringList()) {
        for (const QString& file : syslinuxFilesNamed(name, imageFiles)) {
            const QString copy = configurationCopy(file);
            if (copy.isEmpty())
                continue;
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
    return chosen >= 0 ? grub2.options.at(chosen) : QString();
}
