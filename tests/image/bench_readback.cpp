// The cost of reading back what a run wrote: a live CD of one 400 MiB file
// and 1,500 small ones is extracted onto a simulated drive, then the check
// (the archive tool streaming the image, the drive read past the cache,
// compared block by block) runs a few times. Prints the files, the bytes,
// the best and the median time and the rate; asserts nothing.
#include "imagefixture.h"
#include "support/testmachine.h"
#include "engine/installengine.h"
#include "platform/platform.h"
#include "winfs.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir work;
    const QString content = work.filePath("content");
    writeNoiseFile(content + "/casper/filesystem.squashfs", 400LL << 20);
    for (int i = 0; i < 1500; ++i)
        writeNoiseFile(content + QString("/pool/f%1/file%2.deb").arg(i % 30).arg(i), 2048 + 97 * i);
    const QString iso = work.filePath("live.iso");
    QProcess::execute("xorriso", {"-as", "mkisofs", "-quiet", "-o", iso, content});
    TestMachine machine;
    QProcess::execute("7zz", {"x", "-y", "-bd", "-bso0", "-o" + machine.drivePath('E'), iso});

    InstallEngine run;
    GoOnQuestions questions;
    RunObserver quiet;
    run.questions = &questions;
    run.observer = &quiet;
    run.tempDir = winfs::q(platform::createPrivateTempDir());
    run.choices.drive = "E:\\";
    run.chosenDrive = "E:\\";
    run.writtenImagePath = winfs::fromHostPath(iso);
    const ArchiveListing listing = run.listArchive(run.writtenImagePath);
    run.writtenImageFiles = listing.files;
    run.writtenImageSizes = listing.sizes;
    qint64 bytes = 0;
    for (qint64 size : listing.sizes)
        bytes += size;

    std::vector<double> seconds;
    for (int round = 0; round < 5; ++round) {
        ::sync();
        QElapsedTimer timer;
        timer.start();
        const bool same = run.checkWrittenFiles();
        seconds.push_back(timer.nsecsElapsed() / 1e9);
        if (!same)
            std::printf("round %d: %s\n", round, qPrintable(run.lastError));
    }
    std::sort(seconds.begin(), seconds.end());
    const double mb = double(bytes) / 1e6;
    std::printf("read-back: %lld files, %.1f MB (image %.1f MB)\n", static_cast<long long>(listing.files.size()), mb,
                double(QFileInfo(iso).size()) / 1e6);
    std::printf("  best %.2f s (%.0f MB/s), median %.2f s (%.0f MB/s)\n", seconds.front(), mb / seconds.front(),
                seconds[seconds.size() / 2], mb / seconds[seconds.size() / 2]);
    platform::removePrivateTempDir(winfs::w(run.tempDir));
    return 0;
}
