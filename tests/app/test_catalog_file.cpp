// The catalog file: the shipped one, what the schema refuses and how it says
// so, checksum lists, and which catalog the first page shows.
#include "lodestrap.h"
#include "catalog/releaselabels.h"
#include "support/dialogs.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

namespace {

QByteArray readHost(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeHost(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// A small sound catalog; tests break one piece of it at a time.
QJsonObject smallCatalog(const QString& updated = "2030-01-01", const QString& name = "Tiny Linux")
{
    // A JSON text with %1 the date, %2 the name and %3 a checksum.
    const char* json =
        "{\"format\": 1, \"updated\": \"%1\","
        " \"distributions\": [{"
        "  \"name\": \"%2\", \"homepage\": \"https://tiny.example.org/\","
        "  \"description\": {\"en\": \"A tiny system.\", \"de\": \"Ein winziges System.\"},"
        "  \"versions\": ["
        "   {\"label\": \"1.0\", \"architecture\": \"amd64\", \"kind\": \"cd\","
        "    \"url\": \"https://tiny.example.org/tiny-1.0.iso\", \"size\": 1288490189,"
        "    \"sha256\": \"%3\"},"
        "   {\"label\": \"1.0 floppy\", \"architecture\": \"i386\", \"kind\": \"floppy\","
        "    \"url\": \"http://tiny.example.org/tiny.img\", \"size\": 1474560,"
        "    \"checksums\": {\"url\": \"http://tiny.example.org/SHA256SUMS\", \"file\": \"tiny.img\"}}"
        "  ]}]}";
    return QJsonDocument::fromJson(QString(json).arg(updated, name, QString(64, 'a')).toUtf8()).object();
}

QByteArray text(const QJsonObject& o) { return QJsonDocument(o).toJson(); }

QStringList itemsOf(QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

} // namespace

class TestCatalogFile : public QObject {
    Q_OBJECT
private slots:
    void init() { machine.reset(new TestMachine()); }
    void cleanup() { machine.reset(); }
    void shippedCatalogIsComplete();
    void brokenCatalogsAreRefused_data();
    void brokenCatalogsAreRefused();
    void checksumLists_data();
    void checksumLists();
    void releaseLabels_data();
    void releaseLabels();
    void versionTexts_data();
    void versionTexts();
    void firstPageShowsTheShippedCatalog();
    void descriptionPageOfAFileEntry();
    void catalogChosenAtStart_data();
    void catalogChosenAtStart();

private:
    std::unique_ptr<TestMachine> machine;
    QString cacheHost() const { return machine->root() + "/appdata/Lodestrap/catalog.json"; }
};

void TestCatalogFile::shippedCatalogIsComplete()
{
    const Catalog shipped = catalogfile::shipped();
    QVERIFY(!shipped.isEmpty());
    QStringList names;
    for (const CatalogDistribution& d : shipped.distributions) {
        names << d.name;
        QVERIFY2(!d.description.value("en").isEmpty(), qPrintable(d.name));
        QVERIFY(d.homepage.startsWith("https://"));
        for (const CatalogVersion& v : d.versions) {
            const QString what = d.name + " " + v.label;
            QVERIFY2(v.url.startsWith("https://"), qPrintable(what));
            QVERIFY2(v.size > 100 * 1000 * 1000, qPrintable(what));
            QVERIFY2(v.hasChecksum(), qPrintable(what));
            // A list is named with the image it checks, from the same server.
            if (v.sha256.isEmpty()) {
                QCOMPARE(QUrl(v.checksumList).host(), QUrl(v.url).host());
                QVERIFY2(!v.checksumFile.isEmpty(), qPrintable(what));
            }
            // A folder that keeps only the current release names no fixed
            // release file: the next point release would make it a 404.
            if (v.url.contains("/current") || v.url.contains("releases.ubuntu.com"))
                QVERIFY2(v.checksumFile.contains('*'), qPrintable(what));
        }
    }
    for (const char* wanted : {"Debian", "Ubuntu", "Fedora Workstation", "Linux Mint",
                                  "openSUSE Tumbleweed", "Arch Linux", "SystemRescue"})
        QVERIFY2(names.contains(QString::fromUtf8(wanted)), wanted);
    // Debian brings both its installer and its live systems.
    QStringList debian;
    for (const CatalogVersion& v : shipped.distribution("Debian")->versions)
        debian << v.label;
    QVERIFY(debian.join(' ').contains("netinst") && debian.join(' ').contains("live"));
}

void TestCatalogFile::brokenCatalogsAreRefused_data()
{
    QTest::addColumn<QByteArray>("catalog");
    QTest::addColumn<QString>("problem");
    auto broken = [](const std::function<void(QJsonObject&, QJsonObject&, QJsonObject&)>& change) {
        QJsonObject top = smallCatalog();
        QJsonArray ds = top.value("distributions").toArray();
        QJsonObject d = ds.at(0).toObject();
        QJsonArray vs = d.value("versions").toArray();
        QJsonObject v = vs.at(0).toObject();
        change(top, d, v);
        vs[0] = v;
        d["versions"] = vs;
        ds[0] = d;
        top["distributions"] = ds;
        return text(top);
    };
    QTest::newRow("not JSON") << QByteArray("{\n\"format\": 1,\n\"updated\" \"x\"}")
                              << "it is not JSON (line 3:";
    QTest::newRow("a list, not an object") << QByteArray("[]") << "The catalog must be an object.";
    QTest::newRow("unknown format")
        << broken([](QJsonObject& t, QJsonObject&, QJsonObject&) { t["format"] = 2; })
        << "format must be one of 1.";
    QTest::newRow("no distributions")
        << [] {
               QJsonObject top = smallCatalog();
               top["distributions"] = QJsonArray();
               return text(top);
           }()
        << "distributions must not be empty.";
    QTest::newRow("size missing")
        << broken([](QJsonObject&, QJsonObject&, QJsonObject& v) { v.remove("size"); })
        << "distributions[0].versions[0].size is missing.";
    QTest::newRow("size as text")
        << broken([](QJsonObject&, QJsonObject&, QJsonObject& v) { v["size"] = "1 GB"; })
        << "distributions[0].versions[0].size must be a whole number.";
    QTest::newRow("size of a fraction")
        << broken([](QJsonObject&, QJsonObject&, QJsonObject& v) { v["size"] = 1.5; })
        << "size must be a whole number.";
    QTest::newRow("file address")
        << broken([](QJsonObject&, QJsonObject&, QJsonObject& v) { v["url"] = "file:///etc/passwd"; })
        << "distributions[0].versions[0].url does not have the expected form: \"file:///etc/passwd\".";
    QTest::newRow("user in the address")
        << broken([](QJsonObject&, QJsonObject&, QJsonObject& v) {
               v["url"] = "https://me:secret@tiny.example.org/x.iso";
           })
        << "url does not have the expected form";
    QTest::newRow("short checksum")
        << broken([](QJsonObject&, QJsonObject&, QJsonObject& v) { v["sha256"] = "abc"; })
        << "distributions[0].versions[0].sha256 does not have the expected form: \"abc\".";
    QTest::newRow("unknown kind")
        << broken([](QJsonObject&, QJsonObject&, QJsonObject& v) { v["kind"] = "dvd"; })
        << "kind must be one of \"cd\", \"floppy\".";
    QTest::newRow("unknown field")
        << broken([](QJsonObject&, QJsonObject&, QJsonObject& v) { v["md5"] = "x"; })
        << "distributions[0].versions[0].md5 is not a field the catalog knows.";
    QTest::newRow("no English description")
        << broken([](QJsonObject&, QJsonObject& d, QJsonObject&) {
               d["description"] = QJsonObject{{"de", "Nur Deutsch."}};
           })
        << "distributions[0].description.en is missing.";
    QTest::newRow("a language code that is none")
        << broken([](QJsonObject&, QJsonObject& d, QJsonObject&) {
               d["description"] = QJsonObject{{"en", "x"}, {"German", "y"}};
           })
        << "distributions[0].description.German does not have the expected form";
    QTest::newRow("checksum list without the file's name")
        << broken([](QJsonObject&, QJsonObject&, QJsonObject& v) {
               v.remove("sha256");
               v["checksums"] = QJsonObject{{"url", "https://tiny.example.org/SHA256SUMS"}};
           })
        << "distributions[0].versions[0].checksums.file is missing.";
    QTest::newRow("the same distribution twice")
        << [] {
               QJsonObject top = smallCatalog();
               QJsonArray ds = top.value("distributions").toArray();
               ds.append(ds.at(0));
               top["distributions"] = ds;
               return text(top);
           }()
        << "distributions[1].name: Tiny Linux is there twice.";
}

void TestCatalogFile::brokenCatalogsAreRefused()
{
    QFETCH(QByteArray, catalog);
    QFETCH(QString, problem);
    Catalog read;
    read.updated = "untouched";
    QString said;
    QVERIFY(!catalogfile::parse(catalog, &read, &said));
    QVERIFY2(said.contains(problem), qPrintable(said));
    QCOMPARE(read.updated, QString("untouched"));
}

void TestCatalogFile::checksumLists_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected");
    const QString a(64, 'a'), b(64, 'b'), c = QString(64, 'C');
    const QByteArray gnu = (a + "  debian-13.7.0-amd64-netinst.iso\n" + b + "  debian-13.7.0-amd64-DVD-1.iso\n").toUtf8();
    QTest::newRow("GNU, two blanks") << gnu << "debian-13.7.0-amd64-DVD-1.iso" << b;
    QTest::newRow("GNU, binary marker")
        << (a + " *ubuntu-26.04.1-live-server-amd64.iso\r\n" + b + " *ubuntu-26.04.1-desktop-amd64.iso\r\n").toUtf8()
        << "ubuntu-26.04.1-desktop-amd64.iso" << b;
    QTest::newRow("BSD, signed")
        << ("-----BEGIN PGP SIGNED MESSAGE-----\nHash: SHA256\n\n# Fedora-Workstation-Live-45-1.4.x86_64.iso: 2800000000 bytes\n"
            "SHA256 (Fedora-Workstation-Live-45-1.4.x86_64.iso) = " + c + "\n-----BEGIN PGP SIGNATURE-----\n\n"
            + a + "\n-----END PGP SIGNATURE-----\n").toUtf8()
        << "Fedora-Workstation-Live-45-1.4.x86_64.iso" << c.toLower();
    QTest::newRow("a name that is only a prefix") << gnu << "debian-13.7.0-amd64" << QString();
    QTest::newRow("not in the list") << gnu << "archlinux-x86_64.iso" << QString();
    QTest::newRow("the one checksum of a list for one file")
        << (b + "  openSUSE-Tumbleweed-DVD-x86_64-Snapshot20261215-Media.iso\n").toUtf8()
        << "openSUSE-Tumbleweed-DVD-x86_64-Current.iso" << b;
    QTest::newRow("a one-line list for another image")
        << (b + "  debian-12.0.0-amd64-netinst.iso\n").toUtf8() << "debian-13.7.0-amd64-netinst.iso" << QString();
    QTest::newRow("a one-line list for another edition's snapshot")
        << (b + "  openSUSE-Tumbleweed-NET-x86_64-Snapshot20261215-Media.iso\n").toUtf8()
        << "openSUSE-Tumbleweed-DVD-x86_64-Current.iso" << QString();
    QTest::newRow("a one-line list naming no file") << (b + "\n").toUtf8() << "tiny.iso" << b;
    QTest::newRow("a one-line list naming the file") << (b + " *tiny.iso\n").toUtf8() << "tiny.iso" << b;
    QTest::newRow("an error page") << QByteArray("<html><body>404 Not Found</body></html>")
                                   << "tiny.iso" << QString();
}

void TestCatalogFile::checksumLists()
{
    QFETCH(QByteArray, list);
    QFETCH(QString, file);
    QFETCH(QString, expected);
    QCOMPARE(catalogfile::checksumFromList(list, file), expected);
}

void TestCatalogFile::releaseLabels_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("file"); // the one name of the list that matches
    QTest::addColumn<QString>("shown");
    QTest::newRow("a point release") << "13 netinst" << "debian-13.8.0-amd64-netinst.iso" << "13.8.0 netinst";
    QTest::newRow("live") << "13 live GNOME" << "debian-live-13.8.0-amd64-gnome.iso" << "13.8.0 live GNOME";
    QTest::newRow("from a release to its point release")
        << "26.04 LTS desktop" << "ubuntu-26.04.1-desktop-amd64.iso" << "26.04.1 LTS desktop";
    QTest::newRow("the release itself") << "26.04 LTS desktop" << "ubuntu-26.04-desktop-amd64.iso"
                                        << "26.04 LTS desktop";
    QTest::newRow("another release's number") << "1 tools" << "tools-13.1.iso" << "1 tools";
    QTest::newRow("a label without a number") << "latest" << "archlinux-2031.01.01-x86_64.iso" << "latest";
}

void TestCatalogFile::releaseLabels()
{
    QFETCH(QString, label);
    QFETCH(QString, file);
    QFETCH(QString, shown);
    QCOMPARE(releaselabels::labelFor(label, file), shown);
}

void TestCatalogFile::versionTexts_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("twoArchitectures");
    QTest::addColumn<QString>("text");
    QTest::newRow("floppy") << qint64(1474560) << false << "1.0 (1.40 MB)";
    QTest::newRow("a few bytes") << qint64(5) << false << "1.0 (5 bytes)";
    QTest::newRow("netinst") << qint64(790000000) << false << "1.0 (753 MB)";
    QTest::newRow("just under 1 GB") << qint64(1073741823) << false << "1.0 (0.99 GB)";
    QTest::newRow("DVD") << qint64(4700000000) << false << "1.0 (4.37 GB)";
    QTest::newRow("one of two architectures") << qint64(1288490189) << true << "1.0 (amd64, 1.20 GB)";
}

