// The archive tool: the only way the program looks into a CD image.
#include "image/listing.h"
#include "engine/installengine.h"
#include "run/sizetext.h"
#include "run/offmainthread.h"
#include "winfs.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cstring>

namespace listing {

bool isSafeImagePath(const QString& path)
{
    if (path.isEmpty() || path.startsWith('\\') || path.startsWith('/') || path.startsWith('-'))
        return false;
    // One pass over the characters. Windows drops trailing dots and blanks,
    // so "... " climbs like "..": an element made only of them is refused,
    // "." alone excepted.
    const QChar* const text = path.constData();
    const qsizetype n = path.size();
    qsizetype start = 0;
    bool onlyDots = true;
    for (qsizetype i = 0; i <= n; ++i) {
        const char16_t c = i < n ? text[i].unicode() : u'/';
        if (c == u':' || c == u'"' || c == u'*' || c == u'?')
            return false;
        if (c == u'\\' || c == u'/') {
            const qsizetype length = i - start;
            if (length > 0 && onlyDots && !(length == 1 && text[start] == u'.'))
                return false;
            start = i + 1;
            onlyDots = true;
        } else if (c != u'.' && c != u' ') {
            onlyDots = false;
        }
    }
    return true;
}

bool nameableInListFile(const QString& path)
{
    return isSafeImagePath(path) && !path.startsWith(';') && path.trimmed() == path;
}

ArchiveListing listingFromText(const QString& text, QStringList* refused)
{
    return listingFromBytes(text.toUtf8(), refused, true);
}

ArchiveListing listingFromBytes(const QByteArray& bytes, QStringList* refused, bool utf8)
{
    // One pass over the bytes, line by line, decoding only the paths: a
    // listing of 50,000 files is some 400,000 lines, and none of the others
    // needs a string of its own.
    const char* const all = bytes.constData();
    const qsizetype total = bytes.size();
    qsizetype at = 0;
    auto nextLine = [&](QByteArrayView* line) {
        if (at > total)
            return false;
        const void* newline = at < total ? std::memchr(all + at, '\n', size_t(total - at)) : nullptr;
        const qsizetype end = newline ? static_cast<const char*>(newline) - all : total;
        qsizetype length = end - at;
        // A "\r\n" ends a line as "\n" does.
        if (newline && length > 0 && all[end - 1] == '\r')
            --length;
        *line = QByteArrayView(all + at, length);
        at = end + 1;
        return true;
    };
    auto contains = [](QByteArrayView line, QByteArrayView part) {
        return QByteArray::fromRawData(line.data(), line.size()).contains(part);
    };
    // The text after `key`, every other occurrence of it removed too, as the
    // listing's own lines hold it once at their start.
    auto without = [&](QByteArrayView line, QByteArrayView key) {
        if (line.startsWith(key) && !contains(line.sliced(key.size()), key))
            return QByteArray(line.data() + key.size(), line.size() - key.size());
        return QByteArray(line.data(), line.size()).replace(key, "");
    };
    const QByteArrayView pathKey("Path = ");
    const QByteArrayView sizeKey("Size = ");
    // The block about the image itself also starts with "Path = "; the items
    // follow the first dashed line.
    QByteArrayView line;
    bool dashed = false;
    while (!dashed && nextLine(&line))
        dashed = line == QByteArrayView("----------");
    if (!dashed)
        at = 0;
    ArchiveListing result;
    while (nextLine(&line)) {
        if (!contains(line, pathKey) || contains(line, "Path = [BOOT]"))
            continue;
        const QByteArray pathBytes = without(line, pathKey);
        // A name may begin with a byte-order mark; it is part of the name.
        QStringDecoder decode(utf8 ? QStringConverter::Utf8 : QStringConverter::System,
                              QStringConverter::Flag::ConvertInitialBom);
        const QString path = decode(pathBytes);
        QByteArrayView flag;
        if (!nextLine(&flag))
            flag = QByteArrayView();
        const bool folder = contains(flag, "Folder = 1") || contains(flag, "Folder = +");
        qint64 size = 0;
        if (!folder) {
            QByteArrayView sizeLine;
            if (!nextLine(&sizeLine))
                sizeLine = QByteArrayView();
            bool ok = false;
            size = qint64(without(sizeLine, sizeKey).trimmed().toULongLong(&ok, 10));
            if (!ok || size < 0)
                size = 0;
        }
        if (!isSafeImagePath(path)) {
            // A folder is no entry: the files below it are refused too.
            if (refused && !folder)
                *refused << path;
            continue;
        }
        if (folder) {
            result.folders << path;
        } else {
            result.files << path;
            result.sizes << size;
        }
    }
    return result;
}

} // namespace listing

