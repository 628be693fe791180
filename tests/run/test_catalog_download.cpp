// Catalog downloads verified against their checksums, and the catalog renewed
// from its address, with real HTTP and HTTPS servers on this machine (the
// HTTPS one with a certificate of a test authority made here).
#include "runfixture.h"
#include "support/dialogs.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QRegularExpression>

namespace {

// Lower-case hex, the form in which the expected messages quote a checksum.
QString sha256(const QByteArray& data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// Both output channels are merged so that the warning holds the tool's error text. A program that
// does not start, or takes more than 60 seconds, counts as failed too.
bool run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        qWarning("%s: %s", qPrintable(program), p.readAll().constData());
        return false;
    }
    return true;
}

QJsonObject distribution(const QString& name, const QJsonArray& versions)
{
    return QJsonObject{{"name", name},
                       {"homepage", "https://example.org/"},
                       {"description", QJsonObject{{"en", name + " for tests."}}},
                       {"versions", versions}};
}

// `updated` goes in as given, unparsed, so tests can pass a day, a day with a time, or even an
// empty string.
QByteArray catalogText(const QString& updated, const QJsonArray& distributions)
{
    return QJsonDocument(QJsonObject{{"format", 1}, {"updated", updated}, {"distributions", distributions}})
        .toJson();
}

} // namespace

// initTestCase makes the images, the certificates and the two servers once, and the tests share
// them. Each test has its own TestMachine, so caches and drives start fresh. A test that renews
// the catalog points LODESTRAP_CATALOG_URL at a served file and clears it again, because the
// environment belongs to the whole process and would reach the tests that follow.
class TestCatalogDownload : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void versionInstallsOnlyWhenItsChecksumHolds_data();
    void versionInstallsOnlyWhenItsChecksumHolds();
    void staleCacheServesWhenTheAddressIsDown();
    void renewalReplacesTheListAndTheCache();
    void brokenFetchedCatalogIsRefused();
    void patternVersionShowsAndInstallsTheReleaseFound();
    void olderFetchedCatalogIsNeitherCachedNorShown_data();
    void olderFetchedCatalogIsNeitherCachedNorShown();
    void windowGoesOnWhileTheCatalogServerStalls();

private:
    QString http(const QString& path) const { return "http://" + httpAddress + path; }
    QString https(const QString& path) const { return "https://" + httpsAddress + path; }
    // Where the program keeps its cached catalog on the test machine. The stamp of the last fetch,
    // catalog-fetched.txt, lies beside it.
    QString cacheHost(const TestMachine& m) const { return m.root() + "/appdata/Lodestrap/catalog.json"; }

    // The folder the servers publish; tests add their catalogs to it while the servers run. It and
    // `keys` are declared before `servers`, so the process object is destroyed before the folders
    // it reads from are removed.
    QTemporaryDir served;
    QTemporaryDir keys;
    QProcess servers;
    // Host and port as the servers print them, known once initTestCase has run.
    QString httpAddress, httpsAddress;
    QByteArray goodIso, badIso, floppy;
};

