// Reading a configuration file of an image with a bound on its size, so
// that a hostile image cannot make the program read without end.
#pragma once

#include <QString>

namespace boundedread {

// Larger than any boot menu a distribution ships (theirs are a few KB); a
// menu of 100,000 lines still fits.
constexpr qint64 maxMenuBytes = 16 * 1024 * 1024;

// The text of a file (UTF-8) at a Windows path; a null string when it cannot
// be read or is larger than `maxBytes` (then `tooLarge` is set).
QString text(const QString& path, bool* tooLarge, qint64 maxBytes = maxMenuBytes);

} // namespace boundedread
