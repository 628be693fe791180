// The USB drive's boot setup: SYSLINUX, its menu file and the menu module.
#include "runfixture.h"
#include "support/recordedpage.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <QFile>
#include <QTest>

// Every test builds its TestMachine before the lodestrap it drives, because constructing the
// machine is what points LODESTRAP_MACHINE at a fresh machine.ini. They then call setupUsbBoot()
// directly, with the fields it reads set by hand, instead of going through the pages.
class TestUsbBoot : public QObject {
    Q_OBJECT
private slots:
    void menuFileText_data();
    void menuFileText();
    void setupWritesMenuAndModules();
    void keptMenuFileStaysWhileModulesAreCopied();
    void yesToAllEarlierReplacesTheMenuSilently();
    void failingInstallerStopsTheRun();
    void installerForcedOnlyForFixedUsbDisks_data();
    void installerForcedOnlyForFixedUsbDisks();
};

void TestUsbBoot::menuFileText_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QStringList>("entries"); // label|kernel|initrd|options
    QTest::addColumn<QByteArray>("expected");
    // The part shared by all rows stops just before the default entry's append line, since that is
    // the first line that depends on the row's kernel options. Line ends are CRLF, and the
    // comparison is byte for byte.
    const QByteArray head = "default vesamenu.c32\r\nprompt 0\r\nmenu title Morva\r\ntimeout 100\r\n\r\n"
                            "label morvadefault\r\nmenu label Default\r\nkernel /ldskern\r\n";
    // A blank line separates the blocks and one more ends the file. Without entries, the append
    // line is therefore followed by exactly one empty line.
    QTest::newRow("no entries") << "quiet splash" << QStringList{}
                                << head + "append initrd=/ldsinit quiet splash\r\n\r\n";
    QTest::newRow("two entries")
        << "boot=casper" << QStringList{"^Try it|/casper/vmlinuz|/casper/initrd.gz|boot=casper quiet --",
                                        "Safe|/casper/vmlinuz|/ldsinit|single"}
        << head + "append initrd=/ldsinit boot=casper\r\n"
                  "\r\nlabel ldsentry0\r\nmenu label ^Try it\r\nkernel /casper/vmlinuz\r\n"
                  "append initrd=/casper/initrd.gz boot=casper quiet --\r\n"
                  "\r\nlabel ldsentry1\r\nmenu label Safe\r\nkernel /casper/vmlinuz\r\n"
                  "append initrd=/ldsinit single\r\n\r\n";
    // An empty initrd keeps the bare "initrd=" in the entry's append line, followed by a space and
    // the options. Empty kernel options likewise leave the space after /ldsinit in place.
    QTest::newRow("empty initrd") << "" << QStringList{"Net|/linux||ip=dhcp"}
                                  << head + "append initrd=/ldsinit \r\n\r\nlabel ldsentry0\r\nmenu label Net\r\n"
                                            "kernel /linux\r\nappend initrd= ip=dhcp\r\n\r\n";
    // Chained QString::arg() calls would also replace a %1 or %2 that came in with an earlier
    // value. This row fails if the menu text is ever put together that way.
    QTest::newRow("placeholders in values stay as written")
        << "a=%1 b=%2" << QStringList{"%2 odd|/k|/i|x=%1"}
        << head + "append initrd=/ldsinit a=%1 b=%2\r\n\r\nlabel ldsentry0\r\nmenu label %2 odd\r\n"
                  "kernel /k\r\nappend initrd=/i x=%1\r\n\r\n";
}

static void setEntries(InstallEngine& w, const QStringList& entries)
{
    for (const QString& e : entries) {
        const QStringList f = e.split('|');
        w.entryLabels << f[0];
        w.entryKernels << f[1];
        w.entryInitrds << f[2];
        w.entryOptions << f[3];
    }
}

// An engine set for a USB run onto E:, its page recorded.
struct UsbRun : RecordedEngine {
    UsbRun();
};

UsbRun::UsbRun()
{
    w.choices.target = RunChoices::Target::UsbDrive;
    w.driveName = "E:";
    w.installDir = "E:\\";
    w.kernelBootPath = "/ldskern";
    w.initrdBootPath = "/ldsinit";
    w.initrdOption = "initrd=";
}

void TestUsbBoot::menuFileText()
{
    QFETCH(QString, options);
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, expected);
    TestMachine machine;
    UsbRun run;
    InstallEngine& w = run.w;
    w.kernelOptions = options;
    setEntries(w, entries);
    QVERIFY(w.setupUsbBoot());
    QCOMPARE(readHostFile(machine.drivePath('E') + "/syslinux.cfg"), expected);
}

