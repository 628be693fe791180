// An image written by one run of the archive tool: the questions before it,
// the progress page during it, the check after it, and the entries that a
// run leaves out on purpose or cannot write.
#include "imagefixture.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

namespace {

// Children of this process that are still there (tools the run started).
QStringList childProcesses()
{
    QStringList children;
    const QDir tasks("/proc/self/task");
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(QString("/proc/self/task/%1/children").arg(task));
        if (f.open(QIODevice::ReadOnly))
            children << QString::fromLatin1(f.readAll()).split(' ', Qt::SkipEmptyParts);
    }
    return children;
}

QStringList listedFiles(const QString& hostList)
{
    return QString::fromLocal8Bit(hostFile(hostList)).split("\r\n", Qt::SkipEmptyParts);
}

void writeHost(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(data);
}

// Texts of the progress page each time the event loop turns during a run.
class PageWatcher {
public:
    explicit PageWatcher(const RecordedPage& page)
    {
        QObject::connect(&timer, &QTimer::timeout, [this, &page] {
            QStringList texts{page.text(3), page.text(2), page.text(1), QString::number(page.value)};
            if (seen.isEmpty() || seen.last() != texts)
                seen << texts;
        });
        timer.start(0);
    }
    QList<QStringList> seen;

private:
    QTimer timer;
};

} // namespace

class ImagePass : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void questionsBeforeTheRun();
    void keptFilesAreReadFromTheImage();
    void progressWhileTheToolRuns();
    void barMovesWithinALargeFile();
    void damagedImageStopsHalfWay();
    void leftOutEntries_data();
    void leftOutEntries();
    void reservedOnTheSystemDrive();
    void bootFilesInAReservedFolder();
    void stopDuringTheRun();
    void driveGoneDuringTheRun();
    void fullDrive();

private:
    QString drive(QChar letter = 'E') const { return machine->drivePath(letter); }
    static void bootFiles(ImageTree* tree)
    {
        tree->sized("casper/vmlinuz", 2 * 1024 * 1024);
        tree->sized("casper/initrd.gz", 3 * 1024 * 1024);
    }
    TestMachine* machine = nullptr;
    EngineRun* run = nullptr;
};

void ImagePass::init()
{
    machine = new TestMachine;
    run = new EngineRun;
}

void ImagePass::cleanup()
{
    delete run;
    delete machine;
    QVERIFY(childProcesses().isEmpty());
}

void ImagePass::questionsBeforeTheRun()
{
    ImageTree tree;
    bootFiles(&tree);
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"})
        tree.file(QString("docs/") + name, QByteArray("image ") + name);
    tree.file("docs/new.txt", "new");
    const QString iso = tree.build();
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt"})
        writeHost(drive() + "/docs/" + name, QByteArray("mine ") + name);

    // Each question sees the drive before the run: no file of the image yet.
    QStringList seenWhileAsking;
    using Overwrite = RunQuestions::Overwrite;
    run->answers = ScriptedAnswers({Overwrite::Yes, Overwrite::No, Overwrite::YesToAll});
    run->answers.whileAsked = [&](const QString&) { seenWhileAsking << hostTree(drive()); };
    QVERIFY2(run->w.installDiskImage(iso, "E:\\"), qPrintable(run->w.lastError));

    QCOMPARE(run->answers.overwriteAsked,
             QStringList({"E:\\docs\\a.txt", "E:\\docs\\b.txt", "E:\\docs\\c.txt"}));
    QVERIFY(!seenWhileAsking.isEmpty());
    for (const QString& file : seenWhileAsking)
        QVERIFY2(!file.startsWith("casper/") && file != "docs/new.txt", qPrintable(file));
    QCOMPARE(hostFile(drive() + "/docs/a.txt"), QByteArray("image a.txt"));
    QCOMPARE(hostFile(drive() + "/docs/b.txt"), QByteArray("mine b.txt"));
    QCOMPARE(hostFile(drive() + "/docs/c.txt"), QByteArray("image c.txt"));
    QCOMPARE(hostFile(drive() + "/docs/d.txt"), QByteArray("image d.txt"));
    QCOMPARE(listedFiles(drive() + "/ldsfilel.txt"),
             QStringList({"casper\\initrd.gz", "casper\\vmlinuz", "docs\\a.txt", "docs\\c.txt",
                          "docs\\d.txt", "docs\\new.txt"}));
    // Files that were there before are the user's, not this run's to undo.
    QVERIFY(!run->w.runWrittenFiles.contains("E:\\docs\\a.txt"));
    QVERIFY(run->w.runWrittenFiles.contains("E:\\docs\\new.txt"));
    QVERIFY(run->w.runWrittenFiles.contains("E:\\ldskern"));
    QVERIFY(run->w.runCreatedDirectories.contains("E:\\casper"));
    QVERIFY(!run->w.runCreatedDirectories.contains("E:\\docs"));
}

