/*
 * Picks the run's folder name on the ESP and estimates the free space its files will take there.
 * The estimate follows FAT's layout: directoryEntries gives the entries for a name, and
 * bytesNeeded rounds these and the file contents up to whole clusters.
 */
#include "boot/espplan.h"

#include "winfs.h"

#include <QRegularExpression>

namespace espplan {

bool isOwnFolderName(const QString& name)
{
    static const QRegularExpression own(QRegularExpression::anchoredPattern("Morva(-[1-9][0-9]{0,3})?"));
    return own.match(name).hasMatch();
}

QString folderName(const QString& espRoot, const QString& recorded)
{
    // A valid recorded name is returned even if the folder exists, since it is the run's own.
    // Otherwise names up to "Morva-9999" are tried, and an empty result means that all are taken.
    if (isOwnFolderName(recorded))
        return recorded;
    for (int n = 1; n < 10000; ++n) {
        const QString name = n == 1 ? QString("Morva") : QString("Morva-%1").arg(n);
        if (!winfs::exists(espRoot + "EFI\\" + name))
            return name;
    }
    return QString();
}

int directoryEntries(const QString& name)
{
    static const QRegularExpression shortChars(QRegularExpression::anchoredPattern("[A-Za-z0-9!#$%&'()@^_`{}~-]+"));
    const qsizetype dot = name.lastIndexOf('.');
    const QString base = dot < 0 ? name : name.left(dot);
    const QString extension = dot < 0 ? QString() : name.mid(dot + 1);
    auto oneCase = [](const QString& part) { return part == part.toLower() || part == part.toUpper(); };
    const bool fitsShort = !base.isEmpty() && base.size() <= 8 && extension.size() <= 3 &&
                           shortChars.match(base).hasMatch() &&
                           (extension.isEmpty() || shortChars.match(extension).hasMatch()) && oneCase(base) &&
                           oneCase(extension);
    if (fitsShort)
        return 1;
    // Rounds up and adds the short entry: "Grub.cfg" mixes cases in its base, so it needs 1 + (8 +
    // 12) / 13 = 2 entries, while "grub.cfg" needs 1.
    return 1 + int((name.size() + 12) / 13);
}

qint64 bytesNeeded(const QList<PlannedFile>& files, qint64 cluster, bool folderExists)
{
    if (cluster <= 0)
        cluster = 1;
    auto whole = [cluster](qint64 bytes) { return (bytes + cluster - 1) / cluster * cluster; };
    qint64 total = 0;
    int newEntries = 0;
    bool keepsAside = false;
    for (const PlannedFile& f : files) {
        // The full size counts even for a replaced file, as the old one stays on the volume. With
        // 4096-byte clusters, 5000 bytes take 8192.
        total += whole(qMax<qint64>(0, f.size));
        if (f.exists)
            keepsAside = true;
        else
            newEntries += directoryEntries(f.name);
    }
    if (!folderExists)
        total += whole(qint64(2 + newEntries) * 32);
    else if (newEntries > 0)
        total += whole(qint64(newEntries) * 32);
    if (keepsAside)
        total += 2 * cluster;
    return total;
}

} // namespace espplan
