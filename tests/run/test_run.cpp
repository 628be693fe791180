// Whole installations onto the simulated USB drive, driven from the first
// page, from each kind of source.
#include "runfixture.h"
#include "support/dialogs.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Each test makes its source in a temporary folder, fills in the first page through FirstPage,
// presses OK, and then compares the page, the message boxes and the files on the simulated drive
// with what that source must give. The checks can follow pressOk() directly because the run goes
// on in nested event loops inside that call. For the same reason a BoxAnswerer or StageWatch has
// to exist before it. init() makes a new TestMachine for each test function and each data row, so
// what one run leaves on a drive does not reach the next.
class TestRun : public QObject {
    Q_OBJECT
private slots:
    void init() { machine.reset(new TestMachine()); }
    void cleanup() { machine.reset(); }
    void cdImageRun();
    void floppyRun();
    void customRunWithoutInitrd();
    void keptKernelFileStays();
    void keptKernelFileStaysWithAnImage();
    void unusableImageEndsOnTheFailurePage_data();
    void unusableImageEndsOnTheFailurePage();
    void grub2OnlyImageOnBothTargets_data();
    void grub2OnlyImageOnBothTargets();
    void finalPageSaysWhichFirmwareStartsTheDrive_data();
    void finalPageSaysWhichFirmwareStartsTheDrive();

private:
    std::unique_ptr<TestMachine> machine;
    // Not renewed by init(): the folder lasts as long as the test object, so the tests keep apart
    // by giving their sources different file names.
    QTemporaryDir files;
    // Host path of a file on the simulated E:. It asks the machine at each call, so it stays right
    // after a test has put another machine in place.
    QString e(const QString& name) const { return machine->drivePath('E') + "/" + name; }
};

// Each row adds one loader path, or none, to the same live CD and names the stick's file system.
// Only the NTFS row expects a note; the FAT32 rows expect an empty one.
void TestRun::finalPageSaysWhichFirmwareStartsTheDrive_data()
{
    QTest::addColumn<QString>("loader");     // path in the image; empty: none
    QTest::addColumn<QString>("fileSystem"); // the stick's
    QTest::addColumn<QString>("starts");
    QTest::addColumn<QString>("note");       // on the first page before OK
    const QString both = "The drive starts on PCs with BIOS and with UEFI.";
    // Stops in mid-sentence on purpose: the test matches the start of the page's text, so the page
    // may go on after these words.
    const QString biosOnly = "The drive starts on BIOS PCs only: the image has no UEFI loader";
    QTest::newRow("no UEFI loader") << QString() << "FAT32" << biosOnly << QString();
    QTest::newRow("UEFI loader") << "EFI/BOOT/BOOTX64.EFI" << "FAT32" << both << QString();
    QTest::newRow("UEFI loader, lower case") << "efi/boot/bootx64.efi" << "FAT32" << both << QString();
    // The folder EFI/BOOT is there, but only with the loader for 32-bit x86, so looking for the
    // folder alone would give the wrong answer here.
    QTest::newRow("another architecture's loader only") << "EFI/BOOT/BOOTIA32.EFI" << "FAT32" << biosOnly
                                                        << QString();
    QTest::newRow("UEFI loader on NTFS")
        << "EFI/BOOT/BOOTX64.EFI" << "NTFS"
        << "The drive starts on BIOS PCs, and on UEFI PCs only where the firmware reads its file system"
        << "E:\\ is NTFS: many UEFI PCs cannot start from it.";
}