void ImagePass::keptFilesAreReadFromTheImage()
{
    // The menu and the kernel the user keeps on the drive are theirs; the
    // run still reads the image's own.
    ImageTree tree;
    bootFiles(&tree);
    tree.file("isolinux/isolinux.cfg", "label live\nkernel /casper/vmlinuz\nappend from-image\n");
    const QString iso = tree.build();
    writeHost(drive() + "/casper/vmlinuz", "my kernel");
    writeHost(drive() + "/isolinux/isolinux.cfg", "label mine\nkernel /x\nappend from-user\n");

    run->answers = ScriptedAnswers({}, RunQuestions::Overwrite::No);
    QVERIFY2(run->w.installDiskImage(iso, "E:\\"), qPrintable(run->w.lastError));
    QCOMPARE(run->answers.overwriteAsked,
             QStringList({"E:\\casper\\vmlinuz", "E:\\isolinux\\isolinux.cfg"}));
    QCOMPARE(run->w.kernelOptions, QString("from-image"));
    QCOMPARE(run->w.entryLabels, QStringList({"live"}));
    QCOMPARE(hostFile(drive() + "/ldskern"), hostFile(tree.hostPath("casper/vmlinuz")));
    QCOMPARE(hostFile(drive() + "/casper/vmlinuz"), QByteArray("my kernel"));
    QCOMPARE(hostFile(drive() + "/isolinux/isolinux.cfg"),
             QByteArray("label mine\nkernel /x\nappend from-user\n"));
    QCOMPARE(listedFiles(drive() + "/ldsfilel.txt"), QStringList({"casper\\initrd.gz"}));
    QCOMPARE(run->tempFiles(), QStringList({"7z.dll", "sevnz.exe"}));
}

void ImagePass::progressWhileTheToolRuns()
{
    ImageTree tree;
    bootFiles(&tree);
    tree.file("isolinux/isolinux.cfg", "include menu.cfg\n");
    tree.file("isolinux/menu.cfg", "label live\nkernel /casper/vmlinuz\nappend quiet\n");
    // Enough files that the tool is still at work over several turns of
    // the event loop, also on a busy machine.
    const int count = 800;
    for (int i = 0; i < count; ++i)
        tree.sized(QString("data/d%1/file%2.dat").arg(i / 100).arg(i), 512 * 1024);
    const QString iso = tree.build();
    PageWatcher watcher(run->page);

    QVERIFY2(run->w.installDiskImage(iso, "E:\\"), qPrintable(run->w.lastError));

    const int total = count + 4;
    static const QRegularExpression source(
        "^<b>Source:</b> (data\\\\d\\d?\\\\file\\d+\\.dat|casper\\\\\\w+(\\.gz)?|"
        "isolinux\\\\\\w+\\.cfg) \\([\\d.]+ (bytes|KB|MB)\\)$");
    // The count, then the bytes of all the files with the rate once there is one.
    static const QRegularExpression counted(
        "^<b>Extracted:</b> (\\d+) of (\\d+) files — [\\d.]+ (bytes|KB|MB) of [\\d.]+ (KB|MB)( — .*)?$");
    QSet<int> counts;
    int bar = 0;
    for (const QStringList& texts : std::as_const(watcher.seen)) {
        const QRegularExpressionMatch m = counted.match(texts.at(2));
        if (!m.hasMatch() || m.captured(1).toInt() == 0)
            continue;
        QCOMPARE(m.captured(2).toInt(), total);
        QVERIFY2(source.match(texts.at(0)).hasMatch(), qPrintable(texts.at(0)));
        QVERIFY2(texts.at(1).startsWith("<b>Destination:</b> E:\\"), qPrintable(texts.at(1)));
        // Thousandths of the bytes, never going back; the files done are
        // nearly all of the same size, so the bar is at least their share.
        const int value = texts.at(3).toInt();
        QVERIFY2(value >= bar && value <= 1000, qPrintable(texts.join(" | ")));
        QVERIFY2(value >= (m.captured(1).toInt() - 4) * 1000 / (total + 10) - 1,
                 qPrintable(texts.join(" | ")));
        bar = value;
        counts << m.captured(1).toInt();
    }
    // Shown at several points of the one run, not only at its end.
    QVERIFY2(counts.size() >= 3, qPrintable(QString::number(counts.size())));
    for (int n : std::as_const(counts))
        QVERIFY(n < total);
    QCOMPARE(run->page.texts(), QStringList(5, QString()));
    QCOMPARE(listedFiles(drive() + "/ldsfilel.txt").size(), total);
    QCOMPARE(run->w.kernelOptions, QString("quiet"));
    QCOMPARE(run->w.entryLabels, QStringList({"live"}));
    // The tool ran twice: the listing, and the files; the menus were read
    // where the run wrote them.
    int toolRuns = 0;
    for (const QString& line : machine->logLines())
        toolRuns += line.contains("sevnz.exe") ? 1 : 0;
    QCOMPARE(toolRuns, 2);
}

