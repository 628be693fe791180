// Installing a CD image onto the simulated drive: the files, the boot files,
// the two uninstall lists, and what happens with bad or hostile images.
#include "imagefixture.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class DiskImage : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void liveImageOnUsbDrive();
    void driveThatHasBootAlready();
    void declinedOverwriteLeftOutOfFileList();
    void onlyFilesAtTheRoot();
    void withoutBootFiles_data();
    void withoutBootFiles();
    void corruptImage_data();
    void corruptImage();
    void hostileImage();
    void hardDisk();

private:
    QString drive(QChar letter = 'E') const { return machine->drivePath(letter); }
    void liveTree(ImageTree* tree);
    TestMachine* machine = nullptr;
    EngineRun* run = nullptr;
};

void DiskImage::init()
{
    machine = new TestMachine;
    run = new EngineRun;
}

void DiskImage::cleanup()
{
    // Reverse order of init(): the window's destructor still has to resolve its temporary path,
    // and it does so while the machine it was made under exists.
    delete run;
    delete machine;
}

// A small live CD. Its boot entry names the kernel, the initrd and a root=CDLABEL=Live that refers
// to the CD, so a run has to rewrite the options for the USB drive.
void DiskImage::liveTree(ImageTree* tree)
{
    tree->sized("casper/vmlinuz", 2 * 1024 * 1024);
    tree->sized("casper/initrd.gz", 7 * 1024 * 1024);
    tree->sized("isolinux/isolinux.bin", 2048);
    tree->file("isolinux/isolinux.cfg",
               "default live\nlabel live\n  menu label ^Try it\n  kernel /casper/vmlinuz\n"
               "  append initrd=/casper/initrd.gz boot=casper root=CDLABEL=Live quiet --\n");
    tree->file("isolinux/help/f1.txt", "help");
}

void DiskImage::liveImageOnUsbDrive()
{
    ImageTree tree;
    liveTree(&tree);
    const QString iso = tree.build(
        "live.iso", {"-b", "isolinux/isolinux.bin", "-c", "isolinux/boot.cat", "-no-emul-boot"});
    QVERIFY2(run->w.installDiskImage(iso, "E:\\"), qPrintable(run->w.lastError));

    QCOMPARE(run->page.stages, QStringList({"done Download", "current Copy"}));
    QCOMPARE(run->w.kernelOptions, QString("boot=casper root=LABEL=STICK quiet --"));
    QCOMPARE(run->w.entryLabels, QStringList({"^Try it"}));
    QCOMPARE(run->w.entryKernels, QStringList({"/casper/vmlinuz"}));
    QCOMPARE(run->w.entryInitrds, QStringList({"/casper/initrd.gz"}));
    QCOMPARE(run->w.entryOptions, QStringList({"boot=casper root=LABEL=STICK quiet --"}));

    const QStringList imageFiles = {"casper/initrd.gz",      "casper/vmlinuz",
                                    "isolinux/boot.cat",     "isolinux/help/f1.txt",
                                    "isolinux/isolinux.bin", "isolinux/isolinux.cfg"};
    QCOMPARE(hostTree(drive()), QStringList(imageFiles) << "ldsfilel.txt"
                                                        << "ldsinit"
                                                        << "ldskern"
                                                        << "ldspathl.txt");
    for (const QString& file : imageFiles)
        if (file != "isolinux/boot.cat") // made by xorriso, not in the tree
            QCOMPARE(hostFile(drive() + "/" + file), hostFile(tree.hostPath(file)));
    QCOMPARE(hostFile(drive() + "/ldskern"), hostFile(tree.hostPath("casper/vmlinuz")));
    QCOMPARE(hostFile(drive() + "/ldsinit"), hostFile(tree.hostPath("casper/initrd.gz")));
    QCOMPARE(hostFile(drive() + "/ldspathl.txt"),
             QByteArray("isolinux\\help\r\nisolinux\r\ncasper\r\n"));
    QCOMPARE(hostFile(drive() + "/ldsfilel.txt"),
             QByteArray("casper\\initrd.gz\r\ncasper\\vmlinuz\r\nisolinux\\boot.cat\r\n"
                        "isolinux\\help\\f1.txt\r\nisolinux\\isolinux.bin\r\n"
                        "isolinux\\isolinux.cfg\r\n"));

    // The progress page is left clean, and nothing stays behind in the
    // temporary directory but the tool, which the run removes.
    QCOMPARE(run->page.texts(), QStringList(5, QString()));
    QCOMPARE(run->page.value, 0);
    QCOMPARE(run->tempFiles(), QStringList({"7z.dll", "sevnz.exe"}));
    QCOMPARE(hostTree(drive('C')), QStringList());
}

