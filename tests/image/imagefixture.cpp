#include "imagefixture.h"

#include "platform/platform.h"

#include "winfs.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cstring>

ImageTree::ImageTree() { QDir(dir.path()).mkpath("tree"); }

QString ImageTree::hostPath(const QString& path) const
{
    return dir.path() + "/tree/" + QString(path).replace('\\', '/');
}

void ImageTree::file(const QString& path, const QByteArray& content)
{
    const QString host = hostPath(path);
    QDir().mkpath(QFileInfo(host).path());
    QFile f(host);
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
}

QByteArray sizedContent(const QString& path, qint64 size)
{
    QByteArray content = path.toUtf8();
    // A size below the path's own length cuts the path short. "readme.txt" with size 10 is just
    // the path, with no 'k' after it.
    content.resize(size, 'k');
    return content;
}

void ImageTree::sized(const QString& path, qint64 size) { file(path, sizedContent(path, size)); }

void ImageTree::folder(const QString& path) { QDir().mkpath(hostPath(path)); }

QString ImageTree::isoHostPath(const QString& name) const { return dir.path() + "/" + name; }

QString ImageTree::build(const QString& name, const QStringList& extra, bool joliet)
{
    QProcess xorriso;
    xorriso.setProcessChannelMode(QProcess::MergedChannels);
    const QStringList names = joliet ? QStringList{"-R", "-J"} : QStringList{"-R"};
    xorriso.start("xorriso", QStringList{"-as", "mkisofs"} + names + QStringList{"-quiet"} + extra +
                                 QStringList{"-o", isoHostPath(name), dir.path() + "/tree"});
    // Also false when xorriso could not be started, so a missing tool ends in the same empty path.
    // The second wait lets the killed process end before its QProcess is destroyed.
    if (!xorriso.waitForFinished(120000)) {
        xorriso.kill(); // ends the process this helper started, by its handle
        xorriso.waitForFinished();
        return QString();
    }
    if (xorriso.exitCode() != 0) {
        qWarning("xorriso: %s", xorriso.readAll().constData());
        return QString();
    }
    return winfs::fromHostPath(isoHostPath(name));
}

QByteArray hostFile(const QString& hostPath)
{
    QFile f(hostPath);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray data = f.readAll();
    // Keeps an empty file apart from an unreadable one: only the latter may come back as a null
    // array.
    if (data.isNull())
        data = QByteArray("");
    return data;
}

QStringList hostTree(const QString& hostDir)
{
    QStringList files;
    // Only files are listed, so an empty folder never shows up in a comparison.
    QDirIterator it(hostDir, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(hostDir).relativeFilePath(it.next());
    files.sort();
    return files;
}

EngineRun::EngineRun()
{
    w.observer = &page;
    w.questions = &answers;
    w.tempDir = winfs::q(platform::createPrivateTempDir());
    w.chosenDrive = "E:\\";
    w.installDir = "E:\\";
    w.kernelBootPath = "/ldskern";
    w.initrdBootPath = "/ldsinit";
    w.driveIdentity = "LABEL=STICK";
}

EngineRun::~EngineRun()
{
    if (!w.tempDir.isEmpty())
        QDir(winfs::toHostPath(w.tempDir)).removeRecursively();
}

QStringList EngineRun::tempFiles() const { return hostTree(winfs::toHostPath(w.tempDir)); }

RunWindow::RunWindow()
{
    w.prepareWindow();
    w.run.chosenDrive = "E:\\";
    w.run.installDir = "E:\\";
    w.run.kernelBootPath = "/ldskern";
    w.run.initrdBootPath = "/ldsinit";
    w.run.driveIdentity = "LABEL=STICK";
}

RunWindow::~RunWindow()
{
    if (!w.run.tempDir.isEmpty())
        QDir(winfs::toHostPath(w.run.tempDir)).removeRecursively();
}

QStringList RunWindow::tempFiles() const { return hostTree(winfs::toHostPath(w.run.tempDir)); }

void writeNoiseFile(const QString& hostPath, qint64 size)
{
    QDir().mkpath(QFileInfo(hostPath).path());
    QFile f(hostPath);
    if (!f.open(QIODevice::WriteOnly))
        return;
    QByteArray block(1 << 20, '\0');
    quint32 x = 12345;
    for (qint64 written = 0; written < size; written += block.size()) {
        for (qsizetype i = 0; i < block.size(); i += 4) {
            x = x * 1664525u + 1013904223u;
            std::memcpy(block.data() + i, &x, 4);
        }
        f.write(block.constData(), qMin<qint64>(block.size(), size - written));
    }
}
