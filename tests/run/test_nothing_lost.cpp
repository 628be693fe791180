// Whatever happens to a run, the user's files survive it: a file answered Yes
// comes back byte for byte after a stop or a failure and is replaced only by
// a run that succeeds, and a file the user saves while the run goes on is
// never taken for one of the run's.
#include "app/startup.h"
#include "runfixture.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDirIterator>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using Tree = HostTree;

// A person at the window: answers each overwrite question (doing something
// first while the first one is open), says Yes to "Stop the installation?"
// and Ok to anything else, and closes the window at a moment.
class Person : public QObject {
public:
    Person(QWidget& window, QMessageBox::StandardButton overwriteAnswer,
           std::function<void()> duringFirstQuestion, std::function<bool()> stopMoment)
        : window(window), answer(overwriteAnswer), during(std::move(duringFirstQuestion)),
          moment(std::move(stopMoment))
    {
        connect(&timer, &QTimer::timeout, this, [this] { poll(); });
        timer.start(2);
    }
    int questions = 0;
    bool stopped = false;
    QStringList texts;

private:
    void poll()
    {
        if (!stopped && moment && moment()) {
            stopped = true;
            // Queued: the question's own loop must not run inside this timer.
            QMetaObject::invokeMethod(&window, &QWidget::close, Qt::QueuedConnection);
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        texts << box->text();
        QMessageBox::StandardButton button = QMessageBox::Ok;
        if (box->text() == "Stop the installation?") {
            button = QMessageBox::Yes;
        } else if (box->windowTitle().endsWith(" exists, overwrite?")) {
            if (questions++ == 0 && during)
                during();
            button = answer;
        }
        if (QAbstractButton* b = box->button(button))
            b->click();
        else
            box->reject();
    }
    QWidget& window;
    QMessageBox::StandardButton answer;
    std::function<void()> during;
    std::function<bool()> moment;
    QTimer timer;
};

const QByteArray userKernel = "the user's kernel, which booted";

} // namespace

class TestNothingLost : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void replacedFilesComeBack_data();
    void replacedFilesComeBack();
    void savedMeanwhileStays_data();
    void savedMeanwhileStays();
    void fullDriveGivesTheFilesBack();
    void placeLeftEmptyGetsTheFileBack();

private:
    QTemporaryDir files;
    QTemporaryDir tools;
    QString iso;
    QString damagedIso;
    std::unique_ptr<TestMachine> machine;
    QMap<QString, QByteArray> image;

    void makeMachine(const QString& version);
    // Sets the first page and presses OK; true when the completion page came.
    bool run(lodestrap& w, const QString& target, bool damaged);
    QString drive(const QString& target) const
    {
        return machine->drivePath(target == "Hard Disk" ? 'C' : 'E');
    }
};

void TestNothingLost::initTestCase()
{
    qApp->setQuitOnLastWindowClosed(false);
    // Enough small files that the one pass of the tool lasts a while.
    QMap<QString, QByteArray> extra = {{"docs/a.txt", "the image's a.txt"},
                                       {"fresh/notes.txt", "the image's notes"},
                                       {"zz-existing.txt", "the image's zz"}};
    for (int i = 0; i < 3000; ++i)
        extra[QString("pool/d%1/f%2.txt").arg(i / 300).arg(i)] = QByteArray(100, 'a' + i % 26);
    extra["pool/zz-last.txt"] = "the image's last file";
    image = liveCdFiles(extra);
    iso = buildIso(files.path(), "many.iso", image);
    QVERIFY(!iso.isEmpty());
    // Cut short: the listing and the boot files survive, the pool does not.
    damagedIso = files.path() + "/damaged.iso";
    QVERIFY(QFile::copy(iso, damagedIso));
    QVERIFY(QFile(damagedIso).resize(QFileInfo(iso).size() * 85 / 100));
    writeHostFile(files.path() + "/morva.exe", "the program itself");
}

void TestNothingLost::makeMachine(const QString& version)
{
    // A bcdedit that makes an entry, unless the file "nocreate" is beside
    // it: then the last step of the boot setup fails.
    QFile::remove(tools.path() + "/nocreate");
    writeHostFile(tools.path() + "/bcdedit",
                  "#!/bin/sh\nhere=$(dirname \"$0\")\n"
                  "case \"$1\" in\n"
                  "/create) [ -e \"$here/nocreate\" ] && exit 1;"
                  " echo 'The entry {6a2f0c1e-1b2c-11ee-9f00-00155d000001} was successfully created.';;\n"
                  "*) echo 'The operation completed successfully.';;\nesac\n");
    QFile::setPermissions(tools.path() + "/bcdedit",
                          QFile::permissions(tools.path() + "/bcdedit") | QFileDevice::ExeOwner);
    machine.reset();
    machine.reset(new TestMachine({{'C', "fixed", "1234ABCD", "SYSTEM"}, {'E', "removable", "", "STICK"}},
                                  version, QString("[commands]\nbcdedit=%1/bcdedit\n").arg(tools.path())));
}

