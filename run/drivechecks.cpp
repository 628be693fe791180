// Whether the files fit on the target drive, and what the boot setup adds.
#include "engine/installengine.h"

#include "platform/platform.h"
#include "winfs.h"

#include <QFile>

namespace {

QString rootOf(const QString& drive)
{
    QString root = winfs::nativeSeparators(drive.left(2)).toUpper();
    return root + '\\';
}

// QFile gives size 0 for a resource that does not exist, so a missing one adds nothing to the
// sums.
qint64 resourceSize(const char* name) { return QFile(QString(":/") + name).size(); }

} // namespace

QString InstallEngine::roomProblem(const QString& drive, qint64 needed)
{
    const qint64 free = platform::freeSpace(winfs::w(rootOf(drive)));
    // An unknown amount (-1) and an exact fit both count as no problem, told by a null string.
    if (free < 0 || needed <= free)
        return QString();
    return tr("The files need %1 on %2, but only %3 are free there. Make room on the drive or choose "
              "another one.")
        .arg(sizeText(quint64(needed)), rootOf(drive), sizeText(quint64(free)));
}

qint64 InstallEngine::setupFilesSize() const
{
    if (!choices.hardDisk())
        return resourceSize("vesamenu.c32") + resourceSize("libcom32.c32") + resourceSize("libutil.c32");
    const qint64 program = winfs::size(programFilePath);
    // A size that is not positive counts as 0, so a failed query cannot lower the total.
    return (program > 0 ? program : 0) + resourceSize("ldsldr") + resourceSize("ldsldr.mbr") +
           resourceSize("ldsldr.exe") + resourceSize("emtxfile.exe");
}
