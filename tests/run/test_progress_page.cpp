// The progress page as a person watches it: a download from a throttled local
// server with its rate and time left, the check and the extraction in units
// people read, the Stop button, the room judged before anything is fetched,
// and Back after a failure onto another drive without a second download.
#include "runfixture.h"
#include "support/dialogs.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// 16 KB every 25 ms.
constexpr double throttle = 16384 * 1000.0 / 25;

QString sha256(const QByteArray& data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// Passes each call on to the progress page and notes the watched line's
// text after each one that changed it.
struct LineWatch : RunObserver {
    LineWatch(RunObserver* page, std::function<QString()> text) : page(page), text(std::move(text)) {}
    RunObserver* page;
    std::function<QString()> text;
    QStringList lines;

    void note()
    {
        const QString now = text();
        if (!now.isEmpty() && (lines.isEmpty() || lines.last() != now))
            lines << now;
    }
    void stepBegun(int n, const QString& title) override { page->stepBegun(n, title); }
    void stageCurrent(Stage s) override { page->stageCurrent(s); }
    void stageDone(Stage s) override { page->stageDone(s); }
    void progressValue(int v) override { page->progressValue(v); }
    void progressRange(int m) override { page->progressRange(m); }
    void progressBytes(quint64 d, quint64 t) override { page->progressBytes(d, t); }
    void busy(bool on) override { page->busy(on); }
    void line(int n, const QString& html) override
    {
        page->line(n, html);
        note();
    }
    void pathLine(int n, const QString& html, const QString& path) override
    {
        page->pathLine(n, html, path);
        note();
    }
    void clearLine(int n) override
    {
        page->clearLine(n);
        note();
    }
    void downloaded(qint64 b, qint64 t, bool wide) override
    {
        page->downloaded(b, t, wide);
        note();
    }
    void completed() override { page->completed(); }
    void failed(const QString& step, const QString& reason) override { page->failed(step, reason); }
};

// Turns a size from the progress line back into bytes, with one factor of 1024 for each place the
// unit stands after "bytes": 640 KB gives 655360. An unknown unit has index -1 and leaves the
// number as it is; text that is no number counts as 0. The shown sizes are cut, not rounded, so
// the result can lie a little under the real count.
double bytesOf(const QString& number, const QString& unit)
{
    const QStringList units{"bytes", "KB", "MB", "GB"};
    double value = number.toDouble();
    for (int i = 0; i < units.indexOf(unit); ++i)
        value *= 1024;
    return value;
}

} // namespace

// One server and one image serve all the tests, while each test has a TestMachine and a window of
// its own. The server's log grows from test to test, so a test that looks at requests compares
// with what stood in the log before it, not with a fixed number.
class TestProgressPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void throttledDownloadShowsRateAndTimeLeft();
    void stopButtonPutsTheDriveBackAndShowsTheFirstPage();
    void roomIsRefusedBeforeAnyRequest_data();
    void roomIsRefusedBeforeAnyRequest();
    void backAfterAFailureThenAnotherDriveWithoutASecondDownload();

private:
    // Usable only after initTestCase() has read the address from the server's output.
    QString http(const QString& path) const { return "http://" + address + path; }
    // The chunk and the delay are the two figures the throttle constant is computed from: 655360
    // bytes a second, shown as 640 KB/s. Change them together, or the limits on the rate no longer
    // fit.
    QString slow() const { return http("/_test/slow/img/live.iso?chunk=16384&delay=25"); }
    // Writes a catalog with one version of the test image and prepares a
    // window on it, the version chosen.
    void prepare(lodestrap& w, const TestMachine& machine, const QString& url, qint64 size);
    QStringList serverLog() const;

    // Declared ahead of the process, so the process is destroyed first and the folder it serves
    // goes after it.
    QTemporaryDir served;
    QProcess servers;
    QString address;
    // The image's bytes, kept in memory for the size and the SHA-256 that go into the catalogs.
    QByteArray iso;
};

