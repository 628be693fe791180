/*
 * Turns the configuration files of a SYSLINUX menu into a flat list of entries, each carrying its
 * submenu's title. read() hands the start file to a Reader, whose readFile() cuts it into lines;
 * line() and menuLine() act on the keywords, and INCLUDE and CONFIG lead back into readFile() for
 * the next file. The files share one state, chiefly the open entry (`current`) and the stack of
 * open submenus, so the order of reading decides what a line applies to. finish() must come last,
 * since default names can be matched only once the entries are known.
 */
#include "image/syslinuxmenu.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

namespace syslinuxmenu {

namespace {

// The form in which image paths are compared: "/Boot/VMLINUZ" and "\boot\vmlinuz" give the same
// text. Keys of Reader::files are made here, and resolve() has to build its lookups the same way.
QString lowerSlashes(QString path)
{
    return path.replace('/', '\\').toLower();
}

// The first word of `text` and what follows it, blanks between dropped.
void split(const QString& text, QString* word, QString* rest)
{
    // "append  quiet splash" gives "append" and "quiet splash"; blanks inside the rest stay.
    // `text` is read again after `*word` is written, so neither output may be the same string as
    // the input.
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i).isSpace())
        ++i;
    const qsizetype start = i;
    while (i < n && !text.at(i).isSpace())
        ++i;
    *word = text.mid(start, i - start);
    while (i < n && text.at(i).isSpace())
        ++i;
    *rest = text.mid(i);
}

QString firstWordOf(const QString& text)
{
    QString word, rest;
    split(text, &word, &rest);
    return word;
}

// SYSLINUX runs a KERNEL file by its extension: these are no Linux kernels.
bool isModule(const QString& file)
{
    static const QStringList extensions = {".c32", ".com", ".cbt", ".bs", ".bss", ".bin", ".0"};
    for (const QString& extension : extensions)
        if (file.endsWith(extension, Qt::CaseInsensitive))
            return true;
    return false;
}

// The initrd of an entry that names several: the first that is no CPU
// microcode update, else the first.
QString mainOf(const QStringList& files)
{
    // Only the file name is tested, after the last slash of either kind, so a folder with "ucode"
    // in its name does not rule a file out. From "/intel-ucode.img,/initrd.img" the second is
    // taken.
    for (const QString& file : files)
        if (!file.section('/', -1).section('\\', -1).contains("ucode", Qt::CaseInsensitive))
            return file;
    // An empty list gives an empty string, which setInitrds() takes as no initrd named.
    return files.value(0);
}

// One open submenu. The title shown falls back from `title` to `label` to `tag`; the "^" taken out
// of a label marks its hotkey and is not part of the text.
struct Submenu {
    QString tag;
    QString label;
    QString title;
    QString shownTitle() const
    {
        if (!title.isEmpty())
            return title;
        if (!label.isEmpty())
            return QString(label).remove('^');
        return tag;
    }
};

// Holds the state of one reading across all its files, so a Reader serves one menu only. It keeps
// a reference to the caller's FileText, which must outlive it.
class Reader {
public:
    Reader(const QStringList& imageFiles, const FileText& text) : text(text)
    {
        for (const QString& file : imageFiles) {
            const QString key = lowerSlashes(file);
            // Of paths that differ only in case, the first listed one is kept.
            if (!files.contains(key))
                files.insert(key, file);
        }
    }

    void readFile(const QString& imageFile, const QString& workingDirectory)
    {
        // A file is read once at most. It is marked before its lines are read, so that one
        // including itself, directly or through others, comes back here and returns instead of
        // recursing without end.
        if (stopped || done.contains(imageFile.toLower()))
            return;
        done.insert(imageFile.toLower());
        // The count includes the file just marked: with maxFiles at 256, the 257th different file
        // stops the reading.
        if (done.size() > maxFiles) {
            stop(QCoreApplication::translate("lodestrap", "The boot menu of the image includes more than %1 files; "
                                                          "the files after them were not read.")
                     .arg(maxFiles));
            return;
        }
        bool tooLarge = false;
        const QString content = text(imageFile, &tooLarge);
        if (tooLarge) {
            stop(QCoreApplication::translate("lodestrap", "The boot menu file %1 of the image is too large to read; "
                                                          "the entries from it on were left out.")
                     .arg(imageFile));
            return;
        }
        // A file that cannot be read is passed over without a problem being noted, and the reading
        // goes on in the file that named it.
        if (content.isNull())
            return;
        qsizetype from = 0;
        const qsizetype n = content.size();
        // `from` may equal `n`, so text ending in a newline yields one more, empty line: "a\n"
        // counts as two. `stopped` is tested for each line because a file included by the last one
        // may have set it.
        while (from <= n && !stopped) {
            qsizetype end = content.indexOf('\n', from);
            if (end < 0)
                end = n;
            if (++lines > maxLines) {
                stop(QCoreApplication::translate("lodestrap", "The boot menu of the image has more than %1 lines; "
                                                              "the lines after them were not read.")
                         .arg(maxLines));
                return;
            }
            // Trimming also drops the carriage return of a file with CR LF line ends.
            line(QStringView(content).mid(from, end - from).trimmed().toString(), workingDirectory);
            from = end + 1;
        }
    }

