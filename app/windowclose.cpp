// Closing the window: during a run it asks first, and a stop leaves the drive
// as it was; whenever the window goes, its private temporary folder goes too.
#include "lodestrap.h"

#include "platform/platform.h"
#include "winfs.h"

#include <QCloseEvent>
#include <QMessageBox>

// The run's own undo and its temporary folder go with the engine.
lodestrap::~lodestrap() = default;

void lodestrap::closeEvent(QCloseEvent* event)
{
    if (!run.runActive) {
        event->accept();
        return;
    }
    // The run's call stack is below this event; it has to unwind before the
    // window may go, so the close waits for the run to notice the stop.
    event->ignore();
    if (run.runStopRequested) {
        // A stop under way from the button: the window goes once it is done.
        stopReturnsToFirstPage = false;
        return;
    }
    if (!askToStop())
        return;
    if (run.runActive) {
        stopReturnsToFirstPage = false;
        run.requestStop();
    } else {
        close(); // the run ended while the question was open
    }
}

bool lodestrap::askToStop()
{
    QMessageBox box(QMessageBox::Question, "Morva", tr("Stop the installation?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void lodestrap::finishStoppedRun()
{
    run.undoStoppedRun();
    if (stopReturnsToFirstPage)
        showFirstPageAgain();
    else
        close();
}