void ImagePass::barMovesWithinALargeFile()
{
    if (QStandardPaths::findExecutable("fusefat").isEmpty() || !QFile::exists("/dev/fuse"))
        QSKIP("fusefat is not installed or FUSE is not available");
    // A FAT drive writes at a pace a person sees: a few seconds for the
    // large file, and the tool reports its percentage five times a second.
    const QString fat = machine->root() + "/drive.img";
    QProcess mkfs;
    mkfs.start("mkfs.fat", {"-F", "32", "-C", fat, QString::number(400 * 1024)});
    QVERIFY(mkfs.waitForFinished() && mkfs.exitCode() == 0);
    QProcess fuse;
    fuse.setStandardOutputFile(QProcess::nullDevice());
    fuse.setStandardErrorFile(QProcess::nullDevice());
    fuse.start("fusefat", {"-f", "-o", "rw+", fat, drive()});
    QVERIFY(fuse.waitForStarted());
    auto mounted = [&] {
        QFile mounts("/proc/mounts");
        return mounts.open(QIODevice::ReadOnly) && mounts.readAll().contains(drive().toUtf8());
    };
    QTRY_VERIFY_WITH_TIMEOUT(mounted(), 60000);

    ImageTree tree;
    bootFiles(&tree);
    tree.file("isolinux/isolinux.cfg", "label live\nkernel /casper/vmlinuz\nappend quiet\n");
    // A long folder name, which the page has to cut.
    // (Joliet keeps 120 characters of a path, and the FAT drive takes no
    // Rock Ridge attributes.)
    const QString name = "a-very-long-folder-name-for-the-test";
    const QString folder = "live/" + name + "/" + name;
    const QString big = folder + "/filesystem.squashfs";
    tree.sized(big, 300 * 1000 * 1000);
    const QString iso = tree.build();

    // The bar and the source line each time the event loop turns.
    struct Seen {
        int value;
        QString source;
        QString files;
    };
    QList<Seen> seen;
    QTimer look;
    connect(&look, &QTimer::timeout,
            [&] { seen << Seen{run->page.value, run->page.text(3), run->page.text(1)}; });
    look.start(0);

    bool hung = false;
    QTimer::singleShot(120000, &fuse, [&] {
        hung = true;
        fuse.kill(); // the test's own child, by its handle
    });
    const bool installed = run->w.installDiskImage(iso, "E:\\");
    const QString error = run->w.lastError;
    look.stop();
    QProcess::execute("fusermount", {"-u", drive()});
    if (!fuse.waitForFinished(5000)) {
        fuse.kill(); // the test's own child, by its handle
        fuse.waitForFinished();
    }
    QVERIFY2(!hung, "the FAT file system stopped answering");
    QVERIFY2(installed, qPrintable(error));

    QSet<int> during;
    const QString shownName = QString(big).replace('/', '\\');
    for (const Seen& s : std::as_const(seen)) {
        QVERIFY2(s.value >= 0 && s.value <= 1000, qPrintable(QString::number(s.value)));
        if (!s.source.contains("filesystem.squashfs"))
            continue;
        // The whole path; the page cuts it to fit.
        QCOMPARE(s.source, QString("<b>Source:</b> %1 (286 MB)").arg(shownName));
        QVERIFY2(s.files.contains(" of 4 files"), qPrintable(s.files));
        if (s.value > 0 && s.value < 1000)
            during << s.value;
    }
    QVERIFY2(during.size() >= 3,
             qPrintable(QString("the bar stood at %1 values while the large file was written")
                            .arg(during.size())));
    QCOMPARE(run->page.text(3), QString());
}

