// The catalog: the built-in list, and the custom catalog that a translation
// file switches on.
#include "lodestrap.h"
#include "support/testmachine.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTextBrowser>
#include <QTranslator>

// Each test builds its own window, sets catalogChoice before prepareWindow(), and then reads the
// result from child widgets found by object name.
class TestCatalog : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() and cleanup() around each data row too, so rows share no machine. A
    // test's window is a local and is gone before cleanup() runs.
    void init() { machine.reset(new TestMachine()); }
    void cleanup() { machine.reset(); }
    void builtInCatalogInOrder();
    void placeholderOnlyEntryShowsNoVersion();
    void customCatalogFromTranslation_data();
    void customCatalogFromTranslation();
    void descriptionsTranslatedWhole_data();
    void descriptionsTranslatedWhole();

private:
    std::unique_ptr<TestMachine> machine;
};

// Keeps the combo's order, so comparing the lists checks order and count as well as names.
static QStringList itemsOf(QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

void TestCatalog::builtInCatalogInOrder()
{
    lodestrap w;
    w.run.catalogChoice = "builtin";
    w.prepareWindow();
    auto* distros = w.findChild<QComboBox*>("distroselect");
    QCOMPARE(itemsOf(distros), QStringList({"== Select Distribution ==", "BLAG", "Dynebolic", "gNewSense",
                                            "GNUstep Live", "Musix GNU+Linux", "UTUTO"}));
    const QStringList logos = {"", ":/blag.png", ":/dynebolic.png", ":/gnewsense.png", ":/GNUstep.png",
                               ":/musix.png", ":/ututo.png"};
    for (int i = 1; i < distros->count(); ++i) {
        const QStringList entry = distros->itemData(i).toStringList();
        QVERIFY(entry.size() >= 3);
        QVERIFY2(entry.at(1).startsWith(QString("<img src=\"%1\" />").arg(logos.at(i))), qPrintable(entry.at(1)));
        QVERIFY(entry.at(1).contains("<br/><b>Homepage:</b> <a href=\""));
        QVERIFY(entry.mid(2).contains(entry.at(0)));
    }
    // Install notes only where a distribution needs one.
    QVERIFY(!distros->itemData(2).toStringList().at(1).contains("Install Notes:"));
    QVERIFY(distros->itemData(6).toStringList().at(1).contains("<b>Install Notes:</b> "));
}

void TestCatalog::placeholderOnlyEntryShowsNoVersion()
{
    lodestrap w;
    w.run.catalogChoice = "builtin";
    w.prepareWindow();
    auto* distros = w.findChild<QComboBox*>("distroselect");
    distros->addItem("Only placeholders", QStringList{"x", "text", "someotherversion1-1", "", "a-someotherversion"});
    distros->setCurrentIndex(distros->count() - 1);
    QCOMPARE(w.findChild<QComboBox*>("dverselect")->count(), 0);
}

// Each row names a translation file and what the window must show with it: title, distributions,
// the first distribution's versions and the version selected at the start.
void TestCatalog::customCatalogFromTranslation_data()
{
    QTest::addColumn<QString>("qm");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("firstVersions");
    QTest::addColumn<QString>("current");
    // The gap at entry 2 must not end the list: Gamma Linux follows Alpha Linux directly.
    QTest::newRow("entries 1 and 3, entry 2 untranslated")
        << "custom_entries_1_3" << "Alpha Builder" << QStringList{"Alpha Linux", "Gamma Linux"}
        << QStringList{"1.0", "1.1", "1.1 Live"} << "1.1 Live";
    // With nothing else translated, the source texts themselves show up as the one entry.
    QTest::newRow("switch alone")
        << "custom_switch_only" << "Morva" << QStringList{"Distro Name 1"}
        << QStringList{"distro1version-1.0"} << "distro1version-1.0";
    // The switch is compared with case, so this file leaves the built-in list and its prompt in
    // place.
    QTest::newRow("switch in the wrong case keeps the built-in catalog")
        << "custom_wrong_case" << "Morva"
        << QStringList{"== Select Distribution ==", "BLAG", "Dynebolic", "gNewSense", "GNUstep Live",
                       "Musix GNU+Linux", "UTUTO"}
        << QStringList{"== Select Version =="} << "== Select Version ==";
}

void TestCatalog::customCatalogFromTranslation()
{
    QFETCH(QString, qm);
    QFETCH(QString, title);
    QFETCH(QStringList, names);
    QFETCH(QStringList, firstVersions);
    QFETCH(QString, current);
    QTranslator translator;
    QVERIFY(translator.load(QString(FIXTURE_QM_DIR "/%1.qm").arg(qm)));
    QApplication::installTranslator(&translator);
    lodestrap w;
    w.run.catalogChoice = "builtin";
    w.prepareWindow();
    QApplication::removeTranslator(&translator);
    auto* distros = w.findChild<QComboBox*>("distroselect");
    auto* versions = w.findChild<QComboBox*>("dverselect");
    QCOMPARE(w.windowTitle(), title);
    QCOMPARE(itemsOf(distros), names);
    QCOMPARE(distros->currentIndex(), 0);
    QCOMPARE(itemsOf(versions), firstVersions);
    QCOMPARE(versions->currentText(), current);
    if (names.first() == "Distro Name 1") {
        const QStringList entry = distros->itemData(0).toStringList();
        QCOMPARE(entry.size(), 39);
        QCOMPARE(entry.at(0), QString("default-distro1version-1.0"));
        QCOMPARE(entry.at(3), QString("someotherversion1-1"));
        QCOMPARE(entry.at(38), QString("someotherversion1-9_Live_x64"));
        const QString description = w.findChild<QTextBrowser*>("intromessage")->toPlainText();
        QVERIFY(description.contains("Homepage:") && description.contains("Description:") &&
                description.contains("Install Notes:"));
    }
}

// Labels go in the order homepage, description, install notes, because the test picks them by
// position.
void TestCatalog::descriptionsTranslatedWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("de") << "de" << QStringList{"Webseite:", "Beschreibung:", "Installationshinweise:"};
    QTest::newRow("ja") << "ja" << QStringList{"ホームページ：", "説明：", "インストールの注意："};
}

