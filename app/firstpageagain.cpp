// The way back to the first page after a run that did not complete: Stop
// during the run, Back on the failure page. The choices stay as they were;
// what the run noted of its own is forgotten, so the next run starts clean.
#include "lodestrap.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

void lodestrap::on_stopbutton_clicked()
{
    if (!run.runActive || run.runStopRequested)
        return;
    if (!askToStop())
        return;
    if (run.runActive) {
        stopReturnsToFirstPage = true;
        run.requestStop();
    }
}

void lodestrap::on_backbutton_clicked() { showFirstPageAgain(); }

void lodestrap::showFirstPageAgain()
{
    secondlayer->setEnabled(false);
    secondlayer->hide();
    firstlayer->setEnabled(true);
    firstlayer->show();
    resetProgressPage();

    // What a stopped run replaced comes back now, not only when Morva ends.
    run.putBackKeptAside();
    run.runWrittenFiles.clear();
    run.runCreatedDirectories.clear();
    run.runNotedPaths.clear();
    run.runLeftOutEntries.clear();
    run.runFinalNotes.clear();
    run.overwriteAllConfirmed = false;
    run.overwriteQuestionsAsked = 0;
    stopReturnsToFirstPage = false;
    // The tool itself went with the run; a path to it, or an early write of
    // it not taken up, would name nothing.
    run.archiveToolPath.clear();
    if (run.archiveToolWriting.valid())
        run.archiveToolWriting.get();
    run.dropConfigurationCopies();
    run.kernelOptions.clear();
    run.entryKernels.clear();
    run.entryInitrds.clear();
    run.entryLabels.clear();
    run.entryOptions.clear();
    run.uefiRun = false;
    run.espRoot.clear();
    run.efiSources.clear();
    run.efiNames.clear();
    run.efiMenuText.clear();
    run.espWrittenFiles.clear();
    run.espFolderCreated = false;
    run.firmwareEntryId.clear();
    run.firmwareEntryCreated = false;
    run.bitLockerSuspendWanted = false;
    run.bitLockerNote.clear();
    run.lastError.clear();
}

void lodestrap::resetProgressPage()
{
    // The stage names as the form has them, without a run's marks.
    const char* const names[] = {"1. Downloading Files", "2. Extracting and Copying Files",
                                 "3. Installing Bootloader", "4. Installation Complete, Reboot"};
    QLabel* const stages[] = {sdesc1, sdesc2, sdesc3, sdesc4};
    for (int i = 0; i < 4; ++i) {
        stages[i]->setText(QCoreApplication::translate("lodestrapui", names[i]));
        stages[i]->move(10, 10 + 30 * i);
        stages[i]->show();
    }
    for (QLabel* line : {pdesc5, pdesc4, pdesc3, pdesc2, pdesc1}) {
        line->setText(QString());
        line->setToolTip(QString());
    }
    tprogress->setRange(0, progressBarMaximum);
    tprogress->setValue(0);
    rebootmsgtext->clear();
    backbutton->hide();
    stopbutton->setEnabled(true);
}

void lodestrap::leaveOutDownloadStage()
{
    // Nothing is fetched for a file the user has: the stages are numbered
    // from the extraction on.
    sdesc1->hide();
    QLabel* const stages[] = {sdesc2, sdesc3, sdesc4};
    static const QRegularExpression number("^(\\d+)\\.");
    for (int i = 0; i < 3; ++i) {
        QString text = stages[i]->text();
        const QRegularExpressionMatch m = number.match(text);
        if (m.hasMatch())
            text.replace(0, m.capturedLength(1), QString::number(i + 1));
        stages[i]->setText(text);
        stages[i]->move(10, 10 + 30 * i);
    }
}