void TestProgressPage::initTestCase()
{
    registerEmbeddedResources();
    QByteArray big(2 * 1024 * 1024, Qt::Uninitialized);
    for (int i = 0; i < big.size(); ++i)
        big[i] = char((i * 7919) >> 5);
    // Enough files that the extraction is seen at work between paints.
    QMap<QString, QByteArray> files{{"live/filesystem.squashfs", big}};
    // File i goes into folder i % 20, so files 0, 20 and 40 share pool/p0, twenty files to a
    // folder. The sizes run from 2048 to 2447 bytes, no two alike, together about 0.86 MB beside
    // the one file of 2 MB.
    for (int i = 0; i < 400; ++i)
        files.insert(QString("pool/p%1/file%2.deb").arg(i % 20).arg(i), QByteArray(2048 + i, char('a' + i % 26)));
    // Gone when this function returns, which is why the image is read into memory and written
    // again below the served folder.
    QTemporaryDir build;
    const QString path = buildIso(build.path(), "live.iso", liveCdFiles(files));
    QVERIFY(!path.isEmpty());
    iso = readHostFile(path);
    writeHostFile(served.path() + "/img/live.iso", iso);
    // Port 0 has the system pick a free port, so the address is known only once the server has
    // printed it.
    servers.start("/usr/bin/python3",
                  {SERVERS_PY, "--root", served.path(), "--http-port", "0", "--http-host", "127.0.0.1"});
    QVERIFY(servers.waitForStarted());
    QString out;
    // The output may arrive in pieces, so it is gathered until READY is somewhere in it. The loop
    // also ends when the server exits or is silent for ten seconds; that limit holds for one wait,
    // not for the whole loop.
    while (!out.contains("READY") && servers.waitForReadyRead(10000))
        out += QString::fromUtf8(servers.readAllStandardOutput());
    QVERIFY2(out.contains("READY"), qPrintable(out + servers.readAllStandardError()));
    // "HTTP host:port" gives "host:port", all that follows the first space; http() sets the scheme
    // before it and the path after it.
    for (const QString& line : out.split('\n'))
        if (line.startsWith("HTTP "))
            address = line.section(' ', 1);
    QVERIFY(!address.isEmpty());
}

void TestProgressPage::cleanupTestCase()
{
    // A server that never started or has already ended is left alone. Otherwise it is asked to end
    // and killed after five seconds; the last wait returns at once if it is gone by then.
    if (servers.state() != QProcess::NotRunning) {
        servers.terminate();
        if (!servers.waitForFinished(5000))
            servers.kill();
        servers.waitForFinished(5000);
    }
}

