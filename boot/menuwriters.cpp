/*
 * Builds the text of the two BIOS boot menus and returns it as a string; writing it to a file is
 * left to the caller. Paths, labels, keywords and options pass through oneLine, by way of
 * labelLine or optionsLine, before they enter a template, so a line break in a label cannot begin
 * a new menu command. Both writers put the default entry first and then add one entry per kernel
 * in the lists. No state is kept between calls.
 */
#include "boot/menuwriters.h"

namespace menuwriters {

namespace {

bool breaksLine(QChar c)
{
    // Besides the C0 and C1 controls: the Unicode line and paragraph separators.
    return c.category() == QChar::Other_Control || c == QChar(0x2028) || c == QChar(0x2029);
}

} // namespace

QString oneLine(const QString& text, qsizetype maxLength)
{
    QString line = text;
    for (QChar& c : line)
        if (breaksLine(c))
            c = ' ';
    if (line.size() > maxLength) {
        // With a limit of 10, "abcdefgh ijkl" is cut at its blank to "abcdefgh". In "ab
        // cdefghijkl" the blank lies in the first half, so the cut falls at 10 and keeps "ab
        // cdefghi" rather than losing nearly everything.
        const qsizetype blank = line.lastIndexOf(' ', maxLength);
        line.truncate(blank > maxLength / 2 ? blank : maxLength);
    }
    return line.trimmed();
}

QString syslinuxConfigText(const QString& kernelBootPath, const QString& initrdBootPath,
                           const QString& kernelOptions, const QString& initrdOption,
                           const BootEntryLists& entries)
{
    const QString kernel = labelLine(kernelBootPath);
    const QString initrd = labelLine(initrdBootPath);
    const QString options = optionsLine(kernelOptions);
    const QString initrdKey = labelLine(initrdOption);
    // The values go in at once, so text inside a value is never taken for a
    // placeholder.
    QString text = QString("default vesamenu.c32\nprompt 0\nmenu title Morva\ntimeout 100\n\n"
                           "label morvadefault\nmenu label Default\nkernel %1\nappend %4%2 %3\n")
                       .arg(kernel, initrd, options, initrdKey);
    // A kernel given without initrd: no initrd= for a file that is not there.
    if (initrdBootPath.isEmpty())
        text = QString("default vesamenu.c32\nprompt 0\nmenu title Morva\ntimeout 100\n\n"
                       "label morvadefault\nmenu label Default\nkernel %1\nappend %2\n")
                   .arg(kernel, options);
    for (int i = 0; i < entries.kernels.size(); ++i) {
        // The numbered label keeps entries apart even when two share a title. The visible title
        // keeps its "^", which the SYSLINUX menu reads as a hotkey mark.
        text += QString("\nlabel %5\nmenu label %1\nkernel %2\nappend %6%3 %4\n")
                    .arg(labelLine(entries.labels.value(i)), labelLine(entries.kernels.value(i)),
                         labelLine(entries.initrds.value(i)), optionsLine(entries.options.value(i)),
                         QString("ldsentry%1").arg(i), initrdKey);
    }
    return text;
}

QString grubLegacyMenuText(const QString& kernelKeyword, const QString& kernelBootPath,
                           const QString& kernelOptions, const QString& initrdKeyword,
                           const QString& initrdBootPath, const BootEntryLists& entries)
{
    const QString kernel = labelLine(kernelBootPath);
    const QString options = optionsLine(kernelOptions);
    // The kernel path is used twice: "find --set-root" makes the partition that holds this file
    // the root, so the paths after it need no partition name.
    QString text =
        QString("default 0\ntimeout 10\n\ntitle Morva\nfind --set-root %3\n%1 %2 %3 %4\n%5 %6 %7\nboot\n")
            .arg(labelLine(kernelKeyword), QString(), kernel, options, labelLine(initrdKeyword),
                 labelLine(initrdBootPath), QString());
    // A kernel given without initrd: no initrd line for a file that is not there.
    if (initrdBootPath.isEmpty())
        text = QString("default 0\ntimeout 10\n\ntitle Morva\nfind --set-root %3\n%1 %2 %3 %4\nboot\n")
                   .arg(labelLine(kernelKeyword), QString(), kernel, options);
    // These entries use the fixed words "kernel" and "initrd"; the caller's keywords apply to the
    // default entry alone.
    for (int i = 0; i < entries.kernels.size(); ++i) {
        text += QString("\ntitle %1\nfind --set-root %2\nkernel %2 %4\ninitrd %3\nboot\n")
                    .arg(labelLine(QString(entries.labels.value(i)).remove('^')),
                         labelLine(entries.kernels.value(i)), labelLine(entries.initrds.value(i)),
                         optionsLine(entries.options.value(i)));
    }
    return text;
}

} // namespace menuwriters
