// What a run keeps: every field that a step writes and a later step, the
// undo or the final page reads. The run owns it; tests read it.
#pragma once

#include "engine/choices.h"
#include "uninstall/filesums.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>

struct RunState {
    // What the run was told.
    RunChoices choices;

    QString programFilePath;
    QString tempDir;
    QString distroName;
    QString distroVersion;
    bool is64Bit = false;
    bool overwriteAllConfirmed = false;
    QString chosenDrive;
    QString installDir;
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
    QStringList earlierSumLines;
    // Each image file this run wrote, with its size and digest (hard disk).
    QList<filesums::WrittenFile> runWrittenSums;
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

    // The UEFI run's state: the mounted ESP, the files for Morva's ESP folder
    // (a source on the system drive, or ":name" for an embedded one) and the
    // names they get there, the menu, what was written, the firmware entry.
    bool uefiRun = false;
    QString espRoot;

    // Morva's FAT32 partition for a live system that cannot read the NTFS
    // system drive: its root ("M:\\") once made, the image's files and the
    // kernels there (liveDir, its lodstrap\\ folder); the system drive's
    // size before it was shrunk (-1: not shrunk by this run).
    QString liveDrive;
    QString liveDir;
    qint64 systemSizeBefore = -1;
    QStringList efiSources;
    QStringList efiNames;
    QString efiMenuText;
    QStringList espWrittenFiles;
    bool espFolderCreated = false;
    QString efiFolderName; // below \EFI\ on the ESP: Morva, or Morva-<n> beside someone else's
    QString firmwareEntryId;
    bool firmwareEntryCreated = false;
    bool bitLockerSuspendWanted = false;
    QString bitLockerNote; // for the completion page

    // The USB drive was formatted by this run (nothing of it can be undone).
    bool driveFormatted = false;
    // What the read-back after the boot setup compares with the image: the
    // image, its files written as they are (listing order, relative to the
    // drive's root), the boot files copied from them (drive path -> image
    // file), and the drive files the run wrote over afterwards (lower case).
    QString writtenImagePath;
    QStringList writtenImageFiles;
    QList<qint64> writtenImageSizes; // as the image lists them
    QMap<QString, QString> writtenBootFiles;
    QSet<QString> rewrittenDriveFiles;
    // The run's last step reads back the files (the final page waits for it).
    bool readBackFollows = false;
    // The person skipped the read-back while it ran.
    std::atomic<bool> checkSkipRequested{false};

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
};
