// The configuration files of an image taken out once, by one run of the
// archive tool, into the private temporary directory; the option and entry
// readers read them there as often as their rules want.
#include "image/configparse.h"

#include "image/listing.h"
#include "net/randtmpfile.h"
#include "winfs.h"

#include <algorithm>

namespace configparse {

bool mayBeConfiguration(const QString& path)
{
    // Every name searched contains "cfg" or is a GRUB name, and an include
    // line names a file that ends in "cfg": so no file read as configuration
    // lies outside this set.
    for (const QString& name : grubNames)
        if (path.contains(name, Qt::CaseInsensitive))
            return true;
    return path.contains("cfg", Qt::CaseInsensitive);
}

ConfigurationReading::ConfigurationReading(lodestrap* window, const QString& archivePath,
                                           const QStringList& imageFiles,
                                           const QStringList& alsoTake)
    : window(window), owner(window->takeConfigurationCopies(archivePath, imageFiles, alsoTake))
{
}

ConfigurationReading::~ConfigurationReading()
{
    if (owner)
        window->dropConfigurationCopies();
}

} // namespace configparse

bool lodestrap::takeConfigurationCopies(const QString& archivePath, const QStringList& imageFiles,
                                        const QStringList& alsoTake)
{
    if (!configCopyDirectory.isEmpty() && configCopyArchive == archivePath)
        return false;
    dropConfigurationCopies();
    if (tempDir.isEmpty())
        return false;
    // A fresh name, reserved as a file and then turned into the folder.
    const QString reserved = randtmpfile::randomFileName(tempDir, "cfgs");
    if (reserved.isEmpty() || !winfs::remove(reserved) || !winfs::makeDirectory(reserved))
        return false;
    configCopyDirectory = reserved + "\\";
    configCopyArchive = archivePath;
    QStringList wanted;
    for (const QString& file : imageFiles)
        if (configparse::mayBeConfiguration(file) || alsoTake.contains(file))
            wanted << file;
    for (const QString& file : alsoTake)
        if (!wanted.contains(file))
            wanted << file;
    for (const QString& file : std::as_const(wanted))
        if (listing::nameableInListFile(file))
            configCopyFiles << file;
    if (!configCopyFiles.isEmpty())
        extractInOnePass(archivePath, configCopyDirectory, configCopyFiles, {}, false);
    return true;
}

void lodestrap::dropConfigurationCopies()
{
    if (configCopyDirectory.isEmpty())
        return;
    QStringList folders;
    for (const QString& file : std::as_const(configCopyFiles)) {
        winfs::remove(configCopyDirectory + file);
        for (qsizetype cut = file.lastIndexOf('\\'); cut > 0; cut = file.lastIndexOf('\\', cut - 1))
            if (!folders.contains(file.left(cut)))
                folders << file.left(cut);
    }
    // Deepest first, so each folder is empty when its turn comes.
    std::stable_sort(folders.begin(), folders.end(), [](const QString& a, const QString& b) {
        return a.count('\\') > b.count('\\');
    });
    for (const QString& folder : std::as_const(folders))
        winfs::removeDirectory(configCopyDirectory + folder);
    QString directory = configCopyDirectory;
    directory.chop(1);
    winfs::removeDirectory(directory);
    configCopyDirectory.clear();
    configCopyArchive.clear();
    configCopyFiles.clear();
}

QString lodestrap::configurationCopy(const QString& pathInArchive) const
{
    if (configCopyDirectory.isEmpty() || !configCopyFiles.contains(pathInArchive))
        return QString();
    const QString copy = configCopyDirectory + pathInArchive;
    return winfs::isFile(copy) ? copy : QString();
}
