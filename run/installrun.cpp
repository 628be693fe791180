// One installation: the progress page, the run state, the boot files of the
// chosen source, then the boot setup of the chosen target.
#include "lodestrap.h"

#include "winfs.h"

#include <QMessageBox>

bool lodestrap::failRun(const QString& step, const QString& reason)
{
    QMessageBox box(QMessageBox::Warning, tr("Installation failed"),
                    tr("%1 failed: %2").arg(step, reason), QMessageBox::Ok);
    box.exec();
    showFailurePage(step, reason);
    return false;
}

// Copies a source file onto a boot file unless the user chose to keep the
// boot file that is already there.
static bool placeBootFile(const QString& source, const QString& target, QString* error)
{
    if (winfs::exists(target))
        return true;
    if (!winfs::copy(source, target)) {
        *error = lodestrap::tr("%1 could not be copied to %2 (is the drive full or read-only?).")
                     .arg(source, target);
        return false;
    }
    return true;
}

static void removeArchiveTool(const QString& tempDir)
{
    for (const QString& file : {tempDir + "sevnz.exe", tempDir + "\\7z.dll"})
        if (winfs::exists(file))
            winfs::remove(file);
}

void lodestrap::runInstallation()
{
    firstlayer->setEnabled(false);
    firstlayer->hide();
    secondlayer->setEnabled(true);
    secondlayer->show();
    rebootlayer->setEnabled(false);
    rebootlayer->hide();
    progresslayer->setEnabled(true);
    progresslayer->show();
    markStageCurrent(sdesc1);
    tprogress->setValue(0);

    targetType = typeselect->currentText();
    chosenDrive = driveselect->currentText();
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
    if (!winfs::isDirectory(installDir) && !winfs::makePath(installDir)) {
        failRun(tr("Preparing the drive"), tr("The folder %1 could not be created.").arg(installDir));
        return;
    }
    // Windows' boot files are backed up before the run writes anything.
    if (targetType == tr("Hard Disk") && !prepareHardDiskRun()) {
        failRun(tr("Preparing the drive"), lastError);
        return;
    }

    const QString kernelFile = installDir + "ldskern";
    const QString initrdFile = installDir + "ldsinit";
    if (winfs::exists(kernelFile))
        confirmOverwrite(kernelFile);
    if (winfs::exists(initrdFile))
        confirmOverwrite(initrdFile);

    const QString copying = tr("Copying the boot files");
    if (radioFloppy->isChecked()) {
        const QString image = FloppyPath->text();
        if (diskimagetypeselect->currentText() == tr("Floppy")) {
            if (!installResource("memdisk", kernelFile)) {
                failRun(copying, lastError);
                return;
            }
            if (!placeBootFile(image, initrdFile, &lastError)) {
                failRun(copying, lastError);
                return;
            }
        } else if (diskimagetypeselect->currentText() == tr("ISO")) {
            const bool installed = installDiskImage(image, installDir);
            removeArchiveTool(tempDir);
            if (!installed) {
                failRun(tr("Extracting and copying files"), lastError);
                return;
            }
        }
    } else if (radioManual->isChecked()) {
        if (!placeBootFile(KernelPath->text(), kernelFile, &lastError) ||
            (!InitrdPath->text().trimmed().isEmpty() &&
             !placeBootFile(InitrdPath->text(), initrdFile, &lastError))) {
            failRun(copying, lastError);
            return;
        }
        kernelOptions = OptionEnter->text();
    } else if (radioDistro->isChecked()) {
        distroName = distroselect->currentText();
        distroVersion = dverselect->currentText();
        distroVersion.remove("_Live");
        distroVersion.remove("_NetInstall");
        is64Bit = distroVersion.contains("_x64");
        distroVersion.remove("_x64");
        const bool installed = installCatalogDistribution();
        removeArchiveTool(tempDir);
        if (!installed) {
            failRun(tr("Downloading and installing %1").arg(distroName), lastError);
            return;
        }
    }

    markStageDone(sdesc1);
    markStageDone(sdesc2);
    markStageCurrent(sdesc3);
    tprogress->setValue(0);
    installBootloader();
}
