// The drive list of the first page: the drives offered for the chosen
// target type, or all of them.
#include "lodestrap.h"

#include "drives/driveentry.h"

#include <QAbstractItemView>
#include <QFontMetrics>

QStringList lodestrap::listDrivesForType()
{
    if (typeselect->currentIndex() < 0)
        return {};
    return InstallEngine::drivesForTarget(choicesOfForm().target);
}

QStringList lodestrap::listOfferedDrives()
{
    return showalldrivescheckbox->isChecked() ? InstallEngine::listAllDrives() : listDrivesForType();
}

void lodestrap::refreshDriveList()
{
    driveselect->clear();
    // The entry names the drive as people know it; its data is the root
    // that the run works with.
    for (const QString& root : listOfferedDrives())
        driveselect->addItem(driveentry::textOf(root), root);
    // The open list shows whole entries, even where the field cuts them.
    int widest = 0;
    const QFontMetrics metrics(driveselect->view()->font());
    for (int i = 0; i < driveselect->count(); ++i)
        widest = qMax(widest, metrics.horizontalAdvance(driveselect->itemText(i)));
    driveselect->view()->setMinimumWidth(widest + 32);
    showDriveNote();
}

void lodestrap::on_typeselect_currentIndexChanged(int typeselectIndex)
{
    showalldrivescheckbox->setChecked(false);
    if (typeselect->findText(tr("Hard Disk"), Qt::MatchExactly | Qt::MatchCaseSensitive) == typeselectIndex)
        showalldrivescheckbox->setEnabled(false);
    if (typeselect->findText(tr("USB Drive"), Qt::MatchExactly | Qt::MatchCaseSensitive) == typeselectIndex)
        showalldrivescheckbox->setEnabled(true);
    refreshDriveList();
}

void lodestrap::on_showalldrivescheckbox_clicked() { refreshDriveList(); }

