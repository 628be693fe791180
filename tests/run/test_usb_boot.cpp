// The USB drive's boot setup: SYSLINUX, its menu file and the menu module.
#include "runfixture.h"
#include "support/dialogs.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <QFile>
#include <QTest>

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
    const QByteArray head = "default vesamenu.c32\r\nprompt 0\r\nmenu title Morva\r\ntimeout 100\r\n\r\n"
                            "label morvadefault\r\nmenu label Default\r\nkernel /ldskern\r\n";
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
    QTest::newRow("empty initrd") << "" << QStringList{"Net|/linux||ip=dhcp"}
                                  << head + "append initrd=/ldsinit \r\n\r\nlabel ldsentry0\r\nmenu label Net\r\n"
                                            "kernel /linux\r\nappend initrd= ip=dhcp\r\n\r\n";
    QTest::newRow("placeholders in values stay as written")
        << "a=%1 b=%2" << QStringList{"%2 odd|/k|/i|x=%1"}
        << head + "append initrd=/ldsinit a=%1 b=%2\r\n\r\nlabel ldsentry0\r\nmenu label %2 odd\r\n"
                  "kernel /k\r\nappend initrd=/i x=%1\r\n\r\n";
}

static void setEntries(lodestrap& w, const QStringList& entries)
{
    for (const QString& e : entries) {
        const QStringList f = e.split('|');
        w.run.entryLabels << f[0];
        w.run.entryKernels << f[1];
        w.run.entryInitrds << f[2];
        w.run.entryOptions << f[3];
    }
}

static void prepareUsbRun(lodestrap& w)
{
    w.prepareWindow();
    w.run.choices.target = RunChoices::Target::UsbDrive;
    w.run.driveName = "E:";
    w.run.installDir = "E:\\";
    w.run.kernelBootPath = "/ldskern";
    w.run.initrdBootPath = "/ldsinit";
    w.run.initrdOption = "initrd=";
}

void TestUsbBoot::menuFileText()
{
    QFETCH(QString, options);
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, expected);
    TestMachine machine;
    lodestrap w;
    prepareUsbRun(w);
    w.run.kernelOptions = options;
    setEntries(w, entries);
    QVERIFY(w.run.setupUsbBoot());
    QCOMPARE(readHostFile(machine.drivePath('E') + "/syslinux.cfg"), expected);
}

void TestUsbBoot::setupWritesMenuAndModules()
{
    TestMachine machine;
    lodestrap w;
    prepareUsbRun(w);
    BoxAnswerer answers;
    QVERIFY(w.run.setupUsbBoot());
    QCOMPARE(answers.titles, QStringList());
    for (const char* module : {"vesamenu.c32", "libcom32.c32", "libutil.c32"}) {
        QFile resource(QString(":/") + module);
        resource.open(QIODevice::ReadOnly);
        QCOMPARE(readHostFile(machine.drivePath('E') + "/" + module), resource.readAll());
    }
    QVERIFY(machine.logLines().filter(QRegularExpression("^run Z:.*\\.exe -ma E: \\[runas\\]$")).size() == 1);
    QVERIFY(machine.logLines().contains("syslinux -ma E:"));
    // The installer's temporary copy is gone again.
    QCOMPARE(QDir(winfs::toHostPath(w.run.tempDir)).entryList(QDir::Files), QStringList());
    QVERIFY(QFileInfo(machine.drivePath('E')).isDir());
    FirstPage page(w);
    QVERIFY(page.visible("rebootlayer"));
    QVERIFY(page.text("rebootmsgtext").contains("select the USB drive in the PC's boot menu"));
    QVERIFY(page.text("rebootmsgtext").contains("starts on BIOS PCs only"));
}

void TestUsbBoot::keptMenuFileStaysWhileModulesAreCopied()
{
    TestMachine machine;
    writeHostFile(machine.drivePath('E') + "/syslinux.cfg", "my own menu");
    lodestrap w;
    prepareUsbRun(w);
    BoxAnswerer answers({QMessageBox::No});
    QVERIFY(w.run.setupUsbBoot());
    QCOMPARE(answers.titles, QStringList{"E:\\syslinux.cfg exists, overwrite?"});
    QCOMPARE(readHostFile(machine.drivePath('E') + "/syslinux.cfg"), QByteArray("my own menu"));
    QVERIFY(QFile::exists(machine.drivePath('E') + "/vesamenu.c32"));
    QVERIFY(machine.logLines().contains("syslinux -ma E:"));
}

void TestUsbBoot::yesToAllEarlierReplacesTheMenuSilently()
{
    TestMachine machine;
    writeHostFile(machine.drivePath('E') + "/syslinux.cfg", "old");
    writeHostFile(machine.drivePath('E') + "/vesamenu.c32", "old");
    lodestrap w;
    prepareUsbRun(w);
    w.run.overwriteAllConfirmed = true;
    BoxAnswerer answers;
    QVERIFY(w.run.setupUsbBoot());
    QCOMPARE(answers.titles, QStringList());
    QVERIFY(readHostFile(machine.drivePath('E') + "/syslinux.cfg").startsWith("default vesamenu.c32\r\n"));
    QVERIFY(readHostFile(machine.drivePath('E') + "/vesamenu.c32") != "old");
}

void TestUsbBoot::failingInstallerStopsTheRun()
{
    // Refused elevation: the installer never starts, and the user hears why.
    TestMachine machine({}, "Vista", QString(), {{"elevation", "refuse"}});
    lodestrap w;
    prepareUsbRun(w);
    BoxAnswerer answers;
    QVERIFY(!w.run.setupUsbBoot());
    QCOMPARE(answers.titles, QStringList{"Installation failed"});
    QVERIFY(answers.texts.value(0).contains("The SYSLINUX installer could not be started"));
    QVERIFY(!QFile::exists(machine.drivePath('E') + "/syslinux.cfg"));
    FirstPage page(w);
    QVERIFY(page.text("rebootmsgtext").startsWith("The installation did not complete."));
    QVERIFY(!page.visible("frebootbutton"));
    QVERIFY(page.visible("fexitbutton"));
}

void TestUsbBoot::installerForcedOnlyForFixedUsbDisks_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("bus");
    QTest::addColumn<QString>("call");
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
    lodestrap w;
    prepareUsbRun(w);
    QVERIFY(w.run.setupUsbBoot());
    QCOMPARE(machine.logLines().filter(QRegularExpression("^syslinux ")), QStringList({call}));
}

QTEST_MAIN(TestUsbBoot)
#include "test_usb_boot.moc"
