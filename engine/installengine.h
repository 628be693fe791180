// The install engine: the run state and the operations of every stage, with
// no widget. The operations live in the folder of their subsystem.
#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QCoreApplication>

#include <atomic>
#include <functional>
#include <future>

#include "catalog/catalogfile.h"
#include "engine/choices.h"
#include "engine/runobserver.h"
#include "engine/runquestions.h"
#include "engine/runstate.h"
#include "engine/runsteps.h"

#include <memory>


// An image's contents as the archive tool lists them: relative paths with
// backslashes, in listing order.
struct ArchiveListing {
    QStringList files;
    QList<qint64> sizes;
    QStringList folders;
};

// One boot menu entry per index.
struct BootEntryLists {
    QStringList kernels;
    QStringList initrds;
    QStringList labels;
    QStringList options;
    // The title of the submenu each entry is in; empty at the top.
    QStringList submenus;
    // The label of the entry the menu boots by default; empty when it names
    // none.
    QString defaultLabel;
    int count() const { return labels.size(); }
    void append(const QString& kernel, const QString& initrd, const QString& label,
                const QString& option, const QString& submenu = QString());
    void append(const BootEntryLists& other);
};

// The fixed file-name patterns of the kernel and initrd choice.
extern const QList<QRegularExpression> ignorePatterns;
extern const QList<QRegularExpression> initrdNamePatterns;
extern const QList<QRegularExpression> kernelNamePatterns;

// The outcome of an outside program; callers that only need it to have run
// may ignore it.
struct ExternalAppResult {
    bool started = false;
    bool cancelled = false; // ended early by a stop of the run
    int exitCode = -1;
    QString error;
};

// Runs a program hidden (elevated on the versions that need it) and waits
// while the event loop goes on. Usable before any window exists.
ExternalAppResult runExternalApp(const QString& program, const QString& arguments,
                                 const QString& stdoutFile = QString(),
                                 bool view64 = false, bool errorsWithOutput = false,
                                 const QString& workingDirectory = QString());

// The flag that ends a running outside program and keeps further ones from
// starting; none is watched before a run (the uninstaller has none).
void watchStopFlag(const std::atomic<bool>* flag);
// Stops watching `flag` if it is the one watched.
void forgetStopFlag(const std::atomic<bool>* flag);

// Removes a registered hard-disk installation (the uninstaller), and tells
// how that went: `warning` when something stays.
using RemovalReport = std::function<void(bool warning, const QString& title, const QString& text)>;
void removeInstallation(const RemovalReport& tell);

// One installation and every operation of its stages. It shows what it does
// through `observer` and asks through `questions`; both are the caller's.
class InstallEngine : public RunState {
    Q_DECLARE_TR_FUNCTIONS(lodestrap)

public:
    InstallEngine();
    virtual ~InstallEngine();
    InstallEngine(const InstallEngine&) = delete;
    InstallEngine& operator=(const InstallEngine&) = delete;

    RunObserver* observer;
    RunQuestions* questions;

    // Drives
    static QStringList listAllDrives();
    // The drives a target is offered: the system drive for the hard disk,
    // the USB drives for a USB drive.
    static QStringList drivesForTarget(RunChoices::Target target);
    static QString volumeSerialOf(const QString& driveName);
    static QString volumeLabelOf(const QString& driveName);
    static QString driveIdentityOf(const QString& driveName);

    // The catalog file in use: chosen at start (catalog=FILE, the cached or
    // the shipped one) and replaced by a newer one fetched in the background.
    Catalog catalog;
    QString catalogChoice;  // "catalog=" of the command line: "builtin", a file, or empty
    QString catalogOrigin;  // "builtin", "file", "cached", "shipped" or "fetched"
    QString catalogProblem; // why a catalog was refused, when one was
    // A translation file's custom catalog stands in for any catalog.
    static bool customCatalogActive();
    // "13.7.0 netinst (754 MB)" as the versions list shows it; with the
    // architecture, "1.0 (i386, 1 MB)", when the distribution has several.
    static QString versionText(const CatalogDistribution& distribution, const CatalogVersion& version);

