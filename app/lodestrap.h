// The program's only window: it holds the run state and the operations of
// every stage. The operations live in the folder of their subsystem.
#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <atomic>

#include "ui_lodestrapui.h"

class QLabel;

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
    int exitCode = -1;
    QString error;
};

// Runs a program hidden (elevated on the versions that need it) and waits
// while the event loop goes on. Usable before any window exists.
ExternalAppResult runExternalApp(const QString& program, const QString& arguments,
                                 const QString& stdoutFile = QString(),
                                 bool view64 = false, bool errorsWithOutput = false);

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
    static QString volumeSerialOf(const QString& driveName);
    static QString volumeLabelOf(const QString& driveName);
    static QString driveIdentityOf(const QString& driveName);

    // Catalog
    void fillCatalog();
    static bool customCatalogActive();

    // Progress stages
    static void markStageCurrent(QLabel* stage);
    static void markStageDone(QLabel* stage);

    // The run
    bool validateChoices();
    void runInstallation();
    bool installCatalogDistribution();

    // Download
    bool downloadFile(const QString& url, const QString& destination);

    // Resources
    bool confirmOverwrite(const QString& path);
    bool installResource(const QString& resourceName, const QString& destination);
    QString installResourceAsTempFile(const QString& resourceName, const QString& extension);

    // Archive tool
    void installArchiveTool();
    ArchiveListing listArchive(const QString& archivePath);
    bool extractFile(const QString& pathInArchive, const QString& destination,
                     const QString& archivePath);
    QStringList extractFiles(const QString& archivePath, const QString& destinationPrefix,
                             const QStringList& files, const QList<qint64>& sizes);
    static QString sizeText(quint64 size);
    QStringList makeDirectories(const QString& baseDirectory, const QStringList& directories);

    // Kernel and initrd choice
    static QStringList narrowByPatterns(const QStringList& paths,
                                        const QList<QRegularExpression>& patterns);
    static QString narrowToOne(const QStringList& paths,
                               const QList<QRegularExpression>& patterns);
    bool locateKernel(const QString& archivePath, const QString& destination,
                      const QStringList& files, const QList<qint64>& sizes);
    bool locateInitrd(const QString& archivePath, const QString& destination,
                      const QStringList& files, const QList<qint64>& sizes);

    // Boot menu configuration
    static QStringList preparedLines(const QString& configPath);
    QString rewriteOptions(const QString& options) const;
    static QString firstWord(const QString& text);
    QString grubKernelOptions(const QString& configPath);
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
    static QString syslinuxConfigText(const QString& kernelBootPath,
                                      const QString& initrdBootPath,
                                      const QString& kernelOptions,
                                      const QString& initrdOption,
                                      const BootEntryLists& entries);
    void showCompletionPage();
    void showFailurePage(const QString& step, const QString& reason);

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
    void noteRunWrittenFile(const QString& path);
    void noteRunCreatedDirectory(const QString& path);
    // Removes the noted files, then the noted folders deepest first; returns
    // the paths that could not be removed.
    QStringList undoRunWrites();
    // Set when the user stops the run (closing the window); every step and
    // every outside program watches it.
    std::atomic<bool> runStopRequested{false};
    bool runActive = false;

    // Why the last failing operation failed, in words for a message box.
    QString lastError;
    // Configuration files on the include chain being read, so a cycle stops.
    QStringList includeChain;
    // Included files still to be read in one reading of an image's menu, so
    // a menu that includes the same files over and over still ends.
    int includeBudget = 0;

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

public slots:
    void dlprogressupdate(int dlbytes, int maxbytes);
    void dlprogressupdate64(qint64 dlbytes, qint64 maxbytes);

private:
    void setFieldText(QLineEdit* field, const QString& text);
    QString openFileDialog(const QString& caption);
    QString extractToTempCopy(const QString& pathInArchive, const QString& archivePath,
                              const QString& extension);
    BootEntryLists entriesOfFile(const QString& imageFile, const QString& archivePath,
                                 const QStringList& imageFiles, bool grub);
    bool failRun(const QString& step, const QString& reason);
    // listArchive with the paths it refused and why the tool failed, if it did.
    ArchiveListing readArchiveListing(const QString& archivePath, QStringList* refused,
                                      QString* problem);
};
