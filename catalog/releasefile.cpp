/*
 * Settles a file name pattern with the help of a checksum list: resolve() asks for the matching
 * names and, when there is exactly one, puts it into the version's file name and address.
 * Otherwise the version stays untouched and *problem says why.
 */
#include "catalog/releasefile.h"

#include "catalog/checksumlist.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace releasefile {

QString inFolderOf(const QString& url, const QString& name)
{
    QString base = url;
    // A query or fragment may hold a "/" itself, so it goes first: "a/b.iso?x=1/2" with "c.iso"
    // gives "a/c.iso".
    const qsizetype query = base.indexOf(QRegularExpression("[?#]"));
    if (query >= 0)
        base.truncate(query);
    return base.left(base.lastIndexOf('/') + 1) + name;
}

bool resolve(const QByteArray& list, CatalogVersion* version, QString* problem)
{
    const QStringList found = checksumlist::namesMatching(list, version->checksumFile);
    if (found.size() != 1) {
        *problem = found.isEmpty()
                       ? QCoreApplication::translate("lodestrap", "The checksum list %1 names no file like %2.")
                             .arg(version->checksumList, version->checksumFile)
                       : QCoreApplication::translate("lodestrap", "The checksum list %1 names several files like "
                                                                  "%2 (%3), so which one is meant is not clear.")
                             .arg(version->checksumList, version->checksumFile, found.join(", "));
        return false;
    }
    version->checksumFile = found.first();
    version->url = inFolderOf(version->url, found.first());
    return true;
}

} // namespace releasefile