    // The run: the steps for `choices`, run one after the other (see
    // engine/runsteps.h); false when one failed or the run was stopped.
    bool runInstallation();
    // A stop from outside (the window's question); every step and every
    // outside program watches it.
    void requestStop() { runStopRequested = true; }
    // After a stop: what the run wrote goes.
    void undoStoppedRun();
    // Why `needed` bytes do not fit on the drive of `drive`, or empty.
    static QString roomProblem(const QString& drive, qint64 needed);

    // Formatting the USB drive (run/formatrun.cpp). Asks the questions'
    // confirmation; false when the user said No.
    bool confirmFormat();
    // Formats the chosen drive when the run was told to and has not yet;
    // false (lastError says why) when it could not.
    bool formatBeforeWriting();
    // Why the first of `files` (paths as the image names them, with their
    // sizes) does not fit the FAT32 the target has or gets; empty when all fit.
    QString fat32LimitProblem(const QStringList& files, const QList<qint64>& sizes) const;
    // The same for files copied as they are (Windows paths), named by their names.
    QString fat32LimitProblemOfFiles(const QStringList& paths) const;
    // Reads back every file the run wrote from the image and compares it
    // with the image (run/writtencheck.cpp); false, lastError naming the first
    // file that differs, when one does.
    bool checkWrittenFiles();
    void requestSkipCheck() { checkSkipRequested = true; }
    // roomProblem for the run's drive, judged against the FAT32 it gets when
    // it is about to be formatted.
    QString runRoomProblem(qint64 needed) const;
    // What the boot setup writes beside the image's files.
    qint64 setupFilesSize() const;
    // Keeping the live system's changes on a USB drive: the room it takes
    // (0 when none was chosen); after the image's menus are read, the file on
    // the stick and the option in its live entries, in Morva's menu and in
    // the image's GRUB menus among `writtenFiles` (paths under `drive`, which
    // this run copied there) (false, lastError says
    // why, when the file cannot be made; an image whose live system cannot
    // keep changes gets a note); the file this run made, which a failure
    // takes away.
    qint64 persistenceRoom() const;
    bool applyPersistence(const ArchiveListing& listing, const BootEntryLists& entries,
                          const QString& defaultKernel, const QString& drive,
                          const QStringList& writtenFiles);
    void discardPersistence();
    QString persistenceFile;
    bool installCatalogDistribution();

    // Download
    bool downloadFile(const QString& url, const QString& destination);
    // The SHA-256 of a downloaded file in lower-case hex, read with its own
    // progress; without one when it cannot be read (`problem` says why) or
    // the run stops (no problem).
    struct DownloadCheck {
        QString sha256;
        QString problem;
    };
    DownloadCheck checkDownload(const QString& file);

    // Resources
    bool confirmOverwrite(const QString& path);
    bool installResource(const QString& resourceName, const QString& destination);
    // Our own files (not the user's): written fresh, without the question.
    bool installOwnResource(const QString& resourceName, const QString& destination);
    // A fresh file of the run's temporary folder; empty when it could not be
    // written, and `problem` says why.
    QString installResourceAsTempFile(const QString& resourceName, const QString& extension,
                                      QString* problem);

    // Archive tool
    void installArchiveTool();
    // Writes the archive tool into the private folder on a worker, so it is
    // there when the first run of it is due; installArchiveTool takes it.
    void startArchiveToolWrite();
    std::future<QString> archiveToolWriting;
    ArchiveListing listArchive(const QString& archivePath);
    bool extractFile(const QString& pathInArchive, const QString& destination,
                     const QString& archivePath);
    QStringList extractFiles(const QString& archivePath, const QString& destinationPrefix,
                             const QStringList& files, const QList<qint64>& sizes);
    static QString sizeText(quint64 size);
    // One run of the archive tool for many files of an image, keeping their
    // folders under `outputDirectory`; with `showProgress` the progress page
    // follows the tool's own report.
    struct ExtractionPass {
        bool started = false;
        bool cancelled = false;
        int exitCode = -1;
        QString problem;      // the tool's first error line, or why it could not run
        int filesReported = 0;
        // Each file the tool said it wrote, in its "/" form: it names a file
        // as it creates it, so an unnamed one is not the tool's.
        QSet<QString> reported;
    };
    // `whileRunning` is called once the tool has started; `fileDone` with
    // each file (in the tool's "/" form) that the tool has finished.
    ExtractionPass extractInOnePass(const QString& archivePath, const QString& outputDirectory,
                                    const QStringList& files, const QList<qint64>& sizes,
                                    bool showProgress,
                                    const std::function<void()>& whileRunning = {},
                                    const std::function<void(const QString&)>& fileDone = {});
    QStringList makeDirectories(const QString& baseDirectory, const QStringList& directories);

