// What the first page tells the run, read from its widgets.
#include "lodestrap.h"

RunChoices lodestrap::choicesOfForm() const
{
    RunChoices c;
    c.target = RunChoices::Target(typeselect->currentData().toInt());
    // The entry names the drive for people; its data is the root.
    c.drive = driveselect->currentData().toString();
    if (radioFloppy->isChecked())
        c.source = RunChoices::Source(diskimagetypeselect->currentData().toInt());
    else if (radioManual->isChecked())
        c.source = RunChoices::Source::KernelByHand;
    else if (radioDistro->isChecked())
        c.source = RunChoices::Source::Catalog;
    c.imagePath = FloppyPath->text();
    c.kernelPath = KernelPath->text();
    c.initrdPath = InitrdPath->text();
    c.kernelOptions = OptionEnter->text();
    c.distribution = distroselect->currentText();
    c.version = dverselect->currentText();
    c.keepChangesBytes = persistenceWanted ? persistenceSize : 0;
    c.formatDrive = c.usbDrive() && !formatdrivecheckbox->isHidden() &&
                    formatdrivecheckbox->isEnabled() && formatdrivecheckbox->isChecked();
    return c;
}
