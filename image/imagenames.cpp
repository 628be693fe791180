// The names of an image that the archive tool would not write where the
// listing says: the list file splits lines at a carriage return, a name that
// is not valid text cannot be written into it, and Windows changes or
// redirects some names (characters it forbids, trailing dots, devices, short
// names that already stand for another file).
#include "image/imagenames.h"

#include <QRegularExpression>
#include <QStringList>

namespace imagenames {

namespace {

bool isDevice(const QString& name)
{
    // Most names are spared the pattern: devices are short and begin so.
    if (name.isEmpty() || !QStringLiteral("cpanlCPANL").contains(name.at(0)))
        return false;
    static const QRegularExpression device(
        QRegularExpression::anchoredPattern("(con|prn|aux|nul|com[1-9]|lpt[1-9]|conin\\$|conout\\$)"),
        QRegularExpression::CaseInsensitiveOption);
    // Windows takes "nul.txt" and "nul .txt" for the device too.
    const QString base = name.section('.', 0, 0).trimmed();
    return device.match(base).hasMatch();
}

bool isShortNameForm(const QString& name)
{
    // PROGRA~1, DOCUME~1.TXT: at most eight characters before the extension,
    // a tilde and a digit among them.
    static const QRegularExpression shortName(
        QRegularExpression::anchoredPattern("[^.]{0,7}~[0-9][^.]{0,6}(\\.[^.]{0,3})?"));
    if (!name.contains('~') || name.size() > 12)
        return false;
    const QRegularExpressionMatch m = shortName.match(name);
    return m.hasMatch() && name.section('.', 0, 0).size() <= 8;
}

} // namespace

Fault faultOf(const QString& path)
{
    Fault found = Fault::None;
    for (qsizetype i = 0; i < path.size(); ++i) {
        const QChar c = path.at(i);
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7f) {
            if (u == '<' || u == '>' || u == '|' || u == ':' || u == '"' || u == '*' || u == '?')
                found = Fault::WindowsChanges;
            continue;
        }
        if (c.isHighSurrogate() && i + 1 < path.size() && path.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        const QChar::Category category = c.category();
        // A lone surrogate or U+FFFD: bytes that were no valid text. A
        // control character ends or splits a list-file line (and Windows
        // forbids them); a byte-order mark at the start of the list is
        // dropped by its reader.
        if (c.isSurrogate() || c == QChar::ReplacementCharacter ||
            category == QChar::Other_Control || category == QChar::Other_Format)
            return Fault::ListFile;
    }
    if (found != Fault::None)
        return found;
    QString slashes = path;
    slashes.replace('/', '\\');
    for (const QString& name : slashes.split('\\')) {
        if (name.endsWith('.') || name.endsWith(' '))
            return Fault::WindowsChanges;
        if (isDevice(name))
            return Fault::Device;
        if (isShortNameForm(name))
            return Fault::ShortName;
    }
    return Fault::None;
}

QString collisionKey(const QString& path)
{
    QString key = path;
    key.replace('/', '\\');
    // Character by character, as the file systems' own upper-case tables do
    // (no "ß" to "SS"); folding as well catches the few letters whose upper
    // case alone differs.
    for (QChar& c : key)
        c = c.toCaseFolded().toUpper();
    return key;
}

} // namespace imagenames