void ImagePass::damagedImageStopsHalfWay()
{
    ImageTree tree;
    bootFiles(&tree);
    for (int i = 0; i < 200; ++i)
        tree.sized(QString("zdata/file%1.dat").arg(i, 3, 10, QChar('0')), 64 * 1024);
    const QString iso = tree.build();
    // The directory and the first files survive; the rest of the data does not.
    const QString host = tree.isoHostPath();
    QVERIFY(QFile(host).resize(QFile(host).size() * 2 / 3));

    QVERIFY(!run->w.installDiskImage(iso, "E:\\"));
    static const QRegularExpression missing(
        "(\\d+) files of the image are not on E:\\\\ after the extraction: "
        "zdata\\\\file\\d{3}\\.dat");
    const QRegularExpressionMatch m = missing.match(run->w.lastError);
    QVERIFY2(m.hasMatch(), qPrintable(run->w.lastError));
    QVERIFY(m.captured(1).toInt() > 10);
    QVERIFY2(run->w.lastError.contains(" more."), qPrintable(run->w.lastError));
    // What the file list names is whole on the drive; nothing cut short stays.
    const QStringList listed = listedFiles(drive() + "/ldsfilel.txt");
    QVERIFY(listed.size() > 2);
    for (QString file : listed) {
        file.replace('\\', '/');
        QCOMPARE(hostFile(drive() + "/" + file), hostFile(tree.hostPath(file)));
    }
    for (const QString& file : hostTree(drive()))
        QVERIFY2(file.startsWith("lds") || listed.contains(QString(file).replace('/', '\\')),
                 qPrintable(file));
    QCOMPARE(run->tempFiles(), QStringList({"7z.dll", "sevnz.exe"}));
}

void ImagePass::leftOutEntries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("why");
    const QString deep = QString(60, 'a') + "/" + QString(60, 'b') + "/" + QString(60, 'c') + "/" +
                         QString(60, 'd');
    QTest::newRow("starts with ;") << ";semi.txt" << "a name the archive tool cannot be given";
    QTest::newRow("starts with a blank")
        << " lead.txt" << "a name the archive tool cannot be given";
    QTest::newRow("ends with a blank")
        << "trail.txt "
        << "a name with a character Windows does not allow, or a trailing dot or blank, which "
           "Windows changes";
    QTest::newRow("longer than MAX_PATH") << deep + "/" + QString(60, 'e') + ".txt"
                                          << "a longer path than Windows allows";
    // Patched into the image afterwards: Q becomes a line break.
    QTest::newRow("line break") << "newQline.txt" << "the archive tool shows this name changed";
}

