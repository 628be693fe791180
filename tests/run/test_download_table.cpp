// A catalog choice turned into downloads, served by real HTTP and FTP
// servers on this machine in place of the distributions' mirrors.
#include "runfixture.h"
#include "support/dialogs.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

// Drives the install window through a catalog choice and checks what the download leaves on the
// simulated drive E. initTestCase fills a temporary directory with images and starts a Python
// process that serves it over HTTP and FTP; the ports it prints are kept for the tests. Built-in
// rows reach these servers through LODESTRAP_HOSTS, custom ones through addresses written into a
// translation. A test puts either in place before it makes the window, then chooses a version and
// presses OK with a BoxAnswerer waiting. Two of the tests expect the failure box and a drive
// without the new files.
class TestDownloadTable : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void builtInRowDownloadsItsImage_data();
    void builtInRowDownloadsItsImage();
    void customCatalog_data();
    void customCatalog();
    void builtInNameInCustomCatalogDownloadsNothing();
    void failedDownloadEndsWithoutReboot();

private:
    // Declared before the server process and so destroyed after it: the directory outlives the
    // process that serves it.
    QTemporaryDir served;
    QProcess servers;
    QString httpPort, ftpPort;
    QStringList hits() const;
    void installCustomTranslation(QTranslator* translator);
};

// Each served image names its own path, so the drive tells which was fetched.
static const struct {
    const char* distribution;
    const char* version;
    // The key used in LODESTRAP_HOSTS. It does not follow the distribution one to one: BLAG has
    // blag and blag-alt, while ututo covers Dynebolic, Musix GNU+Linux and UTUTO.
    const char* hostSetting;
    const char* scheme;
    // Both the place below the served directory and the text of which.txt inside the image. Two
    // rows must not share a path, because QFile::rename refuses a target that exists and
    // initTestCase would fail.
    const char* path;
} rows[] = {
    {"BLAG", "90001-i386", "blag", "ftp", "/pub/BLAG/linux/90000/en/iso/BLAG-90001-i386.iso"},
    {"BLAG", "90001-i386 (alternative link)", "blag-alt", "http", "/blag/90000/en/iso/BLAG-90001-i386.iso"},
    {"Dynebolic", "2.5.2", "ututo", "http", "/mirrors/dynebolic/dyne-2.5.2.iso"},
    {"gNewSense", "deltah-2.1", "gnewsense", "http", "/gnewsense-livecd-deltah-2.1.iso"},
    {"GNUstep Live", "1.8 (amd64)", "gnustep", "http", "/mirror/gnustep/GNUSTEP-amd64-1.8.iso"},
    {"GNUstep Live", "1.9 (amd64)", "gnustep", "http", "/mirror/gnustep/GNUSTEP-amd64-1.9.iso"},
    {"GNUstep Live", "1.8 (i486)", "gnustep", "http", "/mirror/gnustep/GNUSTEP-i486-1.8.iso"},
    {"GNUstep Live", "1.9 (i486)", "gnustep", "http", "/mirror/gnustep/GNUSTEP-i486-1.9.iso"},
    {"Musix GNU+Linux", "1.0r2", "ututo", "ftp", "/gnu+linux-distros/ututo-e/MusixGNU+Linux1.0r2_Stable.iso"},
    {"Musix GNU+Linux", "1.0r3", "ututo", "ftp", "/gnu+linux-distros/ututo-e/MusixGNU+Linux1.0r3_Stable.iso"},
    {"Musix GNU+Linux", "1.0r4 (DVD)", "ututo", "ftp", "/gnu+linux-distros/ututo-e/MusixGNU+Linux1.0R4_DVD_Stable.iso"},
    {"UTUTO", "XS2008_amd32 (DVD)", "ututo", "ftp", "/gnu+linux-distros/ututo-e/UTUTO-XS2008_DVD-amd32.iso"},
    {"UTUTO", "XS2008_amd64 (DVD)", "ututo", "ftp", "/gnu+linux-distros/ututo-e/UTUTO-XS2008_DVD-amd64.iso"},
    {"UTUTO", "XS2008_intel32 (DVD)", "ututo", "ftp", "/gnu+linux-distros/ututo-e/UTUTO-XS2008_DVD-intel32.iso"},
    {"UTUTO", "XS2008_intel64 (DVD)", "ututo", "ftp", "/gnu+linux-distros/ututo-e/UTUTO-XS2008_DVD-intel64.iso"},
};