void TestCatalogFile::versionTexts()
{
    QFETCH(qint64, size);
    QFETCH(bool, twoArchitectures);
    QFETCH(QString, text);
    CatalogDistribution d;
    CatalogVersion v;
    v.label = "1.0";
    v.architecture = "amd64";
    v.size = size;
    d.versions << v;
    if (twoArchitectures) {
        CatalogVersion other = v;
        other.architecture = "i386";
        d.versions << other;
    }
    QCOMPARE(InstallEngine::versionText(d, v), text);
}

void TestCatalogFile::firstPageShowsTheShippedCatalog()
{
    lodestrap w;
    w.prepareWindow();
    QCOMPARE(w.run.catalogOrigin, QString("shipped"));
    auto* distros = w.findChild<QComboBox*>("distroselect");
    auto* versions = w.findChild<QComboBox*>("dverselect");
    QStringList expected{"== Select Distribution =="};
    for (const CatalogDistribution& d : catalogfile::shipped().distributions)
        expected << d.name;
    QCOMPARE(itemsOf(distros), expected);
    QCOMPARE(distros->currentIndex(), 0);
    QVERIFY(w.findChild<QTextBrowser*>("intromessage")->toPlainText().startsWith("Welcome to Morva"));

    distros->setCurrentIndex(distros->findText("Debian"));
    // Every version with its architecture and size; the catalog's default is chosen.
    const QRegularExpression shown("^\\S.* \\(\\d+(\\.\\d{1,2})? (MB|GB)\\)$");
    for (const QString& v : itemsOf(versions))
        QVERIFY2(shown.match(v).hasMatch(), qPrintable(v));
    QVERIFY(versions->currentText().startsWith("13 live GNOME ("));
    const QString page = w.findChild<QTextBrowser*>("intromessage")->toHtml();
    QVERIFY(page.contains("https://www.debian.org/"));
    QVERIFY(w.findChild<QTextBrowser*>("intromessage")->toPlainText().contains("Description: Debian is a free"));
}

