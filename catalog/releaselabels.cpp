/*
 * Fills in the full release number in the labels of pattern versions. listsToLookUp() tells which
 * checksum lists are needed; apply() then takes one list with its address and relabels the
 * versions that use it, through labelFor(). The file pattern itself stays in the version.
 */
#include "catalog/releaselabels.h"

#include "catalog/checksumlist.h"

#include <QRegularExpression>

namespace releaselabels {

bool byPattern(const CatalogVersion& version)
{
    return !version.checksumList.isEmpty() && version.checksumFile.contains(QRegularExpression("[*?[]"));
}

QStringList listsToLookUp(const Catalog& catalog)
{
    QStringList lists;
    for (const CatalogDistribution& d : catalog.distributions)
        for (const CatalogVersion& v : d.versions)
            if (byPattern(v) && !lists.contains(v.checksumList))
                lists << v.checksumList;
    return lists;
}

QString labelFor(const QString& label, const QString& fileName)
{
    static const QRegularExpression leading("^(\\d+(?:\\.\\d+)*)(\\s|$)");
    const QRegularExpressionMatch m = leading.match(label);
    if (!m.hasMatch())
        return label;
    const QString number = m.captured(1);
    static const QRegularExpression release("\\d+(?:\\.\\d+)+|\\d+");
    for (auto it = release.globalMatch(fileName); it.hasNext();) {
        const QString found = it.next().captured(0);
        // The added dot keeps "1" from taking "13.8.0". For "13" and
        // "debian-13.8.0-amd64-netinst.iso", "13.8.0" fits, and mid(2) keeps " netinst".
        if (found.size() > number.size() && found.startsWith(number + "."))
            return found + label.mid(number.size());
    }
    return label;
}

bool apply(Catalog* catalog, const QString& listUrl, const QByteArray& list)
{
    bool changed = false;
    for (CatalogDistribution& d : catalog->distributions) {
        for (CatalogVersion& v : d.versions) {
            if (!byPattern(v) || v.checksumList != listUrl)
                continue;
            const QStringList found = checksumlist::namesMatching(list, v.checksumFile);
            // With no match or several, the release is not clear and the label stays.
            if (found.size() != 1)
                continue;
            const QString label = labelFor(v.label, found.first());
            if (label == v.label)
                continue;
            // The default refers to a version by its label, so it is compared before the old label
            // is overwritten.
            if (d.defaultVersion == v.label)
                d.defaultVersion = label;
            v.label = label;
            changed = true;
        }
    }
    return changed;
}

} // namespace releaselabels