void ImagePass::leftOutEntries()
{
    QFETCH(QString, name);
    QFETCH(QString, why);
    ImageTree tree;
    bootFiles(&tree);
    tree.file("ok.txt", "ok");
    tree.file("@at.txt", "at"); // the list file names it like any other
    tree.file(name, "hostile");
    QString iso = tree.build("hostile.iso", {}, false);
    QString shown = QString(name).replace('/', '\\');
    if (name.contains('Q')) {
        QByteArray image = hostFile(tree.isoHostPath("hostile.iso"));
        QVERIFY(image.contains("newQline"));
        image.replace("newQline", "new\nline");
        writeHost(tree.isoHostPath("patched.iso"), image);
        iso = winfs::fromHostPath(tree.isoHostPath("patched.iso"));
        shown = "new_line.txt";
    }

    QVERIFY2(run->w.installDiskImage(iso, "E:\\"), qPrintable(run->w.lastError));
    QCOMPARE(run->w.runLeftOutEntries.size(), 1);
    QVERIFY2(run->w.runLeftOutEntries.first() == shown + " (" + why +
                 (why.contains("changed") ? ", so it cannot be taken out)" : ")"),
             qPrintable(run->w.runLeftOutEntries.join(" | ")));
    QCOMPARE(hostFile(drive() + "/ok.txt"), QByteArray("ok"));
    QCOMPARE(hostFile(drive() + "/@at.txt"), QByteArray("at"));
    for (const QString& file : hostTree(drive()))
        QVERIFY2(!hostFile(drive() + "/" + file).startsWith("hostile"), qPrintable(file));
    QVERIFY(!hostFile(drive() + "/ldsfilel.txt").contains("hostile"));

    // The completion page says what was left out.
    lodestrap window;
    window.prepareWindow();
    window.run.choices.target = RunChoices::Target::UsbDrive;
    window.run.chosenDrive = run->w.chosenDrive;
    window.run.runLeftOutEntries = run->w.runLeftOutEntries;
    window.showCompletionPage();
    const QString text = window.findChild<QTextBrowser*>("rebootmsgtext")->toPlainText();
    QVERIFY2(text.contains(QString("%1 entries of the image were left out: ")
                               .arg(run->w.runLeftOutEntries.size())),
             qPrintable(text));
    QVERIFY(text.contains(shown));
}

void ImagePass::reservedOnTheSystemDrive()
{
    run->w.chosenDrive = "C:\\";
    run->w.installDir = "C:\\lodstrap\\";
    run->w.choices.target = RunChoices::Target::HardDisk;
    run->w.kernelBootPath = "/lodstrap/ldskern";
    run->w.initrdBootPath = "/lodstrap/ldsinit";
    const QMap<QString, QByteArray> windows = {{"boot.ini", "[boot loader]\r\n"},
                                               {"ntldr", "the NT loader"},
                                               {"bootmgr", "the boot manager"},
                                               {"Boot/BCD", "the boot store"},
                                               {"WINDOWS/system32/hal.dll", "hal"},
                                               {"lodstrap/boot.ini", "the backup"}};
    for (auto it = windows.begin(); it != windows.end(); ++it)
        writeHost(drive('C') + "/" + it.key(), it.value());

    ImageTree tree;
    bootFiles(&tree);
    for (auto it = windows.begin(); it != windows.end(); ++it)
        tree.file(it.key(), "from the image");
    tree.file("ldsldr", "from the image");
    tree.file("lodstrap/emtxfile.exe", "from the image");
    tree.file("readme.txt", "readme");
    QVERIFY2(run->w.installDiskImage(tree.build(), "C:\\lodstrap\\"), qPrintable(run->w.lastError));

    QCOMPARE(run->answers.overwriteAsked, QStringList());
    for (auto it = windows.begin(); it != windows.end(); ++it)
        QCOMPARE(hostFile(drive('C') + "/" + it.key()), it.value());
    QVERIFY(!QFile::exists(drive('C') + "/ldsldr"));
    QVERIFY(!QFile::exists(drive('C') + "/lodstrap/emtxfile.exe"));
    QCOMPARE(hostFile(drive('C') + "/readme.txt"), QByteArray("readme"));
    const QStringList listed = listedFiles(drive('C') + "/lodstrap/ldsfilel.txt");
    QCOMPARE(listed, QStringList({"casper\\initrd.gz", "casper\\vmlinuz", "readme.txt"}));
    QVERIFY(!hostFile(drive('C') + "/lodstrap/ldspathl.txt").contains("oot"));
    const QString leftOut = run->w.runLeftOutEntries.join("\n");
    for (const char* name : {"boot.ini (", "ntldr (", "bootmgr (", "Boot\\BCD (",
                             "WINDOWS\\system32\\hal.dll (", "lodstrap\\boot.ini (",
                             "ldsldr (", "lodstrap\\emtxfile.exe ("})
        QVERIFY2(leftOut.contains(name), qPrintable(leftOut));
    // Folders are no entries: the files in them are named, each once.
    for (const char* folder : {"lodstrap (", "WINDOWS (", "WINDOWS\\system32 (", "Boot ("})
        QVERIFY2(!leftOut.contains(folder), qPrintable(leftOut));
    QCOMPARE(run->w.runLeftOutEntries.size(), 8);
    QVERIFY(!run->w.runWrittenFiles.contains("C:\\boot.ini", Qt::CaseInsensitive));
}