void TestCatalogDownload::initTestCase()
{
    // Makes the compiled-in files reachable; the floppy check later opens :/memdisk from them.
    registerEmbeddedResources();
    QTemporaryDir build;
    const QString good = buildIso(build.path(), "good.iso", liveCdFiles({{"which.txt", "good"}}));
    const QString bad = buildIso(build.path(), "bad.iso", liveCdFiles({{"which.txt", "bad"}}));
    QVERIFY(!good.isEmpty() && !bad.isEmpty());
    // The images are kept in memory because `build` removes its folder when this function ends.
    // Later comparisons and checksums use these bytes.
    goodIso = readHostFile(good);
    badIso = readHostFile(bad);
    // 1474560 bytes are 2880 sectors of 512, the size of a 1.44 MB floppy.
    floppy = QByteArray(1474560, 'f');
    writeHostFile(served.path() + "/img/good.iso", goodIso);
    writeHostFile(served.path() + "/img/bad.iso", badIso);
    writeHostFile(served.path() + "/img/tools.img", floppy);
    // The published list says what bad.iso should have been.
    writeHostFile(served.path() + "/img/SHA256SUMS",
                  (sha256(goodIso) + "  good.iso\n" + sha256(goodIso) + "  bad.iso\n").toUtf8());
    // Lists of one line: for another image, and a bare checksum.
    writeHostFile(served.path() + "/img/OTHERSUM",
                  (sha256(goodIso) + "  debian-12.0.0-amd64-netinst.iso\n").toUtf8());
    writeHostFile(served.path() + "/img/BARESUM", (sha256(goodIso) + "\n").toUtf8());
    // A folder that keeps only the current point release, newer than the
    // one the catalog was written for; and one that holds two of them.
    writeHostFile(served.path() + "/current/debian-13.8.0-amd64-netinst.iso", goodIso);
    // The DVD line carries the checksum of the other image on purpose: a pattern that wrongly took
    // this line would make the download fail its check.
    writeHostFile(served.path() + "/current/SHA256SUMS",
                  (sha256(goodIso) + "  debian-13.8.0-amd64-netinst.iso\n" + sha256(badIso) +
                   "  debian-13.8.0-amd64-DVD-1.iso\n")
                      .toUtf8());
    // Both names fit debian-*-amd64-netinst.iso, so this list cannot say which file is meant.
    writeHostFile(served.path() + "/two/SHA256SUMS",
                  (sha256(goodIso) + "  debian-13.8.0-amd64-netinst.iso\n" + sha256(goodIso) +
                   "  debian-13.9.0-amd64-netinst.iso\n")
                      .toUtf8());

    // A test certificate authority, and the server's certificate signed by it.
    const QString openssl = QStandardPaths::findExecutable("openssl");
    QVERIFY2(!openssl.isEmpty(), "openssl is needed for the HTTPS server");
    const QString k = keys.path();
    // The tests reach the server by its IP address, so the certificate has to name that address as
    // an IP entry; the common name alone is no reliable match.
    writeHostFile(k + "/san.cnf", "subjectAltName=IP:127.0.0.1\n");
    QVERIFY(run(openssl, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", k + "/ca.key",
                          "-out", k + "/ca.pem", "-days", "2", "-subj", "/CN=Morva Test Authority"}));
    QVERIFY(run(openssl, {"req", "-newkey", "rsa:2048", "-nodes", "-keyout", k + "/server.key", "-out",
                          k + "/server.csr", "-subj", "/CN=127.0.0.1"}));
    // The alternative name is added here, at signing, because the request made above does not
    // carry it.
    QVERIFY(run(openssl, {"x509", "-req", "-in", k + "/server.csr", "-CA", k + "/ca.pem", "-CAkey",
                          k + "/ca.key", "-CAcreateserial", "-out", k + "/server.pem", "-days", "2",
                          "-extfile", k + "/san.cnf"}));
    // The server takes one file for --cert, so the certificate and its private key are joined in
    // it.
    writeHostFile(k + "/served.pem", readHostFile(k + "/server.pem") + readHostFile(k + "/server.key"));
    // Without this the program has no reason to accept the test authority, and the HTTPS rows
    // would fail. It stays set for all tests and is cleared in cleanupTestCase.
    qputenv("LODESTRAP_CA_FILE", (k + "/ca.pem").toLocal8Bit());

    // Port 0 lets the system pick free ports, so runs side by side do not clash. The real ports
    // are known only from what the script prints, which is read below.
    servers.start("/usr/bin/python3", {SERVERS_PY, "--root", served.path(), "--http-port", "0",
                                       "--https-port", "0", "--cert", k + "/served.pem",
                                       "--http-host", "127.0.0.1"});
    QVERIFY(servers.waitForStarted());
    QString out;
    // Output may arrive in pieces, so it is gathered until READY shows up. The 10 seconds count
    // for each wait, and a wait that ends with nothing new leaves the loop for the check below to
    // fail.
    while (!out.contains("READY") && servers.waitForReadyRead(10000))
        out += QString::fromUtf8(servers.readAllStandardOutput());
    QVERIFY2(out.contains("READY"), qPrintable(out + servers.readAllStandardError()));
    for (const QString& line : out.split('\n')) {
        // The blank belongs to the prefix: "HTTP " does not fit a line that starts with "HTTPS ",
        // so the two addresses cannot be mixed up. section(' ', 1) keeps all that follows the
        // first blank.
        if (line.startsWith("HTTP "))
            httpAddress = line.section(' ', 1);
        if (line.startsWith("HTTPS "))
            httpsAddress = line.section(' ', 1);
    }
    QVERIFY(!httpAddress.isEmpty() && !httpsAddress.isEmpty());
}