void TestDownloadTable::initTestCase()
{
    registerEmbeddedResources();
    QTemporaryDir build;
    QStringList paths;
    for (const auto& row : rows)
        paths << row.path;
    paths << "/custom/alpha-2.0-x86_64.iso" << "/custom/alpha-2.0-i386.iso" << "/custom/alpha-2.1-i386.iso";
    // The images are built one after another under the same name, image.iso. Moving the file away
    // and removing the tree beside it clears the build directory before the next path is handled.
    for (const QString& path : paths) {
        const QString iso = buildIso(build.path(), "image.iso", liveCdFiles({{"which.txt", path.toUtf8()}}));
        QVERIFY(!iso.isEmpty());
        QDir().mkpath(QFileInfo(served.path() + path).absolutePath());
        QVERIFY(QFile::rename(iso, served.path() + path));
        QDir(build.path() + "/image.iso.tree").removeRecursively();
    }
    // This one is a plain file of 1474560 bytes, not an ISO, so it carries no which.txt.
    // customCatalog recognises it by comparing the whole content with ldsinit.
    writeHostFile(served.path() + "/custom/tools-1.5.img", QByteArray(1474560, 'f'));

    // Debian's python3, which has pyftpdlib.
    servers.start("/usr/bin/python3", {SERVERS_PY, "--root", served.path(), "--http-port", "0", "--ftp-port", "0"});
    QVERIFY(servers.waitForStarted());
    QString out;
    // The servers were given port 0, so the system picks free ports and the process has to report
    // them. Output may arrive in pieces and is gathered until READY is seen. The ten seconds apply
    // to a single wait, not to the whole loop; a timeout or an early exit ends it, and the next
    // check then shows both output streams.
    while (!out.contains("READY") && servers.waitForReadyRead(10000))
        out += QString::fromUtf8(servers.readAllStandardOutput());
    QVERIFY2(out.contains("READY"), qPrintable(out + servers.readAllStandardError()));
    for (const QString& line : out.split('\n')) {
        if (line.startsWith("HTTP 127.0.0.1:"))
            httpPort = line.section(':', 1);
        if (line.startsWith("FTP 127.0.0.1:"))
            ftpPort = line.section(':', 1);
    }
    QVERIFY(!httpPort.isEmpty() && !ftpPort.isEmpty());
}

void TestDownloadTable::cleanupTestCase()
{
    // Asks the process to end, kills it if it is still there after five seconds, and waits again
    // so that it is gone before the QProcess and the served directory are destroyed.
    if (servers.state() != QProcess::NotRunning) {
        servers.terminate();
        if (!servers.waitForFinished(5000))
            servers.kill();
        servers.waitForFinished(5000);
    }
    qunsetenv("LODESTRAP_HOSTS");
}

void TestDownloadTable::builtInRowDownloadsItsImage_data()
{
    QTest::addColumn<int>("row");
    // The table index is the test data; the row name joins distribution and version, so a failure
    // can be found in the table by its name.
    for (int i = 0; i < int(sizeof rows / sizeof rows[0]); ++i)
        QTest::newRow(qPrintable(QString("%1 %2").arg(rows[i].distribution, rows[i].version))) << i;
}

void TestDownloadTable::builtInRowDownloadsItsImage()
{
    QFETCH(int, row);
    const auto& r = rows[row];
    const QString port = QString(r.scheme) == "ftp" ? ftpPort : httpPort;
    qputenv("LODESTRAP_HOSTS", QString("%1=127.0.0.1:%2").arg(r.hostSetting, port).toUtf8());
    TestMachine machine;
    lodestrap w;
    w.run.catalogChoice = "builtin";
    w.prepareWindow();
    FirstPage page(w);
    page.chooseDistribution(r.distribution, r.version);
    BoxAnswerer answers;
    page.pressOk();
    QVERIFY2(answers.titles.isEmpty(), qPrintable(answers.texts.join('\n')));
    QCOMPARE(readHostFile(machine.drivePath('E') + "/which.txt"), QByteArray(r.path));
    QCOMPARE(readHostFile(machine.drivePath('E') + "/ldskern"), fakeKernel());
    QCOMPARE(page.text("sdesc2"), QString("2. Extracting and Copying Files (Done)"));
    QVERIFY(page.visible("frebootbutton"));
    // The downloaded image stays in the temporary directory, nothing else does.
    const QStringList left = QDir(winfs::toHostPath(w.run.tempDir)).entryList(QDir::Files);
    QCOMPARE(left.size(), 1);
    QVERIFY(left.first().endsWith(".iso"));
}