void ImagePass::bootFilesInAReservedFolder()
{
    // Boot\ holds Windows' boot manager files on C:: those stay as they are,
    // while the image's own boot tree (kernels, menus) goes beside them.
    run->w.chosenDrive = "C:\\";
    run->w.installDir = "C:\\lodstrap\\";
    run->w.choices.target = RunChoices::Target::HardDisk;
    writeHost(drive('C') + "/boot/BCD", "the boot store");
    writeHost(drive('C') + "/boot/memtest.dat", "Windows' own");
    QVERIFY(QDir(drive('C')).mkpath("lodstrap"));
    ImageTree tree;
    tree.sized("boot/vmlinuz", 2000000);
    tree.sized("boot/initrd.gz", 3000000);
    tree.file("boot/grub/menu.lst",
              "title Live\nkernel /boot/vmlinuz quiet\ninitrd /boot/initrd.gz\n");
    tree.file("boot/BCD", "planted");
    tree.file("boot/memtest.dat", "the image's");
    tree.file("boot/en-US/bootmgr.exe.mui", "planted");
    tree.file("live/readme.txt", "r");
    QVERIFY2(run->w.installDiskImage(tree.build(), "C:\\lodstrap\\"), qPrintable(run->w.lastError));
    QCOMPARE(run->answers.overwriteAsked, QStringList());
    QCOMPARE(hostFile(drive('C') + "/lodstrap/ldskern"), hostFile(tree.hostPath("boot/vmlinuz")));
    QCOMPARE(hostFile(drive('C') + "/lodstrap/ldsinit"), hostFile(tree.hostPath("boot/initrd.gz")));
    QCOMPARE(run->w.kernelOptions, QString("quiet"));
    QCOMPARE(hostFile(drive('C') + "/boot/BCD"), QByteArray("the boot store"));
    QCOMPARE(hostFile(drive('C') + "/boot/memtest.dat"), QByteArray("Windows' own"));
    QCOMPARE(hostTree(drive('C')),
             QStringList({"boot/BCD", "boot/grub/menu.lst", "boot/initrd.gz", "boot/memtest.dat",
                          "boot/vmlinuz", "live/readme.txt", "lodstrap/ldsfilel.txt",
                          "lodstrap/ldsinit", "lodstrap/ldskern", "lodstrap/ldspathl.txt"}));
    QStringList listed = listedFiles(drive('C') + "/lodstrap/ldsfilel.txt");
    listed.sort();
    QCOMPARE(listed, QStringList({"boot\\grub\\menu.lst", "boot\\initrd.gz", "boot\\vmlinuz",
                                  "live\\readme.txt"}));
    for (const char* left : {"boot\\BCD", "boot\\memtest.dat", "boot\\en-US"})
        QVERIFY2(run->w.runLeftOutEntries.join('\n').contains(left), left);
}

