// Closing the window: during a run it asks first, and a stop leaves the drive
// as it was; whenever the window goes, its private temporary folder goes too.
#include "lodestrap.h"

#include "platform/platform.h"
#include "winfs.h"

#include <QCloseEvent>
#include <QMessageBox>

lodestrap::~lodestrap()
{
    forgetStopFlag(&runStopRequested);
    // A run that never came to its end gives back what it replaced.
    putBackKeptAside();
    // An early write of the archive tool ends before its folder goes.
    if (archiveToolWriting.valid())
        archiveToolWriting.wait();
    // Everything of the run's own lives there, the downloaded image too.
    platform::removePrivateTempDir(winfs::w(tempDir));
}

void lodestrap::closeEvent(QCloseEvent* event)
{
    if (!runActive) {
        event->accept();
        return;
    }
    // The run's call stack is below this event; it has to unwind before the
    // window may go, so the close waits for the run to notice the stop.
    event->ignore();
    if (runStopRequested) {
        // A stop under way from the button: the window goes once it is done.
        stopReturnsToFirstPage = false;
        return;
    }
    if (!askToStop())
        return;
    if (runActive) {
        stopReturnsToFirstPage = false;
        runStopRequested = true;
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
    // The undo of the boot menu entry is the one program that still runs
    // after a stop: without it the entry and the timeout would stay.
    forgetStopFlag(&runStopRequested);
    if (targetType == tr("Hard Disk"))
        undoHardDiskRun();
    undoRunWrites();
    runActive = false;
    if (stopReturnsToFirstPage)
        showFirstPageAgain();
    else
        close();
}
