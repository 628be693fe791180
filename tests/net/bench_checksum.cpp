// Prints how fast a downloaded image is checked (SHA-256 with the progress
// page), against sha256sum on the same file. A benchmark, not a test.
#include "lodestrap.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestMachine machine;
    const qint64 size = 1024LL * 1024 * 1024;
    const QString host = machine.drivePath('C') + "/image.iso";
    {
        QFile f(host);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        QByteArray block(1 << 20, Qt::Uninitialized);
        for (qint64 done = 0; done < size; done += block.size()) {
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
            f.write(block);
        }
    }
    lodestrap w;
    w.prepareWindow();
    QList<double> ours, tool;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer t;
        t.start();
        const QString sum = w.run.checkDownload("C:\\image.iso").sha256;
        ours << t.elapsed() / 1000.0;
        t.restart();
        QProcess p;
        p.start("sha256sum", {host});
        p.waitForFinished(-1);
        tool << t.elapsed() / 1000.0;
        if (!QString::fromLatin1(p.readAll()).startsWith(sum))
            return 2;
    }
    std::sort(ours.begin(), ours.end());
    std::sort(tool.begin(), tool.end());
    std::printf("1 GiB image, 3 rounds, best and median:\n");
    std::printf("  checkDownload  %.2f s  %.2f s  (%.0f MB/s)\n", ours[0], ours[1], 1024 / ours[1]);
    std::printf("  sha256sum      %.2f s  %.2f s  (%.0f MB/s)\n", tool[0], tool[1], 1024 / tool[1]);
    QFile::remove(host);
    return 0;
}
