// Makes the USB drive boot: SYSLINUX on the drive, and a graphical menu of the
// default entry and the image's own entries.
#include "engine/installengine.h"

#include "boot/menuwriters.h"

#include "platform/platform.h"
#include "winfs.h"

QString InstallEngine::syslinuxConfigText(const QString& kernelBootPath, const QString& initrdBootPath,
                                      const QString& kernelOptions, const QString& initrdOption,
                                      const BootEntryLists& entries)
{
    return menuwriters::syslinuxConfigText(kernelBootPath, initrdBootPath, kernelOptions,
                                           initrdOption, entries);
}

bool InstallEngine::setupUsbBoot()
{
    const QString step = tr("Installing the boot loader");
    QString problem;
    const QString installer = installResourceAsTempFile("syslinux.exe", "exe", &problem);
    if (installer.isEmpty())
        return failRun(step, problem);
    // The installer's own files are the run's too, when they were not there.
    for (const char* own : {"ldlinux.sys", "ldlinux.c32"})
        if (!winfs::exists(installDir + own))
            noteRunWrittenFile(installDir + own);
    // What the installer says goes into a file: its own words explain a failure.
    const QString said = tempDir + "ldstmpsy.txt";
    // The installer refuses a fixed disk unless forced: forced only for one
    // on the USB bus, never for an internal disk picked from all drives.
    const std::wstring root = winfs::w(driveName + "\\");
    const bool fixedUsbDisk = platform::driveType(root) == platform::DriveType::Fixed && platform::onUsbBus(root);
    const ExternalAppResult result = runExternalApp(
        installer, QString(fixedUsbDisk ? "-f -ma %1" : "-ma %1").arg(driveName), said, false, true);
    winfs::remove(installer);
    const QString installerMessage = winfs::readLines(said).join(' ').simplified();
    winfs::remove(said);
    if (runStopRequested)
        return false;
    if (!result.started)
        return failRun(step, tr("The SYSLINUX installer could not be started: %1").arg(result.error));
    if (result.exitCode != 0)
        return failRun(step, (tr("The SYSLINUX installer could not make %1 bootable (exit code %2).")
                                  .arg(driveName)
                                  .arg(result.exitCode) +
                              " " + installerMessage)
                                 .trimmed());

    const QString menuFile = installDir + "syslinux.cfg";
    const bool menuExisted = winfs::exists(menuFile);
    if (!menuExisted || confirmOverwrite(menuFile)) {
        BootEntryLists entries;
        entries.kernels = entryKernels;
        entries.initrds = entryInitrds;
        entries.labels = entryLabels;
        entries.options = entryOptions;
        const QString text = syslinuxConfigText(kernelBootPath, initrdBootPath, kernelOptions,
                                                initrdOption, entries);
        if (!menuExisted)
            noteRunWrittenFile(menuFile);
        rewrittenDriveFiles.insert(winfs::nativeSeparators(menuFile).toLower());
        if (!winfs::writeText(menuFile, text + "\n"))
            return failRun(step, tr("%1 could not be written: %2").arg(menuFile, winfs::lastError()));
        if (!winfs::isFile(menuFile))
            return failRun(step, tr("%1 is not on the drive after it was written.").arg(menuFile));
    }
    if (runStopRequested)
        return false;
    // The menu module of this SYSLINUX release cannot start without the two
    // libraries beside it in the drive's root.
    for (const char* module : {"vesamenu.c32", "libcom32.c32", "libutil.c32"}) {
        if (!installResource(module, installDir + module))
            return failRun(step, lastError);
    }
    if (runStopRequested)
        return false;
    // With the read-back still to come, the final page waits for it.
    if (!readBackFollows)
        observer->completed();
    return true;
}
