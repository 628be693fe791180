// OK on the first page: the choices are checked in a fixed order, and the
// first problem is explained before anything is touched.
#include "lodestrap.h"

#include "winfs.h"

#include <QMessageBox>

// Blocks until the box is closed, so a failed check returns only after the user has dismissed its
// message.
static void explain(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok);
    box.exec();
}

// Shows at most one message and returns false at the first problem. Empty choices are checked
// before files are looked up, so an empty path asks for a choice instead of reporting a missing
// file.
bool lodestrap::validateChoices()
{
    // Found by its translated text, so its position may change. findText() gives -1 when the entry
    // is absent, and so does currentIndex() with nothing selected; usb >= 0 keeps those two from
    // matching.
    const int usb = typeselect->findText(tr("USB Drive"), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (typeselect->currentIndex() == usb && usb >= 0 && driveselect->currentText().isEmpty()) {
        explain(tr("Insert a USB flash drive"),
                tr("No USB flash drives were found. If you have already inserted a USB drive, try "
                   "reformatting it as FAT32."));
        return false;
    }
    // A custom catalog can lack this entry; prompt is then -1 and the check is passed over.
    const int prompt = distroselect->findText("== Select Distribution ==",
                                              Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (radioDistro->isChecked() && prompt >= 0 && distroselect->currentIndex() == prompt) {
        explain(tr("Select a distro"), tr("You must select a distribution to load."));
        return false;
    }
    if (radioFloppy->isChecked() && FloppyPath->text().isEmpty()) {
        explain(tr("Select a disk image file"), tr("You must select a disk image file to load."));
        return false;
    }
    if (radioManual->isChecked() && KernelPath->text().isEmpty()) {
        explain(tr("Select a kernel and/or initrd file"),
                tr("You must select a kernel and/or initrd file to load."));
        return false;
    }
    if (radioFloppy->isChecked() && !winfs::isFile(FloppyPath->text())) {
        explain(tr("Diskimage file not found"),
                tr("The specified diskimage file %1 does not exist.").arg(FloppyPath->text()));
        return false;
    }
    if (radioManual->isChecked() && !winfs::isFile(KernelPath->text())) {
        explain(tr("Kernel file not found"),
                tr("The specified kernel file %1 does not exist.").arg(KernelPath->text()));
        return false;
    }
    // The initrd is optional: a blank field passes, but a path that is given must name a file.
    if (radioManual->isChecked() && !InitrdPath->text().trimmed().isEmpty() &&
        !winfs::isFile(InitrdPath->text())) {
        explain(tr("Initrd file not found"),
                tr("The specified initrd file %1 does not exist.").arg(InitrdPath->text()));
        return false;
    }
    return true;
}

void lodestrap::on_okbutton_clicked()
{
    // On false the user has already been told why, so nothing more is shown here.
    if (validateChoices())
        runInstallation();
}