bool TestNothingLost::run(lodestrap& w, const QString& target, bool damaged)
{
    w.prepareWindow();
    w.run.programFilePath = winfs::fromHostPath(files.path() + "/morva.exe");
    w.show();
    FirstPage page(w);
    page.chooseTarget(target);
    page.chooseDiskImage(winfs::fromHostPath(damaged ? damagedIso : iso), "ISO");
    page.pressOk();
    return page.visible("frebootbutton") && page.text("sdesc4").contains("(Current)");
}

void TestNothingLost::replacedFilesComeBack_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("fault"); // none, stop, stop at a question, damaged, boot setup
    for (const char* target : {"USB Drive", "Hard Disk"}) {
        const QString version = QString(target) == "Hard Disk" ? "Other" : "Vista";
        for (int answer : {int(QMessageBox::Yes), int(QMessageBox::YesToAll)}) {
            const char* a = answer == QMessageBox::Yes ? "Yes" : "Yes to All";
            QTest::addRow("%s, %s, success", target, a) << target << version << answer << "none";
            QTest::addRow("%s, %s, stop", target, a) << target << version << answer << "stop";
            QTest::addRow("%s, %s, damaged image", target, a)
                << target << version << answer << "damaged";
        }
        QTest::addRow("%s, Yes, stop between two questions", target)
            << target << version << int(QMessageBox::Yes) << "stop at a question";
    }
    // The last step (the boot menu entry) fails after every boot file was replaced.
    QTest::addRow("Hard Disk, Yes to All, the boot setup fails")
        << "Hard Disk" << "Other" << int(QMessageBox::YesToAll) << "boot setup";
}

void TestNothingLost::replacedFilesComeBack()
{
    QFETCH(QString, target);
    QFETCH(QString, version);
    QFETCH(int, answer);
    QFETCH(QString, fault);
    makeMachine(version);
    if (fault == "boot setup")
        writeHostFile(tools.path() + "/nocreate", "");
    const bool hardDisk = target == "Hard Disk";
    const QString root = drive(target);
    const QString own = hardDisk ? "lodstrap/" : "";
    // The user's files where the run writes its own and the image's.
    Tree mine = {{"docs/a.txt", "the user's a.txt"},
                 {"notes.txt", "the user's notes, never asked about"},
                 {own + "ldskern", userKernel},
                 {own + "ldsinit", "the user's initrd"}};
    if (hardDisk) {
        mine.insert("lodstrap/menu.lst", "title the earlier entry\r\n");
        mine.insert("lodstrap/emtxfile.exe", "an earlier launcher");
        mine.insert("ldsldr", "an earlier loader");
        mine.insert("lodstrap.exe", "an earlier program copy");
        mine.insert("boot.ini", "[boot loader]\r\ntimeout=30\r\n[operating systems]\r\nC:\\=\"Windows\"\r\n");
        mine.insert("config.sys", "DEVICE=C:\\WINDOWS\\HIMEM.SYS\r\n");
        // Where the backup goes, a file of the user's (no installation is registered).
        mine.insert("lodstrap/boot.ini", "the user's own notes on boot.ini");
    } else {
        mine.insert("syslinux.cfg", "default mine\r\n");
        mine.insert("vesamenu.c32", "the user's menu module");
    }
    for (auto it = mine.begin(); it != mine.end(); ++it)
        writeHostFile(root + "/" + it.key(), it.value());
    const Tree before = treeOf(root);

    lodestrap w;
    FirstPage page(w);
    std::function<bool()> moment;
    if (fault == "stop")
        moment = [&] {
            return page.text("pdesc1").contains("Extracted:") && !page.text("pdesc1").contains(" 0 of");
        };
    Person* personPtr = nullptr;
    if (fault == "stop at a question")
        moment = [&] { return personPtr && personPtr->questions >= 2; };
    Person person(w, QMessageBox::StandardButton(answer), {}, moment);
    personPtr = &person;
    const bool completed = run(w, target, fault == "damaged");
    QVERIFY2(person.questions >= 1, qPrintable(person.texts.join(" | ")));

    const Tree after = treeOf(root);
    for (auto it = after.begin(); it != after.end(); ++it)
        QVERIFY2(!it.key().contains("ldskept"), qPrintable(it.key() + " is left on the drive"));
    if (fault == "none") {
        QVERIFY2(completed, qPrintable(person.texts.join(" | ")));
        // Replaced by a run that succeeded; the rest as it was.
        QCOMPARE(after.value("docs/a.txt"), image.value("docs/a.txt"));
        QCOMPARE(after.value(own + "ldskern"), image.value("casper/vmlinuz"));
        QCOMPARE(after.value(own + "ldsinit"), image.value("casper/initrd.gz"));
        QCOMPARE(after.value("notes.txt"), mine.value("notes.txt"));
        for (const QString& ours : hardDisk ? QStringList{"lodstrap/menu.lst", "ldsldr", "lodstrap.exe",
                                                          "boot.ini", "config.sys", "lodstrap/boot.ini"}
                                            : QStringList{"syslinux.cfg", "vesamenu.c32"})
            QVERIFY2(after.contains(ours) && after.value(ours) != mine.value(ours), qPrintable(ours));
        return;
    }
    QVERIFY(!completed);
    if (!hardDisk && fault == "damaged") {
        // A USB drive keeps what arrived, but every file of the user's is back.
        for (auto it = before.begin(); it != before.end(); ++it)
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
        return;
    }
    // Stopped, or failed on the system drive: as it was, byte for byte.
    QVERIFY2(after == before, qPrintable(treeDifference(before, after)));
}

