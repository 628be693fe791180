// One installation: the run state from the choices, then the steps of the
// chosen source and target, each with the title a failure is told under.
#include "engine/installengine.h"

#include "engine/runsteps.h"
#include "platform/platform.h"
#include "winfs.h"

namespace {

// A failure always has a reason, even an empty one: a null text is success.
QString failedBecause(const QString& why) { return why.isNull() ? QString("") : why; }

} // namespace

bool InstallEngine::failRun(const QString& step, const QString& reason)
{
    // A stopped run reports nothing: the window is about to close.
    if (runStopRequested)
        return false;
    lastError = failedBecause(reason);
    // Outside a run each failing operation is told.
    if (activeSteps.isEmpty())
        failureTold = false;
    endFailedRun(step, lastError);
    return false;
}

void InstallEngine::endFailedRun(const QString& step, const QString& reason)
{
    if (failureTold)
        return;
    failureTold = true;
    // The steps begun so far are undone, the last one first; an operation
    // that fails outside a run undoes the hard-disk changes as the run's
    // first step would.
    if (activeSteps.isEmpty() && choices.hardDisk())
        undoHardDiskRun();
    undoSteps(activeSteps, stepsBegun);
    stepsBegun = 0;
    // The system drive is left as it was; a USB drive keeps what arrived,
    // but every file the run replaced comes back.
    if (!choices.hardDisk())
        discardPersistence();
    const QStringList left = choices.hardDisk() ? undoRunWrites() : putBackKeptAside();
    QString told = reason;
    if (!left.isEmpty())
        told += " " + tr("These could not be removed again: %1").arg(left.join(", "));
    questions->tellFailure(step, told);
    observer->failed(step, told);
}

// Copies a source file onto a boot file unless the user chose to keep the
// boot file that is already there. The copy counts only when it is on the
// drive with all its bytes: a drive that filled up or went away fails here.
static bool placeBootFile(InstallEngine& run, const QString& source, const QString& target,
                          QString* error)
{
    if (winfs::exists(target))
        return true;
    run.noteRunWrittenFile(target);
    if (!winfs::copy(source, target)) {
        *error = InstallEngine::tr("%1 could not be copied to %2: %3")
                     .arg(source, target, winfs::lastError());
        return false;
    }
    const qint64 size = winfs::size(source);
    if (winfs::size(target) != size) {
        *error = InstallEngine::tr("%1 is not on the drive with its %2 bytes after the copy.")
                     .arg(target)
                     .arg(size);
        return false;
    }
    return true;
}

// Makes the install folder with its missing parents, noting each one made.
// A drive without its medium is never brought back by making folders.
static bool makeInstallDir(InstallEngine& run, const QString& dir, QString* error)
{
    QString level = dir.left(3); // the drive's root, "E:\"
    const QStringList parts = dir.mid(3).split('\\', Qt::SkipEmptyParts);
    if (!winfs::isDirectory(level)) {
        winfs::makeDirectory(dir); // only for the reason, in Windows words
        *error = InstallEngine::tr("The folder %1 could not be created: %2").arg(dir, winfs::lastError());
        return false;
    }
    for (const QString& part : parts) {
        level += part;
        if (!winfs::isDirectory(level)) {
            if (!winfs::makeDirectory(level)) {
                *error = InstallEngine::tr("The folder %1 could not be created: %2")
                             .arg(level, winfs::lastError());
                return false;
            }
            run.noteRunCreatedDirectory(level);
        }
        level += '\\';
    }
    return true;
}

static void removeArchiveTool(InstallEngine& run, const QString& tempDir)
{
    // A write begun early is over before its files go.
    if (run.archiveToolWriting.valid())
        run.archiveToolWriting.wait();
    for (const QString& file : {tempDir + "sevnz.exe", tempDir + "\\7z.dll"})
        if (winfs::exists(file))
            winfs::remove(file);
}

