// The progress page's Skip the check button, shown while the written files
// are read back.
#include "lodestrap.h"

#include <QPushButton>

void lodestrap::checkSkippable(bool on)
{
    if (!skipcheckbutton) {
        // Right of the third line, which the check leaves empty.
        skipcheckbutton = new QPushButton(tr("Skip the check"), progresslayer);
        skipcheckbutton->setObjectName("skipcheckbutton");
        skipcheckbutton->setGeometry(380, 66, 131, 28);
        connect(skipcheckbutton, &QPushButton::clicked, this, [this] {
            run.requestSkipCheck();
            skipcheckbutton->setEnabled(false);
        });
    }
    skipcheckbutton->setEnabled(on);
    skipcheckbutton->setVisible(on);
}
