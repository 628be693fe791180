// OK on the first page: the choices are checked in a fixed order, and the
// first problem is explained before anything is touched.
#include "lodestrap.h"

#include "winfs.h"

#include <QMessageBox>

// The box is modal: exec() returns once the user has closed it, so validateChoices() returns false
// after the explanation has been read.
static void explain(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText); // a path is no markup
    box.exec();
}

bool lodestrap::validateChoices()
{
    // findText gives -1 when the list has no such entry, and currentIndex() is -1 when nothing is
    // selected. Without the usb >= 0 test those two would count as equal. The empty data of the
    // drive list is what stands for "no drive found".
    const int usb = typeselect->findText(tr("USB Drive"), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (typeselect->currentIndex() == usb && usb >= 0 && driveselect->currentData().toString().isEmpty()) {
        explain(tr("Insert a USB flash drive"),
                tr("No USB flash drives were found. If you have already inserted a USB drive, try "
                   "reformatting it as FAT32."));
        return false;
    }
    // The prompt is an ordinary entry of the list, recognised by its translated text, so the text
    // here has to match the one the list was filled with.
    const int prompt = distroselect->findText(tr("== Select Distribution =="),
                                              Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (radioDistro->isChecked() && prompt >= 0 && distroselect->currentIndex() == prompt) {
        explain(tr("Select a distro"), tr("You must select a distribution to load."));
        return false;
    }
    // A blank field is caught before the file tests below, which would otherwise report that a
    // file without a name does not exist.
    if (radioFloppy->isChecked() && FloppyPath->text().isEmpty()) {
        explain(tr("Select a disk image file"), tr("You must select a disk image file to load."));
        return false;
    }
    if (radioManual->isChecked() && KernelPath->text().isEmpty()) {
        explain(tr("Select a kernel and/or initrd file"),
                tr("You must select a kernel and/or initrd file to load."));
        return false;
    }
    // A folder is no file either, but "does not exist" would send the user
    // looking for something that is there.
    if (radioFloppy->isChecked() && !winfs::isFile(FloppyPath->text())) {
        const QString path = FloppyPath->text();
        explain(tr("Diskimage file not found"),
                winfs::isDirectory(path)
                    ? tr("The specified diskimage file %1 is a folder, not a file.").arg(path)
                    : tr("The specified diskimage file %1 does not exist.").arg(path));
        return false;
    }
    if (radioManual->isChecked() && !winfs::isFile(KernelPath->text())) {
        const QString path = KernelPath->text();
        explain(tr("Kernel file not found"),
                winfs::isDirectory(path)
                    ? tr("The specified kernel file %1 is a folder, not a file.").arg(path)
                    : tr("The specified kernel file %1 does not exist.").arg(path));
        return false;
    }
    // The initrd is optional: a field that is empty or holds only spaces passes. Anything else has
    // to name an existing file, and it is tested as typed, without trimming.
    if (radioManual->isChecked() && !InitrdPath->text().trimmed().isEmpty() &&
        !winfs::isFile(InitrdPath->text())) {
        const QString path = InitrdPath->text();
        explain(tr("Initrd file not found"),
                winfs::isDirectory(path)
                    ? tr("The specified initrd file %1 is a folder, not a file.").arg(path)
                    : tr("The specified initrd file %1 does not exist.").arg(path));
        return false;
    }
    // Reached only when all the choices above hold; the answer of the drive check is then the
    // answer of the whole validation.
    return checkTargetDrive();
}

void lodestrap::on_okbutton_clicked()
{
    if (validateChoices())
        runInstallation();
}