void TestUsbBoot::setupWritesMenuAndModules()
{
    TestMachine machine;
    UsbRun run;
    InstallEngine& w = run.w;
    QVERIFY(w.setupUsbBoot());
    QCOMPARE(run.answers.overwriteAsked, QStringList());
    for (const char* module : {"vesamenu.c32", "libcom32.c32", "libutil.c32"}) {
        QFile resource(QString(":/") + module);
        resource.open(QIODevice::ReadOnly);
        QCOMPARE(readHostFile(machine.drivePath('E') + "/" + module), resource.readAll());
    }
    QVERIFY(machine.logLines().filter(QRegularExpression("^run Z:.*\\.exe -ma E: \\[runas\\]$")).size() == 1);
    QVERIFY(machine.logLines().contains("syslinux -ma E:"));
    // The installer's temporary copy is gone again.
    QCOMPARE(QDir(winfs::toHostPath(w.tempDir)).entryList(QDir::Files), QStringList());
    QVERIFY(QFileInfo(machine.drivePath('E')).isDir());
    // The run went on to the completion page.
    QCOMPARE(run.page.completions, 1);
    QCOMPARE(run.page.failures, QStringList());
}

void TestUsbBoot::keptMenuFileStaysWhileModulesAreCopied()
{
    TestMachine machine;
    writeHostFile(machine.drivePath('E') + "/syslinux.cfg", "my own menu");
    UsbRun run;
    InstallEngine& w = run.w;
    run.answers = ScriptedAnswers({RunQuestions::Overwrite::No});
    QVERIFY(w.setupUsbBoot());
    QCOMPARE(run.answers.overwriteAsked, QStringList{"E:\\syslinux.cfg"});
    QCOMPARE(readHostFile(machine.drivePath('E') + "/syslinux.cfg"), QByteArray("my own menu"));
    QVERIFY(QFile::exists(machine.drivePath('E') + "/vesamenu.c32"));
    QVERIFY(machine.logLines().contains("syslinux -ma E:"));
}

void TestUsbBoot::yesToAllEarlierReplacesTheMenuSilently()
{
    TestMachine machine;
    writeHostFile(machine.drivePath('E') + "/syslinux.cfg", "old");
    writeHostFile(machine.drivePath('E') + "/vesamenu.c32", "old");
    UsbRun run;
    InstallEngine& w = run.w;
    w.overwriteAllConfirmed = true;
    QVERIFY(w.setupUsbBoot());
    QCOMPARE(run.answers.overwriteAsked, QStringList());
    QVERIFY(readHostFile(machine.drivePath('E') + "/syslinux.cfg").startsWith("default vesamenu.c32\r\n"));
    QVERIFY(readHostFile(machine.drivePath('E') + "/vesamenu.c32") != "old");
}

void TestUsbBoot::failingInstallerStopsTheRun()
{
    // Refused elevation: the installer never starts, and the user hears why.
    TestMachine machine({}, "Vista", QString(), {{"elevation", "refuse"}});
    UsbRun run;
    InstallEngine& w = run.w;
    QVERIFY(!w.setupUsbBoot());
    QCOMPARE(run.answers.failures.size(), 1);
    QVERIFY(run.answers.failures.value(0).contains("The SYSLINUX installer could not be started"));
    QVERIFY(!QFile::exists(machine.drivePath('E') + "/syslinux.cfg"));
    // The failure page, not the completion page.
    QCOMPARE(run.page.failures, run.answers.failures);
    QCOMPARE(run.page.completions, 0);
}

void TestUsbBoot::installerForcedOnlyForFixedUsbDisks_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("bus");
    QTest::addColumn<QString>("call");
    // The -f switch makes SYSLINUX accept a drive that Windows reports as fixed. The rows expect
    // it when the type is "fixed" and a bus is named, "usb" or "sd"; a removable drive does not
    // need it.
    QTest::newRow("removable stick") << "removable" << "" << "syslinux -ma E:";
    QTest::newRow("USB hard disk (fixed on the USB bus)") << "fixed" << "usb" << "syslinux -f -ma E:";
    QTest::newRow("SD card reader (fixed)") << "fixed" << "sd" << "syslinux -f -ma E:";
    // Picked from all drives: the installer's own refusal stays in force.
    QTest::newRow("internal fixed disk") << "fixed" << "" << "syslinux -ma E:";
}

void TestUsbBoot::installerForcedOnlyForFixedUsbDisks()
{
    QFETCH(QString, type);
    QFETCH(QString, bus);
    QFETCH(QString, call);
    TestMachine machine({{'C', "fixed", "1234ABCD", "SYSTEM"}, {'E', type, "0012ABCD", "LIVE", "", "", bus}});
    UsbRun run;
    InstallEngine& w = run.w;
    QVERIFY(w.setupUsbBoot());
    QCOMPARE(machine.logLines().filter(QRegularExpression("^syslinux ")), QStringList({call}));
}

QTEST_MAIN(TestUsbBoot)
#include "test_usb_boot.moc"