void TestNothingLost::savedMeanwhileStays_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("when");   // question: while one is open; extraction: while the tool writes
    QTest::addColumn<QString>("ending"); // complete, stop, damaged
    for (const char* target : {"USB Drive", "Hard Disk"}) {
        for (const char* when : {"question", "extraction"}) {
            QTest::addRow("%s, saved during the %s, complete", target, when) << target << when << "complete";
            QTest::addRow("%s, saved during the %s, stop", target, when) << target << when << "stop";
        }
        QTest::addRow("%s, saved during the question, damaged image", target)
            << target << "question" << "damaged";
    }
}

void TestNothingLost::savedMeanwhileStays()
{
    QFETCH(QString, target);
    QFETCH(QString, when);
    QFETCH(QString, ending);
    makeMachine("XP");
    const bool hardDisk = target == "Hard Disk";
    const QString root = drive(target);
    if (hardDisk)
        writeHostFile(root + "/boot.ini", "[boot loader]\r\ntimeout=30\r\n[operating systems]\r\nC:\\=\"Windows\"\r\n");
    // The one question: the last file of the image in its order.
    writeHostFile(root + "/zz-existing.txt", "the user's zz");
    const Tree before = treeOf(root);

    // What the user saves: a file where the image has one, in a folder the
    // run had not seen when it looked, and one beside it; or, while the tool
    // writes, one in a folder the run made and one where the image's last
    // file is still to come.
    const Tree saved = when == "question"
                           ? Tree{{"fresh/notes.txt", "the user's notes"}, {"fresh/mine.txt", "mine"}}
                           : Tree{{"pool/d0/mine.txt", "mine"}, {"pool/zz-last.txt", "the user's last"}};
    auto save = [&] {
        for (auto it = saved.begin(); it != saved.end(); ++it)
            writeHostFile(root + "/" + it.key(), it.value());
    };
    lodestrap w;
    FirstPage page(w);
    bool savedYet = false;
    std::function<bool()> moment = [&] {
        const bool extracting =
            page.text("pdesc1").contains("Extracted:") && !page.text("pdesc1").contains(" 0 of");
        if (when == "extraction" && extracting && !savedYet) {
            save();
            savedYet = true;
        }
        return ending == "stop" && extracting;
    };
    Person person(w, QMessageBox::Yes, when == "question" ? std::function<void()>(save) : nullptr, moment);
    const bool completed = run(w, target, ending == "damaged");
    QCOMPARE(person.questions, 1);
    QCOMPARE(completed, ending == "complete");

    const Tree after = treeOf(root);
    for (auto it = saved.begin(); it != saved.end(); ++it)
        QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key() + " is not the user's"));
    if (ending == "complete") {
        const QString list = QString::fromLocal8Bit(readHostFile(root + (hardDisk ? "/lodstrap" : "") + "/ldsfilel.txt"));
        for (auto it = saved.begin(); it != saved.end(); ++it)
            QVERIFY2(!list.contains(QString(it.key()).replace('/', '\\')), qPrintable(it.key()));
        // The user's file on the image's path is named as left out.
        const QString shown = when == "question" ? "fresh\\notes.txt (" : "pool\\zz-last.txt (";
        QVERIFY2(w.run.runLeftOutEntries.join('\n').contains(shown), qPrintable(w.run.runLeftOutEntries.join('\n')));
        QCOMPARE(after.value("zz-existing.txt"), image.value("zz-existing.txt"));
        return;
    }
    // What the user saved, and the folders holding it, beside what was there.
    Tree want = before;
    for (auto it = saved.begin(); it != saved.end(); ++it) {
        want.insert(it.key(), it.value());
        for (qsizetype cut = it.key().indexOf('/'); cut > 0; cut = it.key().indexOf('/', cut + 1))
            want.insert(it.key().left(cut + 1), QByteArray());
    }
    if (!hardDisk && ending == "damaged") {
        for (auto it = want.begin(); it != want.end(); ++it)
            QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
        return;
    }
    QVERIFY2(after == want, qPrintable(treeDifference(want, after)));
}