// The servers are asked to end first and killed after 5 seconds. The last wait lets a killed
// process finish before its QProcess is destroyed; the state check skips all this when nothing is
// running.
void TestCatalogDownload::cleanupTestCase()
{
    if (servers.state() != QProcess::NotRunning) {
        servers.terminate();
        if (!servers.waitForFinished(5000))
            servers.kill();
        servers.waitForFinished(5000);
    }
    qunsetenv("LODESTRAP_CA_FILE");
    qunsetenv("LODESTRAP_CATALOG_URL");
}

void TestCatalogDownload::versionInstallsOnlyWhenItsChecksumHolds_data()
{
    QTest::addColumn<QJsonObject>("version");
    QTest::addColumn<QString>("failure");  // in the message box; empty: it installs
    QTest::addColumn<bool>("unchecked");   // the final page says so
    auto cd = [](const QString& url) {
        return QJsonObject{{"label", "1.0"}, {"architecture", "amd64"}, {"kind", "cd"}, {"url", url}, {"size", 1000000}};
    };
    auto withList = [&](QJsonObject v, const QString& list, const QString& file) {
        v["checksums"] = QJsonObject{{"url", list}, {"file", file}};
        return v;
    };
    auto withSum = [](QJsonObject v, const QString& sum) {
        v["sha256"] = sum;
        return v;
    };
    const QString good = sha256(goodIso);
    QTest::newRow("checksum list, over HTTPS")
        << withList(cd(https("/img/good.iso")), https("/img/SHA256SUMS"), "good.iso") << QString() << false;
    QTest::newRow("checksum in the catalog, upper case")
        << withSum(cd(http("/img/good.iso")), good.toUpper()) << QString() << false;
    QTest::newRow("no checksum") << cd(http("/img/good.iso")) << QString() << true;
    QTest::newRow("cut at 40 %, resumed")
        << withSum(cd(http("/_test/cut/img/good.iso?at=40")), good) << QString() << false;
    QTest::newRow("server ignores the range")
        << withSum(cd(http("/_test/cutnorange/img/good.iso?at=40")), good) << QString() << false;
    QTest::newRow("resume answered from another byte, twice")
        << withSum(cd(http("/_test/cutwrong/img/good.iso?at=40")), good)
        << "the server's answer to a resumed request did not continue the file: the server sent the file "
           "from byte"
        << false;
    QTest::newRow("resume answered from another byte once, then the whole file")
        << withSum(cd(http("/_test/cutwrong/img/good.iso?at=40&once=1")), good) << QString() << false;
    QTest::newRow("the file changed on the server between two requests")
        << withSum(cd(http("/_test/cutchanged/img/good.iso?at=40&before=img/bad.iso")), good) << QString()
        << false;
    // The 206 of the changed file would name no date: only If-Range tells.
    QTest::newRow("the file changed on the server, its dates in the first answer only")
        << withSum(cd(http("/_test/cutredated/img/good.iso?at=40&before=img/bad.iso")), good) << QString()
        << false;
    QTest::newRow("file by pattern: the newer point release the folder keeps")
        << withList(cd(https("/current/debian-13.7.0-amd64-netinst.iso")), https("/current/SHA256SUMS"),
                    "debian-*-amd64-netinst.iso")
        << QString() << false;
    QTest::newRow("file by pattern: none in the list")
        << withList(cd(http("/current/debian-13.7.0-amd64-netinst.iso")), http("/current/SHA256SUMS"),
                    "debian-*-arm64-netinst.iso")
        << "names no file like debian-*-arm64-netinst.iso" << false;
    QTest::newRow("file by pattern: several in the list")
        << withList(cd(http("/two/")), http("/two/SHA256SUMS"), "debian-*-amd64-netinst.iso")
        << "names several files like debian-*-amd64-netinst.iso (debian-13.8.0-amd64-netinst.iso, "
           "debian-13.9.0-amd64-netinst.iso)"
        << false;
    QTest::newRow("wrong image")
        << withList(cd(https("/img/bad.iso")), https("/img/SHA256SUMS"), "bad.iso")
        << QString("its SHA-256 is %1, but %2 gives %3. The file was removed.")
               .arg(sha256(badIso), https("/img/SHA256SUMS"), good)
        << false;
    QTest::newRow("wrong checksum in the catalog")
        << withSum(cd(http("/img/good.iso")), sha256(badIso))
        << QString("its SHA-256 is %1, but the catalog gives %2.").arg(good, sha256(badIso)) << false;
    QTest::newRow("list without the image")
        << withList(cd(http("/img/good.iso")), http("/img/SHA256SUMS"), "other.iso")
        << "does not list other.iso; it names good.iso, bad.iso" << false;
    QTest::newRow("one-line list for another image")
        << withList(cd(http("/img/good.iso")), http("/img/OTHERSUM"), "good.iso")
        << "does not list good.iso; it names debian-12.0.0-amd64-netinst.iso" << false;
    QTest::newRow("one-line list naming no file")
        << withList(cd(http("/img/good.iso")), http("/img/BARESUM"), "good.iso") << QString() << false;
    QTest::newRow("list gone")
        << withList(cd(http("/img/good.iso")), http("/img/SHA256SUMS.gone"), "good.iso")
        << "The checksum list could not be fetched. The download of " + http("/img/SHA256SUMS.gone")
               + " failed: the server answered 404"
        << false;
    QJsonObject floppyVersion = withSum(cd(http("/img/tools.img")), sha256(floppy));
    floppyVersion["kind"] = "floppy";
    QTest::newRow("floppy through MEMDISK") << floppyVersion << QString() << false;
}

