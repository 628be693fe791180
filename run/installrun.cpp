// One installation: the progress page, the run state, the boot files of the
// chosen source, then the boot setup of the chosen target.
#include "lodestrap.h"

#include "winfs.h"

#include <QMessageBox>

bool lodestrap::failRun(const QString& step, const QString& reason)
{
    // A stopped run reports nothing: the window is about to close.
    if (runStopRequested)
        return false;
    QString told = reason;
    // The system drive is left as it was; a USB drive keeps what arrived,
    // but every file the run replaced comes back.
    QStringList left;
    if (targetType == tr("Hard Disk")) {
        undoHardDiskRun();
        left = undoRunWrites();
    } else {
        left = putBackKeptAside();
    }
    if (!left.isEmpty())
        told += " " + tr("These could not be removed again: %1").arg(left.join(", "));
    QMessageBox box(QMessageBox::Warning, tr("Installation failed"),
                    tr("%1 failed: %2").arg(step, told), QMessageBox::Ok);
    // An image's names and a tool's words are shown as they are, not as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    showFailurePage(step, told);
    return false;
}

// Copies a source file onto a boot file unless the user chose to keep the
// boot file that is already there. The copy counts only when it is on the
// drive with all its bytes: a drive that filled up or went away fails here.
static bool placeBootFile(lodestrap& run, const QString& source, const QString& target,
                          QString* error)
{
    if (winfs::exists(target))
        return true;
    run.noteRunWrittenFile(target);
    if (!winfs::copy(source, target)) {
        *error = lodestrap::tr("%1 could not be copied to %2: %3")
                     .arg(source, target, winfs::lastError());
        return false;
    }
    const qint64 size = winfs::size(source);
    if (winfs::size(target) != size) {
        *error = lodestrap::tr("%1 is not on the drive with its %2 bytes after the copy.")
                     .arg(target)
                     .arg(size);
        return false;
    }
    return true;
}

// Makes the install folder with its missing parents, noting each one made.
// A drive without its medium is never brought back by making folders.
static bool makeInstallDir(lodestrap& run, const QString& dir, QString* error)
{
    QString level = dir.left(3); // the drive's root, "E:\"
    const QStringList parts = dir.mid(3).split('\\', Qt::SkipEmptyParts);
    if (!winfs::isDirectory(level)) {
        winfs::makeDirectory(dir); // only for the reason, in Windows words
        *error = lodestrap::tr("The folder %1 could not be created: %2").arg(dir, winfs::lastError());
        return false;
    }
    for (const QString& part : parts) {
        level += part;
        if (!winfs::isDirectory(level)) {
            if (!winfs::makeDirectory(level)) {
                *error = lodestrap::tr("The folder %1 could not be created: %2")
                             .arg(level, winfs::lastError());
                return false;
            }
            run.noteRunCreatedDirectory(level);
        }
        level += '\\';
    }
    return true;
}

static void removeArchiveTool(lodestrap& run, const QString& tempDir)
{
    // A write begun early is over before its files go.
    if (run.archiveToolWriting.valid())
        run.archiveToolWriting.wait();
    for (const QString& file : {tempDir + "sevnz.exe", tempDir + "\\7z.dll"})
        if (winfs::exists(file))
            winfs::remove(file);
}

void lodestrap::runInstallation()
{
    runActive = true;
    runStopRequested = false;
    watchStopFlag(&runStopRequested);

    firstlayer->setEnabled(false);
    firstlayer->hide();
    secondlayer->setEnabled(true);
    secondlayer->show();
    rebootlayer->setEnabled(false);
    rebootlayer->hide();
    progresslayer->setEnabled(true);
    progresslayer->show();
    resetProgressPage();
    if (!radioDistro->isChecked())
        leaveOutDownloadStage();
    markStageCurrent(radioDistro->isChecked() ? sdesc1 : sdesc2);
    tprogress->setValue(0);
    // The archive tool is written while the page switches.
    if ((radioFloppy->isChecked() && diskimagetypeselect->currentText() == tr("ISO")) ||
        radioDistro->isChecked())
        startArchiveToolWrite();

    // Every step is followed by a look at the stop flag: after a stop
    // nothing further runs.
    auto steps = [this]() -> bool {
        targetType = typeselect->currentText();
        chosenDrive = driveselect->currentData().toString();
        QString subdirectory;
        if (targetType == tr("Hard Disk"))
            subdirectory = "lodstrap/";
        else if (targetType == tr("USB Drive"))
            subdirectory = "";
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
            return failRun(tr("Preparing the drive"), lastError);
        // Windows' boot files are backed up before the run writes anything.
        if (targetType == tr("Hard Disk") && !prepareHardDiskRun())
            return failRun(tr("Preparing the drive"), lastError);

        const QString kernelFile = installDir + "ldskern";
        const QString initrdFile = installDir + "ldsinit";
        if (winfs::exists(kernelFile))
            confirmOverwrite(kernelFile);
        if (winfs::exists(initrdFile))
            confirmOverwrite(initrdFile);
        if (runStopRequested)
            return false;

        const QString copying = tr("Copying the boot files");
        if (radioFloppy->isChecked()) {
            const QString image = FloppyPath->text();
            if (diskimagetypeselect->currentText() == tr("Floppy")) {
                if (!installResource("memdisk", kernelFile) || runStopRequested)
                    return failRun(copying, lastError);
                if (!placeBootFile(*this, image, initrdFile, &lastError))
                    return failRun(copying, lastError);
            } else if (diskimagetypeselect->currentText() == tr("ISO")) {
                const bool installed = installDiskImage(image, installDir);
                removeArchiveTool(*this, tempDir);
                if (!installed || runStopRequested)
                    return failRun(tr("Extracting and copying files"), lastError);
            }
        } else if (radioManual->isChecked()) {
            if (!placeBootFile(*this, KernelPath->text(), kernelFile, &lastError) ||
                (!InitrdPath->text().trimmed().isEmpty() &&
                 !placeBootFile(*this, InitrdPath->text(), initrdFile, &lastError)))
                return failRun(copying, lastError);
            kernelOptions = OptionEnter->text();
            // Without an initrd the entries name none: a missing file would
            // stop the boot.
            if (InitrdPath->text().trimmed().isEmpty()) {
                initrdBootPath.clear();
                initrdOption.clear();
            }
        } else if (radioDistro->isChecked()) {
            distroName = distroselect->currentText();
            distroVersion = dverselect->currentText();
            distroVersion.remove("_Live");
            distroVersion.remove("_NetInstall");
            is64Bit = distroVersion.contains("_x64");
            distroVersion.remove("_x64");
            const bool installed = installCatalogDistribution();
            removeArchiveTool(*this, tempDir);
            if (!installed || runStopRequested)
                return failRun(tr("Downloading and installing %1").arg(distroName), lastError);
        }
        if (runStopRequested)
            return false;
        // Whatever the source, the boot setup needs the kernel on the drive.
        if (!winfs::isFile(kernelFile) || winfs::size(kernelFile) <= 0)
            return failRun(copying, tr("%1 is missing on the drive.").arg(kernelFile));

        markStageDone(sdesc1);
        markStageDone(sdesc2);
        markStageCurrent(sdesc3);
        tprogress->setValue(0);
        return installBootloader();
    };
    const bool completed = steps();
    if (runStopRequested) {
        finishStoppedRun();
        return;
    }
    // The files the run replaced are gone only once it has succeeded.
    if (completed)
        dropKeptAside();
    else
        putBackKeptAside();
    runActive = false;
}