    // Kernel and initrd choice
    static QStringList narrowByPatterns(const QStringList& paths,
                                        const QList<QRegularExpression>& patterns);
    static QString narrowToOne(const QStringList& paths,
                               const QList<QRegularExpression>& patterns);
    static QString chooseKernel(const QStringList& files, const QList<qint64>& sizes);
    static QString chooseInitrd(const QStringList& files, const QList<qint64>& sizes);
    // The image file ("casper\\vmlinuz") that an entry's path ("/casper/vmlinuz")
    // names, or empty when it is none of `files`.
    static QString imageFileOfEntry(const QString& entryPath, const QStringList& files);
    // The kernel and initrd of the image's default menu entry, each empty
    // when the menus name none.
    static void menuDefaultFiles(const BootEntryLists& entries, const QStringList& files,
                                 QString* kernel, QString* initrd);
    bool locateKernel(const QString& archivePath, const QString& destination,
                      const QStringList& files, const QList<qint64>& sizes);
    bool locateInitrd(const QString& archivePath, const QString& destination,
                      const QStringList& files, const QList<qint64>& sizes);

    // Boot menu configuration
    static QStringList preparedLines(const QString& configPath);
    QString rewriteOptions(const QString& options) const;
    static QString firstWord(const QString& text);
    QString grubKernelOptions(const QString& configPath);
    // The options of a GRUB 2 menu's default Linux entry, rewritten; no
    // sourced file is read.
    QString grub2KernelOptions(const QString& configPath);
    QString syslinuxAppendOptions(const QString& configPath, const QString& archivePath,
                                  const QStringList& imageFiles);
    QString includedAppendOptions(const QString& includedName, const QString& archivePath,
                                  const QStringList& imageFiles);
    QString findKernelOptions(const QString& archivePath, const QStringList& imageFiles);
    BootEntryLists grubEntries(const QString& configPath);
    BootEntryLists syslinuxEntries(const QString& configPath, const QString& archivePath,
                                   const QStringList& imageFiles);
    BootEntryLists includedEntries(const QString& includedName, const QString& archivePath,
                                   const QStringList& imageFiles);
    static QString findInListing(const QString& pathText, const QStringList& imageFiles);
    BootEntryLists extractBootEntries(const QString& archivePath, const QStringList& imageFiles);
    // The entries of the image's GRUB 2 menus, options rewritten, read from
    // the configuration copies.
    BootEntryLists grub2EntriesOfImage(const QStringList& imageFiles);
    // The entries that can boot, files found in the listing, up to the first
    // repeated label; the default entry kept when it is among them, else
    // the first one.
    BootEntryLists usableEntries(const BootEntryLists& gathered,
                                 const QStringList& imageFiles) const;

    // Disk image
    // True for a path (relative to the system drive's root) that an image may
    // never write on the hard-disk target.
    static bool isReservedOnSystemDrive(const QString& relativePath);
    bool installDiskImage(const QString& imagePath, const QString& installDirectory);

