/*
 * Looks up checksums in the text of a published list. find() goes through the lines, returns at
 * once when one names the wanted file, and otherwise collects hashes and names for a decision at
 * the end. namesMatching() uses that collecting to get at the names, and isSnapshotOfCurrent()
 * settles whether a lone checksum under another name may still count.
 */
#include "catalog/checksumlist.h"

#include <QRegularExpression>

namespace checksumlist {

bool isSnapshotOfCurrent(const QString& named, const QString& current)
{
    static const QRegularExpression currentName(QRegularExpression::anchoredPattern("(.+)-Current(\\.[^.]+)"));
    const QRegularExpressionMatch c = currentName.match(current);
    if (!c.hasMatch())
        return false;
    // The captured parts are escaped, as the dot in ".iso" would otherwise match any character.
    // Stem and extension must both agree, and the date must have eight digits.
    const QRegularExpression snapshot(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(c.captured(1)) + "-Snapshot\\d{8}-Media" + QRegularExpression::escape(c.captured(2))));
    return snapshot.match(named).hasMatch();
}

QStringList namesMatching(const QByteArray& list, const QString& pattern)
{
    const QRegularExpression wanted(QRegularExpression::wildcardToRegularExpression(pattern));
    // No line matches an empty file name, so find() runs to the end and returns the names it met.
    const QStringList names = find(list, QString()).otherNames;
    QStringList found;
    for (const QString& name : std::as_const(names))
        if (wanted.match(name).hasMatch() && !found.contains(name))
            found << name;
    return found;
}

Lookup find(const QByteArray& list, const QString& fileName)
{
    static const QRegularExpression gnu("^([0-9a-fA-F]{64})(?:\\s+[* ]?(.*))?$");
    static const QRegularExpression bsd("^SHA256 \\((.+)\\) = ([0-9a-fA-F]{64})$");
    Lookup found;
    QStringList hashes;
    QStringList names;
    for (const QByteArray& raw : list.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        QString hash, name;
        if (const auto m = gnu.match(line); m.hasMatch()) {
            hash = m.captured(1);
            name = m.captured(2).trimmed();
        } else if (const auto b = bsd.match(line); b.hasMatch()) {
            name = b.captured(1);
            hash = b.captured(2);
        } else {
            // Headings, blank lines and the lines of a signature end up here, which is why signed
            // lists can be read as they are.
            continue;
        }
        // Lists name files bare or with a leading "./" or "*".
        if (name.startsWith("./"))
            name = name.mid(2);
        if (name.startsWith('*'))
            name = name.mid(1);
        // The first line that names the file wins; later ones are not read.
        if (!name.isEmpty() && name == fileName) {
            found.sha256 = hash.toLower();
            found.otherNames.clear();
            return found;
        }
        hashes << hash.toLower();
        names << name;
    }
    // With two or more checksums there is no telling which one is meant, so nameless lines count
    // only when the list holds a single checksum.
    if (hashes.size() == 1 && (names.first().isEmpty() || isSnapshotOfCurrent(names.first(), fileName))) {
        found.sha256 = hashes.first();
        return found;
    }
    // Repeated names stay in here; namesMatching() drops them for itself.
    for (const QString& name : std::as_const(names))
        if (!name.isEmpty())
            found.otherNames << name;
    return found;
}

} // namespace checksumlist