namespace {

// The tool and its library written fresh into the private folder; the
// tool's path, or empty when either could not be written whole.
QString writeArchiveTool(const QString& tempDir)
{
    const QString library = QString("%1\\7z.dll").arg(tempDir);
    const QString tool = QString("%1sevnz.exe").arg(tempDir);
    for (const auto& [resourceName, path] :
         {std::pair{"sevnz.dll", library}, std::pair{"sevnz.exe", tool}}) {
        if (winfs::exists(path))
            winfs::remove(path);
        QFile resource(QString(":/") + resourceName);
        if (!resource.open(QIODevice::ReadOnly))
            return QString();
        const QByteArray data = resource.readAll();
        if (!winfs::write(path, data) || winfs::size(path) != data.size()) {
            winfs::remove(path);
            return QString();
        }
    }
    return tool;
}

} // namespace

void InstallEngine::startArchiveToolWrite()
{
    if (tempDir.isEmpty() || !archiveToolPath.isEmpty() || archiveToolWriting.valid())
        return;
    archiveToolWriting =
        std::async(std::launch::async, [dir = tempDir] { return writeArchiveTool(dir); });
}

void InstallEngine::installArchiveTool()
{
    if (tempDir.isEmpty())
        return; // no private directory: the tool is written nowhere else
    if (archiveToolWriting.valid()) {
        const QString written = archiveToolWriting.get();
        if (!written.isEmpty()) {
            archiveToolPath = written;
            return;
        }
        // Written again the usual way, which says why it fails.
    }
    // Old copies go first so that installResource never asks about them.
    const QString library = QString("%1\\7z.dll").arg(tempDir);
    if (winfs::exists(library))
        winfs::remove(library);
    installResource("sevnz.dll", library);
    const QString tool = QString("%1sevnz.exe").arg(tempDir);
    if (winfs::exists(tool))
        winfs::remove(tool);
    if (installResource("sevnz.exe", tool))
        archiveToolPath = tool;
}

ArchiveListing InstallEngine::listArchive(const QString& archivePath)
{
    return readArchiveListing(archivePath, nullptr, nullptr);
}

ArchiveListing InstallEngine::readArchiveListing(const QString& archivePath, QStringList* refused,
                                             QString* problem)
{
    if (archiveToolPath.isEmpty())
        installArchiveTool();
    // Windows paths hold no double quote; one here would end the argument.
    if (archiveToolPath.isEmpty() || archivePath.contains('"')) {
        if (problem)
            *problem = archiveToolPath.isEmpty()
                           ? tr("The archive tool could not be written to %1.").arg(tempDir)
                           : tr("The path %1 holds a double quote, which no Windows path can.")
                                 .arg(archivePath);
        return ArchiveListing();
    }
    const QString listingFile = QString("%1ldstmpls.txt").arg(tempDir);
    // The tool runs directly with its output captured: no command
    // interpreter, so no image name can turn into a command. Its console
    // output is in the OEM code page unless told otherwise, which loses
    // every name outside it.
    const ExternalAppResult run = runExternalApp(
        archiveToolPath, QString("-bd -sccUTF-8 -slt l \"%1\"").arg(archivePath), listingFile);
    // Tens of thousands of files take longer to read than a paint may wait.
    ArchiveListing result;
    runOffMainThread([&] {
        QByteArray data;
        winfs::read(listingFile, &data);
        winfs::remove(listingFile);
        result = listing::listingFromBytes(data, refused, true);
    });
    if (problem) {
        if (!run.started)
            *problem = tr("The archive tool could not be started: %1").arg(run.error);
        else if (run.exitCode != 0)
            *problem = tr("The archive tool reported error %1.").arg(run.exitCode);
        else
            problem->clear();
    }
    return result;
}

