// Windows' own command-line tools (bcdedit, manage-bde, mountvol) named by
// their full path in System32, so that cmd.exe never takes a file of the same
// name from the current folder or the path for them.
#pragma once

#include <QString>

namespace systemtools {

// The full path of the tool `name` ("bcdedit") for a script the program runs
// directly: a 32-bit program on 64-bit Windows reaches the real System32 as
// Sysnative.
QString toolPath(const QString& name);

// `commandLine` ("bcdedit /enum firmware") with its first word replaced by
// that tool's quoted full path; a line whose first word is already a path
// stays as it is.
QString withFullPath(const QString& commandLine);

} // namespace systemtools