    Menu finish()
    {
        for (const int index : std::as_const(menuDefaults))
            menu.defaultOrder << index;
        // Filled from the last entry to the first, so the first of several entries with the same
        // name overwrites the others. With entries "live", "Live", "live", the name "Live" finds
        // index 1 by its exact spelling, while "LIVE" falls back to the lower-case table and finds
        // index 0.
        QHash<QString, int> byName, byLowerName;
        for (int i = int(menu.entries.size()) - 1; i >= 0; --i) {
            byName.insert(menu.entries.at(i).name, i);
            byLowerName.insert(menu.entries.at(i).name.toLower(), i);
        }
        // A name that matches no entry is dropped, and an entry already in the order is not added
        // again by name.
        for (const QString& name : std::as_const(defaultNames)) {
            const int found = byName.value(name, byLowerName.value(name.toLower(), -1));
            if (found >= 0 && !menu.defaultOrder.contains(found))
                menu.defaultOrder << found;
        }
        return menu;
    }

private:
    // The first reason is kept. `stopped` ends the line loop of every readFile() still running, so
    // a stop deep in an include ends the whole reading.
    void stop(const QString& why)
    {
        if (menu.problem.isEmpty())
            menu.problem = why;
        stopped = true;
    }

    // The image file a path of the menu names, from the working directory
    // or, with a leading "/", from the image's root; empty when the image has
    // none (a server path "::/x" names a file on a network server).
    QString resolve(const QString& written, const QString& workingDirectory) const
    {
        if (written.isEmpty() || written.contains("::"))
            return QString();
        QString path = written;
        path.replace('\\', '/');
        // From the working directory "isolinux", "../boot/./vmlinuz" becomes "boot\vmlinuz": ".."
        // takes "isolinux" away and "." adds nothing. With a leading "/" the parts start out
        // empty. A ".." above the image's root names no file.
        QStringList parts;
        if (!path.startsWith('/'))
            parts = workingDirectory.split('\\', Qt::SkipEmptyParts);
        for (const QString& part : path.split('/', Qt::SkipEmptyParts)) {
            if (part == ".")
                continue;
            if (part == "..") {
                if (parts.isEmpty())
                    return QString();
                parts.removeLast();
                continue;
            }
            parts << part;
        }
        // The value is the path as the image lists it, so callers get the listed spelling whatever
        // case the menu uses.
        return files.value(parts.join('\\').toLower());
    }

    static QString folderOf(const QString& imageFile)
    {
        const qsizetype cut = imageFile.lastIndexOf('\\');
        return cut < 0 ? QString() : imageFile.left(cut);
    }

    // The entry that lines now apply to, or null when none is open. The pointer leads into
    // menu.entries and may dangle once a LABEL appends to the list, so it must not be kept across
    // readFile(); keep the index instead.
    Entry* entry() { return current >= 0 ? &menu.entries[current] : nullptr; }

    void setFile(QString* target, bool* found, const QString& written, const QString& workingDirectory)
    {
        const QString file = resolve(written, workingDirectory);
        *found = !file.isEmpty();
        *target = *found ? "/" + QString(file).replace('\\', '/') : written;
    }

    // Without an open entry, or with no name in the list, nothing changes, and initrdFound stays
    // as it was.
    void setInitrds(const QString& list, const QString& workingDirectory)
    {
        Entry* e = entry();
        if (!e)
            return;
        const QString main = mainOf(list.split(',', Qt::SkipEmptyParts));
        if (main.isEmpty())
            return;
        setFile(&e->initrd, &e->initrdFound, main, workingDirectory);
    }

