// Installs four kinds of image onto a simulated drive and prints how long it
// took against the archive tool alone on the same image, in the same run:
// one bulk extraction, and one listing plus one bulk extraction (what an
// installation cannot do without). The images: 2,000 small files, a live CD
// of one large file plus 1,500 small ones, 50,000 small files, and one file
// of 4 GB; all made at benchmark time and removed after. The run is an
// engine with a recorded progress page. Also printed: the longest time the
// page went without a change, the longest time the main thread did not get
// to a timer, and the peak memory. Prints figures; asserts nothing.
#include "imagefixture.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

struct Kind {
    const char* key; // for BENCH_KINDS
    const char* name;
    int smallFiles;
    qint64 largeFile; // bytes; 0 for none
    bool menu;        // a kernel, an initrd and a menu beside the files
    int rounds;
};

double toolSeconds(const QStringList& arguments, int* exitCode)
{
    // What earlier steps left to be written back is not this step's cost.
    ::sync();
    QProcess tool;
    tool.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    tool.start("7zz", arguments);
    if (!tool.waitForFinished(900000)) {
        tool.kill(); // the benchmark's own child, by its handle
        tool.waitForFinished();
    }
    *exitCode = tool.exitCode();
    return timer.nsecsElapsed() / 1e9;
}

double bulkSeconds(const QString& isoHost, int* exitCode)
{
    QTemporaryDir bulkDir;
    return toolSeconds({"x", "-y", "-bd", "-o" + bulkDir.path(), isoHost}, exitCode);
}

double listingSeconds(const QString& isoHost, int* exitCode)
{
    return toolSeconds({"-bd", "-slt", "l", isoHost}, exitCode);
}

// A size of this process's from its status ("VmHWM:", the peak resident
// size since the last reset, or "VmRSS:"), in KB.
long statusKilobytes(const QByteArray& key)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

