// The last page: how to boot the new system, and the reboot.
#include "lodestrap.h"

#include "boot/firmwaresentence.h"
#include "platform/platform.h"
#include "winfs.h"

void lodestrap::showCompletionPage()
{
    progresslayer->setEnabled(false);
    progresslayer->hide();
    rebootlayer->setEnabled(true);
    rebootlayer->show();
    frebootbutton->setEnabled(true);
    frebootbutton->show();
    backbutton->hide();
    markStageDone(sdesc3);
    markStageCurrent(sdesc4);
    if (run.choices.hardDisk() && !run.uefiRun)
        rebootmsgtext->setText(
            tr("After rebooting, select the Morva menu entry to boot.%1\nReboot now?").arg(QString()));
    if (run.choices.hardDisk() && run.uefiRun)
        rebootmsgtext->setText(tr("\"Reboot Now\" starts Morva's system once; the start after that is Windows "
                                  "again. The firmware's boot menu keeps a \"Morva\" entry until Morva is "
                                  "uninstalled.\nReboot now?"));
    if (run.choices.hardDisk() && !run.bitLockerNote.isEmpty())
        rebootmsgtext->setPlainText(rebootmsgtext->toPlainText() + "\n\n" + run.bitLockerNote);
    if (run.choices.usbDrive()) {
        // Said from what is on the drive now, not from what was asked for.
        std::wstring fileSystem;
        if (!platform::fileSystemName(winfs::w(run.chosenDrive), &fileSystem))
            fileSystem.clear();
        const QString starts = firmwaresentence::sentence(firmwaresentence::startsOn(
            firmwaresentence::hasUefiLoader(run.chosenDrive), winfs::q(fileSystem)));
        rebootmsgtext->setText(
            tr("After rebooting, select the USB drive in the PC's boot menu. %1\nReboot now?").arg(starts));
    }
    const QString note = run.systemDriveNote();
    if (!note.isEmpty())
        rebootmsgtext->setPlainText(rebootmsgtext->toPlainText() + "\n\n" + note);
    if (!run.runLeftOutEntries.isEmpty()) {
        // Plain text: an image's names are no markup.
        const int shown = 20;
        QString names = QStringList(run.runLeftOutEntries.mid(0, shown)).join(", ");
        if (run.runLeftOutEntries.size() > shown)
            names += tr(" and %1 more").arg(run.runLeftOutEntries.size() - shown);
        rebootmsgtext->setPlainText(rebootmsgtext->toPlainText() + "\n\n" +
                                    tr("%1 entries of the image were left out: %2")
                                        .arg(QString::number(run.runLeftOutEntries.size()), names));
    }
    if (!run.runFinalNotes.isEmpty())
        rebootmsgtext->setPlainText(rebootmsgtext->toPlainText() + "\n\n" + run.runFinalNotes.join("\n"));
}

void lodestrap::showFailurePage(const QString& step, const QString& reason)
{
    progresslayer->setEnabled(false);
    progresslayer->hide();
    rebootlayer->setEnabled(true);
    rebootlayer->show();
    // A drive that did not get its boot files must not be rebooted into.
    frebootbutton->setEnabled(false);
    frebootbutton->hide();
    backbutton->setEnabled(true);
    backbutton->show();
    for (QLabel* stage : {sdesc1, sdesc2, sdesc3, sdesc4})
        if (stage->text().contains("(Current)"))
            stage->setText(stage->text().replace("(Current)", tr("(Failed)")));
    rebootmsgtext->setPlainText(
        tr("The installation did not complete.\n%1 failed: %2\nPress Back to choose again, or Exit to "
           "close Morva.")
            .arg(step, reason));
}

void lodestrap::on_frebootbutton_clicked()
{
    // A refused restart leaves the window as it is; the button can be pressed again.
    platform::requestReboot();
}
