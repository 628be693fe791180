// Start-up: the language code, the side translation, and the removal offer
// for a registered hard-disk installation.
#include "app/startup.h"
#include "lodestrap.h"
#include "support/dialogs.h"
#include "support/testmachine.h"
#include "uninstall/installrecord.h"
#include "winfs.h"

#include <QApplication>
#include "platform/platform.h"
#include <QProcess>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

// Covers start-up from its single decisions to the whole run. The language code and the choice of
// a side translation are checked as plain functions on tables, and the loaders against a temporary
// program folder and the embedded files. startup::run is then called in this process, where its
// boxes or its window must be answered or closed by something set up beforehand, since the call
// blocks. The single-instance rule needs a real second process, which is pointed at the same
// machine file through its environment.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void languageCode_data();
    void languageCode();
    void sideTranslationChoice_data();
    void sideTranslationChoice();
    void languageTranslationPlaces();
    void overwriteQuestionInTheToolkitsWords_data();
    void overwriteQuestionInTheToolkitsWords();
    void registeredInstallationOffersRemoval_data();
    void registeredInstallationOffersRemoval();
    void withoutRecordTheWindowRunsUntilClosed();
    void secondStartIsRefused_data();
    void secondStartIsRefused();
};

void TestStartup::languageCode_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("code");
    QTest::newRow("lang=de") << QStringList{"prog", "lang=de"} << "fr_FR" << "de";
    // Only the first two letters are kept, so the country is lost.
    QTest::newRow("lang=pt_BR") << QStringList{"prog", "lang=pt_BR"} << "fr_FR" << "pt";
    // An argument with a single letter is passed over and the locale decides.
    QTest::newRow("one letter does not match") << QStringList{"prog", "lang=d"} << "fr_FR" << "fr";
    // The argument is taken although it does not begin with lang=, so neither de nor the locale's
    // fr comes out. languageTranslationPlaces shows that no translation loads for such a code.
    QTest::newRow("--lang keeps the hyphens") << QStringList{"prog", "--lang=de"} << "fr_FR" << "--";
    QTest::newRow("first match wins") << QStringList{"prog", "lang=ru", "lang=de"} << "fr_FR" << "ru";
    QTest::newRow("locale zh_CN") << QStringList{"prog"} << "zh_CN" << "zh";
    QTest::newRow("locale vi_VN") << QStringList{"prog"} << "vi_VN" << "vi";
    // The two-letter rule is for arguments; a shorter locale name is returned as it is.
    QTest::newRow("C locale") << QStringList{"prog"} << "C" << "C";
}

void TestStartup::languageCode()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(QString, code);
    QCOMPARE(startup::languageCode(arguments, locale), code);
}

void TestStartup::sideTranslationChoice_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("chosen");
    // An empty result means that there is no side translation.
    QTest::newRow("none") << QStringList{} << "de" << "";
    QTest::newRow("any file") << QStringList{"other.qm"} << "de" << "other.qm";
    // A file with the program's name wins even when its language is not the one asked for.
    QTest::newRow("named wins") << QStringList{"other.qm", "lodestrap_ru.qm"} << "de" << "lodestrap_ru.qm";
    QTest::newRow("named in language wins")
        << QStringList{"other.qm", "lodestrap_de.qm", "lodestrap_ru.qm"} << "ru" << "lodestrap_ru.qm";
    // "lodestrap" itself holds "de": every named file is of that language.
    QTest::newRow("de is in every name")
        << QStringList{"other.qm", "lodestrap_ru.qm", "lodestrap_de.qm"} << "de" << "lodestrap_ru.qm";
    // de.qm holds the code but not the program's name, so the named file is taken although its
    // ending is ru.
    QTest::newRow("language alone is not enough")
        << QStringList{"de.qm", "lodestrap_ru.qm"} << "de" << "lodestrap_ru.qm";
}

void TestStartup::sideTranslationChoice()
{
    QFETCH(QStringList, files);
    QFETCH(QString, code);
    QFETCH(QString, chosen);
    QCOMPARE(startup::sideTranslationFile(files, code), chosen);
}

void TestStartup::languageTranslationPlaces()
{
    // Needed before the first load, as the embedded translations are looked up under ":/".
    registerEmbeddedResources();
    QTemporaryDir programDir;
    QTranslator embedded;
    // The program folder is still empty, so only the embedded file can answer; filePath then tells
    // which file was loaded.
    QVERIFY(startup::loadLanguageTranslation(&embedded, programDir.path(), "de"));
    QCOMPARE(embedded.filePath(), QString(":/lodestrap_de.qm"));
    QTranslator none;
    // Codes without a translation must report failure, so that the caller knows nothing was
    // loaded.
    QVERIFY(!startup::loadLanguageTranslation(&none, programDir.path(), "vi"));
    QVERIFY(!startup::loadLanguageTranslation(&none, programDir.path(), "--"));

    // A file beside the program wins over the embedded one; a broken one is skipped.
    QFile::copy(":/lodestrap_de.qm", programDir.path() + "/lodestrap_de.qm");
    QTranslator beside;
    QVERIFY(startup::loadLanguageTranslation(&beside, programDir.path(), "de"));
    QCOMPARE(beside.filePath(), programDir.path() + "/lodestrap_de.qm");
    QFile broken(programDir.path() + "/lodestrap_ru.qm");
    broken.open(QIODevice::WriteOnly);
    broken.write("not a translation");
    // Closed before the load below, so that the bad content is really in the file when it is
    // tried.
    broken.close();
    QTranslator fallback;
    QVERIFY(startup::loadLanguageTranslation(&fallback, programDir.path(), "ru"));
    QCOMPARE(fallback.filePath(), QString(":/lodestrap_ru.qm"));
}

