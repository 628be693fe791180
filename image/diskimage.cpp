// Installing the files of a CD image onto the target drive, with the lists
// the uninstaller reads to undo it. The image is listed once, its
// configuration taken out once, and its files written by one run of the
// archive tool.
#include "image/configparse.h"
#include "image/listing.h"
#include "lodestrap.h"

#include "platform/platform.h"
#include "winfs.h"

#include <QHash>
#include <QProgressBar>
#include <QSet>

#include <tuple>

namespace {

// One path per line, each line ended, so an empty list is an empty file.
// Names the code page cannot hold make the list UTF-8 (the removal reads both).
bool writeList(const QString& path, const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + '\n';
    return winfs::writeTextKeepingEveryName(path, text);
}

// Windows' limits: MAX_PATH with its terminating zero, a folder leaving room
// for an 8.3 name, and one name of a path.
constexpr int maxFilePath = 259;
constexpr int maxFolderPath = 247;
constexpr int maxNameLength = 255;

bool tooLong(const QString& base, const QString& path, bool folder)
{
    // Short enough as a whole: no name in it can be too long either.
    if (base.size() + path.size() <= maxFolderPath && path.size() <= maxNameLength)
        return false;
    if (base.size() + path.size() > (folder ? maxFolderPath : maxFilePath))
        return true;
    for (const QString& name : path.split('\\'))
        if (name.size() > maxNameLength)
            return true;
    if (!folder && path.contains('\\'))
        return tooLong(base, path.left(path.lastIndexOf('\\')), true);
    return false;
}

bool sameDrive(const QString& a, const QString& b)
{
    return a.size() >= 2 && b.size() >= 2 && a.left(2).compare(b.left(2), Qt::CaseInsensitive) == 0;
}

QString firstFew(const QStringList& paths)
{
    const int shown = 5;
    QString text = QStringList(paths.mid(0, shown)).join(", ");
    if (paths.size() > shown)
        text += lodestrap::tr(" and %1 more").arg(paths.size() - shown);
    return text;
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
    const QString stopped = tr("The installation was stopped.");

    QStringList refused;
    QString toolProblem;
    const ArchiveListing listing = readArchiveListing(imagePath, &refused, &toolProblem);
    if (runStopRequested) {
        lastError = stopped;
        return false;
    }
    if (listing.files.isEmpty() && listing.folders.isEmpty()) {
        lastError = tr("The image %1 could not be read: it is not a CD image or it is damaged.")
                        .arg(imagePath);
        if (!toolProblem.isEmpty())
            lastError += " " + toolProblem;
        return false;
    }
    // The boot files are looked for before anything is written: an image
    // without them (a Windows setup disc, say) must leave the drive alone.
    const QString kernel = chooseKernel(listing.files, listing.sizes);
    const QString initrd = chooseInitrd(listing.files, listing.sizes);
    if (kernel.isEmpty() || initrd.isEmpty()) {
        QStringList problems;
        if (kernel.isEmpty())
            problems << tr("No Linux kernel was found in the image %1.").arg(imagePath);
        if (initrd.isEmpty())
            problems << tr("No initrd was found in the image %1.").arg(imagePath);
        problems << tr("Nothing was copied to %1.").arg(chosenDrive);
        if (!toolProblem.isEmpty())
            problems << tr("The image may be damaged: %1").arg(toolProblem);
        lastError = problems.join(" ");
        return false;
    }

    QString drive = winfs::nativeSeparators(chosenDrive);
    if (!drive.endsWith('\\'))
        drive += '\\';
    const QString directory = winfs::nativeSeparators(installDirectory);
    const QString kernelFile = directory + "ldskern";
    const QString initrdFile = directory + "ldsinit";
    // A boot file kept by the user is theirs to use; one they let go is gone.
    for (const QString& bootFile : {kernelFile, initrdFile})
        if (winfs::exists(bootFile))
            confirmOverwrite(bootFile);

    // What Windows itself starts from, and what this installation manages,
    // is never written by an image on the system drive.
    const bool systemTarget = targetType == tr("Hard Disk") ||
                              sameDrive(drive, winfs::q(platform::systemDrive()));
    runLeftOutEntries.clear();
    for (const QString& path : std::as_const(refused))
        runLeftOutEntries
            << tr("%1 (a name that would leave the drive or that Windows cannot take)").arg(path);
    auto leftOut = [&](const QString& path, bool folder) {
        if (tooLong(drive, path, folder)) {
            runLeftOutEntries << tr("%1 (a longer path than Windows allows)").arg(path);
            return true;
        }
        if (!folder && !listing::nameableInListFile(path)) {
            runLeftOutEntries << tr("%1 (a name the archive tool cannot be given)").arg(path);
            return true;
        }
        // Windows keeps the files of its boot manager in Boot\; whatever is
        // there already is its own, whatever the answer to a question.
        if (systemTarget && (isReservedOnSystemDrive(path) ||
                             (!folder && path.startsWith("boot\\", Qt::CaseInsensitive) &&
                              winfs::exists(drive + path)))) {
            runLeftOutEntries << tr("%1 (Windows or Morva keeps its own file there)").arg(path);
            return true;
        }
        return false;
    };
    QStringList folders;
    for (const QString& folder : listing.folders)
        if (!leftOut(folder, true))
            folders << folder;

    // Every question comes before the first file is written, in listing
    // order; a file the user keeps stays out of the extraction.
    QStringList toWrite;
    QList<qint64> toWriteSizes;
    QStringList replaced;
    // Nothing can be in the way in a folder that is not on the drive, which
    // on a fresh drive spares a look at every file.
    QHash<QString, bool> folderThere;
    auto parentThere = [&](const QString& file) {
        const qsizetype cut = file.lastIndexOf('\\');
        if (cut < 0)
            return true;
        const QString folder = file.left(cut);
        auto it = folderThere.find(folder);
        if (it == folderThere.end())
            it = folderThere.insert(folder, winfs::isDirectory(drive + folder));
        return it.value();
    };
    for (qsizetype i = 0; i < listing.files.size(); ++i) {
        const QString& file = listing.files.at(i);
        if (leftOut(file, false))
            continue;
        const QString target = drive + file;
        if (!parentThere(file)) {
            toWrite << file;
            toWriteSizes << listing.sizes.value(i);
            continue;
        }
        if (winfs::isDirectory(target)) {
            runLeftOutEntries << tr("%1 (a folder of that name is on the drive)").arg(file);
            continue;
        }
        if (winfs::exists(target)) {
            if (!confirmOverwrite(target))
                continue;
            replaced << file;
        }
        if (runStopRequested) {
            lastError = stopped;
            return false;
        }
        toWrite << file;
        toWriteSizes << listing.sizes.value(i);
    }

    QStringList foldersBefore;
    for (const QString& folder : std::as_const(folders))
        if (winfs::isDirectory(drive + folder))
            foldersBefore << folder;
    const QStringList created = makeDirectories(drive, folders);
    for (const QString& folder : created)
        noteRunCreatedDirectory(drive + folder);
    QStringList lastCreatedFirst;
    for (auto it = created.crbegin(); it != created.crend(); ++it)
        lastCreatedFirst << *it;
    const QString folderList = directory + "ldspathl.txt";
    if (!winfs::exists(folderList))
        noteRunWrittenFile(folderList);
    writeList(folderList, lastCreatedFirst);

    // The run's own files are noted while the tool writes (a stop is looked
    // at only after the noting), and a finished kernel or initrd is copied.
    const QSet<QString> replacedSet(replaced.cbegin(), replaced.cend());
    QHash<QString, qsizetype> indexOf;
    for (const QString& bootFile : {kernel, initrd}) {
        const qsizetype i = toWrite.indexOf(bootFile);
        if (i >= 0)
            indexOf.insert(QString(bootFile).replace('\\', '/'), i);
    }
    const ExtractionPass pass = extractInOnePass(
        imagePath, drive, toWrite, toWriteSizes, true,
        [&] {
            for (const QString& file : std::as_const(toWrite))
                if (!replacedSet.contains(file))
                    noteRunWrittenFile(drive + file);
        },
        [&](const QString& done) {
            const qsizetype i = indexOf.value(done, -1);
            if (i < 0)
                return;
            const QString& file = toWrite.at(i);
            const QString bootFile = file == kernel ? kernelFile : initrdFile;
            if (winfs::size(drive + file) == toWriteSizes.at(i) && !winfs::exists(bootFile)) {
                noteRunWrittenFile(bootFile);
                if (!winfs::copy(drive + file, bootFile))
                    winfs::remove(bootFile);
            }
        });
    // The tool makes the folders it needs, also those that makeDirectories
    // could not; they are this run's as well.
    for (const QString& folder : std::as_const(folders))
        if (!foldersBefore.contains(folder) && !created.contains(folder) &&
            winfs::isDirectory(drive + folder))
            noteRunCreatedDirectory(drive + folder);
    if (pass.cancelled && runStopRequested) {
        lastError = stopped;
        return false;
    }

    // Every file is looked at after the run: one the tool wrote may be gone
    // again with the drive.
    QStringList written, missing;
    for (qsizetype i = 0; i < toWrite.size(); ++i) {
        if (winfs::size(drive + toWrite.at(i)) == toWriteSizes.at(i)) {
            written << toWrite.at(i);
        } else {
            // A file cut short is no file of the image.
            const QString target = drive + toWrite.at(i);
            if (winfs::isFile(target))
                winfs::remove(target);
            missing << toWrite.at(i);
        }
    }
    const bool toolFailed = !pass.started || pass.cancelled || pass.exitCode != 0;
    if (!toolFailed) {
        // The tool prints a control character of a name (a line break, say)
        // as "_" and then knows no file of the printed name: such a file was
        // not written, and nothing else went wrong.
        QStringList unnamed;
        for (const QString& file : std::as_const(missing))
            if (file.contains('_') && !winfs::exists(drive + file))
                unnamed << file;
        for (const QString& file : std::as_const(unnamed)) {
            missing.removeAll(file);
            runLeftOutEntries << tr("%1 (the archive tool shows this name changed, so it cannot "
                                    "be taken out)")
                                     .arg(file);
        }
    }
    const QString fileList = directory + "ldsfilel.txt";
    if (!winfs::exists(fileList))
        noteRunWrittenFile(fileList);
    writeList(fileList, written);

    QStringList problems;
    if (!missing.isEmpty())
        problems << tr("%1 files of the image are not on %2 after the extraction: %3.")
                        .arg(missing.size())
                        .arg(drive, firstFew(missing));
    if (toolFailed || !missing.isEmpty()) {
        if (!pass.problem.isEmpty())
            problems << tr("The archive tool reported: %1").arg(pass.problem);
        else if (pass.exitCode != 0)
            problems << tr("The archive tool reported error %1.").arg(pass.exitCode);
        if (!toolProblem.isEmpty())
            problems << tr("The image %1 may be damaged: %2").arg(imagePath, toolProblem);
        lastError = problems.join(" ");
        return false;
    }

    // The menus are read from the files just written; only what this run did
    // not write (kept, left out) is taken out, by one more run.
    QStringList alsoTake;
    for (const QString& bootFile : {kernel, initrd})
        if (!written.contains(bootFile))
            alsoTake << bootFile;
    const configparse::ConfigurationReading reading(this, imagePath, listing.files, alsoTake, drive,
                                                    written);
    kernelOptions = findKernelOptions(imagePath, listing.files);
    const BootEntryLists entries = extractBootEntries(imagePath, listing.files);
    entryKernels = entries.kernels;
    entryInitrds = entries.initrds;
    entryLabels = entries.labels;
    entryOptions = entries.options;
    pdesc1->clear();
    if (runStopRequested) {
        lastError = stopped;
        return false;
    }

    // The same bytes as the image's own kernel and initrd, copied on the
    // drive rather than read out of the image a second time.
    for (const auto& [source, bootFile, missingText] :
         {std::tuple{kernel, kernelFile,
                     tr("The Linux kernel %1 of the image could not be copied to %2.")},
          std::tuple{initrd, initrdFile,
                     tr("The initrd %1 of the image could not be copied to %2.")}}) {
        if (winfs::exists(bootFile))
            continue;
        const QString from = written.contains(source) ? drive + source : configurationCopy(source);
        noteRunWrittenFile(bootFile);
        if (from.isEmpty() || !winfs::copy(from, bootFile)) {
            winfs::remove(bootFile);
            problems << missingText.arg(source, bootFile);
        }
    }
    if (!problems.isEmpty()) {
        lastError = problems.join(" ");
        return false;
    }
    if (!refused.isEmpty())
        lastError = tr("These paths of the image would leave the drive or change the archive "
                       "tool's command, so they were left out: %1")
                        .arg(refused.join(", "));
    return true;
}