// Reads the log over HTTP in a Python process of its own, one string a line. A failed request
// gives an empty list, just as an empty log does. Reading must not add a line to the log, or the
// two readings in roomIsRefusedBeforeAnyRequest() could not be equal.
QStringList TestProgressPage::serverLog() const
{
    QProcess get;
    get.start("/usr/bin/python3", {"-c", "import sys, urllib.request; "
                                         "sys.stdout.write(urllib.request.urlopen(sys.argv[1]).read().decode())",
                                   http("/_test/log")});
    get.waitForFinished(10000);
    return QString::fromUtf8(get.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

void TestProgressPage::prepare(lodestrap& w, const TestMachine& machine, const QString& url, qint64 size)
{
    const QJsonObject version{{"label", "1.0"},       {"architecture", "amd64"}, {"kind", "cd"},
                              {"url", url},           {"size", size},            {"sha256", sha256(iso)}};
    const QJsonObject distribution{{"name", "Test Linux"},
                                   {"homepage", "https://example.org/"},
                                   {"description", QJsonObject{{"en", "For tests."}}},
                                   {"versions", QJsonArray{version}}};
    const QString file = machine.root() + "/catalog.json";
    writeHostFile(file, QJsonDocument(QJsonObject{{"format", 1},
                                                  {"updated", "2001-01-01"},
                                                  {"distributions", QJsonArray{distribution}}})
                            .toJson());
    w.run.catalogChoice = winfs::fromHostPath(file);
    w.prepareWindow();
    auto* distros = w.findChild<QComboBox*>("distroselect");
    distros->setCurrentIndex(distros->findText("Test Linux"));
}

void TestProgressPage::throttledDownloadShowsRateAndTimeLeft()
{
    TestMachine machine;
    lodestrap w;
    prepare(w, machine, slow(), iso.size());
    FirstPage page(w);
    // Every text the line takes, however fast the run moves on: a busy
    // machine may set several before the window next paints.
    LineWatch watch(w.run.observer, [&] { return page.text("pdesc1"); });
    w.run.observer = &watch;
    BoxAnswerer answers;
    page.pressOk();
    w.run.observer = watch.page;
    const QStringList lines = watch.lines;
    QVERIFY2(page.visible("frebootbutton"), qPrintable(answers.texts.join('\n')));

    // "<b>Downloaded:</b> 1.20 MB of 3.34 MB — 640 KB/s — about 5 s left"
    static const QRegularExpression downloaded(
        "^<b>Downloaded:</b> ([\\d.]+) (bytes|KB|MB) of ([\\d.]+) (KB|MB) — ([\\d.]+) (bytes|KB|MB)/s — "
        "about (\\d+) (s|min) left$");
    int withRate = 0;
    for (const QString& line : std::as_const(lines)) {
        const QRegularExpressionMatch m = downloaded.match(line);
        if (!m.hasMatch())
            continue;
        ++withRate;
        QCOMPARE(m.captured(3) + " " + m.captured(4), InstallEngine::sizeText(quint64(iso.size())));
        // The server cannot send faster than its throttle; a busy machine
        // may take it slower, not to a crawl.
        const double rate = bytesOf(m.captured(5), m.captured(6));
        QVERIFY2(rate <= throttle * 1.2 && rate >= throttle / 5, qPrintable(line));
        // The time left is what the rest takes at that rate, to the five seconds shown.
        const double rest = double(iso.size()) - bytesOf(m.captured(1), m.captured(2));
        const int left = m.captured(7).toInt() * (m.captured(8) == "min" ? 60 : 1);
        QVERIFY2(left >= rest / rate - 1 && left <= rest / rate + (m.captured(8) == "min" ? 60 : 6),
                 qPrintable(line));
    }
    QVERIFY2(withRate >= 2, qPrintable(lines.join('\n')));
    // The check and the extraction count in the same units.
    QVERIFY2(lines.contains("<b>Checked:</b> 0 bytes of " + InstallEngine::sizeText(quint64(iso.size()))),
             qPrintable(lines.join('\n')));
    static const QRegularExpression extracted("^<b>Extracted:</b> \\d+ of \\d+ files — [\\d.]+ (bytes|KB|MB) "
                                              "of [\\d.]+ (KB|MB)( — .*)?$");
    QVERIFY2(!lines.filter(extracted).isEmpty(), qPrintable(lines.join('\n')));
}

void TestProgressPage::stopButtonPutsTheDriveBackAndShowsTheFirstPage()
{
    TestMachine machine;
    writeHostFile(machine.drivePath('E') + "/keep.txt", "mine");
    writeHostFile(machine.drivePath('E') + "/boot/notes.txt", "also mine");
    const HostTree before = treeOf(machine.drivePath('E'));
    lodestrap w;
    prepare(w, machine, slow(), iso.size());
    const QString version = w.findChild<QComboBox*>("dverselect")->currentText();
    FirstPage page(w);
    auto* stop = w.findChild<QAbstractButton*>("stopbutton");
    bool pressed = false;
    QTimer watch;
    // Stop once the download is under way.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!pressed && page.text("pdesc1").startsWith("<b>Downloaded:</b>") &&
            !page.text("pdesc1").startsWith("<b>Downloaded:</b> 0 bytes") && page.visible("stopbutton")) {
            pressed = true;
            stop->click();
        }
    });
    watch.start(0);
    BoxAnswerer answers({QMessageBox::Yes});
    page.pressOk();
    watch.stop();
    QVERIFY(pressed);
    QCOMPARE(answers.titles, QStringList{"Morva"});
    QCOMPARE(answers.texts, QStringList{"Stop the installation?"});
    QCOMPARE(treeDifference(before, treeOf(machine.drivePath('E'))), QString());
    // Morva stays open on the first page, the choices as they were.
    QVERIFY(page.visible("firstlayer") && !page.visible("secondlayer"));
    QCOMPARE(w.findChild<QComboBox*>("distroselect")->currentText(), QString("Test Linux"));
    QCOMPARE(w.findChild<QComboBox*>("dverselect")->currentText(), version);
    QVERIFY(!w.run.runActive);

    // And the next run goes through as the first would have.
    BoxAnswerer again;
    page.pressOk();
    QVERIFY2(page.visible("frebootbutton"), qPrintable(again.texts.join('\n')));
    QCOMPARE(page.text("sdesc1"), QString("1. Downloading Files (Done)"));
    QVERIFY(treeOf(machine.drivePath('E')).contains("live/filesystem.squashfs"));
    QCOMPARE(readHostFile(machine.drivePath('E') + "/keep.txt"), QByteArray("mine"));
}

