/*
 * Holds the registry paths for the installation record and the run-once start, and tells from the
 * Location value whether an installation is recorded.
 */
#include "uninstall/registrykeys.h"

#include "platform/platform.h"

#include <QString>

namespace startup {

const char* const uninstallKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Morva";
const char* const runOnceKey = "Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce";

bool installationRegistered()
{
    return platform::registryHasValue(QString(uninstallKey).toStdWString(), L"Location");
}

} // namespace startup
