// The formatter on image-backed drives of the simulated machine, judged by
// what Linux's own tools find in the image afterwards.
#include "support/testmachine.h"

#include "drives/fat32format.h"
#include "drives/stickformat.h"
#include "platform/hosted/imagedrive.h"
#include "platform/platform.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr qint64 MiB = 1024 * 1024;
constexpr qint64 GiB = 1024 * MiB;

struct Run {
    int code = -1;
    QString out;
};

Run run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    p.waitForFinished(-1);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

void sparseImage(const QString& path, qint64 size)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(f.resize(size));
}

QByteArray readAt(const QString& path, qint64 offset, qint64 size)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(offset))
        return QByteArray();
    return f.read(size);
}

// The image's bytes, holes included, as one digest.
QByteArray digest(const QString& path)
{
    QFile f(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (f.open(QIODevice::ReadOnly))
        hash.addData(&f);
    return hash.result();
}

quint32 le32(const QByteArray& b, int at)
{
    return quint8(b[at]) | quint8(b[at + 1]) << 8 | quint8(b[at + 2]) << 16 | quint32(quint8(b[at + 3])) << 24;
}
quint16 le16(const QByteArray& b, int at) { return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8); }

// A read-only loop device over the partition at `offset`; detached by the caller.
QString loopOver(const QString& image, qint64 offset, qint64 size)
{
    const Run r = run("losetup", {"--find", "--show", "--read-only", "--offset", QString::number(offset),
                                  "--sizelimit", QString::number(size), image});
    return r.code == 0 ? r.out.trimmed() : QString();
}

// Both FATs of the FAT32 volume at `offset` hold the same bytes.
bool fatsAlike(const QString& image, qint64 offset)
{
    const QByteArray boot = readAt(image, offset, 512);
    const qint64 fatStart = offset + qint64(le16(boot, 14)) * 512;
    const qint64 fatBytes = qint64(le32(boot, 36)) * 512;
    QFile f(image);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    for (qint64 at = 0; at < fatBytes; at += 4 * MiB) {
        const qint64 n = qMin(4 * MiB, fatBytes - at);
        f.seek(fatStart + at);
        const QByteArray one = f.read(n);
        f.seek(fatStart + fatBytes + at);
        if (f.read(n) != one)
            return false;
    }
    return true;
}

void makeExfat(const QString& image)
{
    const Run r = run("mkfs.exfat", {"-L", "SANDISK", image});
    QVERIFY2(r.code == 0, qPrintable(r.out));
}

TestDrive imageDrive(QChar letter, const QString& image, const QString& type = "removable",
                     const QString& bus = QString())
{
    TestDrive d{letter, type, QString(), QString()};
    d.bus = bus;
    d.model = "SanDisk Ultra";
    d.image = image;
    return d;
}

} // namespace

class TestStickFormat : public QObject {
    Q_OBJECT

private slots:
    void formatsEachSize_data();
    void formatsEachSize();
    void repartitions_data();
    void repartitions();
    void refuses();
    void labels();
    void filesLandInTheImage();

private:
    QTemporaryDir scratch;
};

void TestStickFormat::formatsEachSize_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("clusterBytes");
    // Microsoft's table for FAT32.
    QTest::newRow("64 MB") << 64 * MiB << 512;
    QTest::newRow("2 GB") << 2 * GiB << 4096;
    QTest::newRow("32 GB") << 32 * GiB << 16384;
    QTest::newRow("64 GB") << 64 * GiB << 32768;
    QTest::newRow("256 GB") << 256 * GiB << 32768;
    QTest::newRow("2 TB") << 2048 * GiB << 32768;
}

