/*
 * Decides from file names and kernel options which live system an image carries, and what each of
 * its menu entries starts. The kind found by kindOfImage is handed to roleOfEntry, which needs it
 * to know which marker makes an entry live. withOptions then adds words to an option text. Options
 * are compared as whole words, paths in one lower-case form with forward slashes, and nothing is
 * kept between calls apart from compiled patterns.
 */
#include "image/livesystem.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace livesystem {

namespace {

QStringList wordsOf(const QString& options)
{
    return options.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
}

bool hasWord(const QString& options, const QString& word)
{
    // Compares whole words, so "boot=live" is not found in "boot=live-test".
    return wordsOf(options).contains(word);
}

// dracut takes "rd.live.image" and "rd.live.image=1" alike; "root=live:"
// names the medium of a live image.
bool dracutMarker(const QString& options)
{
    for (const QString& word : wordsOf(options))
        if (word == "rd.live.image" || word == "rd.live.image=1" || word.startsWith("root=live:"))
            return true;
    return false;
}

// Brings a path to the form the comparisons here use: "\Casper\vmlinuz" and "/casper/vmlinuz" both
// become "casper/vmlinuz".
QString slashed(const QString& path)
{
    QString p = path;
    p.replace('\\', '/');
    if (p.startsWith('/'))
        p.remove(0, 1);
    return p.toLower();
}

bool underFolder(const QString& kernel, const char* folder)
{
    // The added slash keeps "installer/vmlinuz" from counting as inside "install".
    return slashed(kernel).startsWith(QString(folder) + '/');
}

bool startsLive(Kind kind, const QString& kernel, const QString& options)
{
    switch (kind) {
    case Kind::LiveBoot:
        return hasWord(options, "boot=live");
    case Kind::Casper:
        // Ubuntu's initramfs is casper's by default: its menus seldom say so.
        return hasWord(options, "boot=casper") || underFolder(kernel, "casper");
    case Kind::Dracut:
        return dracutMarker(options);
    case Kind::None:
        break;
    }
    return false;
}

} // namespace

// What the menus say goes before what the files suggest, since options name the system outright.
// The first text with a boot= marker decides; dracut's markers count only when no text has one,
// and file names only when no option has told.
Kind kindOfImage(const QStringList& files, const QStringList& options)
{
    for (const QString& text : options) {
        if (hasWord(text, "boot=live"))
            return Kind::LiveBoot;
        if (hasWord(text, "boot=casper"))
            return Kind::Casper;
    }
    for (const QString& text : options)
        if (dracutMarker(text))
            return Kind::Dracut;
    for (const QString& file : files) {
        const QString p = slashed(file);
        if (p == "live/filesystem.squashfs")
            return Kind::LiveBoot;
        // Exactly one slash means directly in the folder: "casper/filesystem.squashfs" counts,
        // "casper/extra/a.squashfs" does not.
        if (p.startsWith("casper/") && p.endsWith(".squashfs") && p.count('/') == 1)
            return Kind::Casper;
        if (p == "liveos/squashfs.img")
            return Kind::Dracut;
    }
    return Kind::None;
}

// The first rule that matches wins, so the order matters: memory tests, installers and fail-safe
// entries are sorted out before the live test, because their options or kernel folder may carry
// the live marker as well.
EntryRole roleOfEntry(Kind kind, const QString& label, const QString& kernel,
                      const QString& options)
{
    // The caret marks a hotkey inside a label; left in, "Memory ^Test" would not contain "memory
    // test".
    const QString name = label.toLower().remove('^');
    if (slashed(kernel).contains("memtest") || name.contains("memtest") ||
        name.contains("memory test") || name.contains("test memory"))
        return EntryRole::MemoryTest;
    // The live systems' own installers start from the live image too.
    for (const char* word : {"only-ubiquity", "automatic-ubiquity"})
        if (hasWord(options, word))
            return EntryRole::Installer;
    for (const QString& word : wordsOf(options))
        if (word.startsWith("inst.stage2=") || word.startsWith("inst.ks="))
            return EntryRole::Installer;
    static const QRegularExpression failSafe(
        "fail.?safe|safe (graphics|mode)|basic graphics|troubleshoot|recovery");
    if (name.contains(failSafe))
        return EntryRole::FailSafe;
    // Must come before the folder and label tests below, so that a live entry whose label mentions
    // installing stays Live. With Kind::None this is false for every entry.
    if (startsLive(kind, kernel, options))
        return EntryRole::Live;
    for (const char* folder : {"install", "install.amd", "install.386", "d-i"})
        if (underFolder(kernel, folder))
            return EntryRole::Installer;
    // The word boundary lets "Installer" match but not "Reinstall".
    static const QRegularExpression install("\\binstall");
    if (name.contains(install))
        return EntryRole::Installer;
    return EntryRole::Other;
}

// Adding "persistent" to "boot=casper quiet --- splash" gives "boot=casper quiet persistent ---
// splash". When no word is missing the text is returned untouched, outer spaces included.
QString withOptions(const QString& options, const QStringList& words)
{
    QStringList missing;
    for (const QString& word : words)
        if (!hasWord(options, word) && !missing.contains(word))
            missing << word;
    if (missing.isEmpty())
        return options;
    const QString added = missing.join(' ');
    // The separator must stand as a word of its own, so an option such as "--debug" does not
    // match. The insertion point is the start of group 2, which leaves the space before the dashes
    // in the first part.
    static const QRegularExpression separator("(^|\\s)(---|--)(\\s|$)");
    const QRegularExpressionMatch m = separator.match(options);
    if (m.hasMatch()) {
        const qsizetype at = m.capturedStart(2);
        QString before = options.left(at);
        if (!before.isEmpty() && !before.endsWith(' '))
            before += ' ';
        return before + added + ' ' + options.mid(at);
    }
    const QString trimmed = options.trimmed();
    return trimmed.isEmpty() ? added : options.trimmed() + ' ' + added;
}

QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::LiveBoot:
        return QCoreApplication::translate("lodestrap", "Debian live (live-boot)");
    case Kind::Casper:
        return QCoreApplication::translate("lodestrap", "Ubuntu live (casper)");
    case Kind::Dracut:
        return QCoreApplication::translate("lodestrap", "Fedora live (dracut)");
    case Kind::None:
        break;
    }
    return QString();
}

} // namespace livesystem
