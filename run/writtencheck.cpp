// Every byte the run wrote from the image, read back from the drive past the
// cache and compared with the image's bytes read again through the archive
// tool in one streaming pass, in listing order.
#include "boot/callexternappT.h"
#include "engine/installengine.h"
#include "image/readback.h"
#include "net/randtmpfile.h"
#include "platform/platform.h"
#include "run/progressline.h"
#include "winfs.h"

#include <QEventLoop>
#include <QMutex>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace {

// The tool on a worker; each chunk of its output is compared there, so the
// main thread only shows the progress.
class CheckWorker : public QThread {
public:
    platform::RunRequest request;
    platform::RunResult result;
    readback::StreamCheck* check = nullptr;
    std::atomic<qint64> checked{0};
    std::atomic<bool> differs{false};
    std::atomic<bool> end{false};

protected:
    void run() override
    {
        request.cancel = &end;
        request.onOutput = [this](const std::string& chunk) {
            if (differs)
                return;
            if (!check->take(chunk.data(), qint64(chunk.size()))) {
                differs = true;
                end = true;
            }
            checked = check->bytesChecked();
        };
        result = platform::runAndWait(request);
    }
};

} // namespace

bool InstallEngine::checkWrittenFiles()
{
    checkSkipRequested = false;
    const QString root = chosenDrive.left(2).toUpper() + '\\';
    if (writtenImagePath.isEmpty() || writtenImageFiles.isEmpty())
        return true;
    // Files the run wrote over afterwards hold its own bytes, not the image's.
    std::vector<readback::Expected> expected;
    QByteArray listText;
    QHash<QString, QStringList> copiesOf;
    for (auto it = writtenBootFiles.cbegin(); it != writtenBootFiles.cend(); ++it)
        if (!rewrittenDriveFiles.contains(it.key().toLower()))
            copiesOf[it.value()] << it.key();
    QString drive = winfs::nativeSeparators(chosenDrive);
    if (!drive.endsWith('\\'))
        drive += '\\';
    for (qsizetype i = 0; i < writtenImageFiles.size(); ++i) {
        const QString& file = writtenImageFiles.at(i);
        QStringList paths;
        if (!rewrittenDriveFiles.contains((drive + file).toLower()))
            paths << drive + file;
        paths << copiesOf.value(file);
        if (paths.isEmpty())
            continue;
        // The image's size: a drive file that changed its length differs.
        const qint64 size = writtenImageSizes.value(i, winfs::size(drive + file));
        expected.push_back({size, paths});
        listText += QString(file).replace('\\', '/').toUtf8() + '\n';
    }
    if (expected.empty())
        return true;

    observer->line(5, QString());
    observer->line(4, tr("Checking the files written to %1…").arg(root));
    observer->line(3, QString());
    observer->line(2, QString());
    observer->checkSkippable(true);
    observer->progressRange(1000);
    observer->progressValue(0);

    // What Windows holds back is on the medium before anything is read.
    std::wstring error;
    if (!platform::flushVolume(winfs::w(root), &error)) {
        observer->checkSkippable(false);
        lastError = tr("%1 could not be read back: %2").arg(root, winfs::q(error));
        return false;
    }
    const bool toolWasGone = archiveToolPath.isEmpty() || !winfs::exists(archiveToolPath);
    if (toolWasGone) {
        archiveToolPath.clear();
        installArchiveTool();
    }
    const QString listFile = randtmpfile::randomFileName(tempDir, "txt");
    if (archiveToolPath.isEmpty() || listFile.isEmpty() || !winfs::write(listFile, listText)) {
        observer->checkSkippable(false);
        lastError = tr("No temporary file could be made in %1.").arg(tempDir);
        return false;
    }

    readback::StreamCheck check(std::move(expected));
    const qint64 total = check.totalBytes();
    CheckWorker worker;
    worker.check = &check;
    worker.request.program = winfs::w(archiveToolPath);
    worker.request.arguments = winfs::w(QString("x -so -scsUTF-8 \"%1\" \"@%2\"")
                                            .arg(winfs::nativeSeparators(writtenImagePath), listFile));
    worker.request.verb = winfs::w(shellVerbFor(platform::windowsVersion()));
    ProgressLine line;
    line.start();
    QEventLoop loop;
    QTimer watch;
    watch.setInterval(40);
    auto show = [&] {
        const qint64 done = worker.checked;
        observer->progressBytes(quint64(done), quint64(total));
        observer->pathLine(1, tr("<b>Checked:</b> %1"), line.text(quint64(done), quint64(total)));
    };
    QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
        show();
        if (runStopRequested || checkSkipRequested)
            worker.end = true;
    });
    QObject::connect(&worker, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    show();
    watch.start();
    worker.start(QThread::InheritPriority);
    loop.exec(QEventLoop::AllEvents);
    worker.wait();
    watch.stop();
    winfs::remove(listFile);
    if (toolWasGone)
        for (const QString& file : {tempDir + "sevnz.exe", tempDir + "\\7z.dll"})
            if (winfs::exists(file))
                winfs::remove(file);
    observer->checkSkippable(false);
    for (int l : {4, 1})
        observer->clearLine(l);
    observer->progressValue(0);
    if (runStopRequested)
        return false;
    if (checkSkipRequested && !worker.differs) {
        runFinalNotes << tr("The files on %1 were not read back: the check was skipped.").arg(root);
        return true;
    }
    const bool whole = !worker.differs && worker.result.started && !worker.result.cancelled &&
                       worker.result.exitCode == 0 && check.finish();
    if (!whole) {
        if (check.firstDifference().isEmpty()) {
            lastError = tr("The image %1 could not be read again to check %2.").arg(writtenImagePath, root);
            return false;
        }
        lastError = tr("%1 is not on the drive as the image has it. The drive may be faulty, or it may "
                       "report more space than it has.")
                        .arg(check.firstDifference());
        return false;
    }
    runFinalNotes << tr("Every file written to %1 was read back and matches the image.").arg(root);
    return true;
}
