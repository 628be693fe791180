// The archive tool on real CD images: listing, extraction, the kernel and
// initrd choice.
#include "imagefixture.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QDir>
#include <QFile>
#include <QTimer>
#include <QtTest>

class ImageTool : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void listing();
    void listingOfDirectoriesOnly();
    void extractionUnderAnotherName();
    void declinedOverwriteKeepsBoth();
    void missingPathIsNoSuccess();
    void toolWrittenOnce();
    void extractionProgress();
    void directories();
    void kernelAndInitrd_data();
    void kernelAndInitrd();

private:
    TestMachine* machine = nullptr;
    EngineRun* run = nullptr;
    // The host's path of drive E, for checking results; the window itself is given names such as
    // "E:\ldskern".
    QString drive() const { return machine->drivePath('E'); }
};

void ImageTool::init()
{
    machine = new TestMachine;
    run = new EngineRun;
}

void ImageTool::cleanup()
{
    // Reverse order of creation: the window was made while the machine existed and goes before it.
    delete run;
    delete machine;
}

void ImageTool::listing()
{
    ImageTree tree;
    tree.sized("isolinux/isolinux.bin", 2048);
    tree.file("isolinux/isolinux.cfg", "default live\n");
    tree.sized("casper/vmlinuz", 2000000);
    tree.folder("isolinux/help");
    // -b names the boot image and -c the boot catalog. The catalog is written by the image
    // builder, which is why boot.cat is listed below without having been added to the tree.
    const QString iso = tree.build(
        "live.iso", {"-b", "isolinux/isolinux.bin", "-c", "isolinux/boot.cat", "-no-emul-boot"});
    QVERIFY(!iso.isEmpty());
    const ArchiveListing l = run->w.listArchive(iso);
    // The image's own path and the El Torito image are not items.
    QCOMPARE(l.files, QStringList({"casper\\vmlinuz", "isolinux\\boot.cat",
                                   "isolinux\\isolinux.bin", "isolinux\\isolinux.cfg"}));
    // In the order of the files above: the 13 is "default live" with its line end, the first 2048
    // is the catalog.
    QCOMPARE(l.sizes, QList<qint64>({2000000, 2048, 2048, 13}));
    QCOMPARE(l.folders, QStringList({"casper", "isolinux", "isolinux\\help"}));
    // The first use of the tool puts these two files into the temporary folder; the listing itself
    // leaves nothing else there.
    QCOMPARE(run->tempFiles(), QStringList({"7z.dll", "sevnz.exe"}));
}