    // Boot setup and completion
    bool installBootloader();
    bool setupUsbBoot();
    bool setupHardDiskBoot();
    bool addConfigSysMenu();
    bool addBootIniEntry();
    bool addBcdEntry();
    QString grubMenuText() const;
    // Hard-disk runs: the Windows boot files backed up before the run writes
    // anything, the record that lets the removal trust what it finds, and the
    // undoing of a failed run's boot menu entries, record and changes to an
    // earlier installation's lists (safe to call more than once).
    bool prepareHardDiskRun();
    // A live image on an NTFS system drive: Morva's FAT32 partition for it,
    // when the person agrees (boot/livepartitionrun.cpp); why it failed, or
    // empty. The undo gives the room back to the system drive.
    QString makeLivePartition();
    void giveBackLivePartition();
    // The image's listing as that step read it, for the image step to use
    // rather than list the image a second time (empty path: none).
    struct EarlyListing {
        QString imagePath;
        ArchiveListing listing;
        QStringList refused;
        QString problem;
    } earlyListing;
    bool recordHardDiskInstallation();
    void undoHardDiskRun();
    static QString syslinuxConfigText(const QString& kernelBootPath,
                                      const QString& initrdBootPath,
                                      const QString& kernelOptions,
                                      const QString& initrdOption,
                                      const BootEntryLists& entries);
    // On the hard-disk target with an NTFS drive: that the live system must
    // read NTFS; else empty.
    QString systemDriveNote() const;
    // Hard-disk runs on UEFI PCs: Debian's signed shim and GRUB, Morva's menu
    // and the kernels on the EFI System Partition, started once through a
    // firmware boot entry. The checks come before anything is written; the
    // undo takes back what the setup did (safe to call more than once).
    bool prepareUefiBoot();
    bool setupUefiBoot();
    void undoUefiBoot();
    // BitLocker on the system drive: the question before the run writes, and
    // protection suspended for the one restart after it.
    bool askAboutBitLocker();
    void suspendBitLocker();

    // The journal of what the run wrote (RunState), and its undo.
    void noteRunWrittenFile(const QString& path);
    void noteRunCreatedDirectory(const QString& path);    // Removes the noted files, then the noted folders deepest first; returns
    // the paths that could not be removed.
    QStringList undoRunWrites();

    bool keepAside(const QString& path);
    bool isKeptAside(const QString& path) const;
    // Puts every kept file back; returns where those stay that could not go back.
    // With a drive ("S:\\"), only the files kept on it.
    QStringList putBackKeptAside(const QString& onDrive = QString());
    // Puts back the one kept file of `path` when nothing has taken its place.
    bool putBackKeptFile(const QString& path);
    void dropKeptAside(const QString& onDrive = QString());
    void forgetKeptAside(const QString& drive);
    // The name that the folders of kept files begin with, in a drive's root
    // or the installation folder.
    static const char* const keptAsidePrefix;

    // Takes this run's boot configuration store changes back; false while
    // it could not run (the removal's record keeps them).
    bool undoBcdChanges();
    // Users may read and run, only Administrators and SYSTEM change it.
    bool protectSystemFile(const QString& path);

    // Files in `writtenOnTarget` are read where this run wrote them under
    // `target`; the others are taken out by one run.
    bool takeConfigurationCopies(const QString& archivePath, const QStringList& imageFiles,
                                 const QStringList& alsoTake = {}, const QString& target = {},
                                 const QStringList& writtenOnTarget = {});
    void dropConfigurationCopies();
    // The copy of an image file taken out with the configuration files, or
    // empty when there is none.
    QString configurationCopy(const QString& pathInArchive) const;

private:
    BootEntryLists entriesOfFile(const QString& imageFile, const QString& archivePath,
                                 const QStringList& imageFiles, bool grub);
    bool failRun(const QString& step, const QString& reason);
    // listArchive with the paths it refused and why the tool failed, if it did.
    ArchiveListing readArchiveListing(const QString& archivePath, QStringList* refused,
                                      QString* problem);
    bool installCatalogVersion(const CatalogVersion& version);
    // The image of a version fetched into the temporary folder and checked.
    QString fetchCatalogVersion(const CatalogVersion& version);
public:
    // Downloaded and checked images, by address: they stay in the temporary
    // folder until Morva ends, so another try does not fetch them again.
    struct KeptDownload {
        QString file;
        QString sha256;
    };
    QHash<QString, KeptDownload> keptDownloads;
    const KeptDownload* keptDownloadOf(const CatalogVersion& version) const;
private:
    // The steps of a run for `choices`, in their order.
    QList<RunStep> installationSteps();
    // Undoes the steps begun and the journal, and tells why the run failed
    // (once per run).
    void endFailedRun(const QString& step, const QString& reason);
    // The running (or stopped) run's steps and how many have begun, for
    // their undo.
    QList<RunStep> activeSteps;
    int stepsBegun = 0;
    bool failureTold = false;
    RunObserver silentObserver;
    GoOnQuestions goOnQuestions;
};