void TestProgressPage::roomIsRefusedBeforeAnyRequest_data()
{
    // "said" is the beginning of the message, not the whole of it. For the first row the clusters
    // come to 1012 times 256 bytes, about 0.25 MB; the boot files make up what is left to 50.4 MB.
    QTest::addColumn<QString>("driveFree");
    QTest::addColumn<QString>("tempFree");
    QTest::addColumn<QString>("said");
    // 50 MB of files on a 200 MB FAT32 stick: half a cluster of 512 bytes for
    // each of 1012 files, and the boot files.
    QTest::newRow("the drive")
        << "10M" << QString()
        << "1.0 needs about 50.4 MB on E:\\ (the image's 50.0 MB and what the drive's clusters of "
           "512 bytes add), but only 10.0 MB are free there.";
    // The download is one file, so the text names the image's own 50.0 MB with nothing added for
    // clusters.
    QTest::newRow("the temporary folder")
        << QString() << "20M"
        << "The download of 1.0 needs 50.0 MB in the temporary folder T:\\";
}

void TestProgressPage::roomIsRefusedBeforeAnyRequest()
{
    QFETCH(QString, driveFree);
    QFETCH(QString, tempFree);
    QFETCH(QString, said);
    QList<TestDrive> drives{{'C', "fixed", "1234ABCD", "SYSTEM"}};
    TestDrive stick{'E', "removable", "0012ABCD", "LIVE"};
    stick.free = driveFree;
    stick.size = "200M";
    drives << stick;
    TestDrive temp{'T', "fixed", "", "TEMP"};
    temp.free = tempFree;
    drives << temp;
    TestMachine machine(drives);
    // The temporary folder lies on T:, so its room is T:'s.
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", machine.drivePath('T').toLocal8Bit());
    const QStringList logBefore = serverLog();
    {
        lodestrap w;
        prepare(w, machine, http("/img/live.iso"), 50 * 1024 * 1024);
        QVERIFY(w.run.tempDir.startsWith("T:\\"));
        FirstPage page(w);
        BoxAnswerer answers;
        page.pressOk();
        QCOMPARE(answers.titles, QStringList{"Not enough space"});
        QVERIFY2(answers.texts.value(0).startsWith(said), qPrintable(answers.texts.value(0)));
        QVERIFY(page.visible("firstlayer") && !page.visible("secondlayer"));
    }
    if (tmpdir.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmpdir);
    QCOMPARE(serverLog(), logBefore);
}

void TestProgressPage::backAfterAFailureThenAnotherDriveWithoutASecondDownload()
{
    // The catalog gives too small a size, so the first page lets the run
    // begin; once the image is listed, E: is too small for its files.
    TestDrive small{'E', "removable", "0012ABCD", "SMALL"};
    small.free = "1M";
    small.size = "200M";
    TestMachine machine({{'C', "fixed", "1234ABCD", "SYSTEM"}, small, {'F', "removable", "", "ROOMY"}});
    // filter() takes the text anywhere in a line, so requests of earlier tests count as well; only
    // the difference tells.
    const int fetchedBefore = serverLog().filter("/img/live.iso").size();
    lodestrap w;
    // 1000 bytes fit into the 1 MB free on E:, the more than 2 MB of files in the image do not.
    prepare(w, machine, http("/img/live.iso"), 1000);
    FirstPage page(w);
    BoxAnswerer answers;
    page.pressOk();
    QCOMPARE(answers.titles, QStringList{"Installation failed"});
    // Shows that the run failed for want of room and not over the download or its check.
    QVERIFY2(answers.texts.value(0).contains("free there"), qPrintable(answers.texts.value(0)));
    QVERIFY(page.visible("backbutton") && page.visible("fexitbutton") && !page.visible("frebootbutton"));
    QVERIFY(page.text("rebootmsgtext").contains("Press Back to choose again"));

    w.findChild<QAbstractButton*>("backbutton")->click();
    QVERIFY(page.visible("firstlayer") && !page.visible("secondlayer"));
    QCOMPARE(w.findChild<QComboBox*>("distroselect")->currentText(), QString("Test Linux"));
    auto* drives = w.findChild<QComboBox*>("driveselect");
    // Looked up by the drive root stored with the item, so the wording of the list does not
    // matter.
    drives->setCurrentIndex(drives->findData("F:\\"));
    BoxAnswerer again;
    page.pressOk();
    QVERIFY2(page.visible("frebootbutton"), qPrintable(again.texts.join('\n')));
    QCOMPARE(readHostFile(machine.drivePath('F') + "/live/filesystem.squashfs").size(), 2 * 1024 * 1024);
    // Fetched once for both runs.
    QCOMPARE(serverLog().filter("/img/live.iso").size(), fetchedBefore + 1);
}

QTEST_MAIN(TestProgressPage)
#include "test_progress_page.moc"