QList<RunStep> InstallEngine::installationSteps()
{
    using Source = RunChoices::Source;
    const RunChoices c = choices;
    const QString copying = tr("Copying the boot files");
    QList<RunStep> steps;

    steps << RunStep{tr("Preparing the drive"), [this, c]() -> QString {
        chosenDrive = c.drive;
        QString subdirectory;
        if (c.hardDisk())
            subdirectory = "lodstrap/";
        driveName = chosenDrive;
        driveName.remove('\\');
        driveIdentity = driveIdentityOf(driveName);
        kernelKeyword = "kernel";
        kernelBootPath = QString("/%1ldskern").arg(subdirectory);
        initrdKeyword = "initrd";
        initrdOption = "initrd=";
        initrdBootPath = QString("/%1ldsinit").arg(subdirectory);
        installDir = winfs::nativeSeparators(QString("%1%2").arg(chosenDrive, subdirectory));
        if (!makeInstallDir(*this, installDir, &lastError))
            return failedBecause(lastError);
        // Windows' boot files are backed up before the run writes anything.
        if (c.hardDisk() && !prepareHardDiskRun())
            return failedBecause(lastError);
        return QString();
    },
        // The hard-disk run's undo takes back every change to Windows' boot
        // files, entries and records that any later step made as well.
        [this, c] {
            if (c.hardDisk())
                undoHardDiskRun();
        }};

    // A live system that cannot read NTFS gets a FAT32 partition of its own.
    if (c.hardDisk() && c.source == Source::CdImage && platform::systemDiskCanBePartitioned())
        steps << RunStep{tr("Making Morva's partition"),
                         [this]() -> QString { return makeLivePartition(); },
                         [this] { giveBackLivePartition(); }};

    QString sourceTitle = copying;
    if (c.source == Source::CdImage)
        sourceTitle = tr("Extracting and copying files");
    else if (c.source == Source::Catalog)
        sourceTitle = tr("Downloading and installing %1").arg(c.distribution);
    steps << RunStep{sourceTitle, [this, c]() -> QString {
        const QString kernelFile = installDir + "ldskern";
        const QString initrdFile = installDir + "ldsinit";
        // A drive about to be formatted keeps nothing: no file of it is asked about.
        if (!c.formatDrive) {
            if (winfs::exists(kernelFile))
                confirmOverwrite(kernelFile);
            if (winfs::exists(initrdFile))
                confirmOverwrite(initrdFile);
        }
        if (runStopRequested)
            return QString();
        // The files copied as they are are judged before the drive is formatted.
        if (c.source == Source::FloppyImage || c.source == Source::KernelByHand) {
            const QString tooLarge = fat32LimitProblemOfFiles(
                c.source == Source::FloppyImage ? QStringList{c.imagePath}
                                                : QStringList{c.kernelPath, c.initrdPath.trimmed()});
            if (!tooLarge.isEmpty())
                return tooLarge;
            if (!formatBeforeWriting())
                return failedBecause(lastError);
        }
        switch (c.source) {
        case Source::FloppyImage:
            if (!installResource("memdisk", kernelFile) || runStopRequested)
                return failedBecause(lastError);
            if (!placeBootFile(*this, c.imagePath, initrdFile, &lastError))
                return failedBecause(lastError);
            break;
        case Source::CdImage: {
            // On Morva's partition the image's files, kernels and initrds
            // are there, and the options name that partition.
            const QString systemDrive = chosenDrive;
            if (!liveDrive.isEmpty()) {
                chosenDrive = liveDrive;
                driveIdentity = driveIdentityOf(QString(liveDrive).remove('\\'));
            }
            const bool installed = installDiskImage(c.imagePath, liveDir.isEmpty() ? installDir : liveDir);
            chosenDrive = systemDrive;
            removeArchiveTool(*this, tempDir);
            if (!installed || runStopRequested)
                return failedBecause(lastError);
            break;
        }
        case Source::KernelByHand:
            if (!placeBootFile(*this, c.kernelPath, kernelFile, &lastError) ||
                (!c.initrdPath.trimmed().isEmpty() &&
                 !placeBootFile(*this, c.initrdPath, initrdFile, &lastError)))
                return failedBecause(lastError);
            kernelOptions = c.kernelOptions;
            // Without an initrd the entries name none: a missing file would
            // stop the boot.
            if (c.initrdPath.trimmed().isEmpty()) {
                initrdBootPath.clear();
                initrdOption.clear();
            }
            break;
        case Source::Catalog: {
            distroName = c.distribution;
            distroVersion = c.version;
            distroVersion.remove("_Live");
            distroVersion.remove("_NetInstall");
            is64Bit = distroVersion.contains("_x64");
            distroVersion.remove("_x64");
            const bool installed = installCatalogDistribution();
            removeArchiveTool(*this, tempDir);
            if (!installed || runStopRequested)
                return failedBecause(lastError);
            break;
        }
        }
        return QString();
    }, {}};

    // Whatever the source, the boot setup needs the kernel on the drive.
    steps << RunStep{copying, [this]() -> QString {
        const QString kernelFile = (liveDir.isEmpty() ? installDir : liveDir) + "ldskern";
        if (!winfs::isFile(kernelFile) || winfs::size(kernelFile) <= 0)
            return tr("%1 is missing on the drive.").arg(kernelFile);
        observer->stageDone(RunObserver::Stage::Download);
        observer->stageDone(RunObserver::Stage::Copy);
        observer->stageCurrent(RunObserver::Stage::Bootloader);
        observer->progressValue(0);
        return QString();
    }, {}};

    steps << RunStep{tr("Installing the boot loader"), [this]() -> QString {
        return installBootloader() ? QString() : failedBecause(lastError);
    }, {}};

    // What the boot setup leaves on a USB drive is read back last.
    readBackFollows = c.usbDrive() && c.usesArchiveTool();
    if (readBackFollows)
        steps << RunStep{tr("Checking the written files"), [this]() -> QString {
            if (!checkWrittenFiles())
                return runStopRequested ? QString() : failedBecause(lastError);
            observer->completed();
            return QString();
        }, {}};
    return steps;
}