void TestCatalogFile::descriptionPageOfAFileEntry()
{
    QJsonObject top = smallCatalog();
    QJsonArray ds = top.value("distributions").toArray();
    QJsonObject d = ds.at(0).toObject();
    // A fetched catalog's texts are text, never markup of the page.
    d["description"] = QJsonObject{{"en", "Runs <b>fast</b> & <img src=\"http://x/y.png\"/>."}};
    d["notes"] = QJsonObject{{"en", "Needs 2 GB."}};
    d["logo"] = ":/blag.png";
    d["default"] = "1.0 floppy";
    ds[0] = d;
    top["distributions"] = ds;
    writeHost(machine->root() + "/c.json", text(top));
    lodestrap w;
    w.run.catalogChoice = winfs::fromHostPath(machine->root() + "/c.json");
    w.prepareWindow();
    auto* distros = w.findChild<QComboBox*>("distroselect");
    distros->setCurrentIndex(1);
    auto* intro = w.findChild<QTextBrowser*>("intromessage");
    QCOMPARE(intro->toPlainText().split('\n').mid(1),
             QStringList({"Homepage: https://tiny.example.org/",
                          "Description: Runs <b>fast</b> & <img src=\"http://x/y.png\"/>.",
                          "Install Notes: Needs 2 GB."}));
    QVERIFY(distros->itemData(1).toStringList().at(1).startsWith("<img src=\":/blag.png\" /><br/>"));
    QCOMPARE(itemsOf(w.findChild<QComboBox*>("dverselect")),
             QStringList({"1.0 (amd64, 1.20 GB)", "1.0 floppy (i386, 1.40 MB)"}));
    QCOMPARE(w.findChild<QComboBox*>("dverselect")->currentText(), QString("1.0 floppy (i386, 1.40 MB)"));
}