bool InstallEngine::extractFile(const QString& pathInArchive, const QString& destination,
                            const QString& archivePath)
{
    if (!listing::isSafeImagePath(pathInArchive) || archivePath.contains('"'))
        return false;
    const QString directory = winfs::directoryOf(destination);
    const QString target = directory + winfs::fileNameOf(destination);
    const QString landing = directory + winfs::fileNameOf(pathInArchive);
    if (directory.isEmpty() || winfs::fileNameOf(destination).isEmpty() ||
        winfs::isDirectory(landing) || winfs::isDirectory(target))
        return false;
    if (winfs::exists(landing) && !confirmOverwrite(landing))
        return false;
    if (landing != target && winfs::exists(target) && !confirmOverwrite(target))
        return false;
    if (archiveToolPath.isEmpty())
        installArchiveTool();
    if (archiveToolPath.isEmpty())
        return false;
    // A quoted argument must not end in a backslash (\" is a literal quote),
    // and a bare "E:" would name the drive's current directory.
    QString outputDirectory = directory;
    outputDirectory.chop(1);
    if (outputDirectory.endsWith(':'))
        outputDirectory += "\\.";
    const QString arguments = QString("-bd -sccUTF-8 -aos -o\"%1\" e \"%2\" \"%3\"")
                                  .arg(outputDirectory, winfs::nativeSeparators(archivePath),
                                       winfs::nativeSeparators(pathInArchive));
    // The tool's report goes to a file, as a hidden window's would go nowhere.
    const QString report = QString("%1ldstmpex.txt").arg(tempDir);
    const ExternalAppResult run = runExternalApp(archiveToolPath, arguments, report);
    winfs::remove(report);
    // The tool exits 0 even for a path that is not in the image, and a
    // damaged image can leave an empty file behind: judge by both.
    if (!run.started || run.exitCode != 0 || !winfs::isFile(landing)) {
        if (run.started)
            winfs::remove(landing);
        return false;
    }
    if (landing == target)
        return true;
    if (winfs::rename(landing, target))
        return true;
    winfs::remove(landing);
    return false;
}

QStringList InstallEngine::extractFiles(const QString& archivePath, const QString& destinationPrefix,
                                    const QStringList& files, const QList<qint64>& sizes)
{
    const int n = int(files.size());
    observer->progressRange(n);
    observer->progressValue(0);
    observer->line(5, tr("Extracting files, please wait..."));
    observer->line(4, tr("<b>Archive:</b> %1").arg(archivePath));
    observer->line(3, tr("<b>Source:</b>"));
    observer->line(2, tr("<b>Destination:</b>"));
    observer->line(1, tr("<b>Extracted:</b> 0 of %1 files").arg(n));
    QStringList extracted;
    for (int i = 0; i < n; ++i) {
        const QString& file = files.at(i);
        observer->line(3, tr("<b>Source:</b> %1 (%2)").arg(file, sizeText(quint64(sizes.value(i)))));
        observer->line(2, tr("<b>Destination:</b> %1%2").arg(destinationPrefix, file));
        observer->line(1, tr("<b>Extracted:</b> %1 of %2 files").arg(i).arg(n));
        observer->progressValue(i);
        if (extractFile(file, destinationPrefix + file, archivePath))
            extracted << file;
    }
    for (int line = 5; line >= 1; --line)
        observer->line(line, QString());
    observer->progressValue(0);
    return extracted;
}

QString InstallEngine::sizeText(quint64 size) { return sizetext::size(size); }

QStringList InstallEngine::makeDirectories(const QString& baseDirectory, const QStringList& directories)
{
    QString base = winfs::nativeSeparators(baseDirectory);
    if (!base.endsWith('\\'))
        base += '\\';
    QStringList created;
    for (const QString& directory : directories)
        if (listing::isSafeImagePath(directory) && winfs::makeDirectory(base + directory))
            created << directory;
    return created;
}