bool InstallEngine::runInstallation()
{
    runActive = true;
    runStopRequested = false;
    driveFormatted = false;
    writtenImagePath.clear();
    writtenImageFiles.clear();
    writtenImageSizes.clear();
    writtenBootFiles.clear();
    rewrittenDriveFiles.clear();
    earlyListing = EarlyListing();
    watchStopFlag(&runStopRequested);
    observer->stageCurrent(RunObserver::Stage::Download);
    observer->progressValue(0);
    // The archive tool is written while the page switches.
    if (choices.usesArchiveTool())
        startArchiveToolWrite();

    // Between the steps and within them the stop flag is watched: after a
    // stop nothing further runs.
    activeSteps = installationSteps();
    stepsBegun = 0;
    failureTold = false;
    const RunOutcome outcome = runSteps(activeSteps, runStopRequested, &stepsBegun, [this](int step) {
        observer->stepBegun(step, activeSteps.at(step).title);
    });
    if (runStopRequested)
        return false; // undoStoppedRun takes the steps back
    const bool completed = outcome.end == RunOutcome::End::Done;
    if (!completed)
        endFailedRun(outcome.step, outcome.reason);
    activeSteps.clear();
    stepsBegun = 0;
    readBackFollows = false;
    // The files the run replaced are gone only once it has succeeded.
    if (completed)
        dropKeptAside();
    else
        putBackKeptAside();
    if (!espRoot.isEmpty() && platform::unmountSystemPartition(winfs::w(espRoot)))
        espRoot.clear();
    runActive = false;
    return completed;
}

void InstallEngine::undoStoppedRun()
{
    // The undo of the boot menu entry is the one program that still runs
    // after a stop: without it the entry and the timeout would stay.
    forgetStopFlag(&runStopRequested);
    if (activeSteps.isEmpty() && choices.hardDisk())
        undoHardDiskRun();
    undoSteps(activeSteps, stepsBegun);
    activeSteps.clear();
    stepsBegun = 0;
    undoRunWrites();
    runActive = false;
}
