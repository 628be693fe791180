// Qt-typed wrappers over the platform layer's file system, for the code above
// it. Every path here is a Windows path.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace winfs {

inline std::wstring w(const QString& s) { return s.toStdWString(); }
inline QString q(const std::wstring& s) { return QString::fromStdWString(s); }

bool exists(const QString& path);
bool isDirectory(const QString& path);
bool isFile(const QString& path);
qint64 size(const QString& path);
bool remove(const QString& path);
bool copy(const QString& from, const QString& to);
bool rename(const QString& from, const QString& to);
bool makeDirectory(const QString& path);
bool makePath(const QString& path);
bool removeDirectory(const QString& path);
QStringList listFiles(const QString& dir);
bool read(const QString& path, QByteArray* data);
bool write(const QString& path, const QByteArray& data);
// Text as Windows writes it: CRLF line breaks, the 8-bit code page.
bool writeText(const QString& path, const QString& text);
// Text as writeText has it when the 8-bit code page holds every character of
// it; otherwise UTF-8 behind a byte-order mark, so that no name is lost.
// The code page's conversions are parameters for the tests.
QByteArray keepingEveryName(const QString& text, QByteArray (*toCodePage)(const QString&),
                            QString (*fromCodePage)(const QByteArray&));
bool writeTextKeepingEveryName(const QString& path, const QString& text);
// Lines of a text file with their line ends removed; empty when unreadable.
// A file that starts with the UTF-8 byte-order mark is read as UTF-8, any
// other in the 8-bit code page.
QStringList readLines(const QString& path);
// Why the last failing operation above failed, in Windows words.
QString lastError();
QString nativeSeparators(const QString& path);
QString fromHostPath(const QString& hostPath);
QString toHostPath(const QString& path);
// The directory part and the file-name part of a Windows path.
QString directoryOf(const QString& path);
QString fileNameOf(const QString& path);

// The plain files directly inside `dir` and their sizes, by name as the file
// system holds it, from one read of the folder.
QHash<QString, qint64> filesWithSizes(const QString& dir);

} // namespace winfs
