// Closing the window while a run goes on: Yes stops it at once and takes
// back what it wrote, No lets it finish; and whatever happened, no folder of
// the run stays in the temporary directory once the program has ended.
#include "app/startup.h"
#include "platform/platform.h"
#include "runfixture.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <unistd.h>

namespace {

// The processes this test program has started and not yet reaped.
QSet<int> childProcesses()
{
    QSet<int> children;
    const QString self = QString::number(::getpid());
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs)) {
        QFile stat("/proc/" + pid + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // pid (comm) state ppid ...: comm may hold blanks, so split after it.
        const QList<QByteArray> rest = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (rest.size() > 1 && rest[1] == self.toLatin1())
            children << pid.toInt();
    }
    return children;
}

// Answers the question of the close and every later box, and says when.
struct Closer {
    explicit Closer(QWidget& window, QMessageBox::StandardButton answer,
                    std::function<bool()> moment)
    {
        QObject::connect(&timer, &QTimer::timeout, [this, &window, answer, moment] {
            if (!asked && moment()) {
                asked = true;
                // Queued: the question's own loop must not run inside this
                // timer, or the timer could not answer it.
                QMetaObject::invokeMethod(&window, &QWidget::close, Qt::QueuedConnection);
                return;
            }
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box->property("answered").toBool())
                return;
            box->setProperty("answered", true);
            texts << box->text();
            const bool question = box->text() == "Stop the installation?";
            if (question) {
                answered.start();
                if (whenAsked)
                    whenAsked();
            }
            QAbstractButton* button = box->button(question ? answer : QMessageBox::Ok);
            if (button)
                button->click();
            else
                box->reject();
        });
        timer.start(2);
    }
    QTimer timer;
    bool asked = false;
    QStringList texts;
    QElapsedTimer answered;
    std::function<void()> whenAsked; // called as the stop question comes
};

} // namespace

class TestStop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void closingDuringADownload_data();
    void closingDuringADownload();
    void closingDuringAnExtraction_data();
    void closingDuringAnExtraction();
    void closingWhileManyFilesAreListedAndPlanned();
    void noProgramStartsAfterAStop();
    void closingDuringAnOutsideProgramEndsIt();
    void programLeavesNoFolderBehind_data();
    void programLeavesNoFolderBehind();

private:
    QTemporaryDir served;
    QTemporaryDir files;
    QProcess servers;
    QString httpPort;
    QString bigIso;
};

void TestStop::initTestCase()
{
    registerEmbeddedResources();
    qApp->setQuitOnLastWindowClosed(false);
    // About 3 MB, so that the slow path serves it for a few seconds.
    QByteArray filler(3 * 1024 * 1024, Qt::Uninitialized);
    for (int i = 0; i < filler.size(); ++i)
        filler[i] = char((i * 7919) % 251);
    const QString iso = buildIso(files.path(), "served.iso", liveCdFiles({{"filler.bin", filler}}));
    QVERIFY(!iso.isEmpty());
    QVERIFY(QFile::rename(iso, served.path() + "/gnewsense-livecd-deltah-2.1.iso"));

    // Many small files, so that extracting them takes a while.
    QMap<QString, QByteArray> many;
    // Enough small files that one pass of the tool lasts a while; the last
    // one in the image's order shows whether the pass ran to its end.
    for (int i = 0; i < 3000; ++i)
        many[QString("pool/d%1/f%2.txt").arg(i / 300).arg(i)] = QByteArray(100, 'a' + i % 26);
    many["pool/zz-last.txt"] = "last";
    bigIso = buildIso(files.path(), "many.iso", liveCdFiles(many));
    QVERIFY(!bigIso.isEmpty());

    servers.start("/usr/bin/python3", {SERVERS_PY, "--root", served.path(), "--http-port", "0"});
    QVERIFY(servers.waitForStarted());
    QString out;
    while (!out.contains("READY") && servers.waitForReadyRead(10000))
        out += QString::fromUtf8(servers.readAllStandardOutput());
    for (const QString& line : out.split('\n'))
        if (line.startsWith("HTTP 127.0.0.1:"))
            httpPort = line.section(':', 1);
    QVERIFY2(!httpPort.isEmpty(), qPrintable(out));
}

