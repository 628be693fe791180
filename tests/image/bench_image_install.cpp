// Installs an image of 2000 small files plus a kernel and an initrd onto a
// simulated drive and prints how long it took, against one bulk extraction of
// the same image by the archive tool. Prints figures; asserts nothing.
#include "imagefixture.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestMachine machine;
    ImageTree tree;
    const int smallFiles = 2000;
    for (int i = 0; i < smallFiles; ++i)
        tree.sized(QString("data/d%1/file%2.dat").arg(i / 100, 2, 10, QChar('0')).arg(i),
                   1024 + (i % 4) * 1024);
    tree.sized("casper/vmlinuz", 2 * 1024 * 1024);
    tree.sized("casper/initrd.gz", 7 * 1024 * 1024);
    tree.file("isolinux/isolinux.cfg", "label live\n kernel /casper/vmlinuz\n"
                                       " append initrd=/casper/initrd.gz quiet\n");
    const QString iso = tree.build("bench.iso");
    if (iso.isEmpty()) {
        std::fprintf(stderr, "bench_image_install: xorriso failed\n");
        return 1;
    }

    double installSeconds = 0;
    int installed = 0;
    {
        RunWindow run;
        QElapsedTimer timer;
        timer.start();
        const bool ok = run.w.installDiskImage(iso, "E:\\");
        installSeconds = timer.nsecsElapsed() / 1e9;
        installed = int(hostTree(machine.drivePath('E')).size());
        if (!ok)
            std::fprintf(stderr, "installDiskImage: %s\n", qPrintable(run.w.lastError));
    }

    QTemporaryDir bulkDir;
    QProcess bulk;
    QElapsedTimer timer;
    timer.start();
    bulk.start("7zz", {"x", "-y", "-bd", "-o" + bulkDir.path(), tree.isoHostPath("bench.iso")});
    if (!bulk.waitForFinished(600000)) {
        bulk.kill(); // the benchmark's own child, by its handle
        bulk.waitForFinished();
    }
    const double bulkSeconds = timer.nsecsElapsed() / 1e9;

    const int imageFiles = smallFiles + 3;
    std::printf("image files:            %d\n", imageFiles);
    std::printf("files on the drive:     %d (with ldskern, ldsinit and the two lists)\n",
                installed);
    std::printf("installDiskImage:       %.2f s, %.0f files/s\n", installSeconds,
                imageFiles / installSeconds);
    std::printf("one bulk 7zz x:         %.3f s (exit %d)\n", bulkSeconds, bulk.exitCode());
    std::printf("ratio install / bulk:   %.0f\n", installSeconds / bulkSeconds);
    return 0;
}
