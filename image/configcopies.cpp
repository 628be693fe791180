// The configuration files of an image taken out once, by one run of the
// archive tool, into the private temporary directory; the option and entry
// readers read them there as often as their rules want.
#include "image/configparse.h"

#include "image/listing.h"
#include "net/randtmpfile.h"
#include "run/offmainthread.h"
#include "winfs.h"

#include <QSet>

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

ConfigurationReading::ConfigurationReading(InstallEngine* window, const QString& archivePath,
                                           const QStringList& imageFiles,
                                           const QStringList& alsoTake, const QString& target,
                                           const QStringList& writtenOnTarget)
    : window(window), owner(window->takeConfigurationCopies(archivePath, imageFiles, alsoTake,
                                                             target, writtenOnTarget))
{
}

ConfigurationReading::~ConfigurationReading()
{
    if (owner)
        window->dropConfigurationCopies();
}

} // namespace configparse

bool InstallEngine::takeConfigurationCopies(const QString& archivePath, const QStringList& imageFiles,
                                        const QStringList& alsoTake, const QString& target,
                                        const QStringList& writtenOnTarget)
{
    if (!configCopyArchive.isEmpty() && configCopyArchive == archivePath)
        return false;
    dropConfigurationCopies();
    configCopyArchive = archivePath;
    QStringList toTake;
    // Tens of thousands of written files take longer than a paint may wait.
    runOffMainThread([&] {
        const QSet<QString> onTarget(writtenOnTarget.cbegin(), writtenOnTarget.cend());
        const QStringList wanted = listing::configurationCandidates(imageFiles, alsoTake);
        for (const QString& file : std::as_const(wanted)) {
            if (onTarget.contains(file))
                configCopyPlaces.insert(file, target + file);
            else if (listing::nameableInListFile(file))
                toTake << file;
        }
    });
    if (toTake.isEmpty() || tempDir.isEmpty())
        return true;
    // A fresh name, reserved as a file and then turned into the folder.
    const QString reserved = randtmpfile::randomFileName(tempDir, "cfgs");
    if (reserved.isEmpty() || !winfs::remove(reserved) || !winfs::makeDirectory(reserved))
        return true;
    configCopyDirectory = reserved + "\\";
    configCopyFiles = toTake;
    for (const QString& file : std::as_const(toTake))
        configCopyPlaces.insert(file, configCopyDirectory + file);
    extractInOnePass(archivePath, configCopyDirectory, toTake, {}, false);
    return true;
}

void InstallEngine::dropConfigurationCopies()
{
    configCopyArchive.clear();
    configCopyPlaces.clear();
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
    configCopyFiles.clear();
}

QString InstallEngine::configurationCopy(const QString& pathInArchive) const
{
    const QString copy = configCopyPlaces.value(pathInArchive);
    return !copy.isEmpty() && winfs::isFile(copy) ? copy : QString();
}