void TestCatalogDownload::versionInstallsOnlyWhenItsChecksumHolds()
{
    QFETCH(QJsonObject, version);
    QFETCH(QString, failure);
    QFETCH(bool, unchecked);
    TestMachine machine;
    writeHostFile(machine.drivePath('E') + "/keep.txt", "mine");
    const QStringList before = contentsOf(machine.drivePath('E'));
    const QString file = machine.root() + "/catalog.json";
    writeHostFile(file, catalogText("2001-01-01", {distribution("Test Linux", {version})}));

    lodestrap w;
    w.run.catalogChoice = winfs::fromHostPath(file);
    w.prepareWindow();
    QCOMPARE(w.run.catalogOrigin, QString("file"));
    FirstPage page(w);
    page.chooseDistribution("Test Linux", "1.0 (976 KB)");
    QCOMPARE(w.findChild<QComboBox*>("dverselect")->currentText(), QString("1.0 (976 KB)"));
    BoxAnswerer answers;
    QStringList progress;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!progress.contains(page.text("pdesc4")))
            progress << page.text("pdesc4");
    });
    // At every pass of the event loop: the check of a small image is short.
    watch.start(0);
    page.pressOk();
    const QString temp = winfs::toHostPath(w.run.tempDir);
    if (!failure.isEmpty()) {
        QCOMPARE(answers.titles, QStringList{"Installation failed"});
        QVERIFY2(answers.texts.value(0).contains(failure), qPrintable(answers.texts.value(0)));
        QCOMPARE(contentsOf(machine.drivePath('E')), before);
        QCOMPARE(QDir(temp).entryList({"*.iso", "*.tmp"}, QDir::Files), QStringList());
        QVERIFY(!page.visible("frebootbutton"));
        return;
    }
    QVERIFY2(answers.titles.isEmpty(), qPrintable(answers.texts.join('\n')));
    QVERIFY(page.visible("frebootbutton"));
    if (version["kind"] == "floppy") {
        QFile memdisk(":/memdisk");
        QVERIFY(memdisk.open(QIODevice::ReadOnly));
        QCOMPARE(readHostFile(machine.drivePath('E') + "/ldskern"), memdisk.readAll());
        QCOMPARE(readHostFile(machine.drivePath('E') + "/ldsinit"), floppy);
    } else {
        QCOMPARE(readHostFile(machine.drivePath('E') + "/which.txt"), QByteArray("good"));
    }
    QCOMPARE(progress.contains(QString("Checking the download…")), !unchecked);
    QCOMPARE(page.text("rebootmsgtext").contains(
                 QString("The download of %1 was not checked: the catalog gives no checksum for it.")
                     .arg(version["url"].toString())),
             unchecked);
}