void TestRun::finalPageSaysWhichFirmwareStartsTheDrive()
{
    QFETCH(QString, loader);
    QFETCH(QString, fileSystem);
    QFETCH(QString, starts);
    QFETCH(QString, note);
    // Set before the window is prepared, so whatever the window reads about the stick already has
    // the row's file system.
    machine->setDriveFileSystem('E', fileSystem);
    QMap<QString, QByteArray> extra;
    // The content is the same filler in each row, so the path alone makes the difference. With an
    // empty path the map stays empty and the image is the plain live CD.
    if (!loader.isEmpty())
        extra[loader] = QByteArray(4096, 'M');
    QTemporaryDir own; // the image's files only
    const QString iso = buildIso(own.path(), "fw.iso", liveCdFiles(extra));
    QVERIFY(!iso.isEmpty());
    lodestrap w;
    w.prepareWindow();
    FirstPage page(w);
    page.chooseDiskImage(winfs::fromHostPath(iso), "ISO");
    // Read before OK is pressed, since the note belongs to the first page. The exact comparison
    // also catches a note that shows up where none is due.
    QCOMPARE(page.text("drivenote"), note);
    BoxAnswerer answers;
    page.pressOk();
    // Checked before the text, so that a run that failed is reported with what its message boxes
    // said and not as a wrong sentence.
    QVERIFY2(page.visible("frebootbutton"), qPrintable(answers.texts.join('\n')));
    const QString said = page.text("rebootmsgtext");
    QVERIFY2(said.startsWith("After rebooting, select the USB drive in the PC's boot menu. " + starts),
             qPrintable(said));
    // Looks through the whole text, beyond the part matched above: the advice must not speak of
    // BIOS alone when UEFI may start the drive.
    QVERIFY(!said.contains("BIOS boot menu"));
}

// Samples a stage label while the run waits in its nested loops.
struct StageWatch {
    explicit StageWatch(lodestrap& w, const char* stage) : page(w), name(stage)
    {
        // The flag is only ever set, never cleared, so one sample in the right moment is enough
        // even though the label reads (Done) at the end. The timer fires only while an event loop
        // is running, which the run provides. The connection ends with the timer, and the timer,
        // declared after page and name, is destroyed before them, so the lambda cannot meet a dead
        // label name or page.
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (page.text(name).contains("(Current)"))
                wasCurrent = true;
        });
        timer.start(1);
    }
    FirstPage page;
    // Only the pointer is kept, so the string has to outlive the watch; a literal does.
    const char* name;
    QTimer timer;
    bool wasCurrent = false;
};

void TestRun::cdImageRun()
{
    const QString iso = buildIso(files.path(), "live.iso", liveCdFiles());
    QVERIFY(!iso.isEmpty());
    lodestrap w;
    w.prepareWindow();
    FirstPage page(w);
    page.chooseDiskImage(winfs::fromHostPath(iso), "ISO");
    StageWatch watch(w, "sdesc2");
    BoxAnswerer answers;
    page.pressOk();
    QCOMPARE(answers.titles, QStringList());
    QVERIFY(watch.wasCurrent);
    // Nothing was downloaded: the stages begin with the extraction.
    QVERIFY(w.findChild<QLabel*>("sdesc1")->isHidden());
    QCOMPARE(page.text("sdesc2"), QString("1. Extracting and Copying Files (Done)"));
    QCOMPARE(page.text("sdesc3"), QString("2. Installing Bootloader (Done)"));
    QCOMPARE(page.text("sdesc4"), QString("<b>3. Installation Complete, Reboot (Current)</b>"));
    QCOMPARE(w.findChild<QLabel*>("sdesc2")->y(), 10);
    QVERIFY(page.visible("rebootlayer") && !page.visible("progresslayer") && !page.visible("firstlayer"));
    QVERIFY(page.visible("frebootbutton"));
    QCOMPARE(readHostFile(e("ldskern")), fakeKernel());
    QCOMPARE(readHostFile(e("ldsinit")), fakeInitrd());
    QCOMPARE(readHostFile(e("casper/vmlinuz")), fakeKernel());
    const QByteArray menu = readHostFile(e("syslinux.cfg"));
    QVERIFY2(menu.contains("kernel /ldskern\r\nappend initrd=/ldsinit boot=casper root=UUID=0012-ABCD quiet --\r\n"),
             menu.constData());
    QVERIFY(menu.contains("menu label ^Safe mode\r\nkernel /casper/vmlinuz\r\nappend initrd=/casper/initrd.gz"));
    QCOMPARE(w.run.installDir, QString("E:\\"));
    QCOMPARE(w.run.driveName, QString("E:"));
    QCOMPARE(w.run.driveIdentity, QString("UUID=0012-ABCD"));
    // The archive tool does not stay behind in the temporary directory.
    QVERIFY(!QFile::exists(winfs::toHostPath(w.run.tempDir + "sevnz.exe")));
}

