// The first page's choice to keep a live system's changes on the USB drive:
// shown for a CD image or a catalog version going onto a USB drive, enabled
// where the image's live system and the drive allow it, else disabled with
// the reason as its tool tip.
#include "boot/persistence.h"
#include "image/isoroot.h"
#include "image/livesystem.h"
#include "lodestrap.h"

#include "platform/platform.h"
#include "winfs.h"

#include <QCheckBox>
#include <QSpinBox>

// Makes the tick box and the size box by hand as children of firstlayer and ties them to the form.
// From then on, a change of type, drive, image kind, image path or source recomputes the choice
// from the widgets, and a change of tick or size only copies it into the members.
void lodestrap::setupPersistenceChoice()
{
    // Between the welcome text and the source rows, where the form has
    // nothing, so no other widget moves.
    persistcheckbox = new QCheckBox(firstlayer);
    persistcheckbox->setObjectName("persistcheckbox");
    persistcheckbox->setGeometry(10, 151, 290, 24);
    persistcheckbox->setText(tr("Keep changes on the drive"));
    persistsizebox = new QSpinBox(firstlayer);
    persistsizebox->setObjectName("persistsizebox");
    persistsizebox->setGeometry(300, 151, 110, 24);
    persistsizebox->setSuffix(" MB");
    persistsizebox->setSingleStep(256);
    persistsizebox->setToolTip(tr("Room kept on the drive for the live system's changes"));

    // isHidden() rather than !isVisible(): a widget counts as not visible while its window is not
    // shown yet, whereas isHidden() tells only whether the box itself was hidden.
    auto store = [this] {
        persistenceWanted = !persistcheckbox->isHidden() && persistcheckbox->isEnabled() &&
                            persistcheckbox->isChecked();
        // Widened before the multiplication: 4096 MB in bytes no longer fits a 32-bit int.
        persistenceSize = qint64(persistsizebox->value()) * persistence::MiB;
        persistsizebox->setEnabled(persistenceWanted);
    };
    connect(persistcheckbox, &QCheckBox::toggled, this, store);
    connect(persistsizebox, qOverload<int>(&QSpinBox::valueChanged), this, store);
    auto update = [this] { updatePersistenceChoice(); };
    connect(typeselect, qOverload<int>(&QComboBox::currentIndexChanged), this, update);
    connect(driveselect, qOverload<int>(&QComboBox::currentIndexChanged), this, update);
    connect(diskimagetypeselect, qOverload<int>(&QComboBox::currentIndexChanged), this, update);
    connect(FloppyPath, &QLineEdit::textChanged, this, update);
    // A switch from one source to another toggles two buttons, so the update runs twice; it reads
    // its state afresh from the widgets, so the second run settles it.
    for (QRadioButton* radio : {radioDistro, radioFloppy, radioManual})
        connect(radio, &QRadioButton::toggled, this, update);
    updatePersistenceChoice();
}

void lodestrap::updatePersistenceChoice()
{
    if (!persistcheckbox)
        return;
    const bool usb = typeselect->currentText() == tr("USB Drive");
    const bool cdImage = radioFloppy->isChecked() && diskimagetypeselect->currentText() == tr("ISO");
    const bool shown = usb && (cdImage || radioDistro->isChecked());
    persistcheckbox->setVisible(shown);
    persistsizebox->setVisible(shown);

    QString why;
    const QString drive = driveselect->currentText();
    const qint64 free = drive.isEmpty() ? -1 : platform::freeSpace(winfs::w(drive.left(2) + "\\"));
    std::wstring fileSystem;
    const bool fat32 = !drive.isEmpty() &&
                       platform::fileSystemName(winfs::w(drive.left(2) + "\\"), &fileSystem) &&
                       QString::fromStdWString(fileSystem).compare("FAT32", Qt::CaseInsensitive) == 0;
    const qint64 largest = persistence::largestSize(free < 0 ? persistence::fat32Limit : free, fat32);
    if (shown && drive.isEmpty())
        why = tr("Choose a USB drive first.");
    else if (shown && largest < persistence::smallestSize)
        why = tr("The drive has %1 free; at least %2 are needed to keep changes.")
                  .arg(InstallEngine::sizeText(quint64(std::max<qint64>(free, 0))),
                       InstallEngine::sizeText(quint64(persistence::smallestSize)));
    if (shown && why.isEmpty() && cdImage) {
        const QString image = FloppyPath->text();
        if (image.isEmpty() || !winfs::isFile(image)) {
            why = tr("Choose a CD image first: whether its live system can keep changes is read "
                     "from it.");
        } else {
            QStringList files;
            qint64 squashfs = -1;
            for (const isoroot::Entry& entry : isoroot::filesNearRoot(image)) {
                files << entry.path;
                if (entry.path.compare("live/filesystem.squashfs", Qt::CaseInsensitive) == 0)
                    squashfs = entry.size;
            }
            const livesystem::Kind kind = livesystem::kindOfImage(files, {});
            // Only the live system and the memory matter here; the drive's
            // identity is known for certain only when the run begins.
            const persistence::Plan plan = persistence::planFor(
                kind, {"", "", "UUID=0000-0000"}, platform::physicalMemory(), squashfs);
            if (plan.file.isEmpty())
                why = plan.problem;
        }
    }
    const bool enabled = shown && why.isEmpty();
    persistcheckbox->setEnabled(enabled);
    if (enabled) {
        const qint64 chosen = qint64(persistsizebox->value()) * persistence::MiB;
        persistsizebox->setRange(int(persistence::smallestSize / persistence::MiB),
                                 int(largest / persistence::MiB));
        if (!persistenceWanted || chosen > largest || chosen < persistence::smallestSize)
            persistsizebox->setValue(int(persistence::defaultSize(free < 0 ? largest : free, fat32) /
                                         persistence::MiB));
        persistcheckbox->setToolTip(
            cdImage ? tr("The live system keeps the files, programs and settings of one start for "
                         "the next, in a file of the chosen size on the drive.")
                    : tr("The live system keeps the files, programs and settings of one start for "
                         "the next. Whether the chosen version's live system can is known once it is "
                         "downloaded; the final page says so."));
    } else {
        persistcheckbox->setChecked(false);
        persistcheckbox->setToolTip(why);
    }
    persistenceWanted = enabled && persistcheckbox->isChecked();
    persistenceSize = qint64(persistsizebox->value()) * persistence::MiB;
    persistsizebox->setEnabled(persistenceWanted);
}
