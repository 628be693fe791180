// Many files of an image taken out by one run of the archive tool: the tool
// reads the image's directory once, and its report of each file drives the
// progress page while the window goes on painting.
#include "boot/callexternappT.h"
#include "image/imagenames.h"
#include "image/listing.h"
#include "engine/installengine.h"
#include "net/randtmpfile.h"
#include "run/progressline.h"
#include "run/offmainthread.h"
#include "winfs.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace {

// Runs the tool on a worker thread; its output waits here until the main
// thread takes it, so a burst of output is one update of the page, not one
// per line.
class PassWorker : public QThread {
public:
    platform::RunRequest request;
    platform::RunResult result;

    QByteArray takeOutput()
    {
        QMutexLocker lock(&mutex);
        QByteArray taken;
        taken.swap(output);
        return taken;
    }

protected:
    void run() override
    {
        request.onOutput = [this](const std::string& chunk) {
            QMutexLocker lock(&mutex);
            output.append(chunk.data(), qsizetype(chunk.size()));
        };
        result = platform::runAndWait(request);
    }

private:
    QMutex mutex;
    QByteArray output;
};

// The newest percentage of the tool's progress indicator in `output`, or -1:
// each update rubs out the one before with backspaces and prints " 34%",
// maybe followed by a count and a name.
int lastPercentage(const QByteArray& output)
{
    static const QRegularExpression percentage("^\\s{0,}(\\d{1,3})%");
    const QString tail = QString::fromUtf8(output.mid(output.lastIndexOf('\b') + 1));
    const QRegularExpressionMatch m = percentage.match(tail);
    if (!m.hasMatch())
        return -1;
    return qMin(m.captured(1).toInt(), 100);
}

} // namespace

