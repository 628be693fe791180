// Removal of a hard-disk installation, before any window exists: the Windows
// boot menu change is undone and everything the installation listed goes.
// It deletes and runs only what this installation wrote: the lists and the
// undo script must match the digests in the registry record.
#include "engine/installengine.h"

#include "uninstall/registrykeys.h"
#include "boot/bcdscripts.h"
#include "boot/bootfileedits.h"
#include "boot/bootmenukind.h"
#include "catalog/customver.h"
#include "platform/platform.h"
#include "uninstall/filesums.h"
#include "uninstall/installrecord.h"
#include "uninstall/uefiremoval.h"
#include "boot/livepartition.h"
#include "winfs.h"


#include <QSet>

#include <algorithm>
#include <functional>

namespace {

// A line of an uninstall list names a path below the drive root; one that
// would leave it (absolute, or with a ".." element) is never followed, nor
// one that names a file Windows starts with or one the removal restores.
bool mayDelete(const QString& line)
{
    if (line.isEmpty() || line.startsWith('\\') || line.startsWith('/') || line.contains(':'))
        return false;
    for (const QString& part : QString(line).replace('/', '\\').split('\\'))
        if (part == "..")
            return false;
    return !InstallEngine::isReservedOnSystemDrive(line);
}

// Puts boot.ini or config.sys back as it was before the installation: the
// backup (or nothing, for a file the installation created) only while the
// file, the backup and the record are still as the installation left them;
// otherwise only Morva's lines go and the rest is kept. Returns what is left
// of the entry.
struct BootFileSteps {
    const char* name;
    const wchar_t* created;
    const wchar_t* digest;
    std::function<QString(const QString&)> withoutEntry;
    std::function<bool(const QString&)> hasEntry;
};

QStringList restoreBootFile(const QString& location, const BootFileSteps& f)
{
    const QString target = winfs::nativeSeparators(location + f.name);
    const QString backup = winfs::nativeSeparators(location + "lodstrap/" + f.name);
    const bool created = installrecord::value(f.created) == "true";
    const QString recorded = installrecord::value(f.digest);
    QByteArray now;
    const bool present = winfs::read(target, &now);
    if (present && !recorded.isEmpty() && installrecord::bootFileCheck(now, created, backup) == recorded) {
        if (created ? winfs::remove(target) : installrecord::putBackBootFile(backup, target))
            return {};
    }
    if (!present)
        return {};
    QString text = QString::fromLocal8Bit(now);
    text.replace("\r\n", "\n");
    if (!f.hasEntry(text))
        return {};
    QString kept = f.withoutEntry(text);
    while (kept.endsWith('\n'))
        kept.chop(1);
    platform::setFileAttributes(winfs::w(target), platform::AttrNormal);
    const bool written = winfs::writeText(target, kept + "\n");
    platform::setFileAttributes(winfs::w(target), platform::AttrArchive | platform::AttrSystem |
                                                      platform::AttrHidden | platform::AttrReadOnly);
    if (written)
        return {};
    return {uninstaller::tr("the Morva entry in %1").arg(target)};
}

QStringList restoreBootIni(const QString& location)
{
    const QString loader = winfs::nativeSeparators(location + "ldsldr.mbr");
    const QString timeoutBefore = installrecord::value(installrecord::bootIniTimeout);
    return restoreBootFile(
        location, {"boot.ini", installrecord::createdBootIni, installrecord::bootIniDigest,
                   [&](const QString& text) { return bootfiles::bootIniWithoutEntry(text, loader, timeoutBefore); },
                   [&](const QString& text) { return bootfiles::bootIniHasEntry(text, loader); }});
}

QStringList restoreConfigSys(const QString& location)
{
    return restoreBootFile(location, {"config.sys", installrecord::createdConfigSys, installrecord::configSysDigest,
                                      bootfiles::configSysWithoutMenu, bootfiles::configSysHasMenu});
}

// Which of `ids` the boot configuration store still holds; false with
// `problem` when the store could not be read at all.
bool entriesStillThere(const QString& directory, const QStringList& ids, bool throughLauncher, QStringList* there,
                       QString* problem)
{
    const QString manager = directory + "tmpbcdst";
    QStringList commands{QString("/enum {bootmgr} > %1").arg(manager)};
    for (int i = 0; i < ids.size(); ++i)
        commands << QString("/enum {%1} > %2tmpbcd%3").arg(ids[i], directory).arg(i);
    for (int i = 0; i < ids.size(); ++i)
        winfs::remove(QString("%1tmpbcd%2").arg(directory).arg(i));
    winfs::remove(manager);
    const ExternalAppResult asked = bcd::runScript(directory, "vbcdqry.bat", commands, throughLauncher, false);
    auto output = [](const QString& path) {
        QByteArray data;
        winfs::read(path, &data);
        return QString::fromLocal8Bit(data);
    };
    if (!asked.started) {
        *problem = asked.error.isEmpty() ? uninstaller::tr("the undo script could not be started.") : asked.error;
        return false;
    }
    // The boot manager is always there: without it bcdedit could not read
    // the store, and "not found" below would mean nothing.
    if (!bcd::showsEntry(output(manager), "bootmgr")) {
        *problem = uninstaller::tr("bcdedit could not read the boot configuration (it ended with code %1).")
                       .arg(asked.exitCode);
        return false;
    }
    there->clear();
    for (int i = 0; i < ids.size(); ++i)
        if (bcd::showsEntry(output(QString("%1tmpbcd%2").arg(directory).arg(i)), ids[i]))
            *there << ids[i];
    return true;
}

// Empty when the boot manager entries are gone (or there were none), else
// why not. An entry already gone counts as removed.
QString undoBcdEntry(const QString& location)
{
    // Without a recorded undo script the installation made no entry.
    if (installrecord::value(installrecord::undoScriptDigest).isEmpty())
        return QString();
    const QString directory = winfs::nativeSeparators(location + "lodstrap/");
    // A removal ended after the folder went leaves the record behind: the
    // queries need a folder of ours again, which the removal takes at its end.
    if (!winfs::isDirectory(directory) &&
        (!winfs::makePath(directory) || !platform::restrictChangeToAdministrators(winfs::w(directory))))
        return uninstaller::tr("the folder %1 could not be made again: %2").arg(directory, winfs::lastError());
    const bool arch64 = installrecord::value(L"WArch64") == "true";
    const QStringList ids = bcd::deletedEntries(winfs::readLines(directory + "vbcdundo.bat"));
    QStringList there;
    QString problem;
    const auto cleanUp = [&]() {
        for (const QString& name : {QString("vbcdqry.bat"), QString("vbcddel.bat"), QString("tmpbcdst")})
            winfs::remove(directory + name);
        for (int i = 0; i < ids.size(); ++i)
            winfs::remove(QString("%1tmpbcd%2").arg(directory).arg(i));
    };
    if (!entriesStillThere(directory, ids, arch64, &there, &problem)) {
        cleanUp();
        return problem;
    }
    QStringList commands;
    for (const QString& id : std::as_const(there))
        commands << bcd::deleteCommand(id);
    const QString timeout = installrecord::value(installrecord::bootTimeout);
    if (!timeout.isEmpty())
        commands << QString("/timeout %1").arg(timeout.toInt());
    if (!commands.isEmpty()) {
        const ExternalAppResult undone = bcd::runScript(directory, "vbcddel.bat", commands, arch64, true);
        if (!undone.started)
            problem = undone.error.isEmpty() ? uninstaller::tr("the undo script could not be started.") : undone.error;
        else if (undone.exitCode != 0)
            problem = uninstaller::tr("bcdedit ended with code %1.").arg(undone.exitCode);
    }
    if (problem.isEmpty() && !there.isEmpty() && entriesStillThere(directory, ids, arch64, &there, &problem) &&
        !there.isEmpty())
        problem = uninstaller::tr("the entry {%1} is still in the boot menu.").arg(there.first());
    cleanUp();
    if (problem.isEmpty())
        platform::registryRemoveValue(installrecord::key(), L"WArch64");
    return problem;
}

void removeDirectoryFiles(const QString& directory)
{
    for (const QString& name : winfs::listFiles(directory)) {
        const QString file = winfs::nativeSeparators(directory + "/" + name);
        platform::setPermissiveAccess(winfs::w(file));
        winfs::remove(file);
    }
    winfs::removeDirectory(directory);
}

// Why the record cannot be followed on this computer, or empty.
QString locationProblem(const QString& location)
{
    if (location.isEmpty())
        return uninstaller::tr("The installation record names no drive. Nothing was removed.");
    const QString root = winfs::nativeSeparators(location);
    QString system = winfs::q(platform::systemDrive());
    if (!system.endsWith('\\'))
        system += '\\';
    if (!winfs::isDirectory(root))
        return uninstaller::tr("The installation record names the drive %1, which does not exist. "
                               "Nothing was removed.")
            .arg(root);
    if (root.compare(system, Qt::CaseInsensitive) != 0)
        return uninstaller::tr("The installation record names the drive %1, which is not the system "
                               "drive %2. Nothing was removed.")
            .arg(root, system.toUpper());
    return QString();
}

// The lists, and the undo script where it is run, must be the ones this
// installation wrote when they exist; returns the first that is not.
QString untrustedFile(const QString& installDirectory, bool undoScriptRuns)
{
    const struct {
        const char* name;
        const wchar_t* digest;
    } trusted[] = {{"ldsfilel.txt", installrecord::fileListDigest},
                   {"ldspathl.txt", installrecord::pathListDigest},
                   {"vbcdundo.bat", installrecord::undoScriptDigest}};
    for (const auto& t : trusted) {
        if (t.digest == installrecord::undoScriptDigest && !undoScriptRuns)
            continue;
        const QString path = installDirectory + t.name;
        if (!winfs::exists(path))
            continue;
        const QString recorded = installrecord::value(t.digest);
        if (recorded.isEmpty() || installrecord::digestOf(path) != recorded)
            return path;
    }
    return QString();
}

// The sizes and digests of the written files, when the record vouches for
// them; empty otherwise (an older record, or a file changed since).
filesums::Sums trustedSums(const QString& installDirectory)
{
    const QString path = installDirectory + filesums::fileName;
    const QString recorded = installrecord::value(installrecord::fileSumsDigest);
    if (recorded.isEmpty() || !winfs::isFile(path) || installrecord::digestOf(path) != recorded)
        return {};
    return filesums::parse(winfs::readLines(path));
}

// Without the file list: each file goes that is still byte for byte the one
// the installation wrote; what the user changed stays, and is named.
void removeRecognisedFiles(const QString& location, const filesums::Sums& sums, QStringList* left)
{
    for (const filesums::WrittenFile& f : sums.files) {
        if (!mayDelete(f.path))
            continue;
        const QString path = winfs::nativeSeparators(location + f.path);
        if (!winfs::exists(path))
            continue;
        if (!filesums::unchanged(path, f))
            *left << uninstaller::tr("%1 (changed since the installation)").arg(path);
        else if (!winfs::remove(path) && winfs::exists(path))
            *left << path;
    }
}

// The recorded folders, deepest first, each while it is empty; one that
// stays is named by what it holds that the installation did not write.
void removeRecordedFolders(const QString& location, const QStringList& folders, const filesums::Sums& sums,
                           QStringList* left)
{
    QSet<QString> written;
    for (const filesums::WrittenFile& f : sums.files)
        written.insert(winfs::nativeSeparators(location + f.path).toLower());
    for (const QString& folder : folders) {
        if (!mayDelete(folder))
            continue;
        const QString path = winfs::nativeSeparators(location + folder);
        if (!winfs::isDirectory(path) || winfs::removeDirectory(path))
            continue;
        bool named = false;
        const QHash<QString, qint64> inside = winfs::filesWithSizes(path);
        for (auto it = inside.cbegin(); it != inside.cend(); ++it) {
            const QString file = path + '\\' + it.key();
            if (written.contains(file.toLower()))
                continue; // named already as changed
            *left << uninstaller::tr("%1 (not written by the installation)").arg(file);
            named = true;
        }
        const bool holdsFolderOfItsOwn = std::any_of(left->cbegin(), left->cend(), [&](const QString& l) {
            return l.startsWith(path + '\\', Qt::CaseInsensitive);
        });
        if (!named && !holdsFolderOfItsOwn)
            *left << uninstaller::tr("%1 (it holds a folder the installation did not make)").arg(path);
    }
}

void removeRecord()
{
    for (int i = 0; i < installrecord::allValueCount; ++i)
        platform::registryRemoveValue(installrecord::key(), installrecord::allValues[i]);
    platform::registryRemoveEmptyKey(installrecord::key());
}

} // namespace