void ImagePass::stopDuringTheRun()
{
    ImageTree tree;
    bootFiles(&tree);
    // Many small files, not much data: a run that lasts without a flood of
    // dirty pages, which can hold up the end of any process that writes.
    for (int i = 0; i < 4000; ++i)
        tree.sized(QString("data/d%1/file%2.dat").arg(i / 200).arg(i), 2048);
    const QString iso = tree.build();
    QElapsedTimer sinceStop;
    QTimer stopper;
    connect(&stopper, &QTimer::timeout, [&] {
        const QString text = run->page.text(1);
        if (!sinceStop.isValid() && text.contains("Extracted:</b> ") && !text.contains(" 0 of")) {
            run->w.runStopRequested = true;
            sinceStop.start();
        }
    });
    stopper.start(1);
    QVERIFY(!run->w.installDiskImage(iso, "E:\\"));
    stopper.stop();
    QVERIFY2(sinceStop.isValid(), "the run ended before it could be stopped");
    // The tool was ended, not waited for: the image's files are not all there.
    const int written = hostTree(drive()).size();
    QVERIFY2(written < 4000, qPrintable(QString::number(written)));
    QCOMPARE(run->w.lastError, QString("The installation was stopped."));
    QVERIFY(childProcesses().isEmpty());
    // What the run wrote can be taken away again: the drive is as before.
    QVERIFY(run->w.undoRunWrites().isEmpty());
    QCOMPARE(hostTree(drive()), QStringList());
    QCOMPARE(QDir(drive()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void ImagePass::driveGoneDuringTheRun()
{
    ImageTree tree;
    bootFiles(&tree);
    for (int i = 0; i < 4000; ++i)
        tree.sized(QString("data/d%1/file%2.dat").arg(i / 200).arg(i), 2048);
    const QString iso = tree.build();
    bool removed = false;
    QTimer pull;
    connect(&pull, &QTimer::timeout, [&] {
        const QString text = run->page.text(1);
        if (!removed && text.contains("Extracted:</b> ") && !text.contains(" 0 of")) {
            QDir(drive()).removeRecursively(); // the stick pulled out
            removed = true;
        }
    });
    pull.start(1);
    QVERIFY(!run->w.installDiskImage(iso, "E:\\"));
    pull.stop();
    QVERIFY2(removed, "the run ended before the drive could be pulled");
    QVERIFY2(run->w.lastError.contains("files of the image are not on E:\\"),
             qPrintable(run->w.lastError));
    // Also the files written before the drive went are named.
    QVERIFY2(run->w.lastError.contains(": casper\\initrd.gz, casper\\vmlinuz, data\\d0\\file0.dat"),
             qPrintable(run->w.lastError));
    QVERIFY(childProcesses().isEmpty());
}

void ImagePass::fullDrive()
{
    if (QStandardPaths::findExecutable("fusefat").isEmpty() || !QFile::exists("/dev/fuse"))
        QSKIP("fusefat is not installed or FUSE is not available");
    // The drive claims room it does not have (as when something else fills
    // it meanwhile), so the image gets past the check before the copy.
    delete run;
    delete machine;
    machine = new TestMachine({{'C', "fixed", "1234ABCD", "SYSTEM"}, {'E', "removable", "0012ABCD", "LIVE", "", "1G"}});
    run = new EngineRun;
    // A FAT drive of 2 MB that really fills up.
    const QString fat = machine->root() + "/small.img";
    QProcess mkfs;
    mkfs.start("mkfs.fat", {"-C", fat, "2048"});
    QVERIFY(mkfs.waitForFinished() && mkfs.exitCode() == 0);
    QProcess fuse;
    // fusefat talks on every operation; output nobody reads would fill the
    // pipe and stop the file system, and with it the writer, for ever.
    fuse.setStandardOutputFile(QProcess::nullDevice());
    fuse.setStandardErrorFile(QProcess::nullDevice());
    fuse.start("fusefat", {"-f", "-o", "rw+", fat, drive()});
    QVERIFY(fuse.waitForStarted());
    auto mounted = [&] {
        QFile mounts("/proc/mounts");
        return mounts.open(QIODevice::ReadOnly) && mounts.readAll().contains(drive().toUtf8());
    };
    QTRY_VERIFY_WITH_TIMEOUT(mounted(), 60000);

    ImageTree tree;
    tree.sized("casper/vmlinuz", 700000);
    tree.sized("casper/initrd.gz", 300000);
    for (const char* name : {"data/a.bin", "data/b.bin", "data/c.bin"})
        tree.sized(name, 600000);
    // Should the file system hang all the same, ending it ends the run (a
    // writer and a look at the drive get an error) and the test fails
    // instead of waiting for ever.
    bool hung = false;
    QTimer::singleShot(30000, &fuse, [&] {
        hung = true;
        fuse.kill(); // the test's own child, by its handle
    });
    const bool installed = run->w.installDiskImage(tree.build(), "E:\\");
    const QString error = run->w.lastError;
    const QStringList left = run->w.undoRunWrites();

    QProcess::execute("fusermount", {"-u", drive()});
    if (!fuse.waitForFinished(5000)) {
        fuse.kill(); // the test's own child, by its handle
        fuse.waitForFinished();
    }
    QVERIFY2(!hung, "the FAT file system stopped answering");
    QVERIFY(!installed);
    QVERIFY2(error.contains("files of the image are not on E:\\ after the extraction"),
             qPrintable(error));
    QVERIFY2(error.contains("The archive tool reported: ") && error.contains("(while writing E:\\"),
             qPrintable(error));
    QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
}

QTEST_MAIN(ImagePass)
#include "test_image_pass.moc"