void TestStop::cleanupTestCase()
{
    if (servers.state() != QProcess::NotRunning) {
        servers.terminate();
        if (!servers.waitForFinished(5000))
            servers.kill();
        servers.waitForFinished(5000);
    }
    qunsetenv("LODESTRAP_HOSTS");
}

void TestStop::closingDuringADownload_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("stop");
    for (const char* target : {"USB Drive", "Hard Disk"}) {
        QTest::addRow("%s, Yes", target) << target << "/_test/slow" << true;
        QTest::addRow("%s, Yes, no length", target) << target << "/_test/nolength" << true;
        QTest::addRow("%s, No", target) << target << "/_test/slow" << false;
    }
}

void TestStop::closingDuringADownload()
{
    QFETCH(QString, target);
    QFETCH(QString, path);
    QFETCH(bool, stop);
    qputenv("LODESTRAP_HOSTS", QString("gnewsense=127.0.0.1:%1%2").arg(httpPort, path).toUtf8());
    // Windows XP: the hard-disk run ends with a boot.ini entry.
    TestMachine machine({}, "XP");
    writeHostFile(machine.drivePath('C') + "/boot.ini",
                  "[boot loader]\r\ntimeout=30\r\n[operating systems]\r\nC:\\=\"Windows\"\r\n");
    const QString drive = machine.drivePath(target == "Hard Disk" ? 'C' : 'E');
    writeHostFile(drive + "/notes.txt", "the user's own file");
    const QStringList before = contentsOf(drive);

    writeHostFile(files.path() + "/morva.exe", "the program itself");
    lodestrap w;
    w.run.catalogChoice = "builtin";
    w.prepareWindow();
    w.run.programFilePath = winfs::fromHostPath(files.path() + "/morva.exe");
    w.show();
    FirstPage page(w);
    page.chooseTarget(target);
    page.chooseDistribution("gNewSense", "deltah-2.1");
    const QString temp = winfs::toHostPath(w.run.tempDir);
    const QSet<int> childrenBefore = childProcesses();
    Closer closer(w, stop ? QMessageBox::Yes : QMessageBox::No, [&] {
        // Some bytes in: without a length the line has no total.
        const QString line = page.text("pdesc1");
        return line.startsWith("<b>Downloaded:</b> ") && !line.startsWith("<b>Downloaded:</b> 0 bytes");
    });
    page.pressOk();
    const qint64 afterAnswer = closer.answered.isValid() ? closer.answered.elapsed() : -1;

    QVERIFY(closer.asked);
    QCOMPARE(closer.texts.value(0), QString("Stop the installation?"));
    if (!stop) {
        QVERIFY(w.isVisible());
        QVERIFY2(page.text("sdesc4").contains("(Current)"), qPrintable(closer.texts.join('\n')));
        QVERIFY(QFile::exists(drive + (target == "Hard Disk" ? "/lodstrap/ldskern" : "/ldskern")));
        return;
    }
    qInfo("stopped %lld ms after the answer", afterAnswer);
    QVERIFY2(afterAnswer >= 0 && afterAnswer < 1000, qPrintable(QString::number(afterAnswer)));
    QCOMPARE(closer.texts.size(), 1); // no failure box after a stop
    QVERIFY(!w.isVisible());
    QCOMPARE(contentsOf(drive), before);
    QCOMPARE(QDir(temp).entryList(QDir::Files), QStringList()); // the partial image is gone
    QCOMPARE(childProcesses(), childrenBefore);
}

