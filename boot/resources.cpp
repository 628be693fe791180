// Embedded resources copied out to files, and the question before an
// existing file is replaced.
#include "engine/installengine.h"

#include "net/randtmpfile.h"
#include "winfs.h"

#include <QFile>

bool InstallEngine::confirmOverwrite(const QString& path)
{
    // After a stop no step goes on, so nothing is asked and nothing replaced.
    if (runStopRequested)
        return false;
    if (!overwriteAllConfirmed) {
        ++overwriteQuestionsAsked;
        const RunQuestions::Overwrite answer = questions->overwrite(path);
        if (answer == RunQuestions::Overwrite::No)
            return false;
        if (answer == RunQuestions::Overwrite::YesToAll)
            overwriteAllConfirmed = true;
    }
    // A stop while the question was open: nothing is replaced any more.
    if (runStopRequested)
        return false;
    // The file goes aside, not away, until the run has succeeded.
    if (keepAside(path))
        return true;
    runLeftOutEntries << tr("%1 (it could not be moved aside to be replaced, so it was kept)")
                             .arg(winfs::nativeSeparators(path));
    return false;
}

static bool writeResource(const QString& resourceName, const QString& destination, QString* error)
{
    QFile resource(":/" + resourceName);
    if (!resource.open(QIODevice::ReadOnly)) {
        *error = InstallEngine::tr("The program carries no resource named %1.").arg(resourceName);
        return false;
    }
    const QByteArray data = resource.readAll();
    if (!winfs::write(destination, data)) {
        const QString why = winfs::lastError();
        winfs::remove(destination); // no half-written file is left behind
        *error = InstallEngine::tr("%1 could not be written: %2").arg(destination, why);
        return false;
    }
    // A drive that went away meanwhile took the file with it.
    if (winfs::size(destination) != data.size()) {
        *error = InstallEngine::tr("%1 could not be written: it is not on the drive with its %2 bytes.")
                     .arg(destination)
                     .arg(data.size());
        winfs::remove(destination);
        return false;
    }
    return true;
}

bool InstallEngine::installResource(const QString& resourceName, const QString& destination)
{
    // Keeping the existing file is the user's answer, not a failure: the
    // kept file is what the later steps use.
    const bool existed = winfs::exists(destination);
    if (existed && !confirmOverwrite(destination))
        return true;
    // A file the user allowed to be replaced was there before: not ours to take back.
    if (!existed)
        noteRunWrittenFile(destination);
    rewrittenDriveFiles.insert(winfs::nativeSeparators(destination).toLower());
    return writeResource(resourceName, destination, &lastError);
}

QString InstallEngine::installResourceAsTempFile(const QString& resourceName, const QString& extension,
                                                 QString* problem)
{
    // The fresh name is ours alone (created exclusively in a private
    // directory), so it is written without the overwrite question.
    const QString path = randtmpfile::randomFileName(tempDir, extension);
    if (path.isEmpty()) {
        *problem = tr("No temporary file could be made in %1.").arg(tempDir);
        return QString();
    }
    if (!writeResource(resourceName, path, problem))
        return QString();
    return path;
}

bool InstallEngine::installOwnResource(const QString& resourceName, const QString& destination)
{
    // A file of that name in our folder may have come from an image; it is
    // never what runs or what the removal reads.
    if (!keepAside(destination)) {
        lastError = tr("%1 could not be replaced.").arg(destination);
        return false;
    }
    rewrittenDriveFiles.insert(winfs::nativeSeparators(destination).toLower());
    return writeResource(resourceName, destination, &lastError);
}
