// Whether the archive tool writes a name of an image to exactly the path the
// listing shows, and when two names of an image are one path to Windows.
#pragma once

#include <QString>

namespace imagenames {

enum class Fault {
    None,
    ListFile,       // a list-file line cannot carry it (control character, broken text, BOM)
    WindowsChanges, // Windows or the tool on Windows would write it under another name
    Device,         // a name Windows keeps for a device (CON, NUL, COM1, ...)
    ShortName,      // of the 8.3 form Windows gives as a short name to another file
};

// The fault of a listed path (backslashes between folders), judged name by
// name; None when the tool writes it to exactly that path on Windows.
Fault faultOf(const QString& path);

// One key for every path Windows takes for the same file: names compare
// without regard to case, character by character as NTFS and FAT do.
QString collisionKey(const QString& path);

} // namespace imagenames
