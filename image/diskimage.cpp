// Installing the files of a CD image onto the target drive, with the lists
// the uninstaller reads to undo it. The image is listed once, its
// configuration taken out once, and its files written by one run of the
// archive tool.
#include "boot/efichainrun.h"
#include "image/configparse.h"
#include "image/imagenames.h"
#include "image/listing.h"
#include "engine/installengine.h"

#include "image/isolabel.h"
#include "image/optionrewrite.h"

#include "platform/platform.h"
#include "run/filedigests.h"
#include "run/offmainthread.h"
#include "uninstall/filesums.h"
#include "winfs.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <thread>
#include <tuple>
#include <vector>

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
        text += InstallEngine::tr(" and %1 more").arg(paths.size() - shown);
    return text;
}

} // namespace

bool InstallEngine::installDiskImage(const QString& imagePath, const QString& installDirectory)
{
    // Without a drive the image's paths would have no base to stay inside.
    if (chosenDrive.isEmpty() || installDirectory.isEmpty()) {
        lastError = tr("No target drive was chosen for the image %1.").arg(imagePath);
        return false;
    }
    observer->stageDone(RunObserver::Stage(1));
    observer->stageCurrent(RunObserver::Stage(2));
    observer->progressValue(0);
    const QString stopped = tr("The installation was stopped.");

    // No count to show while the image is listed and the writes planned, or
    // while the written files are checked: the bar says the run is busy.
    auto busy = [&](const QString& text) {
        observer->line(1, text);
        observer->busy(true);
    };
    auto notBusy = [&] {
        observer->busy(false);
        observer->progressValue(0);
    };
    busy(tr("Reading the list of files of %1...").arg(imagePath));
    struct BarBack {
        std::function<void()> put;
        ~BarBack() { put(); }
    } barBack{notBusy};

    QStringList refused;
    QString toolProblem;
    // Listed once a run: the step that made room for it may have read it.
    const bool listedBefore = !earlyListing.imagePath.isEmpty() && earlyListing.imagePath == imagePath &&
                              !earlyListing.listing.files.isEmpty();
    if (listedBefore) {
        refused = earlyListing.refused;
        toolProblem = earlyListing.problem;
    }
    const ArchiveListing listing =
        listedBefore ? earlyListing.listing : readArchiveListing(imagePath, &refused, &toolProblem);
    earlyListing = EarlyListing();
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
    const QString tooLarge = fat32LimitProblem(listing.files, listing.sizes);
    if (!tooLarge.isEmpty()) {
        lastError = tooLarge + " " + tr("Nothing was copied to %1.").arg(chosenDrive);
        return false;
    }
    // Every file, the kernel and initrd once more, and the boot setup's own
    // files must fit before the first one is written.
    qint64 needed = setupFilesSize();
    for (qint64 size : listing.sizes)
        needed += size;
    for (const QString& bootFile : {kernel, initrd})
        needed += listing.sizes.value(listing.files.indexOf(bootFile));
    const QString room = runRoomProblem(needed);
    if (!room.isEmpty()) {
        lastError = room + " " + tr("Nothing was copied to %1.").arg(chosenDrive);
        return false;
    }
    // The image is fit for the drive: now the drive is formatted, if it is to be.
    if (!formatBeforeWriting())
        return false;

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
    const bool systemTarget = choices.hardDisk() ||
                              sameDrive(drive, winfs::q(platform::systemDrive()));
    // Entries left out on purpose are files (a folder is none), each named
    // once with the first reason that holds for it.
    runLeftOutEntries.clear();
    QSet<QString> leftOutFiles;
    auto leaveOut = [&](const QString& file, const QString& told) {
        if (leftOutFiles.contains(file))
            return;
        leftOutFiles.insert(file);
        runLeftOutEntries << told;
    };
    for (const QString& path : std::as_const(refused))
        leaveOut(path,
                 tr("%1 (a name that would leave the drive or that Windows cannot take)").arg(path));
    // The run's own files beside the image's, in the installation folder
    // and the drive's root; on the system drive the reserved paths hold them.
    const QString ownFolder = directory.mid(drive.size()).toLower();
    auto isOwnFile = [&](const QString& path) {
        const QString lower = path.toLower();
        if (lower.startsWith(ownFolder + keptAsidePrefix))
            return true;
        for (const char* own : {"ldskern", "ldsinit", "ldsfilel.txt", "ldspathl.txt", filesums::fileName})
            if (lower == ownFolder + own)
                return true;
        // SYSLINUX and its menu in the root of a USB drive.
        if (choices.hardDisk())
            return false;
        for (const char* own : {"syslinux.cfg", "ldlinux.sys", "ldlinux.c32", "vesamenu.c32",
                                "libcom32.c32", "libutil.c32"})
            if (lower == QLatin1String(own))
                return true;
        return false;
    };
    // Why the tool would not write `path` exactly there (%1 stands for the
    // path), or empty.
    auto reasonAgainst = [&](const QString& path, bool folder) -> QString {
        if (tooLong(drive, path, folder))
            return tr("%1 (a longer path than Windows allows)");
        switch (imagenames::faultOf(path)) {
        case imagenames::Fault::ListFile:
            return tr("%1 (a name holding a control character or bytes that are no text, which "
                      "the archive tool cannot be given)");
        case imagenames::Fault::WindowsChanges:
            return tr("%1 (a name with a character Windows does not allow, or a trailing dot or "
                      "blank, which Windows changes)");
        case imagenames::Fault::Device:
            return tr("%1 (a name Windows keeps for a device)");
        case imagenames::Fault::ShortName:
            return tr("%1 (a name of the form Windows gives as a short name to another file)");
        case imagenames::Fault::None:
            break;
        }
        if (!folder && !listing::nameableInListFile(path))
            return tr("%1 (a name the archive tool cannot be given)");
        // Windows keeps the files of its boot manager in Boot\; whatever is
        // there already is its own, whatever the answer to a question.
        if (systemTarget && (isReservedOnSystemDrive(path) ||
                             (!folder && path.startsWith("boot\\", Qt::CaseInsensitive) &&
                              winfs::exists(drive + path))))
            return tr("%1 (Windows or Morva keeps its own file there)");
        if (isOwnFile(path))
            return tr("%1 (Morva writes its own file there)");
        return QString();
    };

    // A folder is written when its parent is; a file left out for its
    // folder is named with the folder's reason. Parents come first.
    QStringList byDepth = listing.folders;
    std::stable_sort(byDepth.begin(), byDepth.end(), [](const QString& a, const QString& b) {
        return a.count('\\') < b.count('\\');
    });
    const QSet<QString> listedFolders(listing.folders.cbegin(), listing.folders.cend());
    const QString backslashInName =
        tr("%1 (a name holding a backslash, which Windows takes for a folder)");
    QHash<QString, QString> folderReason; // folders not written, and why
    QSet<QString> soundFolders;
    // Windows' keys of what the image will have on the drive: a second
    // name for the same file or folder is left out.
    QHash<QString, QString> taken;
    auto parentOf = [](const QString& path) {
        const qsizetype cut = path.lastIndexOf('\\');
        return cut < 0 ? QString() : path.left(cut);
    };
    for (const QString& folder : std::as_const(byDepth)) {
        const QString parent = parentOf(folder);
        QString why;
        if (!parent.isEmpty() && folderReason.contains(parent))
            why = folderReason.value(parent);
        else if (!parent.isEmpty() && !listedFolders.contains(parent))
            why = backslashInName;
        else
            why = reasonAgainst(folder, true);
        // A folder Windows takes for one before it goes with everything in
        // it: made, it would be left behind empty or take the other's files.
        const auto twin = taken.constFind(imagenames::collisionKey(folder));
        if (why.isEmpty() && twin != taken.cend())
            why = tr("%1 (in %2, a folder Windows takes for %3, which the image also holds)")
                      .arg(QStringLiteral("%1"), folder, twin.value());
        if (!why.isEmpty()) {
            folderReason.insert(folder, why);
            continue;
        }
        soundFolders.insert(folder);
        taken.insert(imagenames::collisionKey(folder), folder);
    }
    QStringList folders;
    for (const QString& folder : listing.folders)
        if (soundFolders.contains(folder))
            folders << folder;
    // The tool shows a line break of a name as "_": a listed path that
    // occurs twice may be either name, so neither is written.
    QHash<QString, int> timesListed;
    for (const QString& file : listing.files)
        ++timesListed[file];
    // Why a file is left out, in words with its name; empty when it is not.
    auto fileReason = [&](const QString& file) -> QString {
        const QString parent = parentOf(file);
        if (!parent.isEmpty() && folderReason.contains(parent))
            return folderReason.value(parent).arg(file);
        // Every folder of an image is listed: a file in none is a name
        // that holds a backslash.
        if (!parent.isEmpty() && !listedFolders.contains(parent))
            return backslashInName.arg(file);
        if (timesListed.value(file) > 1)
            return tr("%1 (the archive tool shows another name of the image the same way)")
                .arg(file);
        const QString why = reasonAgainst(file, false);
        if (!why.isEmpty())
            return why.arg(file);
        const QString key = imagenames::collisionKey(file);
        const auto first = taken.constFind(key);
        if (first != taken.cend())
            return tr("%1 (Windows takes it for %2, which the image also holds)")
                .arg(file, first.value());
        taken.insert(key, file);
        return QString();
    };

    // Every question comes before the first file is written, in listing
    // order; a file the user keeps stays out of the extraction.
    QStringList toWrite;
    QList<qint64> toWriteSizes;
    QStringList replaced;
    // The look at every path and at the drive runs on a worker, so the
    // window paints and a stop is taken meanwhile; the questions come after
    // it, on this thread, in listing order.
    QList<qsizetype> planned;
    QSet<qsizetype> toAsk;
    QList<QPair<QString, QString>> planNotes; // file, why it is left out
    runOffMainThread([&] {
        // Nothing can be in the way in a folder that is not on the drive,
        // which on a fresh drive spares a look at every file.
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
        planned.reserve(listing.files.size());
        for (qsizetype i = 0; i < listing.files.size(); ++i) {
            if ((i & 1023) == 0 && runStopRequested)
                return;
            const QString& file = listing.files.at(i);
            const QString why = fileReason(file);
            if (!why.isEmpty()) {
                planNotes.append({file, why});
                continue;
            }
            if (parentThere(file)) {
                const QString target = drive + file;
                if (winfs::isDirectory(target)) {
                    planNotes.append({file, tr("%1 (a folder of that name is on the drive)").arg(file)});
                    continue;
                }
                if (winfs::exists(target))
                    toAsk.insert(i);
            }
            planned << i;
        }
    });
    for (const auto& note : std::as_const(planNotes))
        leaveOut(note.first, note.second);
    if (runStopRequested) {
        lastError = stopped;
        return false;
    }
    const int questionsBefore = overwriteQuestionsAsked;
    toWrite.reserve(planned.size());
    toWriteSizes.reserve(planned.size());
    for (const qsizetype i : std::as_const(planned)) {
        const QString& file = listing.files.at(i);
        if (toAsk.contains(i)) {
            // An earlier Yes may have taken a file of the same name away.
            const QString target = drive + file;
            if (winfs::exists(target)) {
                if (!confirmOverwrite(target))
                    continue;
                replaced << file;
            }
            if (runStopRequested) {
                lastError = stopped;
                return false;
            }
        }
        toWrite << file;
        toWriteSizes << listing.sizes.value(i);
    }
    if (runStopRequested) {
        lastError = stopped;
        return false;
    }
    const QSet<QString> replacedSet(replaced.cbegin(), replaced.cend());
    const QString savedMeanwhile =
        tr("%1 (a file was saved there while Morva was at work; it was kept)");
    if (overwriteQuestionsAsked != questionsBefore) {
        // While a question was open the user may have saved files where the
        // run had found none, also in folders it had not seen: those stay.
        QStringList stillFree;
        QList<qint64> stillFreeSizes;
        for (qsizetype i = 0; i < toWrite.size(); ++i) {
            if (!replacedSet.contains(toWrite.at(i)) && winfs::exists(drive + toWrite.at(i))) {
                leaveOut(toWrite.at(i), savedMeanwhile.arg(toWrite.at(i)));
                continue;
            }
            stillFree << toWrite.at(i);
            stillFreeSizes << toWriteSizes.at(i);
        }
        toWrite = stillFree;
        toWriteSizes = stillFreeSizes;
    }

    QSet<QString> foldersBefore;
    QStringList created;
    const QString folderList = directory + "ldspathl.txt";
    if (!winfs::exists(folderList))
        noteRunWrittenFile(folderList);
    runOffMainThread([&] {
        for (const QString& folder : std::as_const(folders))
            if (winfs::isDirectory(drive + folder))
                foldersBefore.insert(folder);
        created = makeDirectories(drive, folders);
        for (const QString& folder : std::as_const(created))
            noteRunCreatedDirectory(drive + folder);
        QStringList lastCreatedFirst;
        for (auto it = created.crbegin(); it != created.crend(); ++it)
            lastCreatedFirst << *it;
        writeList(folderList, lastCreatedFirst);
    });

    // A finished kernel or initrd is copied while the tool goes on.
    QStringList toolForms;
    for (const QString& file : std::as_const(toWrite))
        toolForms << QString(file).replace('\\', '/');
    QHash<QString, qsizetype> indexOf;
    QHash<QString, QString> copiedFrom; // boot file -> image file, copied while the tool ran
    for (const QString& bootFile : {kernel, initrd}) {
        const qsizetype i = toWrite.indexOf(bootFile);
        if (i >= 0)
            indexOf.insert(toolForms.at(i), i);
    }
    observer->line(1, QString());
    notBusy();
    std::vector<std::thread> copies;
    std::array<bool, 2> copyDone{};
    std::array<QString, 2> copySource;
    QStringList bootFilesMade;
    // The removal recognises the image's files by these once their list is
    // gone; each file is read back while the tool writes the next ones.
    runWrittenSums.clear();
    std::unique_ptr<FileDigests> digests;
    if (choices.hardDisk())
        digests = std::make_unique<FileDigests>(&runStopRequested);
    const ExtractionPass pass = extractInOnePass(
        imagePath, drive, toWrite, toWriteSizes, true, {}, [&](const QString& done) {
            if (digests)
                digests->add(drive + winfs::nativeSeparators(done));
            const qsizetype i = indexOf.value(done, -1);
            if (i < 0)
                return;
            const QString& file = toWrite.at(i);
            const QString bootFile = file == kernel ? kernelFile : initrdFile;
            // Copied on a thread of its own, so the window goes on painting;
            // each copy writes only its own slot.
            if (bootFilesMade.contains(bootFile) || winfs::exists(bootFile) || copies.size() >= copyDone.size())
                return;
            bootFilesMade << bootFile;
            const qint64 size = toWriteSizes.at(i);
            const size_t slot = copies.size();
            copySource[slot] = file;
            copies.emplace_back([source = drive + file, bootFile, size, &done = copyDone[slot]] {
                done = winfs::size(source) == size && winfs::copy(source, bootFile);
                if (!done)
                    winfs::remove(bootFile);
            });
        });
    for (std::thread& copy : copies)
        copy.join();
    // Noted before anything could take them back.
    for (size_t slot = 0; slot < copies.size(); ++slot) {
        noteRunWrittenFile(bootFilesMade.at(qsizetype(slot)));
        if (copyDone[slot])
            copiedFrom.insert(bootFilesMade.at(qsizetype(slot)), copySource[slot]);
    }

    // What the tool wrote is what it named. It creates a file just before it
    // names it and goes in list order, so a tool ended early may also have
    // made the files right after the last one named; any other file on a
    // listed path is someone else's.
    const bool endedEarly = !pass.started || pass.cancelled || pass.exitCode != 0;
    busy(tr("Checking the files written to %1...").arg(drive));
    QVector<bool> toolMade(toWrite.size(), false);
    QVector<qint64> sizeNow(toWrite.size(), -1);
    QList<QPair<QString, QString>> strayNotes;
    runOffMainThread([&] {
        // The tool makes the folders it needs, also those that
        // makeDirectories could not; they are this run's as well.
        const QSet<QString> createdSet(created.cbegin(), created.cend());
        for (const QString& folder : std::as_const(folders))
            if (!foldersBefore.contains(folder) && !createdSet.contains(folder) &&
                winfs::isDirectory(drive + folder))
                noteRunCreatedDirectory(drive + folder);
        qsizetype lastNamed = -1;
        for (qsizetype i = 0; i < toolForms.size(); ++i) {
            toolMade[i] = pass.reported.contains(toolForms.at(i));
            if (toolMade[i])
                lastNamed = i;
        }
        if (endedEarly)
            for (qsizetype i = lastNamed + 1;
                 i < toWrite.size() && winfs::isFile(drive + toWrite.at(i)); ++i)
                toolMade[i] = true;
        // One read of each folder gives the sizes of its files; only a file
        // that does not agree is looked at on its own. Many files are
        // looked at by a few threads at once, each over a part of the list.
        auto sizePart = [&](qsizetype from, qsizetype to) {
            QString folderOfLast;
            QHash<QString, qint64> sizesThere;
            for (qsizetype i = from; i < to; ++i) {
                const QString& file = toWrite.at(i);
                const qsizetype cut = file.lastIndexOf('\\');
                const QStringView folder = QStringView(file).left(cut < 0 ? 0 : cut);
                if (i == from || folder != folderOfLast) {
                    folderOfLast = folder.toString();
                    sizesThere = winfs::filesWithSizes(drive + folderOfLast);
                }
                qint64 size = sizesThere.value(file.mid(cut + 1), -1);
                if (size != toWriteSizes.at(i)) {
                    size = winfs::size(drive + file);
                    if (size >= 0 && size != toWriteSizes.at(i) && !winfs::isFile(drive + file))
                        size = -1;
                }
                sizeNow[i] = size;
            }
        };
        const qsizetype n = toWrite.size();
        const int parts = n >= 8192 ? 4 : 1;
        std::vector<std::thread> helpers;
        for (int part = 1; part < parts; ++part)
            helpers.emplace_back(sizePart, n * part / parts, n * (part + 1) / parts);
        sizePart(0, n / parts);
        for (std::thread& helper : helpers)
            helper.join();
        for (qsizetype i = 0; i < n; ++i) {
            // After a run to its end a whole file on a listed path is the
            // tool's, should its line have been lost; a file it skipped as
            // someone else's shows by its size.
            if (!endedEarly && sizeNow[i] == toWriteSizes.at(i))
                toolMade[i] = true;
            if (toolMade[i] && sizeNow[i] >= 0 && !replacedSet.contains(toWrite.at(i)))
                noteRunWrittenFile(drive + toWrite.at(i));
        }
        // Nothing the tool wrote lies outside the list: a name it gave that
        // no line asked for is taken away again (it never writes over a file).
        const QSet<QString> listedForms(toolForms.cbegin(), toolForms.cend());
        for (const QString& named : pass.reported) {
            if (listedForms.contains(named))
                continue;
            const QString stray = drive + winfs::nativeSeparators(named);
            if (winfs::isFile(stray) && winfs::remove(stray))
                strayNotes.append({winfs::nativeSeparators(named),
                                   tr("%1 (the archive tool wrote it under a name the image does not "
                                      "list; it was removed)")
                                       .arg(winfs::nativeSeparators(named))});
        }
    });
    for (const auto& note : std::as_const(strayNotes))
        leaveOut(note.first, note.second);
    if (pass.cancelled && runStopRequested) {
        lastError = stopped;
        return false;
    }

    // Every file was looked at after the run: one the tool wrote may be gone
    // again with the drive.
    QStringList written, missing;
    QList<qint64> writtenSizes;
    for (qsizetype i = 0; i < toWrite.size(); ++i) {
        const QString& file = toWrite.at(i);
        if (toolMade[i] && sizeNow[i] == toWriteSizes.at(i)) {
            written << file;
            writtenSizes << sizeNow[i];
        } else if (toolMade[i] && sizeNow[i] >= 0) {
            // A file cut short is no file of the image.
            winfs::remove(drive + file);
            missing << file;
        } else if (toolMade[i]) {
            missing << file; // gone again with the drive
        } else if (sizeNow[i] >= 0) {
            // The tool skipped it: someone saved it there meanwhile.
            leaveOut(file, savedMeanwhile.arg(file));
        } else if (!endedEarly) {
            // The tool prints a control character of a name (a line break,
            // say) as "_" and then knows no file of the printed name. The
            // user's file of the printed name, moved aside for it, is back.
            if (replacedSet.contains(file))
                putBackKeptFile(drive + file);
            leaveOut(file, tr("%1 (the archive tool shows this name changed, so it cannot "
                              "be taken out)")
                               .arg(file));
        } else {
            missing << file;
        }
    }
    if (digests && !endedEarly && missing.isEmpty()) {
        QHash<QString, QString> digestOf;
        runOffMainThread([&] {
            for (const QString& file : std::as_const(written))
                digests->add(drive + file);
            digestOf = digests->results();
        });
        if (runStopRequested) {
            lastError = stopped;
            return false;
        }
        for (qsizetype i = 0; i < written.size(); ++i) {
            const QString digest = digestOf.value(drive + written.at(i));
            // A file that cannot be read back stays out: the removal without
            // the list leaves it, rather than take a file it cannot vouch for.
            if (!digest.isEmpty())
                runWrittenSums.append({written.at(i), writtenSizes.at(i), digest});
        }
    }
    digests.reset();
    const bool toolFailed = endedEarly;
    const QString fileList = directory + "ldsfilel.txt";
    if (!winfs::exists(fileList))
        noteRunWrittenFile(fileList);
    writeList(fileList, written);
    observer->line(1, QString());
    notBusy();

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
    BootEntryLists entries = extractBootEntries(imagePath, listing.files);
    // "Default" boots the image's default entry, with that entry's options.
    const qsizetype defaultEntry = entries.labels.indexOf(entries.defaultLabel);
    kernelOptions = defaultEntry >= 0 ? entries.options.at(defaultEntry)
                                      : findKernelOptions(imagePath, listing.files);
    // What names the image's own volume by its label names the drive now.
    const QString imageLabel = isolabel::imageLabel(imagePath);
    kernelOptions = optionrewrite::ownLabelRewritten(kernelOptions, driveIdentity, imageLabel);
    for (QString& options : entries.options)
        options = optionrewrite::ownLabelRewritten(options, driveIdentity, imageLabel);
    entryKernels = entries.kernels;
    entryInitrds = entries.initrds;
    entryLabels = entries.labels;
    entryOptions = entries.options;
    if (choices.hardDisk() && platform::firmwareType() == platform::Firmware::Uefi)
        efichain::takeImageChain(listing.files, tempDir, [&](const QString& file, const QString& target) {
            return extractFile(file, target, imagePath);
        });
    observer->line(1, QString());
    if (runStopRequested) {
        lastError = stopped;
        return false;
    }

    // The "Default" entry boots what the image boots by default: the files
    // of its default menu entry, where the menus name them and the drive has
    // them; the name rules choose only for the others.
    QString menuKernel, menuInitrd;
    menuDefaultFiles(entries, listing.files, &menuKernel, &menuInitrd);
    auto onDrive = [&](const QString& file) {
        return !file.isEmpty() && (written.contains(file) || !configurationCopy(file).isEmpty());
    };
    const QString kernelSource = onDrive(menuKernel) ? menuKernel : kernel;
    const QString initrdSource = onDrive(menuInitrd) ? menuInitrd : initrd;
    if (!applyPersistence(listing, entries, kernelSource, drive, written))
        return false;

    // The same bytes as the image's own kernel and initrd, copied on the
    // drive rather than read out of the image a second time.
    for (const auto& [source, bootFile, missingText] :
         {std::tuple{kernelSource, kernelFile,
                     tr("The Linux kernel %1 of the image could not be copied to %2.")},
          std::tuple{initrdSource, initrdFile,
                     tr("The initrd %1 of the image could not be copied to %2.")}}) {
        // A copy this run made of another file gives way; one the user kept stays.
        if (copiedFrom.contains(bootFile) && copiedFrom.value(bootFile) != source)
            winfs::remove(bootFile);
        if (winfs::exists(bootFile))
            continue;
        const QString from = written.contains(source) ? drive + source : configurationCopy(source);
        noteRunWrittenFile(bootFile);
        if (from.isEmpty() || !winfs::copy(from, bootFile)) {
            winfs::remove(bootFile);
            problems << missingText.arg(source, bootFile);
        } else {
            copiedFrom.insert(bootFile, source);
        }
    }
    // What the check after the boot setup reads back: the image's files as
    // the tool wrote them, and the boot files copied from them.
    writtenImagePath = imagePath;
    writtenImageFiles = written;
    writtenImageSizes = writtenSizes;
    writtenBootFiles.clear();
    for (auto it = copiedFrom.cbegin(); it != copiedFrom.cend(); ++it)
        if (it.value() == kernelSource || it.value() == initrdSource)
            writtenBootFiles.insert(it.key(), it.value());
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
