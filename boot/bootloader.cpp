/*
 * Runs the boot setup of the chosen target; without one it returns true.
 */
#include "engine/installengine.h"

bool InstallEngine::installBootloader()
{
    bool ok = true;
    if (choices.hardDisk())
        ok = setupHardDiskBoot();
    if (choices.usbDrive())
        ok = setupUsbBoot();
    return ok;
}