void DiskImage::driveThatHasBootAlready()
{
    ImageTree tree;
    tree.sized("boot/vmlinuz", 2000000);
    tree.sized("boot/initrd.img", 3000000);
    tree.file("boot/grub/menu.lst",
              "title Live\nkernel /boot/vmlinuz quiet\ninitrd /boot/initrd.img\n");
    // The folder exists before the run, so it belongs to the user. The folder list may name
    // boot\grub, which the run adds, but not boot itself, or uninstalling would claim a folder the
    // user had.
    QDir(drive()).mkpath("boot");
    QFile mine(drive() + "/boot/mine.txt");
    QVERIFY(mine.open(QIODevice::WriteOnly));
    mine.write("mine");
    mine.close();

    QVERIFY2(run->w.installDiskImage(tree.build(), "E:\\"), qPrintable(run->w.lastError));
    QCOMPARE(hostFile(drive() + "/ldspathl.txt"), QByteArray("boot\\grub\r\n"));
    QCOMPARE(hostFile(drive() + "/ldsfilel.txt"),
             QByteArray("boot\\grub\\menu.lst\r\nboot\\initrd.img\r\nboot\\vmlinuz\r\n"));
    QCOMPARE(hostFile(drive() + "/boot/mine.txt"), QByteArray("mine"));
    // Only the words after the kernel's path on the menu.lst kernel line count as options, so
    // "kernel /boot/vmlinuz quiet" gives "quiet".
    QCOMPARE(run->w.kernelOptions, QString("quiet"));
}

void DiskImage::declinedOverwriteLeftOutOfFileList()
{
    ImageTree tree;
    liveTree(&tree);
    const QString iso = tree.build();
    QDir(drive()).mkpath("isolinux");
    QFile old(drive() + "/isolinux/isolinux.bin");
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old loader");
    old.close();

    run->answers = ScriptedAnswers({RunQuestions::Overwrite::No});
    QVERIFY2(run->w.installDiskImage(iso, "E:\\"), qPrintable(run->w.lastError));
    QCOMPARE(run->answers.overwriteAsked, QStringList({"E:\\isolinux\\isolinux.bin"}));
    QCOMPARE(hostFile(drive() + "/isolinux/isolinux.bin"), QByteArray("old loader"));
    const QByteArray files = hostFile(drive() + "/ldsfilel.txt");
    QVERIFY(!files.contains("isolinux.bin"));
    QVERIFY(files.contains("isolinux\\isolinux.cfg\r\n"));
    // isolinux existed before, so only its new subfolder is the run's.
    QCOMPARE(hostFile(drive() + "/ldspathl.txt"), QByteArray("isolinux\\help\r\ncasper\r\n"));
}

void DiskImage::onlyFilesAtTheRoot()
{
    ImageTree tree;
    tree.sized("vmlinuz", 2000000);
    tree.sized("initrd.gz", 3000000);
    tree.file("readme.txt", "r");
    QVERIFY2(run->w.installDiskImage(tree.build(), "E:\\"), qPrintable(run->w.lastError));
    // Needed besides the comparison below: hostFile() returns a null array for a missing file, and
    // that compares equal to an empty one. The list must exist even with no folder to name.
    QVERIFY(QFile::exists(drive() + "/ldspathl.txt"));
    QCOMPARE(hostFile(drive() + "/ldspathl.txt"), QByteArray(""));
    QCOMPARE(hostFile(drive() + "/ldsfilel.txt"),
             QByteArray("initrd.gz\r\nreadme.txt\r\nvmlinuz\r\n"));
    QCOMPARE(hostFile(drive() + "/ldskern"), sizedContent("vmlinuz", 2000000));
}

void DiskImage::withoutBootFiles_data()
{
    // Image files as "path|size"; the messages expected.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("hardDisk");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("folders only") << QStringList{} << false
                                  << QStringList{"No Linux kernel was found in the image",
                                                 "No initrd was found in the image"};
    QTest::newRow("a kernel, no initrd")
        << QStringList{"casper/vmlinuz|2000000", "readme.txt|10"} << false
        << QStringList{"No initrd was found in the image"};
    // A Windows setup disc: on C: it would replace the boot manager.
    QTest::newRow("Windows setup disc on the hard disk")
        << QStringList{"bootmgr|400000", "boot/bcd|300000", "sources/install.wim|3000000",
                       "setup.exe|100000"}
        << true
        << QStringList{"No Linux kernel was found in the image", "Nothing was copied to C:\\"};
}