void ImageTool::listingOfDirectoriesOnly()
{
    ImageTree tree;
    tree.folder("boot/grub");
    tree.folder("docs");
    const ArchiveListing l = run->w.listArchive(tree.build());
    QVERIFY(l.files.isEmpty());
    QVERIFY(l.sizes.isEmpty());
    // "boot" was never added by itself, but as the parent of "boot/grub" it is a directory of the
    // image and gets its own entry.
    QCOMPARE(l.folders, QStringList({"boot", "boot\\grub", "docs"}));
    // Not an image at all: nothing listed.
    QFile junk(QDir(machine->root()).filePath("junk.iso"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(100000, 'j'));
    junk.close();
    // listArchive takes names as the simulated machine knows them, so the host path has to be
    // converted.
    const ArchiveListing none = run->w.listArchive(winfs::fromHostPath(junk.fileName()));
    QVERIFY(none.files.isEmpty() && none.folders.isEmpty());
}

void ImageTool::extractionUnderAnotherName()
{
    ImageTree tree;
    tree.sized("isolinux/vmlinuz", 700000);
    tree.file("isolinux/isolinux.cfg", "cfg");
    const QString iso = tree.build();
    // The target name differs from the name in the image. The file first arrives on the drive as
    // "vmlinuz" and is then renamed, so that name must be gone afterwards.
    QVERIFY(run->w.extractFile("isolinux\\vmlinuz", "E:\\ldskern", iso));
    QCOMPARE(hostFile(drive() + "/ldskern"), sizedContent("isolinux/vmlinuz", 700000));
    QVERIFY(!QFile::exists(drive() + "/vmlinuz"));
    // Same name into a folder the tool creates.
    QVERIFY(run->w.extractFile("isolinux\\isolinux.cfg", "E:\\isolinux\\isolinux.cfg", iso));
    QCOMPARE(hostFile(drive() + "/isolinux/isolinux.cfg"), QByteArray("cfg"));
}

void ImageTool::declinedOverwriteKeepsBoth()
{
    ImageTree tree;
    tree.sized("isolinux/vmlinuz", 700000);
    const QString iso = tree.build();
    for (const char* name : {"/vmlinuz", "/ldskern"}) {
        QFile f(drive() + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("mine ") + name);
    }
    run->answers = ScriptedAnswers({RunQuestions::Overwrite::No});
    QVERIFY(!run->w.extractFile("isolinux\\vmlinuz", "E:\\ldskern", iso));
    QCOMPARE(run->answers.overwriteAsked, QStringList({"E:\\vmlinuz"}));
    QCOMPARE(hostFile(drive() + "/vmlinuz"), QByteArray("mine /vmlinuz"));
    QCOMPARE(hostFile(drive() + "/ldskern"), QByteArray("mine /ldskern"));

    // Yes for both: the target is replaced by the image's file.
    run->answers = ScriptedAnswers({RunQuestions::Overwrite::Yes, RunQuestions::Overwrite::Yes});
    QVERIFY(run->w.extractFile("isolinux\\vmlinuz", "E:\\ldskern", iso));
    QCOMPARE(run->answers.overwriteAsked.size(), 2);
    QCOMPARE(hostFile(drive() + "/ldskern"), sizedContent("isolinux/vmlinuz", 700000));
    QVERIFY(!QFile::exists(drive() + "/vmlinuz"));
}

void ImageTool::missingPathIsNoSuccess()
{
    ImageTree tree;
    tree.file("a.txt", "a");
    const QString iso = tree.build();
    // The tool exits 0 for a path that is not there; that is no success.
    QVERIFY(!run->w.extractFile("b.txt", "E:\\b.txt", iso));
    // With a new name there is a rename after the tool run, and that must not report success for a
    // file that never came.
    QVERIFY(!run->w.extractFile("b.txt", "E:\\renamed", iso));
    // "a.txt" is in the image, but the path with a parent step is refused, so nothing may be
    // written.
    QVERIFY(!run->w.extractFile("..\\a.txt", "E:\\a.txt", iso));
    QCOMPARE(hostTree(drive()), QStringList());
    // A damaged image leaves no half file where the copy should be.
    const QString cut = tree.isoHostPath("cut.iso");
    QFile::copy(tree.isoHostPath(), cut);
    // An ISO 9660 image starts with a system area of 32768 bytes, so 40000 bytes keep less than
    // four sectors of 2048 behind it.
    QFile(cut).resize(40000);
    QVERIFY(!run->w.extractFile("a.txt", "E:\\a.txt", winfs::fromHostPath(cut)));
    QCOMPARE(hostTree(drive()), QStringList());
}

void ImageTool::toolWrittenOnce()
{
    ImageTree tree;
    tree.file("a.txt", "a");
    tree.file("b.txt", "b");
    const QString iso = tree.build();
    // The path stays empty until the tool is first needed; once set, it tells later calls that the
    // tool is already in place.
    QVERIFY(run->w.archiveToolPath.isEmpty());
    QVERIFY(run->w.extractFile("a.txt", "E:\\a.txt", iso));
    QCOMPARE(run->w.archiveToolPath, run->w.tempDir + "sevnz.exe");
    const QString library = winfs::toHostPath(run->w.tempDir + "7z.dll");
    // Removing the library is the probe: if the second extraction wrote the tool again, the file
    // would be back.
    QVERIFY(QFile::remove(library));
    QVERIFY(run->w.extractFile("b.txt", "E:\\b.txt", iso));
    QVERIFY(!QFile::exists(library));
}

void ImageTool::extractionProgress()
{
    ImageTree tree;
    tree.sized("a.txt", 10000);
    tree.file("d/b.txt", "bbbbb");
    const QString iso = tree.build();
    // The page is read while each tool run waits in its event loop.
    QList<QStringList> seen;
    QTimer sampler;
    connect(&sampler, &QTimer::timeout, [&] {
        QStringList texts = run->page.texts();
        texts << QString::number(run->page.value);
        if (seen.isEmpty() || seen.last() != texts)
            seen << texts;
    });
    sampler.start(0);
    const QStringList done =
        run->w.extractFiles(iso, "E:\\", {"a.txt", "missing.txt", "d\\b.txt"}, {10000, 1, 5});
    sampler.stop();
    QCOMPARE(done, QStringList({"a.txt", "d\\b.txt"}));
    QCOMPARE(hostFile(drive() + "/d/b.txt"), QByteArray("bbbbb"));
    const QString archive = "<b>Archive:</b> " + iso;
    const QString wait = "Extracting files, please wait...";
    QCOMPARE(seen,
             QList<QStringList>(
                 {{wait, archive, "<b>Source:</b> a.txt (9.76 KB)", "<b>Destination:</b> E:\\a.txt",
                   "<b>Extracted:</b> 0 of 3 files", "0"},
                  {wait, archive, "<b>Source:</b> missing.txt (1 bytes)",
                   "<b>Destination:</b> E:\\missing.txt", "<b>Extracted:</b> 1 of 3 files", "1"},
                  {wait, archive, "<b>Source:</b> d\\b.txt (5 bytes)",
                   "<b>Destination:</b> E:\\d\\b.txt", "<b>Extracted:</b> 2 of 3 files", "2"}}));
    QCOMPARE(run->page.texts(), QStringList(5, QString()));
    QCOMPARE(run->page.maximum, 3);
}

void ImageTool::directories()
{
    QDir(drive()).mkpath("boot");
    // Only directories made by this call are returned; "boot" was there before and is left out.
    QCOMPARE(run->w.makeDirectories("E:\\", {"boot", "boot\\grub", "isolinux", "isolinux\\help"}),
             QStringList({"boot\\grub", "isolinux", "isolinux\\help"}));
    // Parents are not made on the way: "docs\html" comes before "docs" and fails, so a list has to
    // name parents first. The last two paths lead out of the target and are refused.
    QCOMPARE(run->w.makeDirectories("E:\\", {"docs\\html", "docs", "..\\up", "\\root"}),
             QStringList({"docs"}));
    QVERIFY(!QFileInfo::exists(drive() + "/docs/html"));
    QVERIFY(!QFileInfo::exists(machine->root() + "/up"));
}

// Each row gives the files of an image with their sizes and the expected choices; an empty text
// means that nothing may be chosen.
void ImageTool::kernelAndInitrd_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QList<qint64>>("sizes");
    QTest::addColumn<QString>("kernel");
    QTest::addColumn<QString>("initrd");
    const qint64 MB = 1000000;
    QTest::newRow("casper") << QStringList{"casper/vmlinuz", "casper/initrd.gz"}
                            << QList<qint64>{2 * MB, 7 * MB} << "casper/vmlinuz"
                            << "casper/initrd.gz";
    // Listed first, but "vmlinuz" comes before "bzImage" among the names;
    // "bzImage$" keeps the kernel out of the initrd choice.
    QTest::newRow("vmlinuz before bzImage") << QStringList{"boot/bzImage", "boot/vmlinuz"}
                                            << QList<qint64>{3 * MB, 2 * MB} << "boot/vmlinuz"
                                            << "";
    // 25 MB is too large for a kernel and 200000 bytes are too small for an initrd, so good names
    // alone do not help.
    QTest::newRow("outside the size windows")
        << QStringList{"boot/vmlinuz", "boot/initrd.gz"} << QList<qint64>{25 * MB, 200000} << ""
        << "";
    // The lower limits are exclusive: a kernel of 614400 bytes is passed over and one of 614401 is
    // taken; for the initrd the same holds at 256000 and 256001.
    QTest::newRow("window edges") << QStringList{"a/vmlinuz", "b/vmlinuz", "c/initrd.gz",
                                                 "d/initrd.gz"}
                                  << QList<qint64>{614400, 614401, 256000, 256001} << "b/vmlinuz"
                                  << "d/initrd.gz";
    // "VMLINUZ" does not count as "vmlinuz", so the choice goes on to "linux" although both sizes
    // fit.
    QTest::newRow("names are case-sensitive") << QStringList{"boot/VMLINUZ", "boot/linux"}
                                              << QList<qint64>{2 * MB, 2 * MB} << "boot/linux"
                                              << "";
    // Pattern tests ignore case: the menu module is thinned away first.
    QTest::newRow("patterns ignore case")
        << QStringList{"a/linux.C32", "b/linux"} << QList<qint64>{700000, 700000} << "b/linux"
        << "";
    // No name here looks like an initrd. "data.gz" is taken for its ending, while "other.bin" of
    // the same size is not.
    QTest::newRow("any gz as the last resort")
        << QStringList{"x/vmlinuz", "x/data.gz", "x/other.bin"}
        << QList<qint64>{2 * MB, 1 * MB, 1 * MB} << "x/vmlinuz"
        << "x/data.gz";
}

