// The parts of a hard-disk run around the boot setup: the Windows boot files
// backed up from the real files before anything is written, the uninstall
// lists and their digests in the record (an earlier installation's entries
// kept, so one removal removes both), and the undoing of a failed setup.
#include "engine/installengine.h"

#include "uninstall/registrykeys.h"
#include "boot/bcdscripts.h"
#include "boot/bootmenukind.h"
#include "platform/platform.h"
#include "uninstall/filesums.h"
#include "uninstall/installrecord.h"
#include "winfs.h"

#include <algorithm>
#include <tuple>

namespace {

bool sameDrive(const QString& a, const QString& b)
{
    return winfs::nativeSeparators(a).compare(winfs::nativeSeparators(b), Qt::CaseInsensitive) == 0;
}

// Lines of one of the earlier installation's files, when its digest in the
// record says it is still the file that installation wrote.
bool readTrusted(const QString& path, const wchar_t* digestName, QStringList* lines, QString* problem)
{
    lines->clear();
    if (!winfs::exists(path))
        return true;
    const QString recorded = installrecord::value(digestName);
    if (recorded.isEmpty() || installrecord::digestOf(path) != recorded) {
        *problem = InstallEngine::tr("%1 is not the file the earlier installation wrote (it was changed). "
                                 "Remove the earlier installation first.")
                       .arg(path);
        return false;
    }
    *lines = winfs::readLines(path);
    return true;
}

// One path per line, each line ended.
bool writeList(const QString& path, const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + '\n';
    return winfs::writeTextKeepingEveryName(path, text);
}

QStringList unionOf(const QStringList& now, const QStringList& earlier)
{
    QStringList all = now;
    for (const QString& line : earlier)
        if (!all.contains(line, Qt::CaseInsensitive))
            all << line;
    return all;
}

} // namespace

bool InstallEngine::prepareHardDiskRun()
{
    bootIniCreated = configSysCreated = bootIniEdited = configSysEdited = false;
    bcdUndoWritten.clear();
    bcdRunEntryId.clear();
    bcdRunThroughLauncher = bcdTimeoutTouched = false;
    bcdTimeoutBefore = -1;
    bootIniTimeoutBefore.clear();
    bootFilesTrustedAtStart.clear();
    // Everything below it is run by Windows or the firmware, or run elevated.
    if (!protectSystemFile(installDir))
        return false;
    earlierFileList.clear();
    earlierPathList.clear();
    earlierUndoLines.clear();
    earlierSumLines.clear();
    runWrittenSums.clear();
    bootFileOriginals.clear();
    listDigestsAtStart.clear();
    for (const char* list : {"ldsfilel.txt", "ldspathl.txt"})
        if (winfs::isFile(installDir + list))
            listDigestsAtStart.insert(installDir + list, installrecord::digestOf(installDir + list));
    earlierInstallation = startup::installationRegistered() &&
                          sameDrive(installrecord::value(L"Location"), chosenDrive);
    if (earlierInstallation) {
        // A boot file changed since the earlier installation stays changed
        // for the removal: only Morva's lines go then.
        for (const auto& [name, digest, created] :
             {std::tuple{"boot.ini", installrecord::bootIniDigest, installrecord::createdBootIni},
              std::tuple{"config.sys", installrecord::configSysDigest, installrecord::createdConfigSys}}) {
            QByteArray now;
            const QString recorded = installrecord::value(digest);
            bootFilesTrustedAtStart[name] =
                !recorded.isEmpty() && winfs::read(chosenDrive + name, &now) &&
                installrecord::bootFileCheck(now, installrecord::value(created) == "true", installDir + name) ==
                    recorded;
        }
        // The first installation's backups hold the state before it; this run
        // keeps them and makes none of its own.
        return readTrusted(installDir + "ldsfilel.txt", installrecord::fileListDigest, &earlierFileList,
                           &lastError) &&
               readTrusted(installDir + "ldspathl.txt", installrecord::pathListDigest, &earlierPathList,
                           &lastError) &&
               readTrusted(installDir + "vbcdundo.bat", installrecord::undoScriptDigest, &earlierUndoLines,
                           &lastError) &&
               readTrusted(installDir + filesums::fileName, installrecord::fileSumsDigest, &earlierSumLines,
                           &lastError);
    }
    const BootMenuKinds kinds = bootMenuKindsOf(platform::windowsVersion());
    struct BootFile {
        bool wanted;
        const char* name;
        bool* created;
    };
    for (const BootFile& f : {BootFile{kinds.configSys, "config.sys", &configSysCreated},
                              BootFile{kinds.bootIni, "boot.ini", &bootIniCreated}}) {
        if (!f.wanted)
            continue;
        const QString real = chosenDrive + f.name;
        const QString backup = installDir + f.name;
        if (!winfs::isFile(real)) {
            *f.created = true;
            continue;
        }
        // Whatever lies in the backup's place without a registered
        // installation is not a backup of ours: it goes aside like any file.
        const bool existed = winfs::exists(backup);
        QByteArray original;
        if (!winfs::read(real, &original) || (existed && !keepAside(backup)) ||
            !winfs::write(backup, original)) {
            lastError = tr("%1 could not be backed up to %2; nothing was changed.").arg(real, backup);
            return false;
        }
        bootFileOriginals.insert(f.name, original);
        if (!existed)
            noteRunWrittenFile(backup);
    }
    return true;
}

