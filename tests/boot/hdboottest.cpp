// A whole hard-disk installation of a CD image onto the simulated XP
// machine's C: must give a system drive that boots the way Windows' own boot
// menu would start it: C:\'s files are packed into a disk image with one
// FAT32 or NTFS partition, the boot-sector image C:\ldsldr.mbr is
// chain-loaded whole, as NTLDR and bootmgr do, and the guest reports on the
// serial port what it booted with.
#include "bootscript.h"
#include "runfixture.h"
#include "support/dialogs.h"
#include "support/testmachine.h"

#include "ui_lodestrapui.h"
#include "lodestrap.h"
#include "winfs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString fixtures = QStringLiteral(LDS_BOOT_FIXTURES);
}

class HardDiskBootTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void installedSystemDriveBoots_data();
    void installedSystemDriveBoots();
    void systemReservedPartitionFirst();
};

void HardDiskBootTest::initTestCase()
{
    ScriptResult r = runScript("make-fixtures.sh", {fixtures}, 900000);
    QVERIFY2(r.finished && r.exitCode == 0, qPrintable("building the fixtures failed:\n" + r.output));
    for (const char* image : {"cd.iso", "fedora.iso", "debian.iso"})
        QVERIFY2(QFile::exists(fixtures + "/" + image), image);
}

void HardDiskBootTest::installedSystemDriveBoots_data()
{
    QTest::addColumn<QString>("fileSystem");
    QTest::addColumn<QString>("hotkey"); // held at the menu, then Enter; empty: the default boots
    QTest::addColumn<QStringList>("commandLine");
    QTest::addColumn<QString>("secondDisk"); // a folder of C: moved onto a second hard disk
    QTest::addColumn<QString>("image");      // in the fixture cache

    // The default entry: the CD's first append line without the image's
    // initrd, the root pointed at C: (serial 1234ABCD, a fixed disk's form),
    // any file system type.
    const QStringList first{"BOOT_IMAGE=/lodstrap/ldskern", "console=ttyS0", "root=UUID=1234-ABCD",
                            "rootfstype=auto", "lodestrap.test=cd", "quiet", "--"};
    // On NTFS the root is named by the volume's 64-bit serial.
    QStringList firstNtfs = first;
    firstNtfs[2] = "root=UUID=5A3C91E01234ABCD";
    // Down held at the menu ends on its last entry, the CD's second one,
    // "^Safe graphics": it boots the CD's own files, copied to C:\casper\,
    // its initrd given by the menu's initrd line, not the command line.
    const QStringList safe{"BOOT_IMAGE=/casper/vmlinuz", "console=ttyS0",
                           "lodestrap.test=cd-safe", "nomodeset", "--"};
    const QString cd = "cd.iso";
    QTest::newRow("fat32") << "fat32" << QString() << first << QString() << cd;
    QTest::newRow("fat32_safe") << "fat32" << "down" << safe << QString() << cd;
    QTest::newRow("ntfs") << "ntfs" << QString() << firstNtfs << QString() << cd;
    QTest::newRow("ntfs_safe") << "ntfs" << "down" << safe << QString() << cd;
    // The entry's "find --set-root /casper/vmlinuz" must find the other disk.
    QTest::newRow("ntfs_safe_other_disk") << "ntfs" << "down" << safe << "casper" << cd;
    // Today's images, the entry above the last (End, then Up): Fedora's
    // second GRUB 2 entry with dracut's root pointed at C:, and Debian
    // live's fail-safe entry from its ISOLINUX linux and initrd lines.
    QTest::newRow("fedora_check")
        << "fat32" << "end,up"
        << QStringList{"BOOT_IMAGE=/images/pxeboot/vmlinuz", "root=live:UUID=1234-ABCD",
                       "rd.live.image", "rd.live.check", "quiet", "console=ttyS0",
                       "lodestrap.test=fedora-check"}
        << QString() << "fedora.iso";
    QTest::newRow("debian_failsafe")
        << "ntfs" << "end,up"
        << QStringList{"BOOT_IMAGE=/live/vmlinuz", "console=ttyS0", "boot=live", "components",
                       "noapic", "noapm", "nodma", "nomce", "nosmp", "nosplash", "vga=788",
                       "lodestrap.test=debian-failsafe"}
        << QString() << "debian.iso";
}

