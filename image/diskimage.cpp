// Installing the files of a CD image onto the target drive, with the lists
// the uninstaller reads to undo it.
#include "lodestrap.h"

#include "winfs.h"

#include <QProgressBar>

namespace {

// One path per line, each line ended, so an empty list is an empty file.
bool writeList(const QString& path, const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + '\n';
    return winfs::writeText(path, text);
}

} // namespace

bool lodestrap::installDiskImage(const QString& imagePath, const QString& installDirectory)
{
    // Without a drive the image's paths would have no base to stay inside.
    if (chosenDrive.isEmpty() || installDirectory.isEmpty()) {
        lastError = tr("No target drive was chosen for the image %1.").arg(imagePath);
        return false;
    }
    markStageDone(sdesc1);
    markStageCurrent(sdesc2);
    tprogress->setValue(0);

    QStringList refused;
    QString toolProblem;
    const ArchiveListing listing = readArchiveListing(imagePath, &refused, &toolProblem);
    kernelOptions = findKernelOptions(imagePath, listing.files);
    const BootEntryLists entries = extractBootEntries(imagePath, listing.files);
    entryKernels = entries.kernels;
    entryInitrds = entries.initrds;
    entryLabels = entries.labels;
    entryOptions = entries.options;

    const QString directory = winfs::nativeSeparators(installDirectory);
    // A boot file the user chose to keep is theirs to use, not a failure.
    const bool kernelPlaced =
        locateKernel(imagePath, directory + "ldskern", listing.files, listing.sizes) ||
        winfs::isFile(directory + "ldskern");
    const bool initrdPlaced =
        locateInitrd(imagePath, directory + "ldsinit", listing.files, listing.sizes) ||
        winfs::isFile(directory + "ldsinit");

    const QStringList created = makeDirectories(chosenDrive, listing.folders);
    QStringList lastCreatedFirst;
    for (auto it = created.crbegin(); it != created.crend(); ++it)
        lastCreatedFirst << *it;
    writeList(directory + "ldspathl.txt", lastCreatedFirst);

    const QStringList extracted =
        extractFiles(imagePath, chosenDrive, listing.files, listing.sizes);
    writeList(directory + "ldsfilel.txt", extracted);

    QStringList problems;
    if (listing.files.isEmpty() && listing.folders.isEmpty()) {
        QString problem =
            tr("The image %1 could not be read: it is not a CD image or it is damaged.")
                .arg(imagePath);
        if (!toolProblem.isEmpty())
            problem += " " + toolProblem;
        problems << problem;
    } else {
        if (!toolProblem.isEmpty())
            problems << tr("The image %1 may be damaged: %2").arg(imagePath, toolProblem);
        if (!kernelPlaced)
            problems << tr("No Linux kernel was found in the image %1, or it could not be "
                           "copied to %2.")
                            .arg(imagePath, directory + "ldskern");
        if (!initrdPlaced)
            problems << tr("No initrd was found in the image %1, or it could not be copied "
                           "to %2.")
                            .arg(imagePath, directory + "ldsinit");
    }
    if (!refused.isEmpty())
        problems << tr("These paths of the image would leave the drive or change the archive "
                       "tool's command, so they were left out: %1")
                        .arg(refused.join(", "));
    if (!problems.isEmpty())
        lastError = problems.join(" ");
    return listing.files.size() + listing.folders.size() > 0 && kernelPlaced && initrdPlaced;
}