    // Replaces the entry's options, never adds to them: an APPEND in an entry thus displaces the
    // global one copied in at its LABEL. "initrd=/a.img quiet splash" sets the initrd and leaves
    // "quiet splash".
    void setOptions(const QString& written, const QString& workingDirectory)
    {
        Entry* e = entry();
        if (!e)
            return;
        if (written == "-") {
            e->options.clear();
            return;
        }
        // initrd= in the options names the initrd; the last one counts.
        QStringList kept;
        QString initrds;
        for (const QString& word : written.split(' ', Qt::SkipEmptyParts)) {
            if (word.startsWith("initrd=", Qt::CaseInsensitive))
                initrds = word.mid(7);
            else
                kept << word;
        }
        if (!initrds.isEmpty())
            setInitrds(initrds, workingDirectory);
        // Only options that named an initrd are joined anew from their words; others keep their
        // inner blanks as written.
        e->options = initrds.isEmpty() ? written.trimmed() : kept.join(' ');
    }

    QString submenuTitle() const
    {
        return submenus.isEmpty() ? QString() : submenus.last().shownTitle();
    }

    void line(const QString& text, const QString& workingDirectory)
    {
        if (text.isEmpty() || text.startsWith('#'))
            return;
        QString keyword, rest;
        split(text, &keyword, &rest);
        keyword = keyword.toLower();
        // A help text is shown as written: a line of it that reads like a
        // keyword is prose.
        if (inHelpText) {
            // Only ENDTEXT ends the help, and that line itself is used up here as well.
            inHelpText = keyword != "endtext";
            return;
        }
        if (keyword == "text") {
            inHelpText = firstWordOf(rest).compare("help", Qt::CaseInsensitive) == 0;
        } else if (keyword == "menu") {
            menuLine(rest, workingDirectory);
        } else if (keyword == "include") {
            include(rest, QString(), workingDirectory);
        } else if (keyword == "label") {
            Entry e;
            e.name = rest;
            e.label = rest;
            e.submenu = submenuTitle();
            // No initrd is named yet, so none is missing; setFile() settles this again once one
            // is.
            e.initrdFound = true;
            menu.entries << e;
            current = int(menu.entries.size() - 1);
            // Applied at LABEL, a global APPEND reaches only the entries that begin after it.
            if (!globalAppend.isNull())
                setOptions(globalAppend, workingDirectory);
        } else if (keyword == "kernel" || keyword == "linux") {
            if (Entry* e = entry()) {
                const QString file = firstWordOf(rest);
                setFile(&e->kernel, &e->kernelFound, file, workingDirectory);
                // LINUX counts as a kernel whatever the extension, while "KERNEL vesamenu.c32" is
                // a module.
                e->bootsLinux = keyword == "linux" || !isModule(file);
            }
        } else if (keyword == "com32" || keyword == "comboot" || keyword == "boot" || keyword == "bss" ||
                   keyword == "pxe" || keyword == "fdimage" || keyword == "localboot") {
            if (Entry* e = entry()) {
                e->kernel = firstWordOf(rest);
                e->bootsLinux = false;
            }
        } else if (keyword == "config") {
            config(rest, workingDirectory);
        } else if (keyword == "append") {
            // With no entry open the line is global and replaces an earlier global one. That is so
            // before the first LABEL, but also after MENU BEGIN or MENU END, which close the
            // entry.
            if (entry())
                setOptions(rest, workingDirectory);
            else
                globalAppend = rest;
        } else if (keyword == "initrd") {
            setInitrds(firstWordOf(rest), workingDirectory);
        } else if (keyword == "default" || keyword == "ontimeout") {
            const QString name = firstWordOf(rest);
            if (!name.isEmpty())
                defaultNames << name;
        }
    }

    void menuLine(const QString& text, const QString& workingDirectory)
    {
        QString keyword, rest;
        split(text, &keyword, &rest);
        keyword = keyword.toLower();
        if (keyword == "begin") {
            submenus << Submenu{rest, QString(), QString()};
            // No entry is open from here to the next LABEL, so that MENU LABEL and MENU TITLE name
            // the submenu and not the entry before it.
            current = -1;
        } else if (keyword == "end") {
            if (!submenus.isEmpty())
                submenus.removeLast();
            current = -1;
        } else if (keyword == "include") {
            QString file, tag;
            split(rest, &file, &tag);
            include(file, tag.isEmpty() ? QString() : tag, workingDirectory);
        } else if (keyword == "label") {
            // An entry copies its submenu's title at its LABEL, so a submenu label read after that
            // does not reach it.
            if (Entry* e = entry())
                e->label = rest;
            else if (!submenus.isEmpty())
                submenus.last().label = rest;
        } else if (keyword == "title") {
            if (!entry() && !submenus.isEmpty())
                submenus.last().title = rest;
        } else if (keyword == "default") {
            // Noted by index, not by name, so an entry sharing its name with another is still the
            // one meant. Entries are only ever appended, which keeps the index valid.
            if (entry())
                menuDefaults << current;
        } else if (keyword == "exit" || keyword == "quit" || keyword == "goto") {
            if (Entry* e = entry())
                e->bootsLinux = false;
        }
    }

