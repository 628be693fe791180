// The run as the window starts it: the progress page, then the engine with
// the choices of the first page; a stop closes the window once it has ended.
#include "lodestrap.h"

void lodestrap::runInstallation()
{
    run.choices = choicesOfForm();
    firstlayer->setEnabled(false);
    firstlayer->hide();
    secondlayer->setEnabled(true);
    secondlayer->show();
    rebootlayer->setEnabled(false);
    rebootlayer->hide();
    progresslayer->setEnabled(true);
    progresslayer->show();
    resetProgressPage();
    if (run.choices.source != RunChoices::Source::Catalog)
        leaveOutDownloadStage();
    run.runInstallation();
    if (run.runStopRequested)
        finishStoppedRun();
}
