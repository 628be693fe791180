// The first page's Format Drive choice for the USB target: shown for a USB
// drive, ticked with the reason when the drive cannot take the installation
// as it is; at OK the refusals and the box that names the drive.
#include "lodestrap.h"

#include "drives/stickformat.h"

#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>

namespace {

// Above the drive row, right of Show All Drives: the box, and under it one
// line for the reason or the drive's note.
const QRect boxPlace(262, 286, 250, 20);
const QRect linePlace(265, 305, 246, 18);
const QRect notePlace(265, 292, 246, 31); // the note's own place without the box

} // namespace

void lodestrap::setupFormatChoice()
{
    formatdrivereason = new QLabel(firstlayer);
    formatdrivereason->setObjectName("formatdrivereason");
    formatdrivereason->setGeometry(linePlace);
    QFont small = formatdrivereason->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    formatdrivereason->setFont(small);
    formatdrivereason->hide();
    auto driveChanged = [this] {
        formatReasonShown.clear();
        updateFormatChoice();
    };
    connect(typeselect, qOverload<int>(&QComboBox::currentIndexChanged), this, driveChanged);
    connect(driveselect, qOverload<int>(&QComboBox::currentIndexChanged), this, driveChanged);
    connect(formatdrivecheckbox, &QCheckBox::toggled, this, [this] { updateFormatChoice(); });
    driveChanged();
}

void lodestrap::updateFormatChoice()
{
    if (!formatdrivereason)
        return;
    const bool usb = RunChoices::Target(typeselect->currentData().toInt()) == RunChoices::Target::UsbDrive;
    const QString root = driveselect->currentData().toString();
    formatdrivecheckbox->setVisible(usb && !root.isEmpty());
    formatdrivecheckbox->setEnabled(usb && !root.isEmpty());
    if (!usb || root.isEmpty()) {
        formatdrivecheckbox->setChecked(false);
        formatdrivereason->hide();
        drivenote->setGeometry(notePlace);
        drivenote->show();
        return;
    }
    formatdrivecheckbox->setGeometry(boxPlace);
    drivenote->setGeometry(linePlace);
    // Judged once per drive: the person's own tick or untick stays.
    if (formatReasonShown.isNull()) {
        formatReasonShown = stickformat::formatReason(root);
        if (formatReasonShown.isNull())
            formatReasonShown = "";
        const QSignalBlocker quiet(formatdrivecheckbox);
        formatdrivecheckbox->setChecked(!formatReasonShown.isEmpty());
    }
    const bool reason = formatdrivecheckbox->isChecked() && !formatReasonShown.isEmpty();
    formatdrivereason->setText(formatReasonShown);
    formatdrivereason->setToolTip(formatReasonShown);
    formatdrivereason->setVisible(reason);
    drivenote->setVisible(!reason);
}

bool lodestrap::formatChoiceConfirmed()
{
    const QString root = run.choices.drive.left(2).toUpper() + '\\';
    const QString refused = stickformat::refusal(root);
    if (!refused.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, tr("Drive not formatted"), refused, QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return false;
    }
    return run.confirmFormat();
}

bool lodestrap::confirmFormat(const QString& root, const QString& driveText)
{
    QMessageBox box(QMessageBox::Warning, tr("Format %1?").arg(root),
                    tr("Format %1 as FAT32? Every file on the drive will be erased.").arg(driveText),
                    QMessageBox::Yes | QMessageBox::No);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
