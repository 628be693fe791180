// The window itself: construction, preparation of the first page, and the
// slots through which the first page reacts to the user.
#include "lodestrap.h"

#include "compactcombo.h"

#include "platform/platform.h"
#include "winfs.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

lodestrap::lodestrap(QWidget* parent) : QWidget(parent)
{
    run.observer = this;
    run.questions = this;
    setupUi(this);
    makeCompact(diskimagetypeselect, this);
}

void lodestrap::prepareWindow()
{
    secondlayer->setEnabled(false);
    secondlayer->hide();
    firstlayer->setEnabled(true);
    firstlayer->show();
    setWindowTitle("Morva");
    run.overwriteAllConfirmed = false;
    // Each entry carries what it means, so that no decision rests on a
    // translated text.
    typeselect->addItem(tr("Hard Disk"), int(RunChoices::Target::HardDisk));
    typeselect->addItem(tr("USB Drive"), int(RunChoices::Target::UsbDrive));
    diskimagetypeselect->addItem(tr("ISO"), int(RunChoices::Source::CdImage));
    diskimagetypeselect->addItem(tr("Floppy"), int(RunChoices::Source::FloppyImage));
    optionslayer->setEnabled(true);
    optionslayer->show();
    fillCatalog();
    // A private directory of this run inside the user's temporary directory,
    // so that nobody else can plant or read the files the run makes there.
    run.tempDir = winfs::q(platform::createPrivateTempDir());
    int usb = typeselect->findText(tr("USB Drive"), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (usb >= 0)
        typeselect->setCurrentIndex(usb);
    setupPersistenceChoice();
    setupFormatChoice();
}

// Also called directly by showCatalogFile, which blocks the list's signals while it refills it.
void lodestrap::on_distroselect_currentIndexChanged(int distroselectIndex)
{
    // Cleared before the test for -1, so that emptying the distribution list empties the versions
    // as well.
    dverselect->clear();
    if (distroselectIndex == -1)
        return;
    const QStringList entry = distroselect->itemData(distroselectIndex, Qt::UserRole).toStringList();
    // Versions start at index 2, after the default version and the description.
    for (int i = 2; i < entry.size(); ++i) {
        if (!entry.at(i).contains("someotherversion") && !entry.at(i).isEmpty())
            dverselect->addItem(entry.at(i));
    }
    if (!entry.isEmpty()) {
        int wanted = dverselect->findText(entry.at(0), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (wanted >= 0)
            dverselect->setCurrentIndex(wanted);
    }
    // value(1) gives an empty text when the entry is too short, where at(1) would be out of range.
    intromessage->setText(entry.value(1));
    radioDistro->setChecked(true);
    // The open list shows whole version texts, even where the field cuts them.
    dverselect->view()->setMinimumWidth(dverselect->view()->sizeHintForColumn(0) + 24);
}

// Fires during a refill too, not just on a user's choice, which is why showCatalogFile remembers
// the checked source and restores it.
void lodestrap::on_dverselect_currentIndexChanged() { radioDistro->setChecked(true); }

void lodestrap::on_diskimagetypeselect_currentIndexChanged() { radioFloppy->setChecked(true); }

QString lodestrap::openFileDialog(const QString& caption)
{
    QString picked = QFileDialog::getOpenFileName(this, caption, QDir::homePath());
    // The dialog speaks host paths; the program speaks Windows paths.
    return picked.isEmpty() ? QString() : winfs::fromHostPath(picked);
}

// insert() writes at the cursor and keeps the text around it, so the old path has to be cleared
// first.
void lodestrap::setFieldText(QLineEdit* field, const QString& text)
{
    field->clear();
    field->insert(text);
}

void lodestrap::on_FloppyFileSelector_clicked()
{
    const QString path = winfs::nativeSeparators(openFileDialog(tr("Open Disk Image File")));
    const QString name = winfs::fileNameOf(path);
    // The suffix runs from the first dot, so "live-2.1.iso" gives "1.iso". That is why the tests
    // below look for "iso" inside it and do not compare the whole.
    const int dot = name.indexOf('.');
    const QString suffix = dot < 0 ? QString() : name.mid(dot + 1);
    if (suffix.contains("iso", Qt::CaseInsensitive)) {
        int iso = diskimagetypeselect->findText(tr("ISO"), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (iso >= 0)
            diskimagetypeselect->setCurrentIndex(iso);
    }
    // Tested after ISO, so a name with both, such as "disk.iso.img", ends as Floppy. A name with
    // none of these leaves the type as it was.
    if (suffix.contains("img", Qt::CaseInsensitive) || suffix.contains("flp", Qt::CaseInsensitive)) {
        int floppy = diskimagetypeselect->findText(tr("Floppy"), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (floppy >= 0)
            diskimagetypeselect->setCurrentIndex(floppy);
    }
    setFieldText(FloppyPath, path);
    // Set here as well because the type list sends no signal when its type stays the same.
    radioFloppy->setChecked(true);
}

void lodestrap::on_KernelFileSelector_clicked()
{
    setFieldText(KernelPath, winfs::nativeSeparators(openFileDialog(tr("Open Kernel File"))));
    radioManual->setChecked(true);
}

void lodestrap::on_InitrdFileSelector_clicked()
{
    setFieldText(InitrdPath, winfs::nativeSeparators(openFileDialog(tr("Open Initrd File"))));
    radioManual->setChecked(true);
}

void lodestrap::on_CfgFileSelector_clicked()
{
    const QString path = openFileDialog(tr("Open Bootloader Config File"));
    OptionEnter->clear();
    QString options;
    if (!path.isEmpty()) {
        options = run.syslinuxAppendOptions(path, QString(), QStringList());
        if (options.isEmpty())
            options = run.grubKernelOptions(path);
        if (options.isEmpty())
            options = run.grub2KernelOptions(path);
    }
    OptionEnter->insert(options);
    radioManual->setChecked(true);
}

void lodestrap::on_cancelbutton_clicked() { close(); }

void lodestrap::on_fexitbutton_clicked() { close(); }