void TestStartup::overwriteQuestionInTheToolkitsWords_data()
{
    QTest::addColumn<QString>("code");
    // What loadQtTranslation must return. Where it is false the button texts are expected in
    // English, while the program's own translation still has to load.
    QTest::addColumn<bool>("qtHasIt");
    QTest::addColumn<QStringList>("buttons");
    // In the order Yes, Yes to All, No. The & that marks the shortcut letter is part of the
    // compared text.
    QTest::newRow("de") << "de" << true << QStringList{"&Ja", "Ja, &alle", "&Nein"};
    QTest::newRow("ja") << "ja" << true << QStringList{"はい(&Y)", "全てはい(&A)", "いいえ(&N)"};
    QTest::newRow("pt: Qt's pt_BR") << "pt" << true << QStringList{"&Sim", "Sim par&a tudo", "&Não"};
    QTest::newRow("zh: Qt's zh_CN") << "zh" << true << QStringList{"是(&Y)", "全是(&A)", "否(&N)"};
    // Qt has no Vietnamese or Belarusian: its words stay English.
    QTest::newRow("vn") << "vn" << false << QStringList{"&Yes", "Yes to &All", "&No"};
    QTest::newRow("be") << "be" << false << QStringList{"&Yes", "Yes to &All", "&No"};
}

void TestStartup::overwriteQuestionInTheToolkitsWords()
{
    QFETCH(QString, code);
    QFETCH(bool, qtHasIt);
    QFETCH(QStringList, buttons);
    TestMachine machine;
    QTemporaryDir programDir;
    QTranslator own, qt;
    QVERIFY(startup::loadLanguageTranslation(&own, programDir.path(), code));
    QCOMPARE(startup::loadQtTranslation(&qt, code), qtHasIt);
    QCoreApplication::installTranslator(&own);
    QCoreApplication::installTranslator(&qt);
    QVERIFY(winfs::write("E:\\syslinux.cfg", "menu"));
    {
        lodestrap w;
        w.prepareWindow();
        BoxAnswerer answers({QMessageBox::No});
        QVERIFY(!w.run.confirmOverwrite("E:\\syslinux.cfg"));
        QCOMPARE(answers.buttons.value(0), buttons);
        // Morva's own words beside Qt's, in the same language.
        QVERIFY2(answers.titles.value(0).startsWith("E:\\syslinux.cfg ") &&
                     !answers.titles.value(0).contains("overwrite"),
                 qPrintable(answers.titles.value(0)));
    }
    QCoreApplication::removeTranslator(&qt);
    QCoreApplication::removeTranslator(&own);
}

void TestStartup::registeredInstallationOffersRemoval_data()
{
    QTest::addColumn<bool>("remove");
    QTest::newRow("Cancel") << false;
    QTest::newRow("OK") << true;
}