void DiskImage::withoutBootFiles()
{
    QFETCH(QStringList, files);
    QFETCH(bool, hardDisk);
    QFETCH(QStringList, messages);
    ImageTree tree;
    tree.folder("boot/grub");
    for (const QString& file : files)
        tree.sized(file.section('|', 0, 0), file.section('|', 1).toLongLong());
    const QChar letter = hardDisk ? 'C' : 'E';
    if (hardDisk) {
        run->w.chosenDrive = "C:\\";
        run->w.installDir = "C:\\lodstrap\\";
    }
    // What the drive held stays exactly as it was, even with Yes to All.
    QDir(drive(letter)).mkpath("boot");
    QFile mine(drive(letter) + "/bootmgr");
    QVERIFY(mine.open(QIODevice::WriteOnly));
    mine.write("the real boot manager");
    mine.close();
    const QStringList before = hostTree(drive(letter));

    QVERIFY(!run->w.installDiskImage(tree.build(), run->w.installDir));
    for (const QString& message : messages)
        QVERIFY2(run->w.lastError.contains(message), qPrintable(run->w.lastError));
    QCOMPARE(run->answers.overwriteAsked, QStringList());
    QCOMPARE(hostTree(drive(letter)), before);
    QVERIFY(QDir(drive(letter)).entryList(QDir::Dirs | QDir::NoDotAndDotDot) ==
            QStringList{"boot"});
    QCOMPARE(hostFile(drive(letter) + "/bootmgr"), QByteArray("the real boot manager"));
    QVERIFY(run->w.runWrittenFiles.isEmpty());
    QVERIFY(run->w.runCreatedDirectories.isEmpty());
}

void DiskImage::corruptImage_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("not an image") << "junk";
    QTest::newRow("missing") << "missing";
    QTest::newRow("cut short") << "cut";
}

void DiskImage::corruptImage()
{
    QFETCH(QString, kind);
    ImageTree tree;
    liveTree(&tree);
    QString iso = tree.build();
    const QString host = tree.isoHostPath();
    if (kind == "junk") {
        QFile f(host);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(300000, '\x5a'));
    } else if (kind == "missing") {
        QVERIFY(QFile::remove(host));
    } else {
        // The directory survives, most file data does not.
        QVERIFY(QFile(host).resize(QFile(host).size() / 4));
    }
    // What the user had stays as it was, including an earlier kernel.
    QFile mine(drive() + "/ldskern");
    QVERIFY(mine.open(QIODevice::WriteOnly));
    mine.write("earlier kernel");
    mine.close();

    run->answers = ScriptedAnswers({}, RunQuestions::Overwrite::No);
    QVERIFY(!run->w.installDiskImage(iso, "E:\\"));
    const char* expected = kind == "cut"
                               ? "may be damaged: The archive tool reported error 2."
                               : "could not be read: it is not a CD image or it is damaged";
    QVERIFY2(run->w.lastError.contains(expected), qPrintable(run->w.lastError));
    QCOMPARE(hostFile(drive() + "/ldskern"), QByteArray("earlier kernel"));
    // Whatever the file list names is complete on the drive.
    const QStringList listed = QString::fromLocal8Bit(hostFile(drive() + "/ldsfilel.txt"))
                                   .split("\r\n", Qt::SkipEmptyParts);
    for (QString file : listed) {
        file.replace('\\', '/');
        QCOMPARE(hostFile(drive() + "/" + file), hostFile(tree.hostPath(file)));
    }
    for (const QString& file : hostTree(drive()))
        QVERIFY2(QFileInfo(drive() + "/" + file).size() > 0 || file.startsWith("lds"),
                 qPrintable(file));
    QCOMPARE(run->tempFiles(), QStringList({"7z.dll", "sevnz.exe"}));
}

