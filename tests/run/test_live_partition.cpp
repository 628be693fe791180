// A live system onto the hard disk of a PC whose C: is NTFS on a system disk
// image: Morva's FAT32 partition taken from C: when the person agrees, the
// image's files and kernels there and the options naming it, the removal
// giving C: its room back; No, no room and a failed run leave the disk's
// partition table and C:'s files as they were.
#include "engine/installengine.h"
#include "platform/hosted/machine.h"
#include "platform/hosted/systemdisk.h"
#include "platform/platform.h"
#include "runfixture.h"
#include "support/testmachine.h"
#include "uninstall/installrecord.h"
#include "winfs.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Answers : RunQuestions {
    bool take = true;
    Overwrite overwrite(const QString&) override { return Overwrite::YesToAll; }
    bool goOnDespiteBitLocker(const QString&) override { return true; }
    bool takePartitionForLiveSystem(const QString& drive, qint64 bytes) override
    {
        asked << QString("%1 %2").arg(drive).arg(bytes);
        return take;
    }
    void tellFailure(const QString& step, const QString& reason) override { failures << step + ": " + reason; }
    QStringList asked, failures;
};

// C:'s files without what the removal leaves until Windows restarts.
HostTree systemFiles(const QString& folder)
{
    HostTree tree = treeOf(folder);
    tree.remove("lodstrap.exe");
    return tree;
}

} // namespace

class TestLivePartition : public QObject {
    Q_OBJECT
    QTemporaryDir files;
    QString iso, program;

    struct Disk {
        QString image;
        std::unique_ptr<TestMachine> machine;
    };

    // A BIOS PC with an MBR disk, or a UEFI PC with a GPT disk (ESP first).
    std::unique_ptr<TestMachine> machineOn(const QString& image, bool uefi = false)
    {
        writeBcdeditStub(files.path());
        QMap<QString, QString> keys{{"disk", image}};
        QString bcdedit = files.path() + "/bcdedit";
        if (uefi) {
            keys["firmware"] = "UEFI";
            keys["esp"] = image + ".esp";
            keys["espPartition"] = "1";
            bcdedit = BCDEDIT_STANDIN;
        }
        return std::make_unique<TestMachine>(
            QList<TestDrive>{{'C', "fixed", "", "", "", "", "", "", "", "", uefi ? "3" : "1"}}, "10",
            QString("[commands]\nbcdedit=%1\ndiskpart=%2\n").arg(bcdedit, DISKPART_STANDIN), keys);
    }

    // Hears each step begin; a stop asked for in the step of that title.
    struct StopAt : RunObserver {
        InstallEngine* engine = nullptr;
        QString title;
        void stepBegun(int, const QString& begun) override
        {
            if (!title.isEmpty() && begun == title)
                engine->requestStop();
        }
    };

    bool run(Answers& answers, const QString& stopInStep = QString())
    {
        InstallEngine e;
        StopAt quiet;
        quiet.engine = &e;
        quiet.title = stopInStep;
        e.observer = &quiet;
        e.questions = &answers;
        e.tempDir = winfs::q(platform::createPrivateTempDir());
        e.programFilePath = program;
        RunChoices c;
        c.source = RunChoices::Source::CdImage;
        c.target = RunChoices::Target::HardDisk;
        c.drive = "C:\\";
        c.imagePath = iso;
        e.choices = c;
        const bool done = e.runInstallation();
        // As the window does after a stop.
        if (!stopInStep.isEmpty())
            e.undoStoppedRun();
        return done;
    }

private slots:
    void initTestCase()
    {
        for (const char* tool : {"sfdisk", "mkntfs", "ntfs-3g", "ntfsresize", "fusefat", "mkfs.fat", "xorriso"})
            if (QStandardPaths::findExecutable(tool).isEmpty() &&
                QStandardPaths::findExecutable(tool, {"/usr/sbin", "/sbin"}).isEmpty())
                QSKIP(qPrintable(QString("%1 is not installed").arg(tool)));
        if (!QFile::exists("/dev/fuse"))
            QSKIP("FUSE is not available");
        QByteArray squashfs(2 * 1024 * 1024, 's');
        iso = buildIso(files.path(), "live.iso",
                       {{"live/vmlinuz", fakeKernel()},
                        {"live/initrd.img", fakeInitrd()},
                        {"live/filesystem.squashfs", squashfs},
                        {"isolinux/isolinux.cfg",
                         "default live\nlabel live\n  menu label ^Live system\n  kernel /live/vmlinuz\n"
                         "  append initrd=/live/initrd.img boot=live components "
                         "live-media=/dev/disk/by-label/LIVECD quiet\n"}},
                       "LIVECD");
        QVERIFY(!iso.isEmpty());
        iso = winfs::fromHostPath(iso);
        writeHostFile(files.path() + "/morva.exe", "the program");
        program = winfs::fromHostPath(files.path() + "/morva.exe");
    }

