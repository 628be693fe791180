// What one run put on the target, kept so that a stopped or failed run can
// leave the drive as it found it.
#include "engine/installengine.h"

#include "winfs.h"

#include <algorithm>

void InstallEngine::noteRunWrittenFile(const QString& path)
{
    const QString native = winfs::nativeSeparators(path);
    // The private temporary folder goes as a whole when the program ends.
    if (!tempDir.isEmpty() && native.startsWith(tempDir, Qt::CaseInsensitive))
        return;
    // A replaced file's path is the keeping aside's to put right.
    if (isKeptAside(native))
        return;
    // Windows names ignore case; a set keeps thousands of notes cheap.
    if (!runNotedPaths.contains(native.toLower())) {
        runNotedPaths.insert(native.toLower());
        runWrittenFiles << native;
    }
}

void InstallEngine::noteRunCreatedDirectory(const QString& path)
{
    QString native = winfs::nativeSeparators(path);
    while (native.endsWith('\\') && native.size() > 3)
        native.chop(1);
    if (!runNotedPaths.contains(native.toLower() + '\\')) {
        runNotedPaths.insert(native.toLower() + '\\');
        runCreatedDirectories << native;
    }
}

QStringList InstallEngine::undoRunWrites()
{
    // The replaced files first: their folder may lie in one the run made.
    QStringList left = putBackKeptAside();
    for (const QString& file : std::as_const(runWrittenFiles))
        if (winfs::exists(file) && !winfs::remove(file))
            left << file;
    QStringList folders = runCreatedDirectories;
    // Deepest first, so each folder is empty when its turn comes.
    std::stable_sort(folders.begin(), folders.end(), [](const QString& a, const QString& b) {
        return a.count('\\') > b.count('\\');
    });
    for (const QString& folder : std::as_const(folders))
        if (winfs::isDirectory(folder) && !winfs::removeDirectory(folder))
            left << folder;
    runWrittenFiles.clear();
    runCreatedDirectories.clear();
    runNotedPaths.clear();
    return left;
}