void ImageTool::kernelAndInitrd()
{
    QFETCH(QStringList, paths);
    QFETCH(QList<qint64>, sizes);
    QFETCH(QString, kernel);
    QFETCH(QString, initrd);
    ImageTree tree;
    for (int i = 0; i < paths.size(); ++i)
        tree.sized(paths.at(i), sizes.at(i));
    const QString iso = tree.build();
    const ArchiveListing l = run->w.listArchive(iso);
    QCOMPARE(l.files.size(), paths.size());

    QCOMPARE(run->w.locateKernel(iso, "E:\\ldskern", l.files, l.sizes), !kernel.isEmpty());
    if (kernel.isEmpty()) {
        QVERIFY(!QFile::exists(drive() + "/ldskern"));
        QCOMPARE(run->page.text(1), QString());
    } else {
        QCOMPARE(hostFile(drive() + "/ldskern"),
                 sizedContent(kernel, sizes.at(paths.indexOf(kernel))));
        QCOMPARE(run->page.text(1), "Copying kernel file from " + QString(kernel).replace('/', '\\'));
    }
    QCOMPARE(run->w.locateInitrd(iso, "E:\\ldsinit", l.files, l.sizes), !initrd.isEmpty());
    if (initrd.isEmpty())
        QVERIFY(!QFile::exists(drive() + "/ldsinit"));
    else
        QCOMPARE(hostFile(drive() + "/ldsinit"),
                 sizedContent(initrd, sizes.at(paths.indexOf(initrd))));
}

// The window and its labels are widgets and need a full QApplication.
QTEST_MAIN(ImageTool)
#include "test_image_tool.moc"
