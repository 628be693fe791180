// The program's only window: it holds the run state and the operations of
// every stage. The operations live in the folder of their subsystem.
#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <functional>
#include <future>

#include "catalog/catalogfile.h"
#include "run/progressline.h"
#include "ui_lodestrapui.h"

#include <memory>

class QLabel;
class catalogrenewal;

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
    // The label of the entry the menu boots by default; empty when it names
    // none.
    QString defaultLabel;
    int count() const { return labels.size(); }
    void append(const QString& kernel, const QString& initrd, const QString& label,
                const QString& option);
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

// Removes a registered hard-disk installation (the uninstaller).
void removeInstallation();

class lodestrap : public QWidget, private Ui::lodestrapui {
    Q_OBJECT

public:
    explicit lodestrap(QWidget* parent = nullptr);
    ~lodestrap() override;

    void prepareWindow();

    // Drives
    QStringList listAllDrives();
    QStringList listDrivesForType();
    QStringList listOfferedDrives();
    void refreshDriveList();
    // What the first page says about the chosen drive's file system.
    void showDriveNote();
    static QString volumeSerialOf(const QString& driveName);
    static QString volumeLabelOf(const QString& driveName);
    static QString driveIdentityOf(const QString& driveName);

    // Catalog
    void fillCatalog();
    static bool customCatalogActive();
    // The catalog file in use: chosen at start (catalog=FILE, the cached or
    // the shipped one) and replaced by a newer one fetched in the background.
    Catalog catalog;
    QString catalogChoice;  // "catalog=" of the command line: "builtin", a file, or empty
    QString catalogOrigin;  // "builtin", "file", "cached", "shipped" or "fetched"
    QString catalogProblem; // why a catalog was refused, when one was
    // Starts fetching the catalog from its address (the window does not wait).
    void renewCatalog();
    bool catalogRenewalRunning() const;
    // The address the catalog is renewed from: LODESTRAP_CATALOG_URL, else the
    // settings file's catalogUrl=, else the default; empty: no renewal.
    static QString catalogUrl();
    static QString catalogCacheDirectory();
    // "13.7.0 netinst (754 MB)" as the versions list shows it; with the
    // architecture, "1.0 (i386, 1 MB)", when the distribution has several.
    static QString versionText(const CatalogDistribution& distribution, const CatalogVersion& version);

    // Progress stages
    static void markStageCurrent(QLabel* stage);
    static void markStageDone(QLabel* stage);
    // The bar's value for `done` of `total` bytes, in thousandths.
    static constexpr int progressBarMaximum = 1000;
    static int progressPerMille(quint64 done, quint64 total);
    void setProgressBytes(quint64 done, quint64 total);
    // `html` with %1 replaced by `path`, cut in the middle to fit the label;
    // the whole line is the tool tip when it was cut.
    static void setPathLine(QLabel* label, const QString& html, const QString& path);

    // The run
    bool validateChoices();
    // The target drive before anything is written (type, file system, room).
    bool checkTargetDrive();
    // Why `needed` bytes do not fit on the drive of `drive`, or empty.
    static QString roomProblem(const QString& drive, qint64 needed);
    // What the boot setup writes beside the image's files.
    qint64 setupFilesSize() const;
    void runInstallation();
    bool installCatalogDistribution();
    // The catalog file's version chosen on the first page; none for the
    // built-in lists.
    const CatalogVersion* chosenCatalogVersion() const;
    // Why the chosen catalog version does not fit on `root` or into the
    // temporary folder, with the figures; empty when it fits.
    QString downloadRoomProblem(const QString& root) const;
    // Downloaded and checked images, by address: they stay in the temporary
    // folder until Morva ends, so another try does not fetch them again.
    struct KeptDownload {
        QString file;
        QString sha256;
    };
    QHash<QString, KeptDownload> keptDownloads;
    const KeptDownload* keptDownloadOf(const CatalogVersion& version) const;

    // Download
    bool downloadFile(const QString& url, const QString& destination);
    ProgressLine downloadProgress;
    // The SHA-256 of a downloaded file in lower-case hex, read with its own
    // progress; empty when it cannot be read (lastError says why) or the run stops.
    QString checkDownload(const QString& file);