    // The working directory is passed on unchanged: paths in an included file do not start from
    // that file's own folder. Without a tag the open entry stays open too, and the included lines
    // may continue it.
    void include(const QString& written, const QString& tag, const QString& workingDirectory)
    {
        const QString file = resolve(firstWordOf(written), workingDirectory);
        if (file.isEmpty())
            return;
        if (!tag.isEmpty()) {
            // MENU INCLUDE with a tag: the file is a submenu of its own.
            submenus << Submenu{tag, QString(), QString()};
            current = -1;
        }
        readFile(file, workingDirectory);
        if (!tag.isEmpty()) {
            submenus.removeLast();
            current = -1;
        }
    }

    // CONFIG in an entry starts another menu, with the folder of that file
    // (or the one named after it) as the working directory; the entries of
    // that menu are entries of this image, under the entry's label.
    void config(const QString& written, const QString& workingDirectory)
    {
        QString name, directory;
        split(written, &name, &directory);
        const QString file = resolve(name, workingDirectory);
        if (file.isEmpty())
            return;
        // From "isolinux", "CONFIG sub/menu.cfg" reads on in "isolinux\sub". A second word decides
        // instead: "/boot/" gives "boot", and "other" gives "isolinux\other".
        QString next = folderOf(file);
        if (!firstWordOf(directory).isEmpty()) {
            QString dir = firstWordOf(directory).replace('/', '\\');
            while (dir.endsWith('\\'))
                dir.chop(1);
            next = dir.startsWith('\\') ? dir.mid(1) : (workingDirectory.isEmpty() ? dir : workingDirectory + "\\" + dir);
        }
        // Every LABEL of the other file moves `current`, so the index is put back afterwards and
        // lines after CONFIG apply to this entry again.
        const int from = current;
        if (Entry* e = entry()) {
            e->bootsLinux = false;
            e->kernel.clear();
            submenus << Submenu{e->name, QString(e->label).remove('^'), QString()};
            current = -1;
            readFile(file, next);
            submenus.removeLast();
            current = from;
        } else {
            // Outside an entry no submenu is opened: the entries of the other file join the level
            // now open.
            readFile(file, next);
        }
    }

    const FileText& text;
    QHash<QString, QString> files; // lower case, backslashes
    QSet<QString> done;
    Menu menu;
    // Index into menu.entries, -1 while no entry is open.
    int current = -1;
    // Outermost first; the last one gives new entries their title.
    QList<Submenu> submenus;
    QString globalAppend;
    QList<int> menuDefaults;
    QStringList defaultNames;
    bool inHelpText = false;
    bool stopped = false;
    // Counted over all files together, not for each.
    qsizetype lines = 0;
};

} // namespace

QString startFile(const QStringList& imageFiles)
{
    QHash<QString, QString> files;
    for (const QString& file : imageFiles)
        if (!files.contains(file.toLower()))
            files.insert(file.toLower(), file);
    QStringList wanted;
    // ISOLINUX looks in the folder of its own boot file first.
    for (const QString& file : imageFiles) {
        if (file.section('\\', -1).compare("isolinux.bin", Qt::CaseInsensitive) == 0) {
            // Keeps its trailing backslash, and is empty for a boot file in the root, so a file
            // name can be appended in both cases.
            const QString folder = file.contains('\\') ? file.left(file.lastIndexOf('\\') + 1) : QString();
            wanted << folder + "isolinux.cfg" << folder + "syslinux.cfg";
        }
    }
    wanted << "isolinux\\isolinux.cfg"
           << "boot\\isolinux\\isolinux.cfg"
           << "syslinux\\syslinux.cfg"
           << "boot\\syslinux\\syslinux.cfg";
    // The order of `wanted` decides, not that of the listing: isolinux.cfg goes before
    // syslinux.cfg in the same folder.
    for (const QString& file : std::as_const(wanted))
        if (files.contains(file.toLower()))
            return files.value(file.toLower());
    return QString();
}

Menu read(const QString& start, const QStringList& imageFiles, const FileText& text)
{
    Reader reader(imageFiles, text);
    const qsizetype cut = start.lastIndexOf('\\');
    reader.readFile(start, cut < 0 ? QString() : start.left(cut));
    return reader.finish();
}

} // namespace syslinuxmenu