// Writes a translation source, compiles it with lrelease and installs the result. The translator
// belongs to the caller, who must keep it alive during the run; its messages take the place of the
// source texts in the context customver.
void TestDownloadTable::installCustomTranslation(QTranslator* translator)
{
    QTemporaryDir dir;
    const QString url = QString("http://127.0.0.1:%1/custom/").arg(httpPort);
    // Both texts go into one arg call on purpose. The address templates contain %1 and %2
    // themselves, and a second chained arg would replace those marks instead of the place meant
    // for the translation.
    auto message = [](const QString& source, const QString& translation) {
        return QString("<message><source>%1</source><translation>%2</translation></message>\n")
            .arg(source.toHtmlEscaped(), translation.toHtmlEscaped());
    };
    QString ts = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n"
                 "<context><name>customver</name>\n";
    ts += message("iscustomver-no", "iscustomver-yes");
    ts += message("amd64", "x86_64");
    ts += message("Distro Name 1", "Alpha");
    ts += message("distro1version-1.0", "2.0_Live_x64");
    ts += message("someotherversion1-1", "2.0_Live");
    // The key ends in _x64 but its translation does not, and customCatalog_data expects the i386
    // image for it: the architecture follows the translated text.
    ts += message("someotherversion1-1_x64", "2.1_NetInstall");
    ts += message("http://distro1.example.invalid/distro-release-%1/distro-architecture%2.iso",
                  url + "alpha-%1-%2.iso");
    ts += message("Distro Name 2", "Floppy Tools");
    ts += message("distro2format-iso", "img");
    ts += message("distro2version-1.0", "1.5");
    ts += message("http://distro2.example.invalid/distro-release-%1/distro-architecture%2.iso",
                  url + "tools-%1.img");
    ts += "</context>\n</TS>\n";
    writeHostFile(dir.path() + "/custom.ts", ts.toUtf8());
    QProcess lrelease;
    lrelease.start(LRELEASE, {"-silent", dir.path() + "/custom.ts", "-qm", dir.path() + "/custom.qm"});
    // waitForFinished is also false when the program could not be started, so the exit code is
    // read just for a process that ended.
    QVERIFY(lrelease.waitForFinished(30000) && lrelease.exitCode() == 0);
    QVERIFY(translator->load(dir.path() + "/custom.qm"));
    QApplication::installTranslator(translator);
}

void TestDownloadTable::customCatalog_data()
{
    QTest::addColumn<QString>("distribution");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QByteArray>("fetched"); // which.txt; empty: the floppy form
    QTest::newRow("x64 and Live suffixes") << "Alpha" << "2.0_Live_x64" << QByteArray("/custom/alpha-2.0-x86_64.iso");
    QTest::newRow("Live alone") << "Alpha" << "2.0_Live" << QByteArray("/custom/alpha-2.0-i386.iso");
    QTest::newRow("NetInstall") << "Alpha" << "2.1_NetInstall" << QByteArray("/custom/alpha-2.1-i386.iso");
    QTest::newRow("floppy form") << "Floppy Tools" << "1.5" << QByteArray();
}