bool InstallEngine::recordHardDiskInstallation()
{
    const QString fileList = installDir + "ldsfilel.txt";
    const QString pathList = installDir + "ldspathl.txt";
    const QString undo = installDir + "vbcdundo.bat";
    // A list is this run's when the image installation wrote it now; one
    // that lay there unchanged stays out of the record, so the removal does
    // not follow it.
    auto writtenNow = [this](const QString& path) {
        return winfs::isFile(path) && installrecord::digestOf(path) != listDigestsAtStart.value(path);
    };
    const bool filesNow = writtenNow(fileList);
    const bool pathsNow = writtenNow(pathList);
    QStringList files = unionOf(filesNow ? winfs::readLines(fileList) : QStringList(), earlierFileList);
    QStringList paths = unionOf(pathsNow ? winfs::readLines(pathList) : QStringList(), earlierPathList);
    // Deepest first, so each folder is empty when the removal reaches it.
    std::stable_sort(paths.begin(), paths.end(), [](const QString& a, const QString& b) {
        return QString(a).replace('/', '\\').count('\\') > QString(b).replace('/', '\\').count('\\');
    });
    struct Listed {
        QString path;
        QStringList lines;
        bool ours;
        const wchar_t* digest;
    };
    for (const Listed& l : {Listed{fileList, files, filesNow || earlierInstallation, installrecord::fileListDigest},
                            Listed{pathList, paths, pathsNow || earlierInstallation, installrecord::pathListDigest}}) {
        if (!l.ours || (!winfs::exists(l.path) && l.lines.isEmpty())) {
            platform::registryRemoveValue(installrecord::key(), l.digest);
            continue;
        }
        const bool existed = winfs::exists(l.path);
        if (!writeList(l.path, l.lines)) {
            lastError = tr("%1 could not be written.").arg(l.path);
            return false;
        }
        if (!existed)
            noteRunWrittenFile(l.path);
        installrecord::setValue(l.digest, installrecord::digestOf(l.path));
    }
    // The sizes and digests go with the lists: this run's files, and the
    // earlier installation's that this run did not write again.
    const QString sumsFile = installDir + filesums::fileName;
    const filesums::Sums sums = filesums::merged(
        {filesNow ? runWrittenSums : QList<filesums::WrittenFile>{}, paths},
        filesums::parse(earlierSumLines));
    if (sums.isEmpty()) {
        platform::registryRemoveValue(installrecord::key(), installrecord::fileSumsDigest);
    } else {
        const bool existed = winfs::exists(sumsFile);
        if (!writeList(sumsFile, filesums::lines(sums))) {
            lastError = tr("%1 could not be written.").arg(sumsFile);
            return false;
        }
        if (!existed)
            noteRunWrittenFile(sumsFile);
        installrecord::setValue(installrecord::fileSumsDigest, installrecord::digestOf(sumsFile));
    }
    // Only an undo script of ours is ever run by the removal.
    if (winfs::isFile(undo) && (!bcdUndoWritten.isEmpty() || !earlierUndoLines.isEmpty()))
        installrecord::setValue(installrecord::undoScriptDigest, installrecord::digestOf(undo));
    else
        platform::registryRemoveValue(installrecord::key(), installrecord::undoScriptDigest);
    if (bootIniCreated && bootIniEdited)
        installrecord::setValue(installrecord::createdBootIni, "true");
    if (configSysCreated && configSysEdited)
        installrecord::setValue(installrecord::createdConfigSys, "true");
    if (bootIniEdited && !earlierInstallation && !bootIniTimeoutBefore.isEmpty())
        installrecord::setValue(installrecord::bootIniTimeout, bootIniTimeoutBefore);
    for (const auto& [name, edited, digest, created] :
         {std::tuple{"boot.ini", bootIniEdited, installrecord::bootIniDigest, installrecord::createdBootIni},
          std::tuple{"config.sys", configSysEdited, installrecord::configSysDigest, installrecord::createdConfigSys}}) {
        if (!edited)
            continue;
        QByteArray now;
        if ((earlierInstallation && !bootFilesTrustedAtStart.value(name)) || !winfs::read(chosenDrive + name, &now)) {
            platform::registryRemoveValue(installrecord::key(), digest);
            continue;
        }
        installrecord::setValue(digest, installrecord::bootFileCheck(now, installrecord::value(created) == "true",
                                                                     installDir + name));
    }
    return true;
}