void TestStickFormat::formatsEachSize()
{
    QFETCH(qint64, size);
    QFETCH(int, clusterBytes);
    const QString image = scratch.filePath(QString("stick-%1.img").arg(size));
    sparseImage(image, size);
    makeExfat(image);
    {
        TestMachine machine({{'C', "fixed", "1234ABCD", "SYSTEM"}, imageDrive('E', image)});
        std::wstring fs;
        QVERIFY(platform::fileSystemName(L"E:\\", &fs));
        QCOMPARE(QString::fromStdWString(fs), QString("exFAT"));
        QCOMPARE(stickformat::formatReason("E:\\"), QString("E:\\ is exFAT: it will be formatted as FAT32"));
        QCOMPARE(stickformat::refusal("E:\\"), QString());
        qint64 lastDone = -1, lastTotal = 0;
        QCOMPARE(stickformat::format("E:\\", [&](qint64 done, qint64 total) {
                     QVERIFY(done >= lastDone);
                     lastDone = done;
                     lastTotal = total;
                 }),
                 QString());
        QCOMPARE(lastDone, lastTotal);
        // Windows' view afterwards: FAT32, the stick's label kept, the new serial.
        QVERIFY(platform::fileSystemName(L"E:\\", &fs));
        QCOMPARE(QString::fromStdWString(fs), QString("FAT32"));
        std::wstring label;
        QVERIFY(platform::volumeLabel(L"E:\\", &label));
        QCOMPARE(QString::fromStdWString(label), QString("SANDISK"));
        std::uint32_t serial = 0;
        QVERIFY(platform::volumeSerial(L"E:\\", &serial));
        QVERIFY(serial >= 0x10000000);
        QCOMPARE(platform::clusterSize(L"E:\\"), qint64(clusterBytes));
        platform::hosted::detachAllImageDrives();

        const Run table = run("sfdisk", {"--dump", image});
        QVERIFY2(table.out.contains("label: dos"), qPrintable(table.out));
        QVERIFY2(table.out.contains("start=        2048") && table.out.contains("type=c, bootable"),
                 qPrintable(table.out));
        const qint64 sectors = qMin<qint64>(size / 512 - 2048, 0xFFFFFFFFLL);
        const QString loop = loopOver(image, 2048 * 512, sectors * 512);
        QVERIFY(!loop.isEmpty());
        const Run fsck = run("fsck.fat", {"-n", "-v", loop});
        const Run blkid = run("blkid", {"-p", "-o", "export", loop});
        run("losetup", {"-d", loop});
        QVERIFY2(fsck.code == 0 && !fsck.out.contains("differ") && !fsck.out.contains("Dirty"), qPrintable(fsck.out));
        QVERIFY2(fsck.out.contains(QString("%1 bytes per cluster").arg(clusterBytes)), qPrintable(fsck.out));
        QVERIFY2(blkid.out.contains("TYPE=vfat") && blkid.out.contains("VERSION=FAT32") &&
                     blkid.out.contains("LABEL=SANDISK"),
                 qPrintable(blkid.out));
        const QString uuid = QString("UUID=%1-%2")
                                 .arg(serial >> 16, 4, 16, QChar('0'))
                                 .arg(serial & 0xFFFF, 4, 16, QChar('0'))
                                 .toUpper()
                                 .replace("UUID", "UUID");
        QVERIFY2(blkid.out.contains(uuid), qPrintable(blkid.out + " " + uuid));
        QVERIFY(fatsAlike(image, 2048 * 512));
        // The sizes Linux sees: the volume is the partition's.
        const QByteArray boot = readAt(image, 2048 * 512, 512);
        QCOMPARE(qint64(le32(boot, 32)), sectors);
        QCOMPARE(int(quint8(boot[13])) * 512, clusterBytes);
    }
    QFile::remove(image);
}

void TestStickFormat::repartitions_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("GPT with an EFI partition")
        << "gpt" << "E:\\ is one of several partitions or on a GPT disk: it will get one FAT32 partition";
    QTest::newRow("written CD image") << "iso" << "E:\\ holds a written CD image: it will be formatted as FAT32";
    QTest::newRow("FAT32 without a table") << "superfloppy" << QString();
    QTest::newRow("FAT32 with small clusters") << "oldfat" << QString();
}

