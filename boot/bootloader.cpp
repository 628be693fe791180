#include "lodestrap.h"

bool lodestrap::installBootloader()
{
    bool ok = true;
    if (targetType == tr("Hard Disk"))
        ok = setupHardDiskBoot();
    if (targetType == tr("USB Drive"))
        ok = setupUsbBoot();
    return ok;
}