void TestRun::floppyRun()
{
    const QString image = files.path() + "/boot.img";
    // 1474560 bytes are 1440 KiB, the size of a 3.5-inch high-density floppy. The filler only has
    // to come out unchanged at the other end.
    writeHostFile(image, QByteArray(1474560, '\xf6'));
    lodestrap w;
    w.prepareWindow();
    FirstPage page(w);
    page.chooseDiskImage(winfs::fromHostPath(image), "Floppy");
    BoxAnswerer answers;
    page.pressOk();
    QCOMPARE(answers.titles, QStringList());
    QCOMPARE(page.text("sdesc2"), QString("1. Extracting and Copying Files (Done)"));
    QCOMPARE(page.text("sdesc4"), QString("<b>3. Installation Complete, Reboot (Current)</b>"));
    QFile memdisk(":/memdisk");
    memdisk.open(QIODevice::ReadOnly);
    // A floppy image holds no kernel to extract, so memdisk from the program's resources becomes
    // ldskern and boots the image, which is copied whole to ldsinit.
    QCOMPARE(readHostFile(e("ldskern")), memdisk.readAll());
    QCOMPARE(readHostFile(e("ldsinit")), readHostFile(image));
    // The space after ldsinit is where kernel options would follow; a floppy has none, and the
    // entry ends there.
    QVERIFY(readHostFile(e("syslinux.cfg")).contains("kernel /ldskern\r\nappend initrd=/ldsinit \r\n\r\n"));
}

void TestRun::customRunWithoutInitrd()
{
    writeHostFile(files.path() + "/bzImage", fakeKernel("mine"));
    lodestrap w;
    w.prepareWindow();
    FirstPage page(w);
    page.chooseCustom(winfs::fromHostPath(files.path() + "/bzImage"), "  ", "console=ttyS0 quiet");
    BoxAnswerer answers;
    page.pressOk();
    QCOMPARE(answers.titles, QStringList());
    QVERIFY(w.findChild<QLabel*>("sdesc1")->isHidden());
    QCOMPARE(readHostFile(e("ldskern")), fakeKernel("mine"));
    QVERIFY(!QFile::exists(e("ldsinit")));
    QCOMPARE(w.run.kernelOptions, QString("console=ttyS0 quiet"));
    // No initrd= for a file that is not there.
    const QByteArray menu = readHostFile(e("syslinux.cfg"));
    QVERIFY2(menu.contains("kernel /ldskern\r\nappend console=ttyS0 quiet\r\n") && !menu.contains("initrd="),
             menu.constData());
}

void TestRun::keptKernelFileStays()
{
    // Put on the drive before the run, so that the run finds its kernel's name already taken.
    writeHostFile(e("ldskern"), "the kernel I keep");
    writeHostFile(files.path() + "/vmlinuz", fakeKernel("new"));
    writeHostFile(files.path() + "/initrd", fakeInitrd("new"));
    lodestrap w;
    w.prepareWindow();
    FirstPage page(w);
    page.chooseCustom(winfs::fromHostPath(files.path() + "/vmlinuz"),
                      winfs::fromHostPath(files.path() + "/initrd"), "");
    BoxAnswerer answers({QMessageBox::No});
    page.pressOk();
    // One question only: ldsinit is not on the drive yet, so copying it needs no answer.
    QCOMPARE(answers.titles, QStringList{"E:\\ldskern exists, overwrite?"});
    QCOMPARE(readHostFile(e("ldskern")), QByteArray("the kernel I keep"));
    QCOMPARE(readHostFile(e("ldsinit")), fakeInitrd("new"));
    // Answering No is a choice and not a failure: the run goes on to the completion page with the
    // old kernel in place.
    QVERIFY(page.visible("frebootbutton"));
}

