// Installs two kinds of image onto a simulated drive and prints how long it
// took against one bulk extraction of the same image by the archive tool, in
// the same run: an image of 2000 small files, and a live CD of one large file
// plus 1,500 small ones. Prints figures; asserts nothing.
#include "imagefixture.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

struct Kind {
    const char* name;
    int smallFiles;
    qint64 largeFile; // bytes; 0 for none
};

// A large file of changing bytes, as a squashfs is: written in blocks so the
// benchmark needs no memory for it.
void writeLarge(const QString& hostPath, qint64 size)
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

double bulkSeconds(const QString& isoHost, int* exitCode)
{
    QTemporaryDir bulkDir;
    QProcess bulk;
    QElapsedTimer timer;
    timer.start();
    bulk.start("7zz", {"x", "-y", "-bd", "-o" + bulkDir.path(), isoHost});
    if (!bulk.waitForFinished(600000)) {
        bulk.kill(); // the benchmark's own child, by its handle
        bulk.waitForFinished();
    }
    *exitCode = bulk.exitCode();
    return timer.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Kind kinds[] = {{"small files", 2000, 0}, {"live CD", 1500, 400ll * 1024 * 1024}};
    for (const Kind& kind : kinds) {
        TestMachine machine;
        ImageTree tree;
        for (int i = 0; i < kind.smallFiles; ++i)
            tree.sized(QString("data/d%1/file%2.dat").arg(i / 100, 2, 10, QChar('0')).arg(i),
                       1024 + (i % 4) * 1024);
        tree.sized("casper/vmlinuz", 2 * 1024 * 1024);
        tree.sized("casper/initrd.gz", 7 * 1024 * 1024);
        tree.file("isolinux/isolinux.cfg", "include menu.cfg\n");
        tree.file("isolinux/menu.cfg", "label live\n kernel /casper/vmlinuz\n"
                                       " append initrd=/casper/initrd.gz quiet\n");
        if (kind.largeFile > 0)
            writeLarge(tree.hostPath("casper/filesystem.squashfs"), kind.largeFile);
        const QString iso = tree.build("bench.iso");
        if (iso.isEmpty()) {
            std::fprintf(stderr, "bench_image_install: xorriso failed\n");
            return 1;
        }
        const int imageFiles = kind.smallFiles + 4 + (kind.largeFile > 0 ? 1 : 0);

        std::printf("%s: %d image files, %.0f MB\n", kind.name, imageFiles,
                    QFileInfo(tree.isoHostPath("bench.iso")).size() / 1048576.0);
        for (const QChar letter : {QChar('E'), QChar('C')}) {
            // Rounds of both, taken in turn, so that neither side alone
            // profits from the page cache or suffers from other work on the
            // machine.
            const int rounds = 5;
            QList<double> installs, bulks;
            int installed = 0, bulkExit = 0;
            const QString root = QString("%1:\\").arg(letter);
            const QString installDir = letter == 'C' ? root + "lodstrap\\" : root;
            for (int round = 0; round < rounds; ++round) {
                bulks << bulkSeconds(tree.isoHostPath("bench.iso"), &bulkExit);
                QDir(machine.drivePath(letter)).removeRecursively();
                QDir().mkpath(machine.drivePath(letter) + (letter == 'C' ? "/lodstrap" : ""));
                RunWindow run;
                run.w.chosenDrive = root;
                run.w.installDir = installDir;
                run.w.targetType = letter == 'C' ? "Hard Disk" : "USB Drive";
                QElapsedTimer timer;
                timer.start();
                const bool ok = run.w.installDiskImage(iso, installDir);
                installs << timer.nsecsElapsed() / 1e9;
                installed = int(hostTree(machine.drivePath(letter)).size());
                if (!ok)
                    std::fprintf(stderr, "installDiskImage: %s\n", qPrintable(run.w.lastError));
            }
            std::sort(installs.begin(), installs.end());
            std::sort(bulks.begin(), bulks.end());
            const double installBest = installs.first(), bulkBest = bulks.first();
            const double installMedian = installs.at(rounds / 2), bulkMedian = bulks.at(rounds / 2);
            std::printf("  onto %s (%s), %d rounds\n", qPrintable(root),
                        letter == 'C' ? "hard disk" : "USB drive", rounds);
            std::printf("    files on the drive:   %d (with ldskern, ldsinit and the two lists)\n",
                        installed);
            std::printf("    installDiskImage:     best %.3f s, median %.3f s\n", installBest,
                        installMedian);
            std::printf("    one bulk 7zz x:       best %.3f s, median %.3f s (exit %d)\n",
                        bulkBest, bulkMedian, bulkExit);
            std::printf("    ratio install / bulk: best %.2f, median %.2f\n",
                        installBest / bulkBest, installMedian / bulkMedian);
        }
    }
    return 0;
}