void TestCatalogDownload::staleCacheServesWhenTheAddressIsDown()
{
    TestMachine machine;
    const QByteArray cached = catalogText("2030-01-01", {distribution("Cached Linux", {QJsonObject{
        {"label", "1"}, {"architecture", "amd64"}, {"kind", "cd"}, {"url", http("/img/good.iso")},
        {"size", 5}}})});
    writeHostFile(cacheHost(machine), cached);
    writeHostFile(machine.root() + "/appdata/Lodestrap/catalog-fetched.txt", "2001-01-01T00:00:00Z x");
    // Nobody listens on port 1.
    qputenv("LODESTRAP_CATALOG_URL", "http://127.0.0.1:1/catalog.json");
    lodestrap w;
    w.prepareWindow();
    w.renewCatalog();
    QTRY_VERIFY_WITH_TIMEOUT(!w.catalogRenewalRunning(), 60000);
    qunsetenv("LODESTRAP_CATALOG_URL");
    QCOMPARE(w.run.catalogOrigin, QString("cached"));
    QCOMPARE(w.findChild<QComboBox*>("distroselect")->itemText(1), QString("Cached Linux"));
    QVERIFY2(w.run.catalogProblem.contains("could not be fetched from http://127.0.0.1:1/catalog.json"),
             qPrintable(w.run.catalogProblem));
    QCOMPARE(readHostFile(cacheHost(machine)), cached);
    QCOMPARE(readHostFile(machine.root() + "/appdata/Lodestrap/catalog-fetched.txt"),
             QByteArray("2001-01-01T00:00:00Z x"));
}

void TestCatalogDownload::renewalReplacesTheListAndTheCache()
{
    TestMachine machine;
    const QByteArray fresh = catalogText("2030-06-01", {distribution("Fetched Linux", {QJsonObject{
        {"label", "2"}, {"architecture", "amd64"}, {"kind", "cd"}, {"url", https("/img/good.iso")},
        {"size", 2000000000}, {"sha256", sha256(goodIso)}}})});
    writeHostFile(served.path() + "/cat/fresh.json", fresh);
    qputenv("LODESTRAP_CATALOG_URL", https("/cat/fresh.json").toUtf8());
    lodestrap w;
    w.prepareWindow();
    QCOMPARE(w.run.catalogOrigin, QString("shipped"));
    // A source chosen meanwhile stays chosen.
    w.findChild<QRadioButton*>("radioFloppy")->setChecked(true);
    w.renewCatalog();
    QVERIFY2(w.catalogRenewalRunning(), "the window waited for the catalog");
    QTRY_VERIFY_WITH_TIMEOUT(!w.catalogRenewalRunning(), 60000);
    qunsetenv("LODESTRAP_CATALOG_URL");
    QCOMPARE(w.run.catalogProblem, QString());
    QCOMPARE(w.run.catalogOrigin, QString("fetched"));
    auto* distros = w.findChild<QComboBox*>("distroselect");
    QCOMPARE(distros->count(), 2);
    QCOMPARE(distros->itemText(1), QString("Fetched Linux"));
    QVERIFY(w.findChild<QRadioButton*>("radioFloppy")->isChecked());
    distros->setCurrentIndex(1);
    QCOMPARE(w.findChild<QComboBox*>("dverselect")->currentText(), QString("2 (1.86 GB)"));
    QCOMPARE(readHostFile(cacheHost(machine)), fresh);
    const QString stamp = QString::fromUtf8(readHostFile(machine.root() + "/appdata/Lodestrap/catalog-fetched.txt"));
    QVERIFY2(stamp.contains(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ "
                                               + QRegularExpression::escape(https("/cat/fresh.json")))),
             qPrintable(stamp));

    // The next start takes the cache, with nothing fetched.
    lodestrap next;
    next.prepareWindow();
    QCOMPARE(next.run.catalogOrigin, QString("cached"));
    QCOMPARE(next.findChild<QComboBox*>("distroselect")->itemText(1), QString("Fetched Linux"));
}

