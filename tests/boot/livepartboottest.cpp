// A live-boot-like system installed onto the hard disk of a simulated PC
// whose C: is NTFS on a system disk image: Morva's FAT32 partition is made
// from C: by diskpart, the disk image is booted as the run left it, and the
// live system must find its files on that partition by the identity its
// options name. After the removal the partition table, C:'s size and C:'s
// files are as before.
#include "bootscript.h"
#include "runfixture.h"
#include "support/testmachine.h"

#include "engine/installengine.h"
#include "platform/hosted/machine.h"
#include "platform/hosted/systemdisk.h"
#include "platform/platform.h"
#include "uninstall/installrecord.h"
#include "winfs.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString fixtures = QStringLiteral(LDS_BOOT_FIXTURES);

struct Yes : RunQuestions {
    Overwrite overwrite(const QString&) override { return Overwrite::YesToAll; }
    bool goOnDespiteBitLocker(const QString&) override { return true; }
    bool takePartitionForLiveSystem(const QString&, qint64) override { return true; }
    void tellFailure(const QString& step, const QString& reason) override { failures << step + ": " + reason; }
    QStringList failures;
};

HostTree systemFiles(const QString& folder)
{
    HostTree tree = treeOf(folder);
    tree.remove("lodstrap.exe"); // deleted when Windows starts next
    return tree;
}

} // namespace

class LivePartitionBootTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ScriptResult r = runScript("make-fixtures.sh", {fixtures}, 900000);
        QVERIFY2(r.finished && r.exitCode == 0, qPrintable("building the fixtures failed:\n" + r.output));
        QVERIFY(QFile::exists(fixtures + "/debian-livepart.iso"));
    }

    // One row per ctest entry (LDS_BOOT_ROW): a BIOS PC with an MBR disk, or
    // a UEFI PC with Secure Boot on, a GPT disk and a 100 MiB ESP as Windows
    // Setup makes it, where the ESP gets only the loaders and the menu.
    void liveSystemFindsItsPartition()
    {
        const bool uefi = QString(LDS_BOOT_ROW) == "uefi_secure_boot";
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString image = scratch.path() + "/disk.img";
        QCOMPARE(makeSystemDisk(image, uefi, 900, 100), QString());
        writeHostFile(scratch.path() + "/morva.exe", "the program itself");
        QMap<QString, QString> keys{{"disk", image}};
        if (uefi) {
            keys["firmware"] = "UEFI";
            keys["secureBoot"] = "on";
            keys["esp"] = image + ".esp";
            keys["espPartition"] = "1";
        }
        TestMachine machine({{'C', "fixed", "", "", "", "", "", "", "", "", uefi ? "3" : "1"}}, "10",
                            QString("[commands]\nbcdedit=%1\ndiskpart=%2\n").arg(BCDEDIT_STANDIN, DISKPART_STANDIN),
                            keys);
        QCOMPARE(QString::fromStdWString(platform::machineProblem()), QString());
        if (uefi) {
            writeHostFile(machine.root() + "/firmware.txt",
                          "displayorder {bootmgr}\nbootsequence\n"
                          "entry {bootmgr} Windows Boot Manager|\\EFI\\Microsoft\\Boot\\bootmgfw.efi\n");
            writeHostFile(image + ".esp/EFI/Microsoft/Boot/bootmgfw.efi", "Windows Boot Manager");
        }
        const HostTree espBefore = uefi ? treeOf(image + ".esp") : HostTree();
        writeHostFile(machine.drivePath('C') + "/Users/Ana/notes.txt", "the user's own words\n");
        const QString tableBefore = partitionTableDump(image);
        const qint64 sizeBefore = platform::volumeSize(L"C:\\");
        const HostTree before = systemFiles(machine.drivePath('C'));

        InstallEngine e;
        RunObserver quiet;
        Yes yes;
        e.observer = &quiet;
        e.questions = &yes;
        e.tempDir = winfs::q(platform::createPrivateTempDir());
        e.programFilePath = winfs::fromHostPath(scratch.path() + "/morva.exe");
        RunChoices c;
        c.source = RunChoices::Source::CdImage;
        c.target = RunChoices::Target::HardDisk;
        c.drive = "C:\\";
        c.imagePath = winfs::fromHostPath(fixtures + "/debian-livepart.iso");
        e.choices = c;
        QVERIFY2(e.runInstallation(), qPrintable(yes.failures.join('\n')));
        QCOMPARE(e.liveDrive, QString("D:\\"));
        std::uint32_t serial = 0;
        QVERIFY(platform::volumeSerial(L"D:\\", &serial));
        const QString uuid = QString("%1-%2")
                                 .arg(serial >> 16, 4, 16, QChar('0'))
                                 .arg(serial & 0xffff, 4, 16, QChar('0'))
                                 .toUpper();
        const QString menu = readText(uefi ? image + ".esp/EFI/Morva/grub.cfg"
                                           : machine.drivePath('C') + "/lodstrap/menu.lst");
        if (uefi) {
            // Loaders and the menu: a few MB, whatever the kernels weigh.
            const QStringList onEsp = QDir(image + ".esp/EFI/Morva").entryList(QDir::Files, QDir::Name);
            QCOMPARE(onEsp, QStringList({"grub.cfg", "grubx64.efi", "mmx64.efi", "shimx64.efi"}));
        }
        const QString loader = scratch.path() + "/ldsldr.mbr";
        QVERIFY(QFile::copy(machine.drivePath('C') + "/ldsldr.mbr", loader));
        // The machine is switched off: the disk image is what the PC boots.
        platform::hosted::systemdisk::powerOff();

        const QString work = scratch.path() + "/boot";
        ScriptResult booted =
            uefi ? runScript("pack-uefi-and-boot.sh", {"-", "-", work, "on", fixtures, "LODESTRAP-LIVE-FOUND", "900"},
                             1500000, {"LDS_SYSTEM_DISK=" + image})
                 : runScript("boot-system-disk.sh", {image, loader, "1", work, "LODESTRAP-LIVE-FOUND", "600"}, 900000);
        QString serialLog = readText(work + "/serial.log");
        serialLog.remove(QChar('\0'));
        qInfo("serial port:\n%s", qPrintable(QString(serialLog).remove(QRegularExpression("\x1b\\[[0-9;?]*[A-Za-z]"))));
        qInfo("menu.lst:\n%s", qPrintable(menu));
        QVERIFY2(booted.finished && booted.exitCode == 0,
                 "the live system did not find its partition");
        QVERIFY2(serialLog.contains("LODESTRAP-LIVE-FOUND " + uuid + (uefi ? " on /dev/sda4" : " on /dev/sda2") +
                                    ": the live system's own files"),
                 qPrintable(serialLog));
        QVERIFY2(guestCommandLine(serialLog).contains("live-media=/dev/disk/by-uuid/" + uuid), qPrintable(serialLog));

        // Windows starts again, and the removal runs.
        platform::hosted::reloadMachine();
        QCOMPARE(installrecord::value(installrecord::livePartition), QString("D:"));
        QStringList told;
        removeInstallation([&told](bool warning, const QString& title, const QString& text) {
            told << QString("%1 %2: %3").arg(warning).arg(title, text);
        });
        QVERIFY2(told.size() == 1 && told[0].startsWith("0 "), qPrintable(told.join('\n')));
        QCOMPARE(partitionTableDump(image), tableBefore);
        QCOMPARE(platform::volumeSize(L"C:\\"), sizeBefore);
        QCOMPARE(treeDifference(before, systemFiles(machine.drivePath('C'))), QString());
        if (uefi)
            QCOMPARE(treeDifference(espBefore, treeOf(image + ".esp")), QString());
    }
};

QTEST_GUILESS_MAIN(LivePartitionBootTest)
#include "livepartboottest.moc"