void TestStickFormat::repartitions()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const qint64 size = 2 * GiB;
    const QString image = scratch.filePath("repartition-" + kind + ".img");
    sparseImage(image, size);
    if (kind == "gpt") {
        QProcess sfdisk;
        sfdisk.start("sfdisk", {"--quiet", image});
        sfdisk.waitForStarted();
        sfdisk.write("label: gpt\nsize=100MiB, type=C12A7328-F81F-11D2-BA4B-00A0C93EC93B\ntype=0FC63DAF-8483-4772-8E79-3D69D8477DE4\n");
        sfdisk.closeWriteChannel();
        sfdisk.waitForFinished(-1);
        QCOMPARE(sfdisk.exitCode(), 0);
        const QString loop = run("losetup", {"--find", "--show", "--offset", "1048576", "--sizelimit",
                                             QString::number(100 * MiB), image}).out.trimmed();
        QVERIFY(!loop.isEmpty());
        const Run mkfs = run("mkfs.fat", {"-F", "32", "-n", "EFI", loop});
        run("losetup", {"-d", loop});
        QCOMPARE(mkfs.code, 0);
    } else if (kind == "iso") {
        QTemporaryDir content;
        QFile file(content.filePath("README"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("a live system\n");
        file.close();
        const QString iso = scratch.filePath("hybrid.iso");
        QCOMPARE(run("xorriso", {"-as", "mkisofs", "-quiet", "-V", "LIVE", "-o", iso, content.path()}).code, 0);
        QFile in(iso), out(image);
        QVERIFY(in.open(QIODevice::ReadOnly) && out.open(QIODevice::ReadWrite));
        QByteArray bytes = in.readAll();
        // The table a hybrid image carries: one partition from sector 0 over the image.
        QByteArray mbr = bytes.left(512);
        mbr[446] = char(0x80);
        mbr[446 + 4] = 0x17;
        const quint32 count = quint32(bytes.size() / 512);
        for (int i = 0; i < 4; ++i)
            mbr[446 + 12 + i] = char(count >> (8 * i));
        mbr[510] = 0x55;
        mbr[511] = char(0xAA);
        bytes.replace(0, 512, mbr);
        out.write(bytes);
    } else if (kind == "superfloppy") {
        QCOMPARE(run("mkfs.fat", {"-F", "32", "-n", "OLD", image}).code, 0);
    } else {
        QProcess sfdisk;
        sfdisk.start("sfdisk", {"--quiet", image});
        sfdisk.waitForStarted();
        sfdisk.write("label: dos\nstart=2048, type=c\n");
        sfdisk.closeWriteChannel();
        sfdisk.waitForFinished(-1);
        // Half-kilobyte clusters: a FAT four times larger than the new one,
        // reaching over where the new second FAT lies.
        const QString loop = run("losetup", {"--find", "--show", "--offset", "1048576", image}).out.trimmed();
        QCOMPARE(run("mkfs.fat", {"-F", "32", "-s", "1", "-n", "OLD", loop}).code, 0);
        run("losetup", {"-d", loop});
        QCOMPARE(run("mcopy", {"-i", image + "@@1M", LODESTRAP_TEST_SUPPORT_DIR "/testmachine.cpp", "::/a.txt"}).code, 0);
    }
    {
        TestMachine machine({{'C', "fixed", "1234ABCD", "SYSTEM"}, imageDrive('E', image)});
        QCOMPARE(stickformat::formatReason("E:\\"), reason);
        QCOMPARE(stickformat::format("E:\\"), QString());
        std::wstring fs;
        QVERIFY(platform::fileSystemName(L"E:\\", &fs));
        QCOMPARE(QString::fromStdWString(fs), QString("FAT32"));
    }
    const Run table = run("sfdisk", {"--dump", image});
    QVERIFY2(table.out.contains("label: dos") && table.out.count("type=") == 1, qPrintable(table.out));
    QVERIFY(!readAt(image, 512, 8).startsWith("EFI PART"));
    QVERIFY(!readAt(image, size - 512, 8).startsWith("EFI PART"));
    QCOMPARE(readAt(image, 32768 + 1, 5), QByteArray(5, '\0'));
    const QString loop = loopOver(image, 2048 * 512, size - 2048 * 512);
    const Run fsck = run("fsck.fat", {"-n", loop});
    const Run blkid = run("blkid", {"-p", "-o", "export", image});
    run("losetup", {"-d", loop});
    QVERIFY2(fsck.code == 0 && !fsck.out.contains("differ"), qPrintable(fsck.out));
    QVERIFY2(blkid.out.contains("PTTYPE=dos") && !blkid.out.contains("iso9660"), qPrintable(blkid.out));
    QVERIFY(fatsAlike(image, 2048 * 512));
    QFile::remove(image);
}

void TestStickFormat::refuses()
{
    const QString system = scratch.filePath("system.img");
    const QString fixed = scratch.filePath("fixed.img");
    const QString shared = scratch.filePath("shared.img");
    for (const QString& image : {system, fixed, shared}) {
        sparseImage(image, 64 * MiB);
        makeExfat(image);
    }
    const QMap<QString, QByteArray> before = {
        {system, digest(system)}, {fixed, digest(fixed)}, {shared, digest(shared)}};
    struct Case {
        QString root;
        QString refusal;
    };
    const QList<Case> cases = {
        {"C:\\", "C:\\ is on the disk Windows starts from; Morva formats only a USB drive."},
        {"F:\\", "F:\\ is on a fixed disk that is not on the USB bus; Morva formats only a USB drive."},
        {"G:\\", "G:\\ shares its disk with H:\\; Morva formats only a drive that is alone on its disk."},
        {"E:\\", "E:\\ cannot be formatted: The drive is a folder of the simulated machine, not a disk."},
    };
    {
        TestDrive g = imageDrive('G', shared);
        TestDrive h = imageDrive('H', shared);
        h.model.clear();
        TestMachine machine({imageDrive('C', system, "fixed"), {'E', "removable", "0012ABCD", "LIVE"},
                             imageDrive('F', fixed, "fixed"), g, h});
        for (const Case& c : cases) {
            QCOMPARE(stickformat::refusal(c.root), c.refusal);
            // Refused whatever the window says: the formatting itself asks.
            QCOMPARE(stickformat::format(c.root), c.refusal);
        }
    }
    for (auto it = before.begin(); it != before.end(); ++it)
        QCOMPARE(digest(it.key()), it.value());
}

void TestStickFormat::labels()
{
    const QList<QPair<QString, QByteArray>> cases = {
        {"live", "LIVE       "},       {"MY STICK", "MY STICK   "}, {"ELEVENCHARS", "ELEVENCHARS"},
        {"TWELVE CHARS", QByteArray()}, {"a.b", QByteArray()},      {QString::fromUtf8("Müll"), QByteArray()},
        {"", QByteArray()},             {"A+B", QByteArray()}};
    for (const auto& c : cases)
        QCOMPARE(fat32::fatLabel(c.first), c.second);
    for (int i = 0; i < 64; ++i)
        QVERIFY(fat32::freshSerial() >= 0x10000000);
    // Below 32.5 MB FAT32 has too few clusters; above 2 TB no MBR reaches.
    fat32::Layout layout;
    QVERIFY(!fat32::plan(66600, 2048, &layout));
    QVERIFY(fat32::plan(66601, 2048, &layout));
    QVERIFY(!fat32::plan(0x100000000LL, 2048, &layout));
}

void TestStickFormat::filesLandInTheImage()
{
    const QString image = scratch.filePath("files.img");
    sparseImage(image, 256 * MiB);
    makeExfat(image);
    TestMachine machine({{'C', "fixed", "1234ABCD", "SYSTEM"}, imageDrive('E', image)});
    QCOMPARE(stickformat::format("E:\\"), QString());
    const qint64 room = stickformat::roomAfterFormat("E:\\");
    QVERIFY(room > 250 * MiB && room < 256 * MiB);
    QCOMPARE(platform::freeSpace(L"E:\\"), room);
    QVERIFY(platform::makeDirectory(L"E:\\boot"));
    QVERIFY(platform::writeWholeFile(L"E:\\boot\\hello.txt", "written through the drive\n"));
    platform::hosted::detachAllImageDrives();
    const Run type = run("mtype", {"-i", image + "@@1M", "::/boot/hello.txt"});
    QCOMPARE(type.out, QString("written through the drive\n"));
}

QTEST_GUILESS_MAIN(TestStickFormat)
#include "test_stick_format.moc"
