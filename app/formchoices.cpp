// What the first page tells the run, read from its widgets.
#include "lodestrap.h"

RunChoices lodestrap::choicesOfForm() const
{
    RunChoices c;
    c.target = RunChoices::Target(typeselect->currentData().toInt());
    c.drive = driveselect->currentText();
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
    return c;
}