void TestStop::closingDuringAnExtraction_data()
{
    QTest::addColumn<bool>("stop");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void TestStop::closingDuringAnExtraction()
{
    QFETCH(bool, stop);
    TestMachine machine;
    const QString drive = machine.drivePath('E');
    writeHostFile(drive + "/notes.txt", "the user's own file");
    lodestrap w;
    w.prepareWindow();
    w.show();
    FirstPage page(w);
    page.chooseDiskImage(winfs::fromHostPath(bigIso), "ISO");
    const QSet<int> childrenBefore = childProcesses();
    const QStringList before = contentsOf(drive);
    Closer closer(w, stop ? QMessageBox::Yes : QMessageBox::No, [&] {
        return page.text("sdesc2").contains("(Current)") && page.text("pdesc1").contains("Extracted:") &&
               !page.text("pdesc1").contains(" 0 of");
    });
    page.pressOk();
    const qint64 afterAnswer = closer.answered.isValid() ? closer.answered.elapsed() : -1;
    QVERIFY(closer.asked);
    if (!stop) {
        QVERIFY(w.isVisible());
        QVERIFY(page.text("sdesc4").contains("(Current)"));
        QVERIFY(QFile::exists(drive + "/pool/zz-last.txt"));
        return;
    }
    qInfo("stopped %lld ms after the answer", afterAnswer);
    QVERIFY2(afterAnswer >= 0 && afterAnswer < 1000, qPrintable(QString::number(afterAnswer)));
    QCOMPARE(closer.texts.size(), 1);
    QVERIFY(!w.isVisible());
    QCOMPARE(childProcesses(), childrenBefore);
    // No further step ran.
    for (const char* file : {"syslinux.cfg", "vesamenu.c32", "pool/zz-last.txt"})
        QVERIFY2(!QFile::exists(drive + "/" + file), file);
    QCOMPARE(readHostFile(drive + "/notes.txt"), QByteArray("the user's own file"));
    // What the pass had written before the stop is taken away again.
    QCOMPARE(contentsOf(drive), before);
}

void TestStop::closingWhileManyFilesAreListedAndPlanned()
{
    // 50,000 files: reading their listing and planning their writes is work
    // of its own, after the listing run and before the extraction.
    QMap<QString, QByteArray> many;
    for (int i = 0; i < 50000; ++i)
        many[QString("pool/d%1/f%2").arg(i / 500).arg(i)] = QByteArray();
    const QString iso = buildIso(files.path(), "fifty-thousand.iso", liveCdFiles(many));
    QVERIFY(!iso.isEmpty());
    TestMachine machine;
    const QString drive = machine.drivePath('E');
    writeHostFile(drive + "/notes.txt", "the user's own file");
    const QStringList before = contentsOf(drive);
    lodestrap w;
    w.prepareWindow();
    w.show();
    FirstPage page(w);
    page.chooseDiskImage(winfs::fromHostPath(iso), "ISO");
    // The listing run writes its output into this file, which goes the
    // moment the listing is read: what follows is reading and planning.
    const QString listingFile = winfs::toHostPath(w.run.tempDir + "ldstmpls.txt");
    bool listed = false;
    Closer closer(w, QMessageBox::Yes, [&] {
        if (QFile::exists(listingFile))
            listed = true;
        return listed && !QFile::exists(listingFile);
    });
    QString progressWhenAsked;
    closer.whenAsked = [&] { progressWhenAsked = page.text("pdesc1"); };
    page.pressOk();
    QVERIFY(closer.asked);
    QCOMPARE(closer.texts, QStringList{"Stop the installation?"}); // no failure box
    // The question came before the extraction: the window was not held
    // still by the reading and the planning.
    QVERIFY2(!progressWhenAsked.contains("Extracted"), qPrintable(progressWhenAsked));
    QVERIFY(!w.isVisible());
    QCOMPARE(contentsOf(drive), before);
    QCOMPARE(readHostFile(drive + "/notes.txt"), QByteArray("the user's own file"));
}

void TestStop::noProgramStartsAfterAStop()
{
    TestMachine machine;
    const QString mark = machine.drivePath('C') + "/ran";
    writeHostFile(machine.drivePath('C') + "/mark.exe", "#!/bin/sh\ntouch '" + mark.toUtf8() + "'\n");
    std::atomic<bool> stop{true};
    watchStopFlag(&stop);
    const ExternalAppResult stopped = runExternalApp("C:\\mark.exe", QString());
    QVERIFY(!stopped.started);
    QCOMPARE(stopped.error, QString("The installation was stopped."));
    QVERIFY(!QFile::exists(mark));
    forgetStopFlag(&stop);
    QVERIFY(runExternalApp("C:\\mark.exe", QString()).started);
    QVERIFY(QFile::exists(mark));
}

void TestStop::closingDuringAnOutsideProgramEndsIt()
{
    TestMachine probeMachine;
    writeHostFile(probeMachine.drivePath('C') + "/wait.exe", "#!/bin/sh\nsleep 2\n");
    platform::RunRequest probe;
    probe.program = L"C:\\wait.exe";
    const std::atomic<bool> alreadyStopped{true};
    probe.cancel = &alreadyStopped;
    if (!platform::runAndWait(probe).cancelled)
        QSKIP("the platform layer of this build does not end a program by its process");

    // A bcdedit that takes half a minute, telling its process id.
    const QString pidFile = files.path() + "/bcdedit.pid";
    QFile::remove(pidFile);
    writeHostFile(files.path() + "/bcdedit",
                  "#!/bin/sh\necho $$ > '" + pidFile.toUtf8() + "'\nexec sleep 30\n");
    QFile::setPermissions(files.path() + "/bcdedit",
                          QFile::permissions(files.path() + "/bcdedit") | QFileDevice::ExeOwner);
    TestMachine machine({}, "Vista", QString("[commands]\nbcdedit=%1/bcdedit\n").arg(files.path()));
    writeHostFile(files.path() + "/vmlinuz", fakeKernel());
    writeHostFile(files.path() + "/morva.exe", "the program itself");
    lodestrap w;
    w.prepareWindow();
    w.run.programFilePath = winfs::fromHostPath(files.path() + "/morva.exe");
    w.show();
    FirstPage page(w);
    page.chooseTarget("Hard Disk");
    page.chooseCustom(winfs::fromHostPath(files.path() + "/vmlinuz"), QString(), "quiet");
    Closer closer(w, QMessageBox::Yes, [&] { return QFileInfo(pidFile).size() > 0; });
    page.pressOk();
    const qint64 afterAnswer = closer.answered.isValid() ? closer.answered.elapsed() : -1;
    qInfo("stopped %lld ms after the answer", afterAnswer);
    QVERIFY2(afterAnswer >= 0 && afterAnswer < 1000, qPrintable(QString::number(afterAnswer)));
    QVERIFY(!w.isVisible());
    QVERIFY(!page.text("sdesc4").contains("(Current)"));
    const QString pid = QString::fromLatin1(readHostFile(pidFile)).trimmed();
    QVERIFY(!pid.isEmpty());
    QVERIFY2(!QFileInfo::exists("/proc/" + pid), "bcdedit is still running");
    QVERIFY(!QFile::exists(machine.drivePath('C') + "/lodstrap/ldskern"));
}

void TestStop::programLeavesNoFolderBehind_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("catalog run, then Exit") << "complete";
    QTest::newRow("catalog run stopped by closing") << "stop";
    QTest::newRow("closed on the first page") << "first page";
}

