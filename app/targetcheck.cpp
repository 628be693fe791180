// The target drive, judged before anything is written: Windows' own drive is
// never a USB target, another fixed disk is used only when the user says so,
// SYSLINUX must be able to boot its file system, and the files must fit.
#include "lodestrap.h"

#include "boot/persistence.h"
#include "drives/stickformat.h"

#include "platform/platform.h"
#include "winfs.h"

#include <QFile>
#include <QMessageBox>

namespace {

QString rootOf(const QString& drive)
{
    QString root = winfs::nativeSeparators(drive.left(2)).toUpper();
    return root + '\\';
}

bool sameRoot(const QString& a, const QString& b) { return rootOf(a) == rootOf(b); }

// What SYSLINUX's installer can make a drive start from.
bool syslinuxBoots(const QString& fileSystem)
{
    static const QStringList bootable = {"FAT", "FAT12", "FAT16", "FAT32", "NTFS"};
    return bootable.contains(fileSystem.trimmed(), Qt::CaseInsensitive);
}

qint64 resourceSize(const char* name) { return QFile(QString(":/") + name).size(); }

void explain(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

bool lodestrap::checkTargetDrive()
{
    // The checks judge what the run would be told.
    run.choices = choicesOfForm();
    const QString drive = run.choices.drive;
    if (drive.isEmpty())
        return true;
    const QString root = rootOf(drive);
    if (run.choices.usbDrive()) {
        if (sameRoot(root, winfs::q(platform::systemDrive()))) {
            explain(tr("Choose a USB drive"),
                    tr("%1 is the drive Windows starts from; choose a USB drive.").arg(root));
            return false;
        }
        if (platform::driveType(winfs::w(root)) == platform::DriveType::Fixed) {
            QMessageBox box(QMessageBox::Question, tr("Not a USB drive"),
                            tr("%1 is a fixed disk, not a USB drive. Morva would copy the files onto it and "
                               "write SYSLINUX's boot code to it. Use it anyway?")
                                .arg(root),
                            QMessageBox::Yes | QMessageBox::No);
            box.setTextFormat(Qt::PlainText);
            box.setDefaultButton(QMessageBox::No);
            if (box.exec() != QMessageBox::Yes)
                return false;
        }
        // Refused or confirmed before anything else is judged: the drive's
        // present file system then no longer matters.
        if (run.choices.formatDrive && !formatChoiceConfirmed())
            return false;
        std::wstring fileSystem;
        if (run.choices.formatDrive)
            fileSystem = L"FAT32";
        else if (platform::fileSystemName(winfs::w(root), &fileSystem) && !syslinuxBoots(winfs::q(fileSystem))) {
            explain(tr("Drive format not supported"),
                    tr("%1 is formatted as %2. Format it as FAT32 and try again.").arg(root, winfs::q(fileSystem)));
            return false;
        }
        const QString kept = persistence::sizeProblem(
            run.persistenceRoom(),
            run.choices.formatDrive ? stickformat::roomAfterFormat(root) : platform::freeSpace(winfs::w(root)),
            winfs::q(fileSystem).compare("FAT32", Qt::CaseInsensitive) == 0);
        if (run.persistenceRoom() > 0 && !kept.isEmpty()) {
            explain(tr("Not enough space"), kept);
            return false;
        }
    }
    // What the run copies as it is; a CD image is measured when it is listed.
    qint64 needed = 0;
    if (run.choices.source == RunChoices::Source::FloppyImage)
        needed = winfs::size(run.choices.imagePath) + resourceSize("memdisk");
    else if (run.choices.source == RunChoices::Source::KernelByHand)
        needed = winfs::size(run.choices.kernelPath) +
                 (run.choices.initrdPath.trimmed().isEmpty() ? 0 : winfs::size(run.choices.initrdPath));
    if (needed > 0) {
        const QString tooLarge = run.fat32LimitProblemOfFiles(
            run.choices.source == RunChoices::Source::FloppyImage
                ? QStringList{run.choices.imagePath}
                : QStringList{run.choices.kernelPath, run.choices.initrdPath});
        if (!tooLarge.isEmpty()) {
            explain(tr("File too large for FAT32"), tooLarge);
            return false;
        }
        // A drive about to be formatted is judged by the room FAT32 leaves on it.
        const qint64 formatted = run.choices.formatDrive ? stickformat::roomAfterFormat(root) : -1;
        const qint64 all = needed + run.setupFilesSize();
        const QString problem = formatted >= 0 && all <= formatted ? QString() : InstallEngine::roomProblem(root, all);
        if (!problem.isEmpty()) {
            explain(tr("Not enough space"), problem);
            return false;
        }
    }
    // A download is judged by the size the catalog gives, before a byte of it is fetched.
    if (run.choices.source == RunChoices::Source::Catalog) {
        const QString problem = downloadRoomProblem(root);
        if (!problem.isEmpty()) {
            explain(tr("Not enough space"), problem);
            return false;
        }
    }
    return true;
}
