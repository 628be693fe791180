// A CD image installed onto E: by the Windows program under Wine, through its
// window, against the same installation by the hosted build.
//
// Wine 8 cannot give SYSLINUX's Windows installer the sector map of a file,
// so under Wine the installer fails when it comes to the boot sector. The run
// must stop there with the installer's own message, and everything written
// before must be byte for byte what the hosted build writes.
#include "runfixture.h"
#include "winefixture.h"
#include "support/dialogs.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>


class TestCdInstallUnderWine : public QObject {
    Q_OBJECT
private slots:
    void cdImageOntoRemovableDrive();
    void formatDriveIsRefusedOnAFolderDrive();
};

void TestCdInstallUnderWine::cdImageOntoRemovableDrive()
{
    QTemporaryDir files;
    const QString iso = buildIso(files.path(), "live.iso", liveCdFiles());
    QVERIFY(!iso.isEmpty());

    // The hosted build's installation of the same image onto a drive with the
    // same label and serial.
    QMap<QString, QByteArray> hosted;
    {
        TestMachine machine({{'C', "fixed", "1234ABCD", "SYSTEM"}, {'E', "removable", "0012ABCD", "LIVE"}});
        lodestrap w;
        w.prepareWindow();
        FirstPage page(w);
        page.chooseDiskImage(winfs::fromHostPath(iso), "ISO");
        BoxAnswerer answers;
        page.pressOk();
        QCOMPARE(answers.titles, QStringList());
        hosted = filesBelow(machine.drivePath('E'));
    }
    QVERIFY(hosted.contains("syslinux.cfg"));

    const QString dir = WINE_MACHINE_DIR;
    QDir(dir).removeRecursively();
    const QString usb = dir + "/usb";
    QString out;
    QVERIFY2(runMachineScript({"setup", dir, "--version", "vista", "--e-dir", usb, "--e-label", "LIVE",
                        "--e-serial", "0012ABCD"},
                       &out),
             qPrintable(out));
    QDir().mkpath(WINE_SHOTS_DIR);
    const QString report = dir + "/report.txt";
    const bool ran = runMachineScript({"run", dir, "--xvfb", WINE_DRIVER, "usb", windowsPathOfHost(iso),
                                windowsPathOfHost(report), windowsPathOfHost(WINE_SHOTS_DIR)},
                               &out);
    const QString said = QString::fromUtf8(readHostFile(report));
    QVERIFY2(ran, qPrintable(out + readHostFile(dir + "/wine.log") + said));
    qInfo("%s", qPrintable(said));

    QVERIFY2(said.contains("drive: E:"), qPrintable(said));
    // The one box of the run: the boot sector step failed with the installer's message.
    const QStringList boxes = said.split('\n').filter(QRegularExpression("^box: "));
    QCOMPARE(boxes.size(), 1);
    // With E: on a folder, the installer cannot open the volume's boot sector.
    QCOMPARE(boxes.first(), QString("box: Installation failed | Installing the boot loader failed: The "
                                    "SYSLINUX installer could not make E: bootable (exit code 1). "
                                    "Reading boot sector: Invalid function."));
    QVERIFY2(said.contains("page sdesc3: <b>2. Installing Bootloader (Failed)</b>"), qPrintable(said));

    // What was written up to the failing step is what the hosted build wrote.
    const QMap<QString, QByteArray> wine = filesBelow(usb);
    const QStringList after = {"syslinux.cfg", "vesamenu.c32", "libcom32.c32", "libutil.c32"};
    QStringList before;
    for (const QString& name : hosted.keys())
        if (!after.contains(name))
            before << name;
    QVERIFY(before.contains("ldskern") && before.contains("ldsinit") && before.contains("casper/vmlinuz"));
    for (const QString& name : before) {
        QVERIFY2(wine.contains(name), qPrintable(name + " missing under Wine"));
        QVERIFY2(wine.value(name) == hosted.value(name), qPrintable(name + " differs"));
    }
    // Nothing of the later steps, nothing the hosted build did not write.
    for (const QString& name : wine.keys())
        QVERIFY2(before.contains(name), qPrintable(name + " written under Wine only"));
    QDir(dir + "/prefix").removeRecursively();
}

void TestCdInstallUnderWine::formatDriveIsRefusedOnAFolderDrive()
{
    // Wine's E: is a host folder, no disk below it: Morva must say so and
    // leave the drive as it was, never format what it cannot see whole.
    QTemporaryDir files;
    const QString iso = buildIso(files.path(), "live.iso", liveCdFiles());
    QVERIFY(!iso.isEmpty());
    const QString dir = QString(WINE_MACHINE_DIR) + "-format";
    QDir(dir).removeRecursively();
    const QString usb = dir + "/usb";
    QString out;
    QVERIFY2(runMachineScript({"setup", dir, "--version", "vista", "--e-dir", usb, "--e-label", "LIVE",
                               "--e-serial", "0012ABCD"},
                              &out),
             qPrintable(out));
    writeHostFile(usb + "/mine.txt", "the user's own file");
    const QMap<QString, QByteArray> before = filesBelow(usb);
    QDir().mkpath(WINE_SHOTS_DIR);
    const QString report = dir + "/report.txt";
    const bool ran = runMachineScript({"run", dir, "--xvfb", WINE_DRIVER, "usb-format", windowsPathOfHost(iso),
                                       windowsPathOfHost(report), windowsPathOfHost(WINE_SHOTS_DIR)},
                                      &out);
    const QString said = QString::fromUtf8(readHostFile(report));
    QVERIFY2(ran, qPrintable(out + readHostFile(dir + "/wine.log") + said));
    qInfo("%s", qPrintable(said));

    QVERIFY2(said.contains("format box: shown yes, enabled yes"), qPrintable(said));
    QVERIFY2(said.contains("format box ticked: yes"), qPrintable(said));
    const QStringList boxes = said.split('\n').filter(QRegularExpression("^box: "));
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().startsWith("box: Drive not formatted | E:\\ cannot be formatted: "),
             qPrintable(boxes.first()));
    QCOMPARE(filesBelow(usb), before);
    QDir(dir + "/prefix").removeRecursively();
}

QTEST_MAIN(TestCdInstallUnderWine)
#include "test_cd_install_under_wine.moc"
