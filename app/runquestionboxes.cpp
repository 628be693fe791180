// The run's questions as the window asks them: message boxes.
#include "lodestrap.h"

#include <QMessageBox>

// Waits for the user's answer and turns the pressed button into the run's own Overwrite value.
RunQuestions::Overwrite lodestrap::overwrite(const QString& path)
{
    QMessageBox box(QMessageBox::Warning, tr("%1 exists, overwrite?").arg(path),
                    tr("The file %1 already exists. Press 'Yes to All' to overwrite it and not "
                       "be prompted again, 'Yes' to overwrite files on an individual basis, and "
                       "'No' to retain your existing version. If in doubt, press 'Yes to All'.")
                        .arg(path),
                    QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No);
    box.setTextFormat(Qt::PlainText); // an image's file name is no markup
    const int answer = box.exec();
    if (answer == QMessageBox::YesToAll)
        return Overwrite::YesToAll;
    // Whatever is not one of the two yes buttons counts as No, so closing the box keeps the
    // existing file.
    return answer == QMessageBox::Yes ? Overwrite::Yes : Overwrite::No;
}

// Returns true only for a pressed Yes; closing the box is a refusal.
bool lodestrap::goOnDespiteBitLocker(const QString& drive)
{
    QMessageBox box(QMessageBox::Warning, tr("BitLocker protects %1").arg(drive),
                    tr("BitLocker protects %1. Starting Morva's system changes what the PC starts with, "
                       "so the next start of Windows may ask for the BitLocker recovery key. Have it at "
                       "hand (it is in your Microsoft account or where you saved it). Morva suspends the "
                       "protection for one restart.\nGo on?")
                        .arg(drive),
                    QMessageBox::Yes | QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// Only informs: there is one button, its result is ignored, and the caller continues once the box
// is gone.
void lodestrap::tellFailure(const QString& step, const QString& reason)
{
    // Both texts go into one arg() call, which fills the places in a single pass. Chained calls
    // would take a "%2" inside the step's name for the place of the reason.
    QMessageBox box(QMessageBox::Warning, tr("Installation failed"),
                    tr("%1 failed: %2").arg(step, reason), QMessageBox::Ok);
    // An image's names and a tool's words are shown as they are, not as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
