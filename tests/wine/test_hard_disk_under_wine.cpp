// A hard-disk installation by the Windows program under Wine, on the Wine
// machine's C: as Windows XP x64 (boot.ini), against the hosted build's
// installation of the same image; then its removal at the next start.
#include "runfixture.h"
#include "winefixture.h"
#include "support/dialogs.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestHardDiskUnderWine : public QObject {
    Q_OBJECT
private slots:
    void bootIniInstallAndRemoval();
};

static const QByteArray xpBootIni =
    "[boot loader]\r\ntimeout=30\r\ndefault=multi(0)disk(0)rdisk(0)partition(1)\\WINDOWS\r\n"
    "[operating systems]\r\nmulti(0)disk(0)rdisk(0)partition(1)\\WINDOWS=\"Windows XP\" /fastdetect\r\n";

static QStringList lines(const QString& report, const QString& prefix)
{
    return report.split('\n').filter(QRegularExpression("^" + QRegularExpression::escape(prefix)));
}

void TestHardDiskUnderWine::bootIniInstallAndRemoval()
{
    QTemporaryDir files;
    const QString iso = buildIso(files.path(), "live.iso", liveCdFiles());
    QVERIFY(!iso.isEmpty());

    // The hosted build on the NT branch of the boot menu, with the same boot.ini.
    QMap<QString, QByteArray> hosted;
    {
        TestMachine machine({{'C', "fixed", "1234ABCD", "SYSTEM"}, {'E', "removable", "0012ABCD", "LIVE"}},
                            "XP");
        writeHostFile(machine.drivePath('C') + "/boot.ini", xpBootIni);
        writeHostFile(files.path() + "/morva.exe", "the program");
        lodestrap w;
        w.prepareWindow();
        w.programFilePath = winfs::fromHostPath(files.path() + "/morva.exe");
        FirstPage page(w);
        page.chooseDiskImage(winfs::fromHostPath(iso), "ISO");
        page.chooseTarget("Hard Disk");
        BoxAnswerer answers;
        page.pressOk();
        QCOMPARE(answers.titles, QStringList());
        hosted = filesBelow(machine.drivePath('C'));
    }
    hosted.remove("lodstrap.exe"); // the program itself
    QVERIFY(hosted.contains("ldsldr.mbr") && hosted.contains("lodstrap/menu.lst"));

    const QString dir = WINE_MACHINE_DIR;
    QDir(dir).removeRecursively();
    QString out;
    QVERIFY2(runMachineScript({"setup", dir, "--version", "winxp64", "--e-label", "LIVE", "--e-serial",
                               "0012ABCD"},
                              &out),
             qPrintable(out));
    const QString c = dir + "/prefix/drive_c";
    writeHostFile(c + "/boot.ini", xpBootIni);
    // The serial goes into the menu's root=UUID=: the hosted C:'s one.
    writeHostFile(c + "/.windows-serial", "1234ABCD\n");
    writeHostFile(c + "/.windows-label", "SYSTEM\n");
    QDir().mkpath(WINE_SHOTS_DIR);
    const QString report = dir + "/report.txt";
    auto drive = [&](const QString& mode) {
        QFile::remove(report);
        const bool ran = runMachineScript({"run", dir, "--xvfb", WINE_DRIVER, mode, windowsPathOfHost(iso),
                                           windowsPathOfHost(report), windowsPathOfHost(WINE_SHOTS_DIR)},
                                          &out);
        const QString said = QString::fromUtf8(readHostFile(report));
        if (!ran)
            qWarning("%s", qPrintable(out + readHostFile(dir + "/wine.log") + said));
        qInfo("%s", qPrintable(said));
        return ran ? said : QString();
    };

    const QString installed = drive("harddisk");
    QVERIFY(!installed.isEmpty());
    QCOMPARE(lines(installed, "box: "), QStringList());
    QVERIFY2(installed.contains("page sdesc4: <b>4. Installation Complete, Reboot (Current)</b>"),
             qPrintable(installed));
    for (auto it = hosted.begin(); it != hosted.end(); ++it)
        QVERIFY2(readHostFile(c + "/" + it.key()) == it.value(), qPrintable(it.key() + " differs"));
    QCOMPARE(readHostFile(c + "/lodstrap.exe"), readHostFile(WINE_DRIVER));
    // Wine writes its registry out when its server ends.
    const QByteArray registry = readHostFile(dir + "/prefix/system.reg");
    QVERIFY(registry.contains("[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Morva]"));

    const QString removed = drive("start");
    QVERIFY(!removed.isEmpty());
    QCOMPARE(lines(removed, "start box: "),
             QStringList({"start box: Morva Uninstaller | Morva is currently installed. Remove the existing version?",
                          "start box: Uninstallation Complete | Morva has been uninstalled."}));
    QVERIFY2(!removed.contains("window shown"), qPrintable(removed));
    QCOMPARE(readHostFile(c + "/boot.ini"), xpBootIni);
    for (const char* gone : {"ldsldr", "ldsldr.mbr", "ldsldr.exe", "lodstrap"})
        QVERIFY2(!QFile::exists(c + "/" + gone), gone);
    const QByteArray after = readHostFile(dir + "/prefix/system.reg");
    QVERIFY(!after.contains("\"Location\"=\"C:\\\\\""));
    QDir(dir + "/prefix").removeRecursively();
}

QTEST_MAIN(TestHardDiskUnderWine)
#include "test_hard_disk_under_wine.moc"
