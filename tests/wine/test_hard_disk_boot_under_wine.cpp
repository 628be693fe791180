// The hard-disk installation the Windows program makes under Wine as Windows
// XP x64 (boot.ini) must boot: the boot test's CD image (a kernel and an
// initrd that prints a marker and its command line on the serial port) is
// installed onto Wine's C: through the window, the files the run wrote there
// are packed into a FAT32 disk image, C:\ldsldr.mbr is chain-loaded as NTLDR
// would, and qemu must reach the marker with the default entry's command line.
#include "boot/bootscript.h"
#include "runfixture.h"
#include "winefixture.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString fixtures = QStringLiteral(LDS_BOOT_FIXTURES);

struct Stamp {
    qint64 size;
    QDateTime modified;
    bool operator==(const Stamp& o) const { return size == o.size && modified == o.modified; }
};

// Relative path -> size and time of every file below `root`; links are not
// followed (Wine's profile folders point into the host's home).
QMap<QString, Stamp> stamps(const QString& root)
{
    QMap<QString, Stamp> out;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        out[QDir(root).relativeFilePath(f.filePath())] = {f.size(), f.lastModified()};
    }
    return out;
}
} // namespace

class TestHardDiskBootUnderWine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void xpInstallationBoots();

private:
    QTemporaryDir scratch;
};

void TestHardDiskBootUnderWine::initTestCase()
{
    QVERIFY(scratch.isValid());
    ScriptResult r = runScript("make-fixtures.sh", {fixtures}, 900000);
    QVERIFY2(r.finished && r.exitCode == 0, qPrintable("building the fixtures failed:\n" + r.output));
    QVERIFY(QFile::copy(fixtures + "/cd.iso", scratch.path() + "/cd.iso"));
}

void TestHardDiskBootUnderWine::xpInstallationBoots()
{
    const QString dir = QString(WINE_MACHINE_DIR);
    QVERIFY(setUpWineMachine(dir, "winxp64"));
    const QString c = dir + "/prefix/drive_c";
    writeHostFile(c + "/boot.ini",
                  "[boot loader]\r\ntimeout=30\r\ndefault=multi(0)disk(0)rdisk(0)partition(1)\\WINDOWS\r\n"
                  "[operating systems]\r\nmulti(0)disk(0)rdisk(0)partition(1)\\WINDOWS=\"Windows XP\"\r\n");
    const QMap<QString, Stamp> before = stamps(c);

    const QString installed = driveWindow(dir, "harddisk", scratch.path() + "/cd.iso");
    QVERIFY(!installed.isEmpty());
    QVERIFY2(installed.contains("page sdesc4: <b>3. Installation Complete, Reboot (Current)</b>"),
             qPrintable(installed));
    QVERIFY(QString::fromUtf8(readHostFile(c + "/boot.ini")).endsWith("C:\\ldsldr.mbr=\"Morva\"\r\n"));

    // The system drive as the boot sees it: what the run wrote or changed on
    // C:, not Wine's own Windows folder.
    const QString system = scratch.path() + "/c";
    QStringList written;
    const QMap<QString, Stamp> after = stamps(c);
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (before.value(it.key(), Stamp{-1, {}}) == it.value())
            continue;
        written << it.key();
        QVERIFY(QDir().mkpath(QFileInfo(system + "/" + it.key()).path()));
        QVERIFY(QFile::copy(c + "/" + it.key(), system + "/" + it.key()));
    }
    qInfo("packed: %s", qPrintable(written.join(' ')));
    for (const char* needed : {"ldsldr", "ldsldr.mbr", "lodstrap/menu.lst", "lodstrap/ldskern"})
        QVERIFY2(written.contains(needed), needed);
    // The image's files, as the run's own list names them, are all there.
    const QStringList imageFiles = readText(c + "/lodstrap/ldsfilel.txt").split('\n', Qt::SkipEmptyParts);
    QVERIFY(imageFiles.contains("casper\\vmlinuz"));
    for (const QString& f : imageFiles)
        QVERIFY2(written.contains(QString(f).replace('\\', '/')), qPrintable(f));

    const QString work = scratch.path() + "/disk";
    ScriptResult booted = runScript("pack-hd-and-boot.sh", {system, work, "fat32", "LODESTRAP-BOOT-OK", "600"},
                                    900000);
    QVERIFY2(booted.finished && booted.exitCode == 0,
             qPrintable(QString("C: did not boot to the marker; menu.lst:\n%1\n%2")
                            .arg(readText(c + "/lodstrap/menu.lst"), booted.output)));
    const QStringList got = guestCommandLine(readText(work + "/serial.log"));
    QVERIFY2(!got.isEmpty(), qPrintable("no CMDLINE line in the serial log:\n" + booted.output));
    // The CD's first append line, as the hosted build's boot test sees it.
    // Wine reports C: as NTFS but cannot tell its 64-bit serial, whose low
    // half names no device: C: is named by its label.
    QCOMPARE(got, QStringList({"BOOT_IMAGE=/lodstrap/ldskern", "console=ttyS0", "root=LABEL=SYSTEM",
                               "rootfstype=auto", "lodestrap.test=cd", "quiet", "--"}));
    QDir(dir + "/prefix").removeRecursively();
}

QTEST_MAIN(TestHardDiskBootUnderWine)
#include "test_hard_disk_boot_under_wine.moc"
