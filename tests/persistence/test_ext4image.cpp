// Morva's own ext4 writer, checked by Debian's e2fsprogs: e2fsck finds each
// file system clean, debugfs reads the files back, and a file that held
// other bytes before (FAT has no holes) gives the same clean result.
#include "boot/ext4image.h"
#include "support/testmachine.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Tool {
    int exitCode = -1;
    QString output;
};

Tool runTool(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    if (!p.waitForFinished(120000))
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAll())};
}

QString windowsPathOf(const QString& host) { return "Z:" + QString(host).replace('/', '\\'); }

constexpr qint64 MiB = 1024 * 1024;

} // namespace

class Ext4Image : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    TestMachine* machine = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        machine = new TestMachine;
        if (QStandardPaths::findExecutable("e2fsck", {"/usr/sbin", "/sbin"}).isEmpty())
            QSKIP("e2fsck (e2fsprogs) is not installed");
    }
    void cleanupTestCase() { delete machine; }

    void cleanAtEverySize_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("dirty");
        // The smallest choice, a group boundary, the default, a last group
        // too small to keep, FAT32's largest file, and one that held old
        // bytes before.
        QTest::newRow("256 MB") << 256 * MiB << false;
        QTest::newRow("one group and a bit") << 128 * MiB + 300 * 4096 << false;
        QTest::newRow("1 GB") << 1024 * MiB << false;
        QTest::newRow("1 GB and a few blocks") << 1024 * MiB + 10 * 4096 + 123 << false;
        QTest::newRow("4 GB - 1") << qint64(4096) * MiB - 1 << false;
        QTest::newRow("2 GB over old bytes") << 2048 * MiB << true;
        QTest::newRow("300 MB over old bytes") << 300 * MiB << true;
    }
    void cleanAtEverySize()
    {
        QFETCH(qint64, size);
        QFETCH(bool, dirty);
        const QString host = dir.filePath(QString("fs-%1").arg(size));
        QFile::remove(host);
        ext4image::Content content;
        content.label = "persistence";
        content.files.insert("persistence.conf", "/ union\n");
        content.directories << "overlayfs" << "ovlwork";
        const QMap<qint64, QByteArray> blocks = ext4image::blocks(size, content);
        QVERIFY(!blocks.isEmpty());
        // Only metadata: well under a megabyte whatever the size.
        QVERIFY2(blocks.size() * ext4image::blockSize < 512 * 1024,
                 qPrintable(QString::number(blocks.size())));
        QString error;
        if (dirty) {
            // What a FAT drive hands out: clusters full of someone's old data.
            QFile f(host);
            QVERIFY(f.open(QIODevice::WriteOnly));
            const QByteArray junk(int(MiB), char(0xA5));
            for (qint64 at = 0; at < size; at += MiB)
                f.write(junk.left(int(std::min<qint64>(MiB, size - at))));
            f.close();
            const QString file = windowsPathOf(host);
            // The writer wants a new file, so write it beside, then lay its
            // blocks over the old bytes as FAT would leave them.
            QVERIFY2(ext4image::write(file + ".new", size, content, &error), qPrintable(error));
            QFile made(host + ".new");
            QVERIFY(made.open(QIODevice::ReadOnly));
            QVERIFY(f.open(QIODevice::ReadWrite));
            for (auto it = blocks.cbegin(); it != blocks.cend(); ++it) {
                made.seek(it.key() * ext4image::blockSize);
                f.seek(it.key() * ext4image::blockSize);
                f.write(made.read(ext4image::blockSize));
            }
            f.close();
            made.close();
            QFile::remove(host + ".new");
        } else {
            QVERIFY2(ext4image::write(windowsPathOf(host), size, content, &error), qPrintable(error));
        }
        QCOMPARE(QFileInfo(host).size(), size);

        const Tool fsck = runTool("/usr/sbin/e2fsck", {"-fn", host});
        QVERIFY2(fsck.exitCode == 0, qPrintable(fsck.output));
        const Tool conf = runTool("/usr/sbin/debugfs", {"-R", "cat /persistence.conf", host});
        QVERIFY2(conf.output.contains("/ union\n"), qPrintable(conf.output));
        const Tool blkid = runTool("/usr/sbin/blkid", {"-p", "-o", "export", host});
        QVERIFY2(blkid.output.contains("LABEL=persistence") && blkid.output.contains("TYPE=ext4"),
                 qPrintable(blkid.output));
        const Tool listing = runTool("/usr/sbin/debugfs", {"-R", "ls -l /", host});
        for (const char* name : {"lost+found", "overlayfs", "ovlwork", "persistence.conf"})
            QVERIFY2(listing.output.contains(name), qPrintable(listing.output));
        QFile::remove(host);
    }

    void refusals()
    {
        ext4image::Content content;
        content.label = "casper-rw";
        QVERIFY(ext4image::blocks(ext4image::smallestSize - 1, content).isEmpty());
        QVERIFY(ext4image::blocks(ext4image::largestSize + 1, content).isEmpty());
        content.label = "a label that is far too long";
        QVERIFY(ext4image::blocks(256 * MiB, content).isEmpty());

        // An existing file is never written over.
        const QString host = dir.filePath("there");
        QFile f(host);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("mine");
        f.close();
        content.label = "casper-rw";
        QString error;
        QVERIFY(!ext4image::write(windowsPathOf(host), 256 * MiB, content, &error));
        QVERIFY(!error.isEmpty());
        QFile back(host);
        QVERIFY(back.open(QIODevice::ReadOnly));
        QCOMPARE(back.readAll(), QByteArray("mine"));
    }
};

QTEST_MAIN(Ext4Image)
#include "test_ext4image.moc"
