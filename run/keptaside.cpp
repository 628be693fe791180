// The files a run replaces: moved aside on their own drive before anything is
// written over them, so a stop, a damaged image or a full drive never leaves
// the user with neither version.
#include "engine/installengine.h"

#include "platform/platform.h"
#include "winfs.h"

#include <QRandomGenerator>

#include <cstdio>

const char* const InstallEngine::keptAsidePrefix = "ldskept";

namespace {

QString driveOf(const QString& path) { return path.left(2).toLower(); }

// A fresh folder for kept files under `base`; empty when none can be made.
QString makeKeptFolder(const QString& base)
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        const QString folder = QString("%1%2%3\\")
                                   .arg(base, InstallEngine::keptAsidePrefix)
                                   .arg(QRandomGenerator::global()->bounded(100000000));
        // makeDirectory fails on a folder that is there, so the name is ours.
        if (!winfs::exists(folder.chopped(1)) && winfs::makeDirectory(folder.chopped(1)))
            return folder;
    }
    return QString();
}

} // namespace

bool InstallEngine::isKeptAside(const QString& path) const
{
    return !keptAsidePaths.isEmpty() &&
           keptAsidePaths.contains(winfs::nativeSeparators(path).toLower());
}

bool InstallEngine::keepAside(const QString& path)
{
    const QString native = winfs::nativeSeparators(path);
    const QString lower = native.toLower();
    if (!winfs::exists(native))
        return true;
    if (winfs::isDirectory(native))
        return false;
    // What lies there now is the run's own (its replacement, a file it made,
    // its private temporary folder): there is nothing of the user's to keep.
    if (keptAsidePaths.contains(lower) || runNotedPaths.contains(lower) ||
        (!tempDir.isEmpty() && native.startsWith(tempDir, Qt::CaseInsensitive)))
        return winfs::remove(native);

    const QString drive = driveOf(native);
    QString folder = keptAsideFolders.value(drive);
    if (folder.isEmpty()) {
        // The installation folder where it is on the same drive (on the
        // system drive it is Morva's own), else the drive's root.
        const QString base = driveOf(installDir) == drive && installDir.endsWith('\\')
                                 ? winfs::nativeSeparators(installDir)
                                 : native.left(3);
        folder = makeKeptFolder(base);
        if (folder.isEmpty())
            return false;
        keptAsideFolders.insert(drive, folder);
    }
    const QString aside = QString("%1k%2").arg(folder).arg(keptAsideFiles.size() + 1);
    if (!winfs::rename(native, aside))
        return false;
    keptAsideFiles.append({native, aside});
    keptAsidePaths.insert(lower);
    // Should the program end before the run does, a person can still tell
    // which file is which.
    if (std::FILE* index = platform::openFile(winfs::w(folder + "ldskept.txt"), "ab")) {
        const QByteArray line = (winfs::fileNameOf(aside) + "\t" + native + "\r\n").toUtf8();
        std::fwrite(line.constData(), 1, size_t(line.size()), index);
        std::fclose(index);
    }
    return true;
}

void InstallEngine::forgetKeptAside(const QString& drive)
{
    for (qsizetype i = keptAsideFiles.size() - 1; i >= 0; --i) {
        if (drive.isEmpty() || driveOf(keptAsideFiles.at(i).original) == drive) {
            keptAsidePaths.remove(keptAsideFiles.at(i).original.toLower());
            keptAsideFiles.removeAt(i);
        }
    }
    if (drive.isEmpty())
        keptAsideFolders.clear();
    else
        keptAsideFolders.remove(drive);
}

QStringList InstallEngine::putBackKeptAside(const QString& onDrive)
{
    const QString drive = onDrive.left(2).toLower();
    QStringList left;
    for (auto it = keptAsideFiles.crbegin(); it != keptAsideFiles.crend(); ++it) {
        if (!drive.isEmpty() && driveOf(it->original) != drive)
            continue;
        if (winfs::isFile(it->original))
            winfs::remove(it->original); // the run's replacement
        if (!winfs::rename(it->aside, it->original))
            left << tr("%1 (kept as %2)").arg(it->original, it->aside);
    }
    for (auto it = keptAsideFolders.cbegin(); it != keptAsideFolders.cend(); ++it) {
        if (!drive.isEmpty() && it.key() != drive)
            continue;
        if (left.isEmpty())
            winfs::remove(it.value() + "ldskept.txt");
        winfs::removeDirectory(it.value().chopped(1));
    }
    forgetKeptAside(drive);
    return left;
}

bool InstallEngine::putBackKeptFile(const QString& path)
{
    const QString lower = winfs::nativeSeparators(path).toLower();
    if (!keptAsidePaths.contains(lower))
        return false;
    for (qsizetype i = 0; i < keptAsideFiles.size(); ++i) {
        const KeptFile& kept = keptAsideFiles.at(i);
        if (kept.original.toLower() != lower)
            continue;
        if (winfs::exists(kept.original) || !winfs::rename(kept.aside, kept.original))
            return false;
        keptAsideFiles.removeAt(i);
        keptAsidePaths.remove(lower);
        return true;
    }
    return false;
}

void InstallEngine::dropKeptAside(const QString& onDrive)
{
    const QString drive = onDrive.left(2).toLower();
    // Only a file something took the place of is gone; one whose place the
    // run left empty (a hand-given kernel without initrd) comes back.
    bool allGone = true;
    for (const KeptFile& kept : std::as_const(keptAsideFiles)) {
        if (!drive.isEmpty() && driveOf(kept.original) != drive)
            continue;
        if (winfs::exists(kept.original))
            winfs::remove(kept.aside);
        else if (!winfs::rename(kept.aside, kept.original))
            allGone = false;
    }
    for (auto it = keptAsideFolders.cbegin(); it != keptAsideFolders.cend(); ++it) {
        if (!drive.isEmpty() && it.key() != drive)
            continue;
        if (allGone)
            winfs::remove(it.value() + "ldskept.txt");
        winfs::removeDirectory(it.value().chopped(1));
    }
    forgetKeptAside(drive);
}