void TestStartup::registeredInstallationOffersRemoval()
{
    QFETCH(bool, remove);
    TestMachine machine;
    // The entry that makes start-up find an installation, here on drive C.
    machine.setRegistryValue(startup::uninstallKey, "Location", "C:\\");
    QDir(machine.drivePath('C')).mkpath("lodstrap");
    QFile list(machine.drivePath('C') + "/lodstrap/ldsfilel.txt");
    list.open(QIODevice::WriteOnly);
    // The entry is relative to the installed drive: casper\vmlinuz means C:\casper\vmlinuz, the
    // file created further down.
    list.write("casper\\vmlinuz\r\n");
    // Must come before the digest is taken, or bytes still in the buffer would be missing from it
    // and the list would not match its record.
    list.close();
    // The removal trusts only the list whose digest the record holds.
    machine.setRegistryValue(startup::uninstallKey, "FileListDigest",
                             installrecord::digestOf("C:\\lodstrap\\ldsfilel.txt"));
    QDir(machine.drivePath('C')).mkpath("casper");
    QFile kernel(machine.drivePath('C') + "/casper/vmlinuz");
    kernel.open(QIODevice::WriteOnly);
    kernel.write("k");
    kernel.close();

    // Answers are used in order: the first goes to the offer, the second to the closing message.
    // After Cancel no second box may come, which the count of titles checks below.
    BoxAnswerer answers({remove ? QMessageBox::Ok : QMessageBox::Cancel, QMessageBox::Ok});
    // Returns without anyone closing a window, and with 0 for either answer.
    const int exitCode = startup::run(*qApp);
    QCOMPARE(exitCode, 0);
    QCOMPARE(answers.titles.value(0), QString("Morva Uninstaller"));
    QCOMPARE(answers.texts.value(0), QString("Morva is currently installed. Remove the existing version?"));
    QCOMPARE(answers.icons.value(0), QMessageBox::Information);
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<lodestrap*>(w), "no window after the removal offer");
    // Opened only after the run and read straight from the registry's file, so the check does not
    // go through the program's own code.
    QSettings reg(machine.registryFile(), QSettings::IniFormat);
    const QString marker = "Software/Microsoft/Windows/CurrentVersion/Uninstall/Morva/Location";
    if (remove) {
        QCOMPARE(answers.titles.value(1), QString("Uninstallation Complete"));
        QCOMPARE(answers.texts.value(1), QString("Morva has been uninstalled."));
        QVERIFY(!reg.contains(marker));
        // Shows that the list was followed: the file it names is gone, and so is the lodstrap
        // folder that held the list itself.
        QVERIFY(!QFile::exists(machine.drivePath('C') + "/casper/vmlinuz"));
        QVERIFY(!QDir(machine.drivePath('C') + "/lodstrap").exists());
    } else {
        QCOMPARE(answers.titles.size(), 1);
        QVERIFY(reg.contains(marker));
        QVERIFY(QFile::exists(machine.drivePath('C') + "/casper/vmlinuz"));
    }
}

void TestStartup::withoutRecordTheWindowRunsUntilClosed()
{
    TestMachine machine;
    QString title;
    // Has to be set before run, which blocks until the window closes. It fires once inside run's
    // event loop, so the window must be up within 300 ms. title is held by reference and filled
    // there.
    QTimer::singleShot(300, [&title] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<lodestrap*>(w)) {
                title = window->windowTitle();
                window->close();
            }
    });
    QCOMPARE(startup::run(*qApp), 0);
    // Would be empty if the timer had found no window.
    QCOMPARE(title, QString("Morva"));
}

// Start-up in a process of its own, on the machine of `machine`: what it showed.
static QString startAnother(const TestMachine& machine, int* exitCode)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The only change to the inherited environment; it makes the child work on the machine of the
    // caller instead of one of its own.
    env.insert("LODESTRAP_MACHINE", machine.root() + "/machine.ini");
    p.setProcessEnvironment(env);
    p.start(SECOND_START, QStringList());
    // Waits up to 60 seconds. After a kill it waits again, so that the process has ended before p
    // is destroyed and its output is read.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
    }
    *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    // A process that crashed or was killed has reported -1 above, which no expected code matches;
    // whatever it printed is still returned.
    return QString::fromUtf8(p.readAllStandardOutput());
}

void TestStartup::secondStartIsRefused_data()
{
    // What lies where an earlier program kept its lock file beside the
    // machine file: nothing, a file nobody may write (read-only, or left by
    // a start that crashed), a folder.
    QTest::addColumn<QString>("lockFile");
    // An empty word tells the test to put nothing there.
    QTest::newRow("nothing there") << "";
    QTest::newRow("a read-only file") << "read-only";
    QTest::newRow("a file left by a crashed start, read-only") << "left";
    QTest::newRow("a folder") << "folder";
}

void TestStartup::secondStartIsRefused()
{
    QFETCH(QString, lockFile);
    // Puts the row's obstacle in place. QVERIFY inside a lambda leaves only the lambda: the test
    // is marked as failed, but the lines after the call still run.
    auto obstruct = [&lockFile](const TestMachine& m) {
        const QString path = m.root() + "/machine.ini.Morva.lock";
        if (lockFile == "folder") {
            // A folder by that name cannot be opened as a file at all, whatever its permissions.
            QDir().mkpath(path);
        } else if (!lockFile.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(lockFile == "left" ? "4711\n" : "");
            file.close();
            // Comes last, since the file could not be opened for writing once it is read-only.
            QFile::setPermissions(path, QFileDevice::ReadOwner);
        }
    };
    TestMachine running;
    // Before the claim, so that the claim has to succeed in spite of what lies there.
    obstruct(running);
    // This process is the Morva that runs on that machine.
    QVERIFY(platform::claimSingleInstance(L"Morva"));
    int code = 0;
    // The whole output is compared: one box and no window, so the refusal must come before a
    // window is shown.
    QCOMPARE(startAnother(running, &code), QString("box: Morva | Morva is already running.\n"));
    QCOMPARE(code, 1);
    // On a machine of its own another Morva starts, whatever lies there.
    TestMachine other;
    // This process still holds its claim on the first machine, so a normal start here shows that
    // the claim belongs to one machine, not to the whole host.
    obstruct(other);
    QCOMPARE(startAnother(other, &code), QString("window shown\n"));
    QCOMPARE(code, 0);
}

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