void TestRun::keptKernelFileStaysWithAnImage()
{
    const QString iso = buildIso(files.path(), "kept.iso", liveCdFiles());
    writeHostFile(e("ldskern"), "the kernel I keep");
    lodestrap w;
    w.prepareWindow();
    FirstPage page(w);
    page.chooseDiskImage(winfs::fromHostPath(iso), "ISO");
    BoxAnswerer answers({}, QMessageBox::No);
    page.pressOk();
    QVERIFY2(!answers.titles.contains("Installation failed"), qPrintable(answers.texts.join('\n')));
    // Asks only that the question came up, so other boxes may appear in this run, unlike in the
    // test with custom files.
    QVERIFY(answers.titles.contains("E:\\ldskern exists, overwrite?"));
    QCOMPARE(readHostFile(e("ldskern")), QByteArray("the kernel I keep"));
    QCOMPARE(readHostFile(e("ldsinit")), fakeInitrd());
    QVERIFY(page.visible("frebootbutton"));
}

// Each row holds the whole expected menu, compared byte for byte, line ends included. Both start
// with a default entry that uses the copied boot files and the options of the image's first entry,
// followed by the image's two entries with their own paths.
void TestRun::grub2OnlyImageOnBothTargets_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("menuFile");
    QTest::addColumn<QByteArray>("menu");
    // SYSLINUX counts its timeout in tenths of a second and GRUB Legacy in whole seconds, so
    // timeout 100 here and timeout 10 in menu.lst are the same ten seconds.
    const QByteArray usbHead = "default vesamenu.c32\r\nprompt 0\r\nmenu title Morva\r\ntimeout 100\r\n\r\n"
                               "label morvadefault\r\nmenu label Default\r\nkernel /ldskern\r\n";
    QTest::newRow("USB drive")
        << "USB Drive" << "syslinux.cfg"
        << usbHead + "append initrd=/ldsinit console=ttyS0 lodestrap.test=ubuntu --- quiet splash\r\n"
                     "\r\nlabel ldsentry0\r\nmenu label Try or Install Ubuntu\r\n"
                     "kernel /casper/vmlinuz\r\nappend initrd=/casper/initrd console=ttyS0 "
                     "lodestrap.test=ubuntu --- quiet splash\r\n"
                     "\r\nlabel ldsentry1\r\nmenu label Ubuntu (safe graphics)\r\n"
                     "kernel /casper/vmlinuz\r\nappend initrd=/casper/initrd console=ttyS0 "
                     "lodestrap.test=ubuntu-safe nomodeset --- quiet splash\r\n\r\n";
    // find --set-root looks for the partition that holds the named file, so no disk number is
    // written. The default entry searches for /lodstrap/ldskern, the others for /casper/vmlinuz.
    QTest::newRow("hard disk")
        << "Hard Disk" << "lodstrap/menu.lst"
        << QByteArray("default 0\r\ntimeout 10\r\n\r\ntitle Morva\r\nfind --set-root /lodstrap/ldskern\r\n"
                      "kernel  /lodstrap/ldskern console=ttyS0 lodestrap.test=ubuntu --- quiet splash\r\n"
                      "initrd /lodstrap/ldsinit \r\nboot\r\n"
                      "\r\ntitle Try or Install Ubuntu\r\nfind --set-root /casper/vmlinuz\r\n"
                      "kernel /casper/vmlinuz console=ttyS0 lodestrap.test=ubuntu --- quiet splash\r\n"
                      "initrd /casper/initrd\r\nboot\r\n"
                      "\r\ntitle Ubuntu (safe graphics)\r\nfind --set-root /casper/vmlinuz\r\n"
                      "kernel /casper/vmlinuz console=ttyS0 lodestrap.test=ubuntu-safe nomodeset --- "
                      "quiet splash\r\ninitrd /casper/initrd\r\nboot\r\n\r\n");
}