void TestStop::programLeavesNoFolderBehind()
{
    QFETCH(QString, ending);
    qputenv("LODESTRAP_HOSTS", QString("gnewsense=127.0.0.1:%1").arg(httpPort).toUtf8());
    // The program's own start, with the list that has gNewSense.
    qputenv("LODESTRAP_CATALOG", "builtin");
    TestMachine machine;
    QString temp;
    bool downloaded = false;
    std::unique_ptr<Closer> closer;
    QTimer::singleShot(100, [&] {
        lodestrap* window = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* l = qobject_cast<lodestrap*>(widget))
                window = l;
        QVERIFY(window);
        temp = winfs::toHostPath(window->run.tempDir);
        FirstPage page(*window);
        if (ending == "first page") {
            window->close();
            return;
        }
        page.chooseDistribution("gNewSense", "deltah-2.1");
        if (ending == "stop")
            closer.reset(new Closer(*window, QMessageBox::Yes, [&, window] {
                const bool started = !QDir(winfs::toHostPath(window->run.tempDir)).entryList({"*.iso"}).isEmpty();
                downloaded |= started;
                return started;
            }));
        page.pressOk();
        if (ending == "complete") {
            downloaded = page.text("sdesc4").contains("(Current)");
            window->findChild<QAbstractButton*>("fexitbutton")->click();
        }
    });
    // The program ends when its window closes.
    qApp->setQuitOnLastWindowClosed(true);
    const int exitCode = startup::run(*qApp);
    qApp->setQuitOnLastWindowClosed(false);
    qunsetenv("LODESTRAP_CATALOG");
    QCOMPARE(exitCode, 0);
    QVERIFY(!temp.isEmpty());
    if (ending != "first page")
        QVERIFY(downloaded);
    QVERIFY2(!QFileInfo::exists(temp), qPrintable(temp + " is still there"));
}

QTEST_MAIN(TestStop)
#include "test_stop.moc"