void TestCatalogDownload::brokenFetchedCatalogIsRefused()
{
    TestMachine machine;
    writeHostFile(served.path() + "/cat/broken.json", "{\"format\": 1, \"updated\": \"2030-01-01\"}");
    qputenv("LODESTRAP_CATALOG_URL", http("/cat/broken.json").toUtf8());
    lodestrap w;
    w.prepareWindow();
    const QStringList shown = [&] {
        QStringList items;
        auto* distros = w.findChild<QComboBox*>("distroselect");
        for (int i = 0; i < distros->count(); ++i)
            items << distros->itemText(i);
        return items;
    }();
    w.renewCatalog();
    QTRY_VERIFY_WITH_TIMEOUT(!w.catalogRenewalRunning(), 60000);
    qunsetenv("LODESTRAP_CATALOG_URL");
    QVERIFY2(w.run.catalogProblem.contains("is broken: distributions is missing."), qPrintable(w.run.catalogProblem));
    QCOMPARE(w.run.catalogOrigin, QString("shipped"));
    QCOMPARE(w.findChild<QComboBox*>("distroselect")->count(), shown.size());
    QVERIFY(!QFile::exists(cacheHost(machine)));
}

void TestCatalogDownload::patternVersionShowsAndInstallsTheReleaseFound()
{
    // The catalog was written for 13.7.0; the folder and its list hold only 13.8.0.
    TestMachine machine;
    const QJsonObject version{{"label", "13 netinst"},
                              {"architecture", "amd64"},
                              {"kind", "cd"},
                              {"url", https("/current/debian-13.7.0-amd64-netinst.iso")},
                              {"size", 1000000},
                              {"checksums", QJsonObject{{"url", https("/current/SHA256SUMS")},
                                                        {"file", "debian-[0-9]*-amd64-netinst.iso"}}}};
    QJsonObject debian = distribution("Debian", {version});
    debian["default"] = "13 netinst";
    writeHostFile(cacheHost(machine), catalogText("2031-01-01", {debian}));
    // The renewal finds no catalog; the list is still looked up.
    qputenv("LODESTRAP_CATALOG_URL", http("/cat/none.json").toUtf8());
    lodestrap w;
    w.prepareWindow();
    QCOMPARE(w.run.catalogOrigin, QString("cached"));
    FirstPage page(w);
    page.chooseDistribution("Debian", "13 netinst (1 MB)");
    w.renewCatalog();
    auto* versions = w.findChild<QComboBox*>("dverselect");
    QTRY_COMPARE_WITH_TIMEOUT(versions->itemText(0), QString("13.8.0 netinst (976 KB)"), 15000);
    qunsetenv("LODESTRAP_CATALOG_URL");
    QCOMPARE(w.findChild<QComboBox*>("distroselect")->currentText(), QString("Debian"));
    QCOMPARE(versions->currentText(), QString("13.8.0 netinst (976 KB)"));
    BoxAnswerer answers;
    page.pressOk();
    QVERIFY2(answers.titles.isEmpty(), qPrintable(answers.texts.join('\n')));
    QVERIFY(page.visible("frebootbutton"));
    QCOMPARE(readHostFile(machine.drivePath('E') + "/which.txt"), QByteArray("good"));
}