void TestCatalogFile::catalogChosenAtStart_data()
{
    QTest::addColumn<QString>("choice");     // catalogChoice; "FILE": the file below
    QTest::addColumn<QByteArray>("file");    // written as catalog=FILE
    QTest::addColumn<QByteArray>("cache");   // written as the cached catalog
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("second");     // the entry after the prompt
    QTest::addColumn<QString>("message");    // of the message box; empty: none
    const QByteArray newer = text(smallCatalog("2030-01-01", "Cached Linux"));
    const QByteArray older = text(smallCatalog("2001-01-01", "Old Linux"));
    const QString first = catalogfile::shipped().distributions.first().name;
    QTest::newRow("catalog=FILE") << "FILE" << text(smallCatalog("2001-01-01")) << newer << "file"
                                  << "Tiny Linux" << QString();
    QTest::newRow("catalog=FILE broken")
        << "FILE" << QByteArray("{\"format\": 1}") << QByteArray() << "shipped" << first
        << "cannot be used: updated is missing.\nMorva shows its own catalog instead.";
    QTest::newRow("catalog=FILE missing")
        << "FILE" << QByteArray() << QByteArray() << "shipped" << first << "cannot be used: it cannot be read";
    QTest::newRow("catalog=builtin") << "builtin" << QByteArray() << newer << "builtin" << "BLAG" << QString();
    QTest::newRow("cache newer than the shipped catalog")
        << QString() << QByteArray() << newer << "cached" << "Cached Linux" << QString();
    QTest::newRow("cache older than the shipped catalog")
        << QString() << QByteArray() << older << "shipped" << first << QString();
    QTest::newRow("broken cache") << QString() << QByteArray() << QByteArray("{\"format\"")
                                  << "shipped" << first << QString();
}

