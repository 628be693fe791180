// The drive list of the first page: the drives offered for the chosen
// target type, or all of them.
#include "lodestrap.h"

QStringList lodestrap::listDrivesForType()
{
    if (typeselect->currentIndex() < 0)
        return {};
    return drivesForTarget(choicesOfForm().target);
}

QStringList lodestrap::listOfferedDrives()
{
    return showalldrivescheckbox->isChecked() ? listAllDrives() : listDrivesForType();
}

void lodestrap::refreshDriveList()
{
    driveselect->clear();
    driveselect->addItems(listOfferedDrives());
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