void TestCatalog::descriptionsTranslatedWhole()
{
    QFETCH(QString, language);
    QFETCH(QStringList, labels);
    QTranslator translator;
    QVERIFY(translator.load(QString(":/lodestrap_%1.qm").arg(language)));
    QApplication::installTranslator(&translator);
    lodestrap w;
    w.run.catalogChoice = "builtin";
    w.prepareWindow();
    QApplication::removeTranslator(&translator);
    auto* distros = w.findChild<QComboBox*>("distroselect");
    auto* intro = w.findChild<QTextBrowser*>("intromessage");
    const QStringList english{"Homepage:", "Description:", "Install Notes:", " is a "};
    for (int i = 1; i < distros->count(); ++i) {
        distros->setCurrentIndex(i);
        const QString shown = intro->toPlainText();
        const QString rich = distros->itemData(i).toStringList().at(1);
        for (const QString& word : english)
            QVERIFY2(!shown.contains(word), qPrintable(distros->itemText(i) + ": " + shown));
        QVERIFY2(shown.contains(labels.at(0)) && shown.contains(labels.at(1)), qPrintable(shown));
        QCOMPARE(shown.contains(labels.at(2)), rich.count("<b>") == 3);
        // The logo and the working link survive the translation.
        QVERIFY(rich.startsWith("<img src=\":/"));
        QVERIFY(rich.contains(QRegularExpression("<a href=\"(http[^\"]+)\">\\1</a>")));
    }
}

// Supplies a main() that creates the QApplication before any test builds a widget.
QTEST_MAIN(TestCatalog)
#include "test_catalog.moc"