void TestDownloadTable::customCatalog()
{
    QFETCH(QString, distribution);
    QFETCH(QString, version);
    QFETCH(QByteArray, fetched);
    // Drops the redirection left by an earlier test, as the environment belongs to the whole
    // process. The custom addresses already point at the local server.
    qunsetenv("LODESTRAP_HOSTS");
    TestMachine machine;
    QTranslator translator;
    installCustomTranslation(&translator);
    lodestrap w;
    w.prepareWindow();
    FirstPage page(w);
    page.chooseDistribution(distribution, version);
    // Confirms that the translated version really is the one selected, before the run depends on
    // it.
    QCOMPARE(w.findChild<QComboBox*>("dverselect")->currentText(), version);
    BoxAnswerer answers;
    QTimer watch;
    bool secondStageCurrent = false;
    // The timer fires while pressOk runs an event loop. The text of the second stage is gone by
    // the end of the run, so one sighting of "(Current)" is held in the flag.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        secondStageCurrent |= page.text("sdesc2").contains("(Current)");
    });
    watch.start(1);
    page.pressOk();
    QApplication::removeTranslator(&translator);
    QVERIFY2(answers.titles.isEmpty(), qPrintable(answers.texts.join('\n')));
    // The floppy form boots through memdisk: the kernel on the drive is the embedded memdisk and
    // the downloaded image lies beside it as ldsinit. It must not show the second stage as
    // current, whereas an ISO must.
    if (fetched.isEmpty()) {
        QFile memdisk(":/memdisk");
        memdisk.open(QIODevice::ReadOnly);
        QCOMPARE(readHostFile(machine.drivePath('E') + "/ldskern"), memdisk.readAll());
        QCOMPARE(readHostFile(machine.drivePath('E') + "/ldsinit"), QByteArray(1474560, 'f'));
        QVERIFY(!secondStageCurrent);
    } else {
        QCOMPARE(readHostFile(machine.drivePath('E') + "/which.txt"), fetched);
        QVERIFY(secondStageCurrent);
    }
    QVERIFY(page.visible("frebootbutton"));
}

void TestDownloadTable::builtInNameInCustomCatalogDownloadsNothing()
{
    // The built-in host is redirected to a server that does have this image. If the built-in table
    // were used by mistake, the download would succeed and which.txt would betray it.
    qputenv("LODESTRAP_HOSTS", QString("blag=127.0.0.1:%1").arg(ftpPort).toUtf8());
    TestMachine machine;
    QTranslator translator;
    installCustomTranslation(&translator);
    lodestrap w;
    w.prepareWindow();
    auto* distros = w.findChild<QComboBox*>("distroselect");
    // The custom catalog offers no such distribution, so the entry is put into the box by hand
    // before the page chooses it.
    distros->addItem("BLAG", QStringList{"90001-i386", "", "90001-i386"});
    FirstPage page(w);
    page.chooseDistribution("BLAG", "90001-i386");
    BoxAnswerer answers;
    page.pressOk();
    QApplication::removeTranslator(&translator);
    QCOMPARE(answers.titles, QStringList{"Installation failed"});
    QVERIFY(answers.texts.value(0).contains("Morva has no download for BLAG 90001-i386."));
    QVERIFY(!QFile::exists(machine.drivePath('E') + "/ldskern"));
    QVERIFY(!QFile::exists(machine.drivePath('E') + "/which.txt"));
}

void TestDownloadTable::failedDownloadEndsWithoutReboot()
{
    // Nobody listens on port 1.
    qputenv("LODESTRAP_HOSTS", "gnewsense=127.0.0.1:1");
    TestMachine machine;
    writeHostFile(machine.drivePath('E') + "/keep.txt", "mine");
    lodestrap w;
    w.run.catalogChoice = "builtin";
    w.prepareWindow();
    FirstPage page(w);
    page.chooseDistribution("gNewSense", "deltah-2.1");
    BoxAnswerer answers;
    page.pressOk();
    QCOMPARE(answers.titles, QStringList{"Installation failed"});
    QVERIFY2(answers.texts.value(0).contains("http://127.0.0.1:1/gnewsense-livecd-deltah-2.1.iso"),
             qPrintable(answers.texts.value(0)));
    QVERIFY(page.text("rebootmsgtext").startsWith("The installation did not complete."));
    QVERIFY(!page.visible("frebootbutton"));
    QVERIFY(page.text("sdesc1").contains("(Failed)"));
    QCOMPARE(readHostFile(machine.drivePath('E') + "/keep.txt"), QByteArray("mine"));
    QVERIFY(!QFile::exists(machine.drivePath('E') + "/syslinux.cfg"));
}

QTEST_MAIN(TestDownloadTable)
#include "test_download_table.moc"
