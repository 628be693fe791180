/*
 * Turns the entries read from an image's menus into the list of entries to offer. fromLists and
 * fromSyslinux bring two menu forms to the same Candidate shape, and finish filters, merges and
 * relabels them and picks the default. The converters drop nothing, not even entries that boot no
 * kernel, because the default order refers to candidates by position. finish therefore keeps a map
 * from gathered positions to kept ones.
 */
#include "image/menuentries.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace menuentries {

bool namesNetworkServer(const QString& options)
{
    // The options must begin a word to match, while the pxeserver variable counts anywhere, as
    // "$pxeserver" or "${pxeserver}".
    static const QRegularExpression server(
        "(^|\\s)(nfsroot=|archiso_(http|nfs|nbd)_srv=|fetch=(https?|ftp|tftp)://)|\\$\\{?pxeserver\\}?");
    return server.match(options).hasMatch();
}

bool isNoLinux(const QString& kernel)
{
    // Only the file name is tested, so a folder called "memtest" does not rule out the kernels in
    // it.
    const QString name = kernel.section('/', -1);
    if (name.contains("memtest", Qt::CaseInsensitive) || name.contains("mt86", Qt::CaseInsensitive))
        return true;
    for (const QRegularExpression& ignored : ignorePatterns)
        if (ignored.match(name).hasMatch())
            return true;
    return false;
}

// If nothing is kept, the default label stays empty and only the lists of left-out labels may be
// filled.
Result finish(const QList<Candidate>& gathered, const QList<int>& defaultOrder,
              const QString& noInitrd)
{
    Result result;
    QList<Candidate> kept;
    QHash<QString, int> keptByBoot;   // kernel, initrd and options → index in kept
    QHash<int, int> keptOfGathered;   // gathered index → kept index
    for (int i = 0; i < gathered.size(); ++i) {
        const Candidate& c = gathered.at(i);
        if (!c.bootsLinux || c.kernel.isEmpty() || isNoLinux(c.kernel))
            continue;
        // Network entries are reported together with those whose kernel is missing; entries that
        // boot no Linux were dropped above without a report.
        if (!c.kernelFound || namesNetworkServer(c.options)) {
            result.kernelNotOnImage << c.label;
            continue;
        }
        if (!c.initrdFound) {
            result.initrdNotOnImage << c.label;
            continue;
        }
        // Runs of spaces in the options are evened out, so "quiet  splash" and "quiet splash"
        // count as the same boot.
        const QString boot = c.kernel + '\n' + c.initrd + '\n' + c.options.simplified();
        const auto same = keptByBoot.constFind(boot);
        if (same != keptByBoot.cend()) {
            // A duplicate points to the entry kept in its place. If candidates 0 and 2 boot the
            // same and the default is 2, kept entry 0 becomes the default.
            keptOfGathered.insert(i, same.value());
            continue;
        }
        keptByBoot.insert(boot, int(kept.size()));
        keptOfGathered.insert(i, int(kept.size()));
        kept << c;
    }
    // A label shown twice cannot be chosen by its text: its submenu tells.
    QHash<QString, int> shown;
    // Counted without the hotkey caret, so "^Install" and "Install" clash. The count is complete
    // before any label changes, so each entry of a clashing pair that has a submenu gets its
    // prefix.
    for (const Candidate& c : std::as_const(kept))
        ++shown[QString(c.label).remove('^')];
    for (Candidate& c : kept)
        if (shown.value(QString(c.label).remove('^')) > 1 && !c.submenu.isEmpty())
            c.label = QString(c.submenu).remove('^') + " > " + c.label;
    for (const Candidate& c : std::as_const(kept))
        result.entries.append(c.kernel, c.initrd.isEmpty() ? noInitrd : c.initrd, c.label, c.options,
                              c.submenu);
    if (kept.isEmpty())
        return result;
    int chosen = 0;
    for (const int index : defaultOrder) {
        if (keptOfGathered.contains(index)) {
            chosen = keptOfGathered.value(index);
            break;
        }
    }
    // Read after the relabelling, so the default carries the label with its submenu prefix. This
    // relies on the labels standing in the same order as the kept entries.
    result.entries.defaultLabel = result.entries.labels.at(chosen);
    return result;
}

QList<Candidate> fromLists(const BootEntryLists& lists, const QString& kernelBootPath,
                           const QString& initrdBootPath,
                           const std::function<QString(const QString&)>& locate)
{
    QList<Candidate> candidates;
    for (int i = 0; i < lists.count(); ++i) {
        Candidate c;
        c.label = lists.labels.value(i);
        c.options = lists.options.value(i);
        c.submenu = lists.submenus.value(i);
        const QString kernel = lists.kernels.value(i);
        // Only a placeholder still holds our own kernel: the entry never had
        // a kernel line (a local boot, a help text, a menu switch, a module).
        c.bootsLinux = !kernel.isEmpty() && kernel != kernelBootPath;
        const QString kernelPath = c.bootsLinux ? locate(kernel) : QString();
        c.kernelFound = !kernelPath.isEmpty();
        c.kernel = c.kernelFound ? kernelPath : kernel;
        const QString initrd = lists.initrds.value(i);
        // Without an initrd of its own the entry keeps initrdFound at its default of true;
        // otherwise finish would leave it out as missing a file.
        if (!initrd.isEmpty() && initrd != initrdBootPath) {
            const QString initrdPath = locate(initrd);
            c.initrdFound = !initrdPath.isEmpty();
            c.initrd = c.initrdFound ? initrdPath : initrd;
        }
        candidates << c;
    }
    return candidates;
}

QList<Candidate> fromSyslinux(const syslinuxmenu::Menu& menu,
                              const std::function<QString(const QString&)>& rewrite,
                              QList<int>* defaultOrder, int offset)
{
    QList<Candidate> candidates;
    // The values are matched to Candidate's fields by position, so a change in the order of those
    // fields must be repeated here.
    for (const syslinuxmenu::Entry& e : menu.entries)
        candidates << Candidate{e.label,      e.kernel,      e.initrd,     rewrite(e.options),
                                e.submenu,    e.bootsLinux,  e.kernelFound, e.initrdFound};
    // With five candidates gathered before this menu and an offset of 5, the menu's index 2
    // becomes 7. The offset must equal the position at which the caller places these candidates.
    for (const int index : menu.defaultOrder)
        *defaultOrder << offset + index;
    return candidates;
}

} // namespace menuentries