    void yesMakesThePartitionAndTheRemovalGivesItBack_data()
    {
        QTest::addColumn<bool>("uefi");
        QTest::newRow("BIOS PC, MBR disk") << false;
        QTest::newRow("UEFI PC, GPT disk, 100 MiB ESP") << true;
    }

    void yesMakesThePartitionAndTheRemovalGivesItBack()
    {
        QFETCH(bool, uefi);
        QTemporaryDir work;
        const QString image = work.path() + "/disk.img";
        QCOMPARE(makeSystemDisk(image, uefi, 500, 100), QString());
        auto machine = machineOn(image, uefi);
        if (uefi) {
            writeHostFile(machine->root() + "/firmware.txt",
                          "displayorder {bootmgr}\nbootsequence\n"
                          "entry {bootmgr} Windows Boot Manager|\\EFI\\Microsoft\\Boot\\bootmgfw.efi\n");
            writeHostFile(image + ".esp/EFI/Microsoft/Boot/bootmgfw.efi", "Windows Boot Manager");
        }
        const HostTree espBefore = uefi ? treeOf(image + ".esp") : HostTree();
        writeHostFile(machine->drivePath('C') + "/Users/Ana/notes.txt", "the user's own words\n");
        const QString tableBefore = partitionTableDump(image);
        const qint64 sizeBefore = platform::volumeSize(L"C:\\");
        const HostTree before = systemFiles(machine->drivePath('C'));

        Answers answers;
        QVERIFY2(run(answers), qPrintable(answers.failures.join("\n")));
        QCOMPARE(answers.asked.size(), 1);
        QVERIFY(answers.asked[0].startsWith("C:\\ "));
        // 64 MiB at least; the files and a margin otherwise.
        QCOMPARE(answers.asked[0].section(' ', 1).toLongLong(), qint64(64) * 1024 * 1024);
        std::wstring fs;
        QVERIFY(platform::fileSystemName(L"D:\\", &fs));
        QCOMPARE(QString::fromStdWString(fs), QString("FAT32"));
        QVERIFY(winfs::isFile("D:\\live\\filesystem.squashfs"));
        QVERIFY(winfs::isFile("D:\\lodstrap\\ldskern"));
        QVERIFY(winfs::isFile("D:\\lodstrap\\ldsinit"));
        QVERIFY(!winfs::exists("C:\\live"));
        QVERIFY(winfs::isFile("C:\\ldsldr.mbr"));
        QCOMPARE(installrecord::value(installrecord::livePartition), QString("D:"));
        // The options name the partition by the serial Linux shows for it.
        std::uint32_t serial = 0;
        QVERIFY(platform::volumeSerial(L"D:\\", &serial));
        const QString uuid = QString("%1-%2")
                                 .arg(serial >> 16, 4, 16, QChar('0'))
                                 .arg(serial & 0xffff, 4, 16, QChar('0'))
                                 .toUpper();
        QByteArray menu;
        QVERIFY(winfs::read("C:\\lodstrap\\menu.lst", &menu));
        QVERIFY2(menu.contains(("live-media=/dev/disk/by-uuid/" + uuid).toUtf8()), menu.constData());
        QVERIFY(!menu.contains("by-label/LIVECD"));
        if (uefi) {
            // The ESP holds the loaders and the menu; GRUB finds the kernels
            // on Morva's partition by its serial.
            const QString folder = image + ".esp/EFI/Morva";
            QStringList onEsp = QDir(folder).entryList(QDir::Files, QDir::Name);
            QCOMPARE(onEsp, QStringList({"grub.cfg", "grubx64.efi", "mmx64.efi", "shimx64.efi"}));
            const QByteArray cfg = readHostFile(folder + "/grub.cfg");
            QVERIFY2(cfg.contains(("search --no-floppy --fs-uuid --set=root '" + uuid + "'").toUtf8()), cfg.constData());
            QVERIFY2(cfg.contains("linux '/lodstrap/ldskern'") && cfg.contains("initrd '/lodstrap/ldsinit'"),
                     cfg.constData());
            QVERIFY2(cfg.contains(("'live-media=/dev/disk/by-uuid/" + uuid + "'").toUtf8()), cfg.constData());
        }
        QVERIFY(platform::volumeSize(L"C:\\") < sizeBefore);

        QStringList told;
        removeInstallation([&told](bool warning, const QString& title, const QString& text) {
            told << QString("%1 %2: %3").arg(warning).arg(title, text);
        });
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].startsWith("0 "), qPrintable(told[0]));
        QVERIFY(!platform::isDirectory(L"D:\\"));
        QCOMPARE(partitionTableDump(image), tableBefore);
        QCOMPARE(platform::volumeSize(L"C:\\"), sizeBefore);
        QCOMPARE(treeDifference(before, systemFiles(machine->drivePath('C'))), QString());
        if (uefi)
            QCOMPARE(treeDifference(espBefore, treeOf(image + ".esp")), QString());
    }

    // A second installation over the first uses the first one's partition:
    // no second question, no second partition, one removal gives all back.
    void secondInstallationUsesThePartition()
    {
        QTemporaryDir work;
        const QString image = work.path() + "/disk.img";
        QCOMPARE(makeSystemDisk(image, false, 400), QString());
        auto machine = machineOn(image);
        const QString tableBefore = partitionTableDump(image);
        const qint64 sizeBefore = platform::volumeSize(L"C:\\");
        Answers first;
        QVERIFY2(run(first), qPrintable(first.failures.join("\n")));
        const QString tableWithPartition = partitionTableDump(image);
        Answers second;
        QVERIFY2(run(second), qPrintable(second.failures.join("\n")));
        QCOMPARE(second.asked, QStringList());
        QCOMPARE(partitionTableDump(image), tableWithPartition);
        QVERIFY(winfs::isFile("D:\\live\\filesystem.squashfs"));
        QVERIFY(!winfs::exists("C:\\live"));
        QStringList told;
        removeInstallation([&told](bool warning, const QString& title, const QString& text) {
            told << QString("%1 %2: %3").arg(warning).arg(title, text);
        });
        QVERIFY2(told.size() == 1 && told[0].startsWith("0 "), qPrintable(told.join('\n')));
        QCOMPARE(partitionTableDump(image), tableBefore);
        QCOMPARE(platform::volumeSize(L"C:\\"), sizeBefore);
    }

    // A partition that diskpart cannot delete (here: a file open on it) is
    // named in the removal's message; everything else goes.
    void removalSaysWhatItCouldNotDo()
    {
        QTemporaryDir work;
        const QString image = work.path() + "/disk.img";
        QCOMPARE(makeSystemDisk(image, false, 400), QString());
        auto machine = machineOn(image);
        Answers answers;
        QVERIFY2(run(answers), qPrintable(answers.failures.join("\n")));
        QFile held(QString::fromStdString(platform::toHostPath(L"D:\\live\\filesystem.squashfs")));
        QVERIFY(held.open(QIODevice::ReadOnly));
        QStringList told;
        removeInstallation([&told](bool warning, const QString& title, const QString& text) {
            told << QString("%1 %2: %3").arg(warning).arg(title, text);
        });
        held.close();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0].startsWith("1 ") && told[0].contains("Morva's partition D: (diskpart could not delete it"),
                 qPrintable(told[0]));
        QVERIFY(!winfs::exists("C:\\ldsldr.mbr"));
        QVERIFY(platform::isDirectory(L"D:\\"));
    }

    // The removal deletes the volume of the recorded serial wherever its
    // letter is now, and no volume that merely has the recorded letter.
    void removalFindsThePartitionBySerial_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("its letter is F: now") << "letter";
        QTest::newRow("no volume has its serial") << "serial";
    }

    void removalFindsThePartitionBySerial()
    {
        QFETCH(QString, change);
        QTemporaryDir work;
        const QString image = work.path() + "/disk.img";
        QCOMPARE(makeSystemDisk(image, false, 400), QString());
        auto machine = machineOn(image);
        const QString tableBefore = partitionTableDump(image);
        Answers answers;
        QVERIFY2(run(answers), qPrintable(answers.failures.join("\n")));
        const QString tableWithPartition = partitionTableDump(image);
        if (change == "letter") {
            // Windows gave the volume another letter at some start.
            platform::hosted::systemdisk::powerOff();
            QFile mounts(image + ".mounts");
            QVERIFY(mounts.open(QIODevice::ReadOnly));
            QByteArray lines = mounts.readAll();
            mounts.close();
            lines.replace("\nD\t", "\nF\t");
            writeHostFile(image + ".mounts", lines);
            platform::hosted::reloadMachine();
            QVERIFY(platform::isDirectory(L"F:\\") && !platform::isDirectory(L"D:\\"));
        } else {
            platform::registrySetValue(installrecord::key(), installrecord::livePartitionSerial, L"0BADF00D");
        }
        QStringList told;
        removeInstallation([&told](bool warning, const QString& title, const QString& text) {
            told << QString("%1 %2: %3").arg(warning).arg(title, text);
        });
        QCOMPARE(told.size(), 1);
        if (change == "letter") {
            QVERIFY2(told[0].startsWith("0 "), qPrintable(told[0]));
            QCOMPARE(partitionTableDump(image), tableBefore);
        } else {
            QVERIFY2(told[0].startsWith("1 ") && told[0].contains("no drive has its serial 0BADF00D"),
                     qPrintable(told[0]));
            QCOMPARE(partitionTableDump(image), tableWithPartition);
        }
    }

    // Each refusal or failure leaves the partition table and C: as they were.
    void theDiskAsBefore_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("No to the question") << "no";
        QTest::newRow("no room to shrink") << "full";
        QTest::newRow("a later step fails") << "bcdedit";
        QTest::newRow("a stop in the next step") << "stop";
    }

    void theDiskAsBefore()
    {
        QFETCH(QString, kind);
        QTemporaryDir work;
        const QString image = work.path() + "/disk.img";
        QCOMPARE(makeSystemDisk(image, false, kind == "full" ? 360 : 400), QString());
        auto machine = machineOn(image);
        if (kind == "full")
            writeHostFile(machine->drivePath('C') + "/Users/Ana/video.bin", QByteArray(40 * 1024 * 1024, 'v'));
        if (kind == "bcdedit")
            writeHostFile(files.path() + "/nocreate", "");
        const QString tableBefore = partitionTableDump(image);
        const qint64 sizeBefore = platform::volumeSize(L"C:\\");
        const HostTree before = systemFiles(machine->drivePath('C'));

        Answers answers;
        answers.take = kind != "no";
        const bool done = run(answers, kind == "stop" ? QString("Extracting and copying files") : QString());
        QFile::remove(files.path() + "/nocreate");
        QCOMPARE(answers.asked.size(), 1);
        QCOMPARE(partitionTableDump(image), tableBefore);
        QCOMPARE(platform::volumeSize(L"C:\\"), sizeBefore);
        QVERIFY(!platform::isDirectory(L"D:\\"));
        if (kind == "no") {
            // As before Morva knew partitions: the files on C:.
            QVERIFY2(done, qPrintable(answers.failures.join("\n")));
            QVERIFY(winfs::isFile("C:\\live\\filesystem.squashfs"));
            return;
        }
        QVERIFY(!done);
        QCOMPARE(answers.failures.size(), kind == "stop" ? 0 : 1);
        if (kind == "full") {
            // Both figures: what C: can give and what the partition needs.
            QVERIFY2(answers.failures[0].contains("can give at most") &&
                         answers.failures[0].contains("needs 64.0 MB"),
                     qPrintable(answers.failures[0]));
        }
        QCOMPARE(treeDifference(before, systemFiles(machine->drivePath('C'))), QString());
    }
};

QTEST_MAIN(TestLivePartition)
#include "test_live_partition.moc"