void HardDiskBootTest::installedSystemDriveBoots()
{
    QFETCH(QString, fileSystem);
    QFETCH(QString, hotkey);
    QFETCH(QStringList, commandLine);
    QFETCH(QString, secondDisk);
    QFETCH(QString, image);

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString copy = scratch.path() + "/" + image;
    QVERIFY(QFile::copy(fixtures + "/" + image, copy));
    writeHostFile(scratch.path() + "/morva.exe", "the program itself");

    TestDrive c{'C', "fixed", "1234ABCD", "SYSTEM"};
    c.fileSystem = fileSystem == "ntfs" ? "NTFS" : "FAT32";
    if (fileSystem == "ntfs")
        c.ntfsSerial = "5A3C91E01234ABCD";
    TestMachine machine({c, {'E', "removable", "0012ABCD", "LIVE"}}, "XP");
    const QByteArray bootIni = "[boot loader]\r\ntimeout=30\r\ndefault=multi(0)disk(0)rdisk(0)partition(1)\\WINDOWS\r\n"
                               "[operating systems]\r\nmulti(0)disk(0)rdisk(0)partition(1)\\WINDOWS=\"Windows XP\"\r\n";
    writeHostFile(machine.drivePath('C') + "/boot.ini", bootIni);

    lodestrap w;
    w.prepareWindow();
    w.run.programFilePath = winfs::fromHostPath(scratch.path() + "/morva.exe");
    FirstPage page(w);
    page.chooseTarget("Hard Disk");
    page.chooseDiskImage(winfs::fromHostPath(copy), "ISO");
    BoxAnswerer boxes;
    page.pressOk();
    QVERIFY2(boxes.titles.isEmpty(), qPrintable(boxes.texts.join('\n')));
    QVERIFY2(page.visible("frebootbutton"), "the run did not reach the completion page");

    const QString drive = machine.drivePath('C');
    QVERIFY(readHostFile(drive + "/boot.ini").endsWith("C:\\ldsldr.mbr=\"Morva\"\r\n"));
    const QString work = scratch.path() + "/disk";
    QStringList args{drive, work, fileSystem, "LODESTRAP-BOOT-OK", "600"};
    if (!hotkey.isEmpty())
        args << hotkey;
    ScriptResult booted = runScript("pack-hd-and-boot.sh", args, 900000,
                                    {QString("LDS_NTFS_MKDIR=%1").arg(LDS_NTFS_MKDIR),
                                     "LDS_SECOND_DISK_FOLDER=" + secondDisk});
    QVERIFY2(booted.finished && booted.exitCode == 0,
             qPrintable(QString("C: did not boot to the marker; menu.lst:\n%1\n%2")
                            .arg(readText(drive + "/lodstrap/menu.lst"), booted.output)));
    const QStringList got = guestCommandLine(readText(work + "/serial.log"));
    QVERIFY2(!got.isEmpty(), qPrintable("no CMDLINE line in the serial log:\n" + booted.output));
    qInfo("guest command line: %s", qPrintable(got.join(' ')));
    QCOMPARE(got, commandLine);
}

void HardDiskBootTest::systemReservedPartitionFirst()
{
    // A BIOS PC set up by Windows 10: bootmgr on a System Reserved partition
    // before C:. The boot sector entry names C:, where the loader lies.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString image = scratch.path() + "/cd.iso";
    QVERIFY(QFile::copy(fixtures + "/cd.iso", image));
    writeHostFile(scratch.path() + "/morva.exe", "the program itself");
    TestDrive c{'C', "fixed", "1234ABCD", "SYSTEM"};
    c.fileSystem = "NTFS";
    c.ntfsSerial = "5A3C91E01234ABCD";
    TestMachine machine({c, {'E', "removable", "0012ABCD", "LIVE"}}, "Other",
                        QString("[commands]\nbcdedit=%1\n").arg(BCDEDIT_STANDIN));
    lodestrap w;
    w.prepareWindow();
    w.run.programFilePath = winfs::fromHostPath(scratch.path() + "/morva.exe");
    FirstPage page(w);
    page.chooseTarget("Hard Disk");
    page.chooseDiskImage(winfs::fromHostPath(image), "ISO");
    BoxAnswerer boxes;
    page.pressOk();
    QVERIFY2(boxes.titles.isEmpty(), qPrintable(boxes.texts.join('\n')));
    QVERIFY(machine.logLines().filter(QRegularExpression("^bcdedit /set \\{.*\\} device partition=C:$")).size() == 1);

    const QString drive = machine.drivePath('C');
    const QString work = scratch.path() + "/disk";
    ScriptResult booted = runScript("pack-hd-and-boot.sh", {drive, work, "ntfs", "LODESTRAP-BOOT-OK", "600"}, 900000,
                                    {QString("LDS_NTFS_MKDIR=%1").arg(LDS_NTFS_MKDIR), "LDS_SYSTEM_RESERVED=1"});
    QVERIFY2(booted.finished && booted.exitCode == 0, qPrintable("C: did not boot to the marker:\n" + booted.output));
    QCOMPARE(guestCommandLine(readText(work + "/serial.log")),
             QStringList({"BOOT_IMAGE=/lodstrap/ldskern", "console=ttyS0", "root=UUID=5A3C91E01234ABCD",
                          "rootfstype=auto", "lodestrap.test=cd", "quiet", "--"}));
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    HardDiskBootTest test;
    QStringList args = app.arguments();
    if (args.size() == 1 && QString(LDS_BOOT_ROW) == "system_reserved")
        args << "systemReservedPartitionFirst";
    else if (args.size() == 1)
        args << QString("installedSystemDriveBoots:%1").arg(LDS_BOOT_ROW);
    return QTest::qExec(&test, args);
}

#include "hdboottest.moc"
