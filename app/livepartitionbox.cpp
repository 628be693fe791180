// The question before Morva takes a partition for a live system from the
// system drive: No unless the person says otherwise.
#include "lodestrap.h"

#include <QMessageBox>

bool lodestrap::takePartitionForLiveSystem(const QString& drive, qint64 bytes)
{
    QMessageBox box(QMessageBox::Question, tr("A partition for the live system?"),
                    tr("This live system cannot read %1 (NTFS), so it would not find its files there. "
                       "Morva can take %2 of %1's free space for a FAT32 partition of its own and put the "
                       "system's files there. %1 gets the room back when Morva is removed.\n"
                       "Take %2 from %1 for Morva's partition?")
                        .arg(drive, InstallEngine::sizeText(quint64(bytes))),
                    QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}