InstallEngine::ExtractionPass
InstallEngine::extractInOnePass(const QString& archivePath, const QString& outputDirectory,
                            const QStringList& files, const QList<qint64>& sizes, bool showProgress,
                            const std::function<void()>& whileRunning,
                            const std::function<void(const QString&)>& fileDone)
{
    ExtractionPass pass;
    if (archiveToolPath.isEmpty())
        installArchiveTool();
    if (archiveToolPath.isEmpty() || archivePath.contains('"') ||
        outputDirectory.contains('"')) {
        pass.problem = archiveToolPath.isEmpty()
                           ? tr("The archive tool could not be written to %1.").arg(tempDir)
                           : tr("The path %1 holds a double quote, which no Windows path can.")
                                 .arg(archivePath.contains('"') ? archivePath : outputDirectory);
        return pass;
    }
    QByteArray listText;
    QHash<QString, qint64> sizeOf;
    quint64 totalBytes = 0;
    int listed = 0;
    // Tens of thousands of names take longer than a paint may wait.
    runOffMainThread([&] {
        for (qsizetype i = 0; i < files.size(); ++i) {
            // A name the list file cannot carry exactly is never a line of it:
            // its reader would split it or name another file.
            if (!listing::nameableInListFile(files.at(i)) ||
                imagenames::faultOf(files.at(i)) != imagenames::Fault::None)
                continue;
            // The tool's own form: "/" between folders.
            const QString toolPath = QString(files.at(i)).replace('\\', '/');
            listText += toolPath.toUtf8() + '\n';
            sizeOf.insert(toolPath, sizes.value(i));
            totalBytes += quint64(qMax<qint64>(sizes.value(i), 0));
            ++listed;
        }
    });
    if (listed == 0) {
        pass.started = true;
        pass.exitCode = 0;
        return pass;
    }
    const QString listFile = randtmpfile::randomFileName(tempDir, "txt");
    bool listWritten = false;
    runOffMainThread([&] { listWritten = !listFile.isEmpty() && winfs::write(listFile, listText); });
    if (!listWritten) {
        if (!listFile.isEmpty())
            winfs::remove(listFile);
        pass.problem = tr("No temporary file could be made in %1.").arg(tempDir);
        return pass;
    }

    // A quoted argument must not end in a backslash (\" is a literal quote),
    // and a bare "E:" would name the drive's current directory.
    QString output = winfs::nativeSeparators(outputDirectory);
    while (output.endsWith('\\'))
        output.chop(1);
    if (output.endsWith(':'))
        output += "\\.";
    // The tool holds back standard output going into a pipe until it ends,
    // except that its progress indicator (-bsp1) pushes it out after each
    // file: so the file lines (-bb1) come as the files do. Errors go the
    // same way (-bse1), so the first one is seen the moment it happens. The
    // list file and the report are UTF-8 (-scs, -scc), so every name survives
    // and each reported file can be matched to its line.
    const QString arguments =
        QString("x -y -aos -bb1 -bsp1 -bse1 -scsUTF-8 -sccUTF-8 -o\"%1\" \"%2\" \"@%3\"")
            .arg(output, winfs::nativeSeparators(archivePath), listFile);

    const QString destinationPrefix = [&] {
        QString prefix = winfs::nativeSeparators(outputDirectory);
        if (!prefix.endsWith('\\'))
            prefix += '\\';
        return prefix;
    }();
    if (showProgress) {
        // Busy until the tool has read its list and reports on its work.
        observer->busy(true);
        observer->progressValue(0);
        observer->line(5, tr("Extracting files, please wait..."));
        observer->pathLine(4, tr("<b>Archive:</b> %1"), archivePath);
        observer->line(3, tr("<b>Source:</b>"));
        observer->line(2, tr("<b>Destination:</b>"));
        observer->line(1, tr("<b>Extracted:</b> 0 of %1 files").arg(listed));
    }

    std::atomic<bool> endTool{false};
    QByteArray pending;
    QString lastReported;
    // The page shows the newest file of each batch of output: a burst of
    // small files is one update, not one per file.
    QString newest;
    // Bytes done: the tool's percentage of the whole (-bsp1), which moves
    // within a large file, and never less than the files it has finished.
    quint64 finishedBytes = 0;
    quint64 percentBytes = 0;
    ProgressLine bytesLine;
    bytesLine.start();
    QElapsedTimer sinceCounted;
    auto showCount = [&] {
        sinceCounted.start();
        const QString html = tr("<b>Extracted:</b> %1 of %2 files — %3")
                                 .arg(qMax(pass.filesReported - 1, 0))
                                 .arg(listed)
                                 .arg(QString("%1"));
        observer->pathLine(1, html, bytesLine.text(qMax(finishedBytes, percentBytes), totalBytes));
    };
    auto showNewest = [&] {
        if (!showProgress)
            return;
        observer->progressBytes(qMax(finishedBytes, percentBytes), totalBytes);
        // The rate and the time left move while one large file is written.
        if (newest.isEmpty()) {
            if (pass.filesReported > 0 && sinceCounted.isValid() && sinceCounted.elapsed() >= 250)
                showCount();
            return;
        }
        const QString shown = winfs::nativeSeparators(newest);
        observer->pathLine(3,
                    tr("<b>Source:</b> %1 (%2)")
                        .arg(QString("%1"), sizeText(quint64(sizeOf.value(newest)))),
                    shown);
        observer->pathLine(2, tr("<b>Destination:</b> %1%2").arg(QString("%1"), QString()),
                    destinationPrefix + shown);
        showCount();
        newest.clear();
    };
    auto takeLine = [&](const QByteArray& raw) {
        QString line = QString::fromUtf8(raw);
        while (line.endsWith('\r'))
            line.chop(1);
        // The progress indicator rubs itself out with backspaces before
        // each line; what counts comes after the last of them.
        line = line.mid(line.lastIndexOf('\b') + 1);
        if (line.startsWith("- ")) {
            // A file is reported as it begins, so the one before it is whole.
            if (!lastReported.isEmpty()) {
                finishedBytes += quint64(qMax<qint64>(sizeOf.value(lastReported), 0));
                if (fileDone)
                    fileDone(lastReported);
            }
            // The Windows tool names them with backslashes.
            lastReported = line.mid(2).replace('\\', '/');
            newest = lastReported;
            ++pass.filesReported;
            pass.reported.insert(lastReported);
        } else if (line.startsWith("ERROR:") && pass.problem.isEmpty()) {
            // A file that cannot be written (drive full, drive gone) ends
            // the run at once rather than after every other file failed too.
            const QString error = line.mid(6).trimmed();
            pass.problem =
                lastReported.isEmpty()
                    ? error
                    : tr("%1 (while writing %2)")
                          .arg(error, destinationPrefix + winfs::nativeSeparators(lastReported));
            endTool = true;
        }
    };
    auto takeOutput = [&](const QByteArray& chunk) {
        pending += chunk;
        qsizetype start = 0, end;
        while ((end = pending.indexOf('\n', start)) >= 0) {
            takeLine(pending.mid(start, end - start));
            start = end + 1;
        }
        pending.remove(0, start);
        // The percentage is rewritten in place, so it has no line of its own.
        const int percent = lastPercentage(pending);
        if (percent >= 0)
            percentBytes = quint64(double(totalBytes) * percent / 100);
        showNewest();
    };

    QEventLoop loop;
    PassWorker worker;
    worker.request.program = winfs::w(archiveToolPath);
    worker.request.arguments = winfs::w(arguments);
    worker.request.verb = winfs::w(shellVerbFor(platform::windowsVersion()));
    worker.request.cancel = &endTool;
    // The output, the stop flag and the drive are looked at while the tool
    // runs; a drive whose root has gone is not to be recreated by the tool.
    QTimer watch;
    watch.setInterval(25);
    QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
        takeOutput(worker.takeOutput());
        if (runStopRequested || !winfs::isDirectory(destinationPrefix))
            endTool = true;
    });
    QObject::connect(&worker, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    watch.start();
    worker.start(QThread::InheritPriority);
    if (whileRunning)
        whileRunning();
    loop.exec(QEventLoop::AllEvents);
    worker.wait();
    watch.stop();
    takeOutput(worker.takeOutput());
    if (!pending.isEmpty())
        takeLine(pending);
    showNewest();
    winfs::remove(listFile);

    pass.started = worker.result.started;
    pass.exitCode = worker.result.exitCode;
    pass.cancelled = worker.result.cancelled;
    if (!pass.started && pass.problem.isEmpty())
        pass.problem = tr("The archive tool could not be started: %1")
                           .arg(winfs::q(worker.result.error));
    if (pass.cancelled && pass.problem.isEmpty() && !runStopRequested)
        pass.problem = tr("The drive %1 is no longer there.").arg(destinationPrefix);
    if (showProgress) {
        for (int line = 5; line >= 1; --line)
            observer->clearLine(line);
        observer->progressBytes(0, totalBytes);
        observer->progressValue(0);
    }
    return pass;
}
