// boot.ini and config.sys edits, text in and text out.
#include "boot/bootfileedits.h"

#include <QRegularExpression>
#include <QStringList>

namespace bootfiles {

namespace {

// The block ends with the [windows] header, so the old config.sys text put behind it becomes that
// section and still runs when Windows is chosen. The removal and the check below look for some of
// these lines word for word, so change them together.
const QString configSysMenu = QStringLiteral("[menu]\nmenucolor=15,0\nmenuitem=windows,Windows\nmenuitem=grub,Morva\n"
                                             "menudefault=windows,30\n[grub]\ndevice=ldsldr.exe\n[windows]\n");

// The pattern must cover a whole line: "timeout=30" and "  Timeout = 5" match, ";timeout=30" does
// not.
const QRegularExpression& timeoutLine()
{
    static const QRegularExpression line(QRegularExpression::anchoredPattern("\\s{0,}timeout.{0,}"),
                                         QRegularExpression::CaseInsensitiveOption);
    return line;
}

// Only the first argument is trimmed, so the second must come without outer blanks.
bool sameLine(const QString& a, const QString& b) { return a.trimmed().compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

QString bootIniEntryLine(const QString& loader) { return QString("%1=\"Morva\"").arg(loader); }

QString bootIniWithEntry(const QString& text, const QString& loader, QString* timeoutLineBefore)
{
    timeoutLineBefore->clear();
    QStringList lines = text.split('\n');
    // Text ending in a newline splits into a last empty piece; without dropping it, a blank line
    // would come before the new entry.
    if (text.endsWith('\n'))
        lines.removeLast();
    for (QString& line : lines) {
        // Only the first timeout line is changed, and it is handed back whole so that it can be
        // restored as it was. Without one, none is added and the result stays empty.
        if (timeoutLine().match(line).hasMatch()) {
            *timeoutLineBefore = line;
            line = "timeout=15";
            break;
        }
    }
    return QString("%1\n%2").arg(lines.join('\n'), bootIniEntryLine(loader));
}

QString bootIniWithoutEntry(const QString& text, const QString& loader, const QString& timeoutLineBefore)
{
    const QString entry = bootIniEntryLine(loader);
    QStringList kept;
    bool timeoutSeen = false;
    for (const QString& line : text.split('\n')) {
        if (sameLine(line, entry))
            continue;
        // Only the first timeout line is considered, as that is the one bootIniWithEntry()
        // changed. With "timeout=30" saved, "timeout=15" turns back into "timeout=30", but
        // "timeout=20" is kept.
        if (!timeoutSeen && timeoutLine().match(line).hasMatch()) {
            timeoutSeen = true;
            // A timeout the user set since stays theirs.
            if (!timeoutLineBefore.isEmpty() && line.trimmed() == "timeout=15") {
                kept << timeoutLineBefore;
                continue;
            }
        }
        kept << line;
    }
    return kept.join('\n');
}

bool bootIniHasEntry(const QString& text, const QString& loader)
{
    const QString entry = bootIniEntryLine(loader);
    for (const QString& line : text.split('\n'))
        if (sameLine(line, entry))
            return true;
    return false;
}

QString configSysWithMenu(const QString& text) { return configSysMenu + text; }

QString configSysWithoutMenu(const QString& text)
{
    // An untouched block at the start is cut off in one piece, which gives back the exact text
    // from before. If it was edited or moved, the loop below takes out single lines and leaves the
    // rest of the menu standing.
    if (text.startsWith(configSysMenu))
        return text.mid(configSysMenu.size());
    QStringList kept;
    const QStringList lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (sameLine(lines[i], "menuitem=grub,Morva"))
            continue;
        // A [grub] header goes only together with the loader line directly after it; the extra
        // step skips that second line.
        if (sameLine(lines[i], "[grub]") && i + 1 < lines.size() && sameLine(lines[i + 1], "device=ldsldr.exe")) {
            ++i;
            continue;
        }
        kept << lines[i];
    }
    return kept.join('\n');
}

// Either line is enough, so a partly removed menu still counts.
bool configSysHasMenu(const QString& text)
{
    for (const QString& line : text.split('\n'))
        if (sameLine(line, "menuitem=grub,Morva") || sameLine(line, "device=ldsldr.exe"))
            return true;
    return false;
}

} // namespace bootfiles