void DiskImage::hostileImage()
{
    // xorriso will not name anything "..", so the names are patched in the
    // finished image: "qq/qq/outside" becomes "../../outside".
    ImageTree tree;
    tree.sized("boot/vmlinuz", 2000000);
    tree.sized("boot/initrd.gz", 3000000);
    // Two traps in one file: the configuration includes itself, and its append line carries ten
    // mebibytes of options.
    tree.file("isolinux/isolinux.cfg",
              "include isolinux.cfg\nlabel a\nkernel /boot/vmlinuz\nappend " +
                  QByteArray(10 * 1024 * 1024, 'x') + " initrd=/boot/initrd.gz\n");
    tree.file("qq/qq/outside", "evil");
    QVERIFY(!tree.build("plain.iso").isEmpty());
    QByteArray image = hostFile(tree.isoHostPath("plain.iso"));
    QVERIFY(image.count("qq") > 0);
    // Joliet stores names as two-byte characters, high byte first, so "qq" is 00 71 00 71. The
    // explicit length 4 is needed because the literal contains zero bytes. Both replacements keep
    // the length, so no offset inside the image moves.
    image.replace(QByteArray("\0q\0q", 4), QByteArray("\0.\0.", 4)); // Joliet names
    image.replace("qq", "..");
    QFile patched(tree.isoHostPath("hostile.iso"));
    QVERIFY(patched.open(QIODevice::WriteOnly));
    patched.write(image);
    patched.close();
    const QString iso = winfs::fromHostPath(patched.fileName());
    const ArchiveListing probe = run->w.listArchive(iso);
    // The climbing name must already be absent from the listing's files, before anything is
    // extracted.
    QVERIFY(!probe.files.contains("..\\..\\outside"));

    QVERIFY2(run->w.installDiskImage(iso, "E:\\"), qPrintable(run->w.lastError));
    QVERIFY2(run->w.lastError.contains("..\\..\\outside"), qPrintable(run->w.lastError));
    // The climbing folders and the file are named for the completion page.
    QVERIFY(run->w.runLeftOutEntries.contains(
        "..\\..\\outside (a name that would leave the drive or that Windows cannot take)"));
    // No false alarms: an entry that does not begin with ".." would mean that one of the image's
    // ordinary files was left out too.
    for (const QString& entry : std::as_const(run->w.runLeftOutEntries))
        QVERIFY2(entry.startsWith(".."), qPrintable(entry));
    // A single entry shows that the self-include neither runs forever nor adds the label twice.
    QCOMPARE(run->w.entryLabels, QStringList({"a"}));
    // Exactly the run of x remains: nothing was cut off, and initrd= went together with the space
    // before it.
    QCOMPARE(run->w.kernelOptions.size(), 10 * 1024 * 1024);
    // Nothing outside the image's own names was written anywhere.
    QVERIFY(!hostFile(drive() + "/ldsfilel.txt").contains("outside"));
    QCOMPARE(hostTree(drive()),
             QStringList({"boot/initrd.gz", "boot/vmlinuz", "isolinux/isolinux.cfg", "ldsfilel.txt",
                          "ldsinit", "ldskern", "ldspathl.txt"}));
    // Looks through the whole simulated machine, because a climbing name could land beside drive
    // E: where the check above would not see it.
    const QStringList everywhere = hostTree(machine->root());
    for (const QString& file : everywhere)
        QVERIFY2(!file.endsWith("outside"), qPrintable(file));
}

void DiskImage::hardDisk()
{
    ImageTree tree;
    liveTree(&tree);
    run->w.chosenDrive = "C:\\";
    run->w.installDir = "C:\\lodstrap\\";
    // The target folder exists before the run, so the folder list checked below does not name it.
    QVERIFY(QDir(drive('C')).mkpath("lodstrap"));
    QVERIFY2(run->w.installDiskImage(tree.build(), run->w.installDir),
             qPrintable(run->w.lastError));
    // On the hard disk the image's files still go to the root of C:, while the boot copies and
    // both lists go into the install folder.
    QCOMPARE(hostTree(drive('C')),
             QStringList({"casper/initrd.gz", "casper/vmlinuz", "isolinux/help/f1.txt",
                          "isolinux/isolinux.bin", "isolinux/isolinux.cfg", "lodstrap/ldsfilel.txt",
                          "lodstrap/ldsinit", "lodstrap/ldskern", "lodstrap/ldspathl.txt"}));
    QCOMPARE(hostFile(drive('C') + "/lodstrap/ldspathl.txt"),
             QByteArray("isolinux\\help\r\nisolinux\r\ncasper\r\n"));
    QCOMPARE(hostTree(drive('E')), QStringList());
}

QTEST_MAIN(DiskImage)
#include "test_disk_image.moc"
