/*
 * Passes Qt strings to the platform layer as wide strings and turns its results back into Qt
 * types. The text functions build on this: the writers give line breaks one form, choose an
 * encoding and go through write, while readLines goes through read and reverses both. The two
 * sides agree on the byte-order mark, which alone tells readLines that a file is UTF-8.
 */
#include "winfs.h"

#include "platform/platform.h"

namespace winfs {

bool exists(const QString& path) { return platform::fileExists(w(path)); }
bool isDirectory(const QString& path) { return platform::isDirectory(w(path)); }
bool isFile(const QString& path) { return platform::isFile(w(path)); }
qint64 size(const QString& path) { return platform::fileSize(w(path)); }
bool remove(const QString& path) { return platform::removeFile(w(path)); }
bool copy(const QString& from, const QString& to) { return platform::copyFile(w(from), w(to)); }
bool rename(const QString& from, const QString& to)
{
    return platform::renameFile(w(from), w(to));
}
bool makeDirectory(const QString& path) { return platform::makeDirectory(w(path)); }
bool makePath(const QString& path) { return platform::makePath(w(path)); }
bool removeDirectory(const QString& path) { return platform::removeDirectory(w(path)); }

QStringList listFiles(const QString& dir)
{
    QStringList names;
    for (const auto& name : platform::listFiles(w(dir)))
        names << q(name);
    return names;
}

QHash<QString, qint64> filesWithSizes(const QString& dir)
{
    const std::vector<platform::FileWithSize> found = platform::filesWithSizes(w(dir));
    QHash<QString, qint64> sizes;
    sizes.reserve(qsizetype(found.size()));
    for (const auto& file : found)
        sizes.insert(q(file.name), qint64(file.size));
    return sizes;
}

bool read(const QString& path, QByteArray* data)
{
    // Read into a local first, so a failed read leaves the caller's data as it was.
    std::string bytes;
    if (!platform::readWholeFile(w(path), &bytes))
        return false;
    *data = QByteArray(bytes.data(), qsizetype(bytes.size()));
    return true;
}

bool write(const QString& path, const QByteArray& data)
{
    // The length is passed along, so zero bytes inside the data do not cut it short.
    return platform::writeWholeFile(w(path), std::string(data.constData(), size_t(data.size())));
}

static QString withCrLf(const QString& text)
{
    QString crlf = text;
    // Pairs are reduced first; otherwise "a\r\nb" would become "a\r\r\nb". A lone \r stays as it
    // is.
    crlf.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    crlf.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return crlf;
}

bool writeText(const QString& path, const QString& text)
{
    return write(path, withCrLf(text).toLocal8Bit());
}

// readLines skips this mark by its length, 3, so the two must change together.
static const char utf8Mark[] = "\xEF\xBB\xBF";

// Converts to the code page and back and keeps the narrow bytes only if the text survives
// unchanged. The two functions must therefore be opposite directions of the same code page.
QByteArray keepingEveryName(const QString& text, QByteArray (*toCodePage)(const QString&),
                            QString (*fromCodePage)(const QByteArray&))
{
    const QString crlf = withCrLf(text);
    const QByteArray narrow = toCodePage(crlf);
    // A character the code page lacks comes back as another one ('?' or a
    // look-alike), and a mark at the start would be taken for ours.
    if (fromCodePage(narrow) == crlf && !narrow.startsWith(utf8Mark))
        return narrow;
    return QByteArray(utf8Mark) + crlf.toUtf8();
}

bool writeTextKeepingEveryName(const QString& path, const QString& text)
{
    return write(path, keepingEveryName(
                           text, [](const QString& s) { return s.toLocal8Bit(); },
                           [](const QByteArray& b) { return QString::fromLocal8Bit(b); }));
}

QStringList readLines(const QString& path)
{
    QByteArray data;
    if (!read(path, &data))
        return {};
    QString text = data.startsWith(utf8Mark) ? QString::fromUtf8(data.mid(3)) : QString::fromLocal8Bit(data);
    // Pairs go before lone \r, or "a\r\nb" would gain an empty line in the middle.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // Drops just the empty piece after a final line break: "a\n\n" still gives "a" and one empty
    // line. An empty file gives no lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString lastError() { return q(platform::lastFileError()); }
QString nativeSeparators(const QString& path) { return q(platform::nativeSeparators(w(path))); }
QString fromHostPath(const QString& hostPath)
{
    return q(platform::fromHostPath(hostPath.toStdString()));
}
QString toHostPath(const QString& path) { return QString::fromStdString(platform::toHostPath(w(path))); }

QString directoryOf(const QString& path)
{
    QString native = nativeSeparators(path);
    int cut = native.lastIndexOf(QLatin1Char('\\'));
    // The backslash stays, so "E:\boot\x.cfg" gives "E:\boot\" and a file name can be appended
    // directly.
    return cut < 0 ? QString() : native.left(cut + 1);
}

QString fileNameOf(const QString& path)
{
    QString native = nativeSeparators(path);
    // Without a backslash lastIndexOf gives -1, so the cut starts at 0 and the whole path is the
    // name; a path ending in one gives an empty name.
    return native.mid(native.lastIndexOf(QLatin1Char('\\')) + 1);
}

} // namespace winfs