void TestCatalogDownload::olderFetchedCatalogIsNeitherCachedNorShown_data()
{
    QTest::addColumn<QString>("cached");  // the cache's date; empty: no cache
    QTest::addColumn<QString>("fetched"); // the answer's date
    QTest::newRow("older than the cache") << "2031-05-01" << "2030-01-01";
    // Equal dates are not newer, so the answer is refused and the cache stays.
    QTest::newRow("as old as the cache") << "2031-05-01" << "2031-05-01";
    // A day without a time counts as its midnight in UTC, which makes these two equal and not the
    // second one newer.
    QTest::newRow("the cache's day, at midnight") << "2031-05-01" << "2031-05-01T00:00Z";
    // On the same day the time decides, so comparing days alone would not do.
    QTest::newRow("an hour older than the cache") << "2031-05-01T10:00Z" << "2031-05-01T09:00Z";
    // Without a cache the answer is measured against the shipped catalog, and there must be no
    // cache afterwards either.
    QTest::newRow("older than the shipped catalog, no cache") << "" << "2020-01-01";
}

void TestCatalogDownload::olderFetchedCatalogIsNeitherCachedNorShown()
{
    QFETCH(QString, cached);
    QFETCH(QString, fetched);
    TestMachine machine;
    auto version = [this](const QString& label) {
        return QJsonObject{{"label", label}, {"architecture", "amd64"}, {"kind", "cd"},
                           {"url", http("/img/good.iso")}, {"size", 5}};
    };
    const QByteArray cache = catalogText(cached, {distribution("Cached Linux", {version("new")})});
    if (!cached.isEmpty())
        writeHostFile(cacheHost(machine), cache);
    writeHostFile(served.path() + "/cat/older.json",
                  catalogText(fetched, {distribution("Older Linux", {version("old")})}));
    qputenv("LODESTRAP_CATALOG_URL", http("/cat/older.json").toUtf8());
    lodestrap w;
    w.prepareWindow();
    const QString origin = cached.isEmpty() ? "shipped" : "cached";
    QCOMPARE(w.run.catalogOrigin, origin);
    auto* distros = w.findChild<QComboBox*>("distroselect");
    const QString second = distros->itemText(1);
    w.renewCatalog();
    QTRY_VERIFY_WITH_TIMEOUT(!w.catalogRenewalRunning(), 15000);
    qunsetenv("LODESTRAP_CATALOG_URL");
    QVERIFY2(w.run.catalogProblem.contains("is not newer than the one in use"), qPrintable(w.run.catalogProblem));
    QCOMPARE(w.run.catalogOrigin, origin);
    QCOMPARE(distros->itemText(1), second);
    if (cached.isEmpty())
        QVERIFY(!QFile::exists(cacheHost(machine)));
    else
        QCOMPARE(readHostFile(cacheHost(machine)), cache);
    // The next start shows what was in use.
    lodestrap next;
    next.prepareWindow();
    QCOMPARE(next.run.catalogOrigin, origin);
    QCOMPARE(next.findChild<QComboBox*>("distroselect")->itemText(1), second);
}

void TestCatalogDownload::windowGoesOnWhileTheCatalogServerStalls()
{
    TestMachine machine;
    writeHostFile(served.path() + "/cat/slow.json", QByteArray(100000, ' '));
    qputenv("LODESTRAP_CATALOG_URL", http("/_test/stall/cat/slow.json").toUtf8());
    // Held by pointer so that the test can destroy the window in the middle of the fetch.
    auto w = std::make_unique<lodestrap>();
    w->prepareWindow();
    w->renewCatalog();
    qunsetenv("LODESTRAP_CATALOG_URL");
    // The page answers while the fetch hangs.
    FirstPage page(*w);
    // Lets the event loop run long enough for the request to go out and hang. The check after it
    // makes sure that the page is really used during a fetch.
    QTest::qWait(300);
    QVERIFY(w->catalogRenewalRunning());
    page.chooseDistribution("Debian", w->findChild<QComboBox*>("dverselect")->itemText(0));
    QCOMPARE(w->findChild<QComboBox*>("distroselect")->currentText(), QString("Debian"));
    QVERIFY(w->findChild<QComboBox*>("dverselect")->count() > 0);
    // Closing the window ends the fetch; nothing is cached.
    w.reset();
    // The stalled answer was cut off when the window went, so no part of it may have reached the
    // cache.
    QVERIFY(!QFile::exists(cacheHost(machine)));
}

QTEST_MAIN(TestCatalogDownload)
#include "test_catalog_download.moc"