    // Resources
    bool confirmOverwrite(const QString& path);
    bool installResource(const QString& resourceName, const QString& destination);
    // Our own files (not the user's): written fresh, without the question.
    bool installOwnResource(const QString& resourceName, const QString& destination);
    QString installResourceAsTempFile(const QString& resourceName, const QString& extension);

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
    bool recordHardDiskInstallation();
    void undoHardDiskRun();
    static QString syslinuxConfigText(const QString& kernelBootPath,
                                      const QString& initrdBootPath,
                                      const QString& kernelOptions,
                                      const QString& initrdOption,
                                      const BootEntryLists& entries);
    void showCompletionPage();
    // On the hard-disk target with an NTFS drive: that the live system must
    // read NTFS; else empty.
    QString systemDriveNote() const;
    void showFailurePage(const QString& step, const QString& reason);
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

    // Run state. Public so that tests can read what a stage produced.
    QString programFilePath;
    QString tempDir;
    QString distroName;
    QString distroVersion;
    bool is64Bit = false;
    bool overwriteAllConfirmed = false;
    QString chosenDrive;
    QString installDir;
    QString targetType;
    QString driveName;
    QString driveIdentity;
    QString kernelKeyword;
    QString kernelBootPath;
    QString kernelOptions;
    QString initrdKeyword;
    QString initrdBootPath;
    QString initrdOption;
    QString archiveToolPath;
    QStringList entryKernels;
    QStringList entryInitrds;
    QStringList entryLabels;
    QStringList entryOptions;

    // What this run wrote that was not there before, so a stopped or failed
    // run can take it away again. Files the user allowed to be overwritten
    // existed before and are never noted.
    QStringList runWrittenFiles;
    QStringList runCreatedDirectories;
    QSet<QString> runNotedPaths; // lower case; folders end with a backslash
    void noteRunWrittenFile(const QString& path);
    void noteRunCreatedDirectory(const QString& path);
    // Removes the noted files, then the noted folders deepest first; returns
    // the paths that could not be removed.
    QStringList undoRunWrites();

    // Files the run replaces are moved aside on their own drive (renamed, so
    // no space is needed) until the run ends: put back byte for byte after a
    // stop or a failure, deleted after success once something has taken
    // their place. keepAside frees `path`
    // (true when it is free); a file the run wrote itself is just removed.
    struct KeptFile {
        QString original;
        QString aside;
    };
    QList<KeptFile> keptAsideFiles;
    QHash<QString, QString> keptAsideFolders; // by drive ("e:"), each ends with a backslash
    QSet<QString> keptAsidePaths;             // lower case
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
    // Questions asked so far; files may be saved while one is open.
    int overwriteQuestionsAsked = 0;
    // Set when the user stops the run (closing the window); every step and
    // every outside program watches it.
    std::atomic<bool> runStopRequested{false};
    bool runActive = false;
    // Entries of the image that the run left out on purpose, each with why,
    // for the completion page.
    QStringList runLeftOutEntries;
    // What the final page must also say (a download that was not checked).
    QStringList runFinalNotes;

    // The hard-disk run's view of the system drive before it wrote anything.
    bool earlierInstallation = false; // one is registered for this drive
    bool bootIniCreated = false;      // there was no boot.ini
    bool configSysCreated = false;    // there was no config.sys
    bool bootIniEdited = false;
    bool configSysEdited = false;
    QString bcdUndoWritten;           // the undo script this run wrote, if any
    QStringList earlierFileList;      // the earlier installation's lists
    QStringList earlierPathList;
    QStringList earlierUndoLines;
    // The real boot.ini and config.sys as the run found them, by name, so
    // that their backups stay true whatever the run copies afterwards.
    QMap<QString, QByteArray> bootFileOriginals;
    // Digests of the uninstall lists found before the run, by path: a list
    // the run did not write is not taken for this installation's.
    QMap<QString, QString> listDigestsAtStart;
    // The boot configuration store as this run changed it, so that a stop
    // or a failure takes the entry back and sets the timeout back.
    QString bcdRunEntryId;
    bool bcdRunThroughLauncher = false;
    int bcdTimeoutBefore = -1;     // -1: bcdedit showed none
    bool bcdTimeoutTouched = false; // the script that sets it has run
    // The first timeout line of boot.ini before the run changed it.
    QString bootIniTimeoutBefore;
    // With an earlier installation: whether boot.ini and config.sys were
    // still as it left them when this run began.
    QMap<QString, bool> bootFilesTrustedAtStart;
    // Takes this run's boot configuration store changes back; false while
    // it could not run (the removal's record keeps them).
    bool undoBcdChanges();
    // Users may read and run, only Administrators and SYSTEM change it.
    bool protectSystemFile(const QString& path);