void removeInstallation(const RemovalReport& tell)
{
    platform::registryRemoveValue(QString(startup::runOnceKey).toStdWString(), L"Morva Uninstaller");
    const QString location = installrecord::value(L"Location");
    const QString notRemoved = uninstaller::tr("%1 was not uninstalled").arg("Morva");

    // A record that points elsewhere is not followed; it is dropped, so that
    // the program can be used again.
    const QString problem = locationProblem(location);
    if (!problem.isEmpty()) {
        removeRecord();
        tell(true, notRemoved, problem);
        return;
    }
    const QString installDirectory = winfs::nativeSeparators(location + "lodstrap/");
    const BootMenuKinds kinds = bootMenuKindsOf(platform::windowsVersion());
    const QString untrusted = untrustedFile(installDirectory, kinds.bcdStore);
    if (!untrusted.isEmpty()) {
        tell(true, notRemoved,
             uninstaller::tr("%1 is not the file that this installation wrote (it was changed, or put "
                             "there by something else). Nothing was removed. Put the original back or "
                             "delete the file, then start %2 again.")
                 .arg(untrusted, "Morva"));
        return;
    }

    // The Windows boot menu first: while its entry stays, so do the files it
    // needs and the record, and the next start offers the removal again.
    QStringList left;
    if (kinds.configSys)
        left << restoreConfigSys(location);
    if (kinds.bootIni)
        left << restoreBootIni(location);
    if (kinds.bcdStore) {
        const QString undoProblem = undoBcdEntry(location);
        if (!undoProblem.isEmpty()) {
            tell(true, notRemoved,
                 uninstaller::tr("The boot menu entry could not be removed: %1").arg(undoProblem));
            return;
        }
        // Without its undo script nothing names the entry any more.
        const QString undoScript = installDirectory + "vbcdundo.bat";
        if (!installrecord::value(installrecord::undoScriptDigest).isEmpty() && !winfs::exists(undoScript))
            left << uninstaller::tr("the Morva boot menu entry (its undo script %1 is missing)").arg(undoScript);
    }
    const QString uefiProblem = uefiremoval::removeRecordedUefiBoot(installDirectory);
    if (!uefiProblem.isEmpty()) {
        tell(true, notRemoved, uninstaller::tr("The boot menu entry could not be removed: %1").arg(uefiProblem));
        return;
    }

    const struct {
        const char* name;
        const wchar_t* digest;
        bool folders;
    } lists[] = {{"ldsfilel.txt", installrecord::fileListDigest, false},
                 {"ldspathl.txt", installrecord::pathListDigest, true}};
    const filesums::Sums sums = trustedSums(installDirectory);
    bool filesBySums = false;
    for (const auto& l : lists) {
        const QString list = installDirectory + l.name;
        if (!winfs::exists(list)) {
            // The installation wrote one: what it named is found by the
            // sizes and digests, or else cannot be found now.
            if (installrecord::value(l.digest).isEmpty())
                continue;
            if (!l.folders && !sums.files.isEmpty()) {
                removeRecognisedFiles(location, sums, &left);
                filesBySums = true;
            } else if (l.folders && !sums.folders.isEmpty()) {
                removeRecordedFolders(location, sums.folders, sums, &left);
            } else {
                left << (l.folders ? uninstaller::tr("the image's folders (their list %1 is missing)").arg(list)
                                   : uninstaller::tr("the image's files (their list %1 is missing)").arg(list));
            }
            continue;
        }
        if (l.folders && filesBySums) {
            removeRecordedFolders(location, winfs::readLines(list), sums, &left);
            winfs::remove(list);
            continue;
        }
        for (const QString& line : winfs::readLines(list)) {
            if (!mayDelete(line))
                continue;
            const QString path = winfs::nativeSeparators(location + line);
            if (l.folders) {
                winfs::removeDirectory(path); // one that holds anything stays, with it
            } else if (winfs::exists(path) && !winfs::remove(path) && winfs::exists(path)) {
                left << path;
            }
        }
        winfs::remove(list);
    }
    // Morva's partition goes, and the system drive takes its room back.
    // Only the volume of the recorded serial is deleted, wherever its letter
    // is now: another volume may have the letter meanwhile.
    const QString livePartition = installrecord::value(installrecord::livePartition);
    if (!livePartition.isEmpty()) {
        const QString system = QString(location).remove('\\');
        const QString serial = installrecord::value(installrecord::livePartitionSerial);
        const QString drive = livepartition::driveOfSerial(serial);
        if (drive.isEmpty()) {
            left << uninstaller::tr("Morva's partition %1 (no drive has its serial %2 now, so nothing was deleted "
                                    "and %3 keeps its size)")
                        .arg(livePartition, serial.isEmpty() ? QString("-") : serial, system);
        } else {
            const QString failed = livepartition::runDiskpart(
                installDirectory, livepartition::giveBackScript(drive.at(0), location.at(0).toUpper()));
            if (!failed.isEmpty())
                left << uninstaller::tr("Morva's partition %1 (diskpart could not delete it and give its room "
                                        "back to %2: %3)")
                            .arg(drive, system, failed);
        }
    }
    const QString ownFolder = winfs::nativeSeparators(location + "lodstrap");
    removeDirectoryFiles(ownFolder);
    if (winfs::exists(ownFolder))
        left << ownFolder;
    for (const char* loader : {"ldsldr.exe", "ldsldr", "ldsldr.mbr"}) {
        const QString path = winfs::nativeSeparators(location + loader);
        if (winfs::exists(path) && !winfs::remove(path))
            left << path;
    }
    // The program copy is normally what runs now; Windows deletes it when it
    // starts next.
    const QString programCopy = winfs::nativeSeparators(location + "lodstrap.exe");
    if (winfs::isFile(programCopy))
        platform::deleteAtRestart(winfs::w(programCopy));

    removeRecord();
    if (!left.isEmpty()) {
        const int shown = 10;
        QString names = QStringList(left.mid(0, shown)).join(", ");
        if (left.size() > shown)
            names += uninstaller::tr(" and %1 more").arg(left.size() - shown);
        tell(true, uninstaller::tr("%1 was not completely uninstalled").arg("Morva"),
             uninstaller::tr("The removal could not take everything away. Still there: %1").arg(names));
        return;
    }
    tell(false, uninstaller::tr("Uninstallation Complete"),
         uninstaller::tr("%1 has been uninstalled.").arg("Morva"));
}
