#include "lodestrap.h"

bool lodestrap::setupHardDiskBoot()
{
    return failRun(tr("Installing the boot loader"),
                   tr("Installing onto the hard disk is not available in this version of Morva; "
                      "choose \"USB Drive\"."));
}