void TestNothingLost::fullDriveGivesTheFilesBack()
{
    if (QStandardPaths::findExecutable("fusefat").isEmpty() || !QFile::exists("/dev/fuse"))
        QSKIP("fusefat is not installed or FUSE is not available");
    makeMachine("Vista");
    // A FAT drive of 2 MB that really fills up, holding the user's files.
    const QString fat = machine->root() + "/small.img";
    QProcess mkfs;
    mkfs.start("mkfs.fat", {"-C", fat, "2048"});
    QVERIFY(mkfs.waitForFinished() && mkfs.exitCode() == 0);
    const QString root = drive("USB Drive");
    QProcess fuse;
    // Output nobody reads would fill the pipe and stop the file system.
    fuse.setStandardOutputFile(QProcess::nullDevice());
    fuse.setStandardErrorFile(QProcess::nullDevice());
    fuse.start("fusefat", {"-f", "-o", "rw+", fat, root});
    QVERIFY(fuse.waitForStarted());
    auto mounted = [&] {
        QFile mounts("/proc/mounts");
        return mounts.open(QIODevice::ReadOnly) && mounts.readAll().contains(root.toUtf8());
    };
    QTRY_VERIFY_WITH_TIMEOUT(mounted(), 60000);
    auto unmount = qScopeGuard([&] {
        QProcess::execute("fusermount", {"-u", root});
        if (!fuse.waitForFinished(5000)) {
            fuse.kill(); // the test's own child, by its handle
            fuse.waitForFinished();
        }
    });
    const Tree mine = {{"docs/a.txt", "the user's a.txt"}, {"ldskern", userKernel}};
    for (auto it = mine.begin(); it != mine.end(); ++it)
        writeHostFile(root + "/" + it.key(), it.value());
    const Tree before = treeOf(root);

    QMap<QString, QByteArray> big = liveCdFiles({{"docs/a.txt", QByteArray(600000, 'a')}});
    for (const char* name : {"data/b.bin", "data/c.bin"})
        big[name] = QByteArray(600000, 'b');
    const QString bigIso = buildIso(files.path(), "big.iso", big);
    QVERIFY(!bigIso.isEmpty());
    lodestrap w;
    Person person(w, QMessageBox::YesToAll, {}, {});
    w.prepareWindow();
    w.show();
    FirstPage page(w);
    page.chooseDiskImage(winfs::fromHostPath(bigIso), "ISO");
    page.pressOk();
    QVERIFY(!page.visible("frebootbutton"));
    QVERIFY2(page.text("rebootmsgtext").contains("Extracting and copying files failed"),
             qPrintable(page.text("rebootmsgtext")));

    // A USB drive keeps what arrived; the user's files are back, byte for byte.
    const Tree after = treeOf(root);
    for (auto it = before.begin(); it != before.end(); ++it)
        QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
    for (auto it = after.begin(); it != after.end(); ++it)
        QVERIFY2(!it.key().contains("ldskept"), qPrintable(it.key() + " is left on the drive"));
}

void TestNothingLost::placeLeftEmptyGetsTheFileBack()
{
    // Yes to the user's ldsinit, then a kernel without initrd: nothing takes
    // its place, so the run that succeeds keeps it.
    makeMachine("Vista");
    const QString root = drive("USB Drive");
    writeHostFile(root + "/ldsinit", "the user's initrd");
    writeHostFile(files.path() + "/vmlinuz", fakeKernel());
    lodestrap w;
    Person person(w, QMessageBox::Yes, {}, {});
    w.prepareWindow();
    FirstPage page(w);
    page.chooseCustom(winfs::fromHostPath(files.path() + "/vmlinuz"), QString(), "quiet");
    page.pressOk();
    QCOMPARE(person.questions, 1);
    QVERIFY(page.visible("frebootbutton"));
    const Tree after = treeOf(root);
    QCOMPARE(after.value("ldsinit"), QByteArray("the user's initrd"));
    QCOMPARE(after.value("ldskern"), fakeKernel());
    for (auto it = after.begin(); it != after.end(); ++it)
        QVERIFY2(!it.key().contains("ldskept"), qPrintable(it.key() + " is left on the drive"));
}

QTEST_MAIN(TestNothingLost)
#include "test_nothing_lost.moc"