void TestRun::grub2OnlyImageOnBothTargets()
{
    // Laid out as Ubuntu 24.04: no ISOLINUX at all, only GRUB 2 menus.
    QFETCH(QString, target);
    QFETCH(QString, menuFile);
    QFETCH(QByteArray, menu);
    machine.reset(new TestMachine({{'C', "fixed", "1234ABCD", "SYSTEM"},
                                   {'E', "removable", "0012ABCD", "LIVE"}},
                                  "XP"));
    writeHostFile(machine->drivePath('C') + "/boot.ini",
                  "[boot loader]\r\ntimeout=30\r\ndefault=multi(0)disk(0)rdisk(0)partition(1)"
                  "\\WINDOWS\r\n[operating systems]\r\nmulti(0)disk(0)rdisk(0)partition(1)"
                  "\\WINDOWS=\"Windows XP\"\r\n");
    const QString root = QString(LDS_MENU_IMAGES) + "/ubuntu";
    QMap<QString, QByteArray> image{{"casper/vmlinuz", fakeKernel("ubuntu kernel")},
                                    {"casper/initrd", fakeInitrd("ubuntu initrd")}};
    for (QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString host = it.next();
        image.insert(QDir(root).relativeFilePath(host), readHostFile(host));
    }
    const QString iso = buildIso(files.path(), "ubuntu.iso", image);
    QVERIFY(!iso.isEmpty());
    writeHostFile(files.path() + "/morva.exe", "the program itself");
    lodestrap w;
    w.prepareWindow();
    w.run.programFilePath = winfs::fromHostPath(files.path() + "/morva.exe");
    FirstPage page(w);
    page.chooseTarget(target);
    page.chooseDiskImage(winfs::fromHostPath(iso), "ISO");
    BoxAnswerer answers;
    page.pressOk();
    QCOMPARE(answers.titles, QStringList());
    QVERIFY(page.visible("frebootbutton"));
    const QChar drive = target == "USB Drive" ? 'E' : 'C';
    QCOMPARE(readHostFile(machine->drivePath(drive) + "/" + menuFile), menu);
    const QString boot = machine->drivePath(drive) + (drive == 'E' ? "/" : "/lodstrap/");
    QCOMPARE(readHostFile(boot + "ldskern"), fakeKernel("ubuntu kernel"));
    QCOMPARE(readHostFile(boot + "ldsinit"), fakeInitrd("ubuntu initrd"));
}

// The two rows fail at different points: one file cannot be read as an image, the other is a good
// image with nothing to boot.
void TestRun::unusableImageEndsOnTheFailurePage_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not an image") << "garbage" << "could not be read";
    QTest::newRow("no kernel") << "nokernel" << "No Linux kernel was found";
}

void TestRun::unusableImageEndsOnTheFailurePage()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // Stands on the drive before the run, to show at the end that a failed run leaves other files
    // alone.
    writeHostFile(e("notes.txt"), "the user's own file");
    QString image = files.path() + "/broken.iso";
    if (kind == "garbage")
        writeHostFile(image, QByteArray(100000, 'x'));
    else
        image = buildIso(files.path(), "nokernel.iso", {{"readme.txt", "no kernel here"}});
    lodestrap w;
    w.prepareWindow();
    FirstPage page(w);
    page.chooseDiskImage(winfs::fromHostPath(image), "ISO");
    BoxAnswerer answers;
    page.pressOk();
    // Exactly one box: the failure is told once, with no question before it.
    QCOMPARE(answers.titles, QStringList{"Installation failed"});
    QVERIFY2(answers.texts.value(0).contains(reason), qPrintable(answers.texts.value(0)));
    QVERIFY(page.text("rebootmsgtext").startsWith("The installation did not complete."));
    QVERIFY(!page.visible("frebootbutton"));
    QVERIFY(page.visible("fexitbutton"));
    // The failure belongs to the extraction stage, so the last stage must never have become the
    // current one.
    QVERIFY(page.text("sdesc2").contains("(Failed)"));
    QVERIFY(!page.text("sdesc4").contains("(Current)"));
    // No boot menu may be left behind for a system that was not installed.
    QVERIFY(!QFile::exists(e("syslinux.cfg")));
    QCOMPARE(readHostFile(e("notes.txt")), QByteArray("the user's own file"));
}

// The class is declared in a source file, so its moc output has to be included here, after the
// class is complete.
QTEST_MAIN(TestRun)
#include "test_run.moc"