void TestCatalogFile::catalogChosenAtStart()
{
    QFETCH(QString, choice);
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, cache);
    QFETCH(QString, origin);
    QFETCH(QString, second);
    QFETCH(QString, message);
    const QString fileHost = machine->root() + "/my-catalog.json";
    if (!file.isEmpty())
        writeHost(fileHost, file);
    if (!cache.isEmpty())
        writeHost(cacheHost(), cache);
    lodestrap w;
    w.run.catalogChoice = choice == "FILE" ? winfs::fromHostPath(fileHost) : choice;
    BoxAnswerer answers;
    w.prepareWindow();
    QCOMPARE(w.run.catalogOrigin, origin);
    auto* distros = w.findChild<QComboBox*>("distroselect");
    QCOMPARE(distros->itemText(0), QString("== Select Distribution =="));
    QCOMPARE(distros->itemText(1), second);
    if (message.isEmpty()) {
        QCOMPARE(answers.texts, QStringList());
    } else {
        QCOMPARE(answers.texts.size(), 1);
        QVERIFY2(answers.texts.first().contains(message), qPrintable(answers.texts.first()));
        QVERIFY(answers.texts.first().contains(w.run.catalogChoice));
    }
    // Reading a catalog never changes the cache.
    QCOMPARE(readHost(cacheHost()), cache);
}

QTEST_MAIN(TestCatalogFile)
#include "test_catalog_file.moc"