void InstallEngine::undoHardDiskRun()
{
    undoUefiBoot();
    struct BootFile {
        bool edited;
        bool created;
        const char* name;
    };
    for (const BootFile& f : {BootFile{configSysEdited, configSysCreated, "config.sys"},
                              BootFile{bootIniEdited, bootIniCreated, "boot.ini"}}) {
        if (!f.edited)
            continue;
        const QString real = chosenDrive + f.name;
        const QString backup = installDir + f.name;
        if (f.created)
            winfs::remove(real);
        else
            installrecord::putBackBootFile(backup, real);
    }
    configSysEdited = bootIniEdited = false;
    undoBcdChanges();
    bcdUndoWritten.clear();
    if (earlierInstallation) {
        // The earlier installation's files stay what its record says.
        struct Trusted {
            QString path;
            const wchar_t* digest;
            const QStringList& lines;
        };
        for (const Trusted& t : {Trusted{installDir + "ldsfilel.txt", installrecord::fileListDigest, earlierFileList},
                                 Trusted{installDir + "ldspathl.txt", installrecord::pathListDigest, earlierPathList},
                                 Trusted{installDir + "vbcdundo.bat", installrecord::undoScriptDigest,
                                         earlierUndoLines},
                                 Trusted{installDir + filesums::fileName, installrecord::fileSumsDigest,
                                         earlierSumLines}}) {
            const QString recorded = installrecord::value(t.digest);
            if (recorded.isEmpty())
                winfs::remove(t.path);
            else if (installrecord::digestOf(t.path) != recorded)
                writeList(t.path, t.lines);
        }
        return;
    }
    for (int i = 0; i < installrecord::allValueCount; ++i)
        platform::registryRemoveValue(installrecord::key(), installrecord::allValues[i]);
    platform::registryRemoveValue(QString(startup::runOnceKey).toStdWString(), L"Morva Uninstaller");
}

bool InstallEngine::undoBcdChanges()
{
    if (bcdRunEntryId.isEmpty())
        return true;
    QStringList commands{bcd::deleteCommand(bcdRunEntryId)};
    // An earlier installation's entry keeps the timeout it set.
    if (bcdTimeoutTouched && !earlierInstallation && bcdTimeoutBefore >= 0)
        commands << QString("/timeout %1").arg(bcdTimeoutBefore);
    const QString script = "vbcdback.bat";
    if (!winfs::exists(installDir + script))
        noteRunWrittenFile(installDir + script);
    const ExternalAppResult undone = bcd::runScript(installDir, script, commands, bcdRunThroughLauncher, false);
    if (!undone.started)
        return false;
    bcdRunEntryId.clear();
    bcdTimeoutTouched = false;
    return true;
}