void resetPeak()
{
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// The longest gap between two changes of the recorded page, and between
// two ticks of a 5 ms timer of the main thread, while it runs.
class StillWatch : public QObject {
public:
    explicit StillWatch(RecordedPage& page)
    {
        page.changed = [this] { seen(&lastChange, &still); };
        connect(&tick, &QTimer::timeout, this, [this] { seen(&lastTick, &stall); });
        tick.start(5);
        clock.start();
        lastChange = lastTick = 0;
    }
    void end()
    {
        seen(&lastChange, &still);
        seen(&lastTick, &stall);
    }
    qint64 still = 0, stall = 0; // ms

private:
    void seen(qint64* last, qint64* longest)
    {
        const qint64 now = clock.elapsed();
        *longest = std::max(*longest, now - *last);
        *last = now;
    }
    QTimer tick;
    QElapsedTimer clock;
    qint64 lastChange = 0, lastTick = 0;
};

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = qEnvironmentVariableIsSet("BENCH_ROUNDS")
                           ? qEnvironmentVariableIntValue("BENCH_ROUNDS")
                           : 5;
    // BENCH_KINDS picks kinds by their keys ("small,live"), all when unset.
    const QStringList chosen = qEnvironmentVariable("BENCH_KINDS").split(',', Qt::SkipEmptyParts);
    const int fewer = std::max(1, rounds - 2);
    const Kind kinds[] = {{"small", "small files", 2000, 0, true, rounds},
                          {"live", "live CD", 1500, 400ll * 1024 * 1024, true, rounds},
                          {"many", "many files", 50000, 0, true, fewer},
                          {"large", "one 4 GB file", 0, 4000ll * 1000 * 1000, false, fewer}};
    for (const Kind& kind : kinds) {
        if (!chosen.isEmpty() && !chosen.contains(kind.key))
            continue;
        TestMachine machine;
        int imageFiles = 0;
        QString iso, isoHost;
        auto tree = std::make_unique<ImageTree>();
        for (int i = 0; i < kind.smallFiles; ++i)
            tree->sized(QString("data/d%1/file%2.dat").arg(i / 100, 3, 10, QChar('0')).arg(i),
                        1024 + (i % 4) * 1024);
        imageFiles += kind.smallFiles;
        if (kind.menu) {
            tree->sized("casper/vmlinuz", 2 * 1024 * 1024);
            tree->sized("casper/initrd.gz", 7 * 1024 * 1024);
            tree->file("isolinux/isolinux.cfg", "include menu.cfg\n");
            tree->file("isolinux/menu.cfg", "label live\n kernel /casper/vmlinuz\n"
                                            " append initrd=/casper/initrd.gz quiet\n");
            imageFiles += 4;
        }
        if (kind.largeFile > 0) {
            // With no menu, the one file is taken for the kernel's initrd
            // only if it is small: so the large file is all there is, plus
            // the smallest kernel and initrd an installation needs.
            if (!kind.menu) {
                tree->sized("boot/vmlinuz", 1024 * 1024);
                tree->sized("boot/initrd.gz", 1024 * 1024);
                imageFiles += 2;
            }
            writeNoiseFile(tree->hostPath("casper/filesystem.squashfs"), kind.largeFile);
            ++imageFiles;
        }
        iso = tree->build("bench.iso", kind.largeFile >= (4ll << 30) ? QStringList{"-iso-level", "3"}
                                                                      : QStringList{});
        isoHost = tree->isoHostPath("bench.iso");
        if (iso.isEmpty()) {
            std::fprintf(stderr, "bench_image_install: xorriso failed\n");
            return 1;
        }
        // The tree's files are not needed once the image is made.
        QDir(QFileInfo(tree->hostPath("x")).path()).removeRecursively();

        std::printf("%s: %d image files, %.0f MB\n", kind.name, imageFiles,
                    QFileInfo(isoHost).size() / 1048576.0);
        std::fflush(stdout);
        for (const QChar letter : {QChar('E'), QChar('C')}) {
            // Rounds of each, taken in turn, so that no side alone profits
            // from the page cache or suffers from other work on the machine.
            QList<double> installs, bulks, listings, sums;
            qint64 still = 0, stall = 0;
            int installed = 0, bulkExit = 0, listExit = 0;
            long peak = 0, added = 0;
            const QString root = QString("%1:\\").arg(letter);
            const QString installDir = letter == 'C' ? root + "lodstrap\\" : root;
            for (int round = 0; round < kind.rounds; ++round) {
                const double bulk = bulkSeconds(isoHost, &bulkExit);
                const double list = listingSeconds(isoHost, &listExit);
                bulks << bulk;
                listings << list;
                sums << bulk + list;
                QDir(machine.drivePath(letter)).removeRecursively();
                QDir().mkpath(machine.drivePath(letter) + (letter == 'C' ? "/lodstrap" : ""));
                resetPeak();
                const long before = statusKilobytes("VmRSS:");
                EngineRun run;
                run.w.chosenDrive = root;
                run.w.installDir = installDir;
                run.w.choices.target = letter == 'C' ? RunChoices::Target::HardDisk : RunChoices::Target::UsbDrive;
                QCoreApplication::processEvents();
                ::sync();
                StillWatch watch(run.page);
                QElapsedTimer timer;
                timer.start();
                run.w.startArchiveToolWrite();
                const bool ok = run.w.installDiskImage(iso, installDir);
                installs << timer.nsecsElapsed() / 1e9;
                watch.end();
                const long highest = statusKilobytes("VmHWM:");
                peak = std::max(peak, highest);
                added = std::max(added, highest - before);
                still = std::max(still, watch.still);
                stall = std::max(stall, watch.stall);
                installed = int(hostTree(machine.drivePath(letter)).size());
                if (!ok)
                    std::fprintf(stderr, "installDiskImage: %s\n", qPrintable(run.w.lastError));
            }
            QDir(machine.drivePath(letter)).removeRecursively();
            const double install = median(installs), bulk = median(bulks);
            const double list = median(listings), sum = median(sums);
            std::printf("  onto %s (%s), %d rounds, medians\n", qPrintable(root),
                        letter == 'C' ? "hard disk" : "USB drive", kind.rounds);
            std::printf("    files on the drive:   %d (with ldskern, ldsinit and the two lists)\n",
                        installed);
            std::printf("    installDiskImage:     %.3f s (best %.3f)\n", install,
                        *std::min_element(installs.cbegin(), installs.cend()));
            std::printf("    one bulk 7zz x:       %.3f s (exit %d)\n", bulk, bulkExit);
            std::printf("    7zz -slt l:           %.3f s (exit %d)\n", list, listExit);
            std::printf("    ratio to bulk:        %.2f\n", install / bulk);
            std::printf("    ratio to listing + bulk: %.2f\n", install / sum);
            std::printf("    longest without a progress change:          %lld ms\n", still);
            std::printf("    longest main-thread stall (5 ms timer):     %lld ms\n", stall);
            std::printf("    peak memory: %.1f MB, %.1f MB above the start of the run\n",
                        peak / 1024.0, added / 1024.0);
            std::fflush(stdout);
        }
        tree.reset(); // the image goes with its folder
    }
    return 0;
}
