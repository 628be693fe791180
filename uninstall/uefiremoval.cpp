/*
 * Undoes the UEFI side of a hard-disk installation: the firmware entry goes first through bcdedit,
 * and the files on the EFI System Partition follow only once that has succeeded. Commands run
 * through a batch file whose redirected output is parsed into a view of the firmware entries; for
 * the removal steps that view, not the exit code, decides success. Problems come back as text, and
 * steps whose target is no longer listed are skipped, so a run that stopped halfway can be
 * repeated.
 */
#include "uninstall/uefiremoval.h"

#include "boot/efitexts.h"
#include "engine/installengine.h"
#include "platform/platform.h"
#include "uninstall/installrecord.h"
#include "winfs.h"

#include <QRegularExpression>

namespace uefiremoval {

ExternalAppResult runCommandLine(const QString& folder, const QString& commandLine, QString* output)
{
    // The names are appended directly, so folder must end with a separator; they are also fixed,
    // so two calls must not overlap in one folder.
    const QString script = folder + "vfwcmd.bat";
    const QString capture = folder + "tmpfwout";
    // A capture left by an earlier run would otherwise be read as this command's output if the
    // batch file never ran.
    winfs::remove(capture);
    ExternalAppResult result;
    if (!winfs::writeText(script, QString("%1 > %2\n").arg(commandLine, capture))) {
        result.error = InstallEngine::tr("%1 could not be written.").arg(script);
        return result;
    }
    result = runExternalApp(script, QString());
    QByteArray data;
    winfs::read(capture, &data);
    *output = QString::fromLocal8Bit(data);
    winfs::remove(capture);
    winfs::remove(script);
    return result;
}

bool isEntryIdentifier(const QString& id)
{
    // Anchoring makes the whole string match, so spaces, & or > cannot reach the batch file with
    // the identifier; {fwbootmgr} fails as well.
    static const QRegularExpression form(QRegularExpression::anchoredPattern(
        "\\{[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}\\}"));
    return form.match(id).hasMatch();
}

QString removeFirmwareEntry(const QString& folder, const QString& id)
{
    if (!isEntryIdentifier(id))
        return InstallEngine::tr("the recorded firmware entry %1 is not an identifier bcdedit gives.").arg(id);
    auto look = [&folder, &id](efi::FirmwareView* view) -> QString {
        QString output;
        const ExternalAppResult r = runCommandLine(folder, "bcdedit /enum firmware", &output);
        if (!r.started)
            return r.error;
        // A failed listing must stop here: its output would name no entry, and that would look
        // like a finished removal.
        if (r.exitCode != 0)
            return InstallEngine::tr("bcdedit /enum firmware ended with code %1.").arg(r.exitCode);
        *view = efi::firmwareViewOf(output, id);
        return QString();
    };
    efi::FirmwareView view;
    QString problem = look(&view);
    if (!problem.isEmpty())
        return problem;
    struct Step {
        bool efi::FirmwareView::*listed;
        QString commandLine;
    };
    // The one-time start first, so the firmware never starts an entry that
    // is half gone.
    const Step steps[] = {
        {&efi::FirmwareView::inBootSequence, "bcdedit /deletevalue {fwbootmgr} bootsequence"},
        {&efi::FirmwareView::inDisplayOrder, QString("bcdedit /set {fwbootmgr} displayorder %1 /remove").arg(id)},
        {&efi::FirmwareView::entryListed, QString("bcdedit /delete %1").arg(id)}};
    for (const Step& step : steps) {
        if (!(view.*step.listed))
            continue;
        QString output;
        const ExternalAppResult r = runCommandLine(folder, step.commandLine, &output);
        if (!r.started)
            return r.error;
        // The fresh view both checks this step and decides whether the next one is still needed.
        problem = look(&view);
        if (!problem.isEmpty())
            return problem;
        if (view.*step.listed)
            return InstallEngine::tr("%1 did not take effect (bcdedit ended with code %2).")
                .arg(step.commandLine)
                .arg(r.exitCode);
    }
    return QString();
}

bool removeEfiFiles(const QString& espRoot, const QStringList& names)
{
    const QString folder = espRoot + "EFI\\Morva\\";
    bool all = true;
    for (const QString& name : names) {
        // Names are ours, one level below the folder.
        if (name.isEmpty() || name.contains('\\') || name.contains('/') || name.contains(':') || name == "..")
            continue;
        // A file already missing counts as removed, and one that stays does not keep the rest from
        // being tried.
        if (winfs::exists(folder + name) && !winfs::remove(folder + name))
            all = false;
    }
    // Other files keep the folder, and that does not change the result, which covers the named
    // files only.
    if (winfs::isDirectory(folder) && winfs::listFiles(folder).isEmpty())
        winfs::removeDirectory(espRoot + "EFI\\Morva");
    return all;
}

QString removeRecordedUefiBoot(const QString& installDirectory)
{
    const QString id = installrecord::value(installrecord::firmwareEntry);
    const QStringList names = installrecord::value(installrecord::efiFiles).split('|', Qt::SkipEmptyParts);
    // A PC that starts as a BIOS PC now (its firmware switched to legacy
    // mode) has neither firmware entries nor an ESP to reach.
    if (platform::firmwareType() != platform::Firmware::Uefi)
        return QString();
    // Returning on a problem here leaves the files in place, so a remaining entry does not point
    // at deleted ones.
    if (!id.isEmpty()) {
        const QString problem = removeFirmwareEntry(installDirectory, id);
        if (!problem.isEmpty())
            return problem;
    }
    if (names.isEmpty())
        return QString();
    std::wstring why;
    const QString esp = winfs::q(platform::mountSystemPartition(&why));
    if (esp.isEmpty())
        return InstallEngine::tr("the EFI System Partition could not be given a drive letter: %1").arg(winfs::q(why));
    // The result is held back so that the partition is unmounted on failure too.
    const bool removed = removeEfiFiles(esp, names);
    platform::unmountSystemPartition(winfs::w(esp));
    if (!removed)
        return InstallEngine::tr("files in %1 could not be removed.").arg(esp + "EFI\\Morva\\");
    return QString();
}

} // namespace uefiremoval
