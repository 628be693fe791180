// Where the record of a hard-disk installation and its removal at the next
// start live in the registry.
#pragma once

namespace startup {

// Whether the registry holds the record of a hard-disk installation.
bool installationRegistered();

extern const char* const uninstallKey;
extern const char* const runOnceKey;

} // namespace startup