    // The UEFI run's state: the mounted ESP, the files for Morva's ESP folder
    // (a source on the system drive, or ":name" for an embedded one) and the
    // names they get there, the menu, what was written, the firmware entry.
    bool uefiRun = false;
    QString espRoot;
    QStringList efiSources;
    QStringList efiNames;
    QString efiMenuText;
    QStringList espWrittenFiles;
    bool espFolderCreated = false;
    QString firmwareEntryId;
    bool firmwareEntryCreated = false;
    bool bitLockerSuspendWanted = false;
    QString bitLockerNote; // for the completion page

    // Why the last failing operation failed, in words for a message box.
    QString lastError;
    // Configuration files on the include chain being read, so a cycle stops.
    QStringList includeChain;
    // Included files still to be read in one reading of an image's menu, so
    // a menu that includes the same files over and over still ends.
    int includeBudget = 0;
    // One reading of an image's SYSLINUX files: the first "default" line's
    // entry name, and the label shown for each entry name.
    QString syslinuxDefaultName;
    QHash<QString, QString> syslinuxLabelNames;
    // The image's configuration files, taken out once for all readings of
    // its menus: the image they came from, the folder of those taken out
    // for it and their paths, and where each file's copy lies.
    QString configCopyArchive;
    QString configCopyDirectory;
    QStringList configCopyFiles;
    QHash<QString, QString> configCopyPlaces;
    // Files in `writtenOnTarget` are read where this run wrote them under
    // `target`; the others are taken out by one run.
    bool takeConfigurationCopies(const QString& archivePath, const QStringList& imageFiles,
                                 const QStringList& alsoTake = {}, const QString& target = {},
                                 const QStringList& writtenOnTarget = {});
    void dropConfigurationCopies();
    // The copy of an image file taken out with the configuration files, or
    // empty when there is none.
    QString configurationCopy(const QString& pathInArchive) const;

private slots:
    void on_distroselect_currentIndexChanged(int distroselectIndex);
    void on_showalldrivescheckbox_clicked();
    void on_typeselect_currentIndexChanged(int typeselectIndex);
    void on_dverselect_currentIndexChanged();
    void on_diskimagetypeselect_currentIndexChanged();
    void on_FloppyFileSelector_clicked();
    void on_KernelFileSelector_clicked();
    void on_InitrdFileSelector_clicked();
    void on_CfgFileSelector_clicked();
    void on_cancelbutton_clicked();
    void on_okbutton_clicked();
    void on_frebootbutton_clicked();
    void on_fexitbutton_clicked();
    void on_stopbutton_clicked();
    void on_driveselect_currentIndexChanged();
    void on_backbutton_clicked();

public slots:
    void dlprogressupdate(int dlbytes, int maxbytes);
    void dlprogressupdate64(qint64 dlbytes, qint64 maxbytes);

protected:
    // Closing during a run asks whether to stop it.
    void closeEvent(QCloseEvent* event) override;

private:
    // The catalog's pieces: the original built-in list, the entries of a
    // catalog file, a fetched catalog arriving, and the download of one of
    // its versions.
    void fillBuiltInCatalog();
    static QString welcomeText();
    void showCatalogFile();
    void catalogFetched(const QByteArray& text, const QString& failure);
    bool installCatalogVersion(const CatalogVersion& version);
    QString fetchCatalogVersion(const CatalogVersion& version);
    std::shared_ptr<catalogrenewal> renewal; // shared: deletable where its type is unknown
    // After a stop: what the run wrote goes, and the window closes (or the
    // first page comes back, after the Stop button).
    void finishStoppedRun();
    bool askToStop();
    bool stopReturnsToFirstPage = false;
    // The first page again with the choices kept, the run's own notes gone.
    void showFirstPageAgain();
    void resetProgressPage();
    // A source on the user's disk has no download stage.
    void leaveOutDownloadStage();
    void setFieldText(QLineEdit* field, const QString& text);
    QString openFileDialog(const QString& caption);
    BootEntryLists entriesOfFile(const QString& imageFile, const QString& archivePath,
                                 const QStringList& imageFiles, bool grub);
    bool failRun(const QString& step, const QString& reason);
    // listArchive with the paths it refused and why the tool failed, if it did.
    ArchiveListing readArchiveListing(const QString& archivePath, QStringList* refused,
                                      QString* problem);
};
