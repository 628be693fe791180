// Hard-disk installations by the Windows program under Wine on the Wine
// machine's C:, and their removal at the next start: as Windows XP x64
// (boot.ini) against the hosted build's installation of the same image, and as
// Vista (the boot configuration store, bcdedit played by a program of ours).
#include "runfixture.h"
#include "winefixture.h"
#include "support/dialogs.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestHardDiskUnderWine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { iso = buildIso(files.path(), "live.iso", liveCdFiles()); }
    void bootIniInstallAndRemoval();
    void bcdEntryInstallAndRemoval();
    void uefiInstallAndRemoval();

private:
    QTemporaryDir files;
    QString iso;
    QString dir;
    QString c() const { return dir + "/prefix/drive_c"; }
    bool setUpMachine(const QString& name, const QString& version);
    // Runs the driver in `mode`; what it reported, empty when it failed.
    QString drive(const QString& mode);
};

static const QByteArray xpBootIni =
    "[boot loader]\r\ntimeout=30\r\ndefault=multi(0)disk(0)rdisk(0)partition(1)\\WINDOWS\r\n"
    "[operating systems]\r\nmulti(0)disk(0)rdisk(0)partition(1)\\WINDOWS=\"Windows XP\" /fastdetect\r\n";

static QStringList lines(const QString& report, const QString& prefix)
{
    return report.split('\n').filter(QRegularExpression("^" + QRegularExpression::escape(prefix)));
}

bool TestHardDiskUnderWine::setUpMachine(const QString& name, const QString& version)
{
    dir = QString(WINE_MACHINE_DIR) + "-" + name;
    return setUpWineMachine(dir, version);
}

QString TestHardDiskUnderWine::drive(const QString& mode) { return driveWindow(dir, mode, iso); }

static const QStringList removalBoxes = {
    "start box: Morva Uninstaller | Morva is currently installed. Remove the existing version?",
    "start box: Uninstallation Complete | Morva has been uninstalled."};

void TestHardDiskUnderWine::bootIniInstallAndRemoval()
{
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
        w.run.programFilePath = winfs::fromHostPath(files.path() + "/morva.exe");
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

    QVERIFY(setUpMachine("xp", "winxp64"));
    const QString c = this->c();
    writeHostFile(c + "/boot.ini", xpBootIni);

    const QString installed = drive("harddisk");
    QVERIFY(!installed.isEmpty());
    QCOMPARE(lines(installed, "box: "), QStringList());
    QVERIFY2(installed.contains("page sdesc4: <b>3. Installation Complete, Reboot (Current)</b>"),
             qPrintable(installed));
    for (auto it = hosted.begin(); it != hosted.end(); ++it)
        QVERIFY2(readHostFile(c + "/" + it.key()) == it.value(), qPrintable(it.key() + " differs"));
    QCOMPARE(readHostFile(c + "/lodstrap.exe"), readHostFile(WINE_DRIVER));
    // Wine writes its registry out when its server ends.
    const QByteArray registry = readHostFile(dir + "/prefix/system.reg");
    QVERIFY(registry.contains("[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Morva]"));

    const QString removed = drive("start");
    QVERIFY(!removed.isEmpty());
    QCOMPARE(lines(removed, "start box: "), removalBoxes);
    QVERIFY2(!removed.contains("window shown"), qPrintable(removed));
    QCOMPARE(readHostFile(c + "/boot.ini"), xpBootIni);
    for (const char* gone : {"ldsldr", "ldsldr.mbr", "ldsldr.exe", "lodstrap"})
        QVERIFY2(!QFile::exists(c + "/" + gone), gone);
    const QByteArray after = readHostFile(dir + "/prefix/system.reg");
    QVERIFY(!after.contains("\"Location\"=\"C:\\\\\""));
    QDir(dir + "/prefix").removeRecursively();
}

void TestHardDiskUnderWine::bcdEntryInstallAndRemoval()
{
    QVERIFY(!iso.isEmpty());
    QVERIFY(setUpMachine("vista", "vista"));
    const QString system32 = c() + "/windows/system32";
    QFile::remove(system32 + "/bcdedit.exe");
    QVERIFY(QFile::copy(WINE_BCDEDIT, system32 + "/bcdedit.exe"));
    // The boot menu waited 5 seconds before Morva came.
    writeHostFile(system32 + "/bcdtimeout.txt", "5\n");
    // cmd.exe runs a bare "bcdedit" from the current folder first: the folder
    // Morva is started from holds one that would run elevated.
    const QString planted = dir + "/planted-ran.txt";
    writeHostFile(dir + "/bcdedit.bat", "@echo planted > \"%~dp0planted-ran.txt\"\r\n");

    const QString installed = drive("harddisk");
    QVERIFY(!installed.isEmpty());
    QCOMPARE(lines(installed, "box: "), QStringList());
    QVERIFY2(installed.contains("page sdesc4: <b>3. Installation Complete, Reboot (Current)</b>"),
             qPrintable(installed));
    QVERIFY2(!QFile::exists(planted), "the bcdedit.bat of the start folder ran");
    const QString id = "{6a2f0c1e-1b2c-11ee-9f00-00155d000001}";
    const QStringList calls = QString::fromUtf8(readHostFile(system32 + "/bcdedit.log")).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(calls, QStringList({"/enum {bootmgr}", "/create /d Morva /application bootsector",
                                 "/set " + id + " device boot", "/set " + id + " path \\ldsldr.mbr",
                                 "/displayorder " + id + " /addlast", "/timeout 30"}));
    QVERIFY(QFile::exists(c() + "/ldsldr.mbr") && QFile::exists(c() + "/lodstrap/vbcdundo.bat"));
    QVERIFY(!QFile::exists(c() + "/boot.ini"));
    // What Windows runs: only Administrators and SYSTEM may change it, users
    // read and run it; nothing of the drive root's list is passed on.
    // Wine 8 answers SetNamedSecurityInfoW with success but keeps no file
    // access list (measured: the list read back and the file's mode are
    // Wine's defaults before and after), so these show Wine's limit, and
    // pass on a Wine or Windows that keeps them.
    const char* const wineKeepsNone = "Wine 8 keeps no access list of a file";
    for (const char* file : {"C:\\lodstrap.exe", "C:\\ldsldr.mbr"}) {
        const QStringList acl = lines(installed, QString("acl %1: ").arg(file));
        if (acl.value(0).contains("S-1-5-21-0-0-0-1000"))
            QEXPECT_FAIL("", wineKeepsNone, Continue);
        QCOMPARE(acl, QStringList{QString("acl %1: D:P(A;;FA;;;SY)(A;;FA;;;BA)(A;;0x1200a9;;;BU)").arg(file)});
    }
    const QStringList folderAcl = lines(installed, "acl C:\\lodstrap: ");
    if (folderAcl.value(0).contains("S-1-5-21-0-0-0-1000"))
        QEXPECT_FAIL("", wineKeepsNone, Continue);
    QCOMPARE(folderAcl, QStringList{"acl C:\\lodstrap: D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)"});

    const QString removed = drive("start");
    QVERIFY(!removed.isEmpty());
    QCOMPARE(lines(removed, "start box: "), removalBoxes);
    QVERIFY2(!QFile::exists(planted), "the bcdedit.bat of the start folder ran");
    const QStringList after = QString::fromUtf8(readHostFile(system32 + "/bcdedit.log")).split('\n', Qt::SkipEmptyParts);
    // Asked first, so an entry already gone counts as removed; the timeout
    // goes back to what it was.
    QCOMPARE(after.mid(calls.size()), QStringList({"/enum {bootmgr}", "/enum " + id, "/delete " + id, "/timeout 5",
                                                   "/enum {bootmgr}", "/enum " + id}));
    QCOMPARE(readHostFile(system32 + "/bcdstore.txt"), QByteArray());
    QCOMPARE(readHostFile(system32 + "/bcdtimeout.txt"), QByteArray("5\n"));
    for (const char* gone : {"ldsldr", "ldsldr.mbr", "lodstrap"})
        QVERIFY2(!QFile::exists(c() + "/" + gone), gone);
    // The running program's copy goes when Windows starts next; the empty
    // Uninstall key goes now.
    const QByteArray registry = readHostFile(dir + "/prefix/system.reg");
    QVERIFY(registry.contains("PendingFileRenameOperations"));
    QVERIFY(!registry.contains("[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\Morva]"));
    QDir(dir + "/prefix").removeRecursively();
}

void TestHardDiskUnderWine::uefiInstallAndRemoval()
{
    // Windows 10 on a UEFI PC without Secure Boot: bcdedit and mountvol
    // played by programs of ours, the ESP a folder that mountvol gives a letter.
    QVERIFY(!iso.isEmpty());
    QVERIFY(setUpMachine("uefi", "win10"));
    const QString system32 = c() + "/windows/system32";
    for (const auto& [name, program] : {std::pair{"bcdedit.exe", WINE_BCDEDIT}, std::pair{"mountvol.exe", WINE_MOUNTVOL}}) {
        QFile::remove(system32 + "/" + name);
        QVERIFY(QFile::copy(program, system32 + "/" + name));
    }
    const QString esp = dir + "/esp";
    QDir(esp).removeRecursively();
    writeHostFile(esp + "/EFI/Microsoft/Boot/bootmgfw.efi", "Windows Boot Manager");
    writeHostFile(esp + "/EFI/Boot/bootx64.efi", "the fallback loader");
    // Someone else's \EFI\Morva\ (another installation, the user's own files).
    writeHostFile(esp + "/EFI/Morva/grub.cfg", "their menu\n");
    writeHostFile(esp + "/EFI/Morva/shimx64.efi", "their shim");
    // Batch files of the tools' names where cmd.exe would look for a bare
    // name: the folder Morva is started from and the folder of its scripts.
    const QString planted = dir + "/planted-ran.txt";
    for (const QString& folder : {dir, c() + "/lodstrap"})
        for (const char* name : {"bcdedit.bat", "mountvol.bat", "manage-bde.bat"})
            writeHostFile(folder + "/" + name, ("@echo planted > \"" + windowsPathOfHost(planted) + "\"\r\n").toUtf8());
    writeHostFile(system32 + "/mountvol.cfg", (esp + "\n" + dir + "/prefix/dosdevices\n").toUtf8());
    const QByteArray firmwareBefore = "displayorder {bootmgr}\nbootsequence\n"
                                      "entry {bootmgr} Windows Boot Manager|\\EFI\\Microsoft\\Boot\\bootmgfw.efi\n";
    writeHostFile(system32 + "/firmware.txt", firmwareBefore);
    const QMap<QString, QByteArray> espBefore = filesBelow(esp);

    const QString installed = drive("harddisk-uefi");
    QVERIFY(!installed.isEmpty());
    QCOMPARE(lines(installed, "box: "), QStringList());
    QVERIFY2(installed.contains("page sdesc4: <b>3. Installation Complete, Reboot (Current)</b>"),
             qPrintable(installed));
    const QString id = "{0b4e5c7a-4c3b-11ef-8f3a-00155d010001}";
    auto calls = [&system32](const char* log) {
        return QString::fromUtf8(readHostFile(system32 + "/" + log)).split('\n', Qt::SkipEmptyParts);
    };
    const QStringList made = calls("bcdedit.log");
    QVERIFY2(!QFile::exists(planted), "a planted batch file ran");
    QCOMPARE(made, QStringList({"/copy {bootmgr} /d Morva", "/set " + id + " path \\EFI\\Morva-2\\shimx64.efi",
                                "/set {fwbootmgr} displayorder " + id + " /addlast",
                                "/set {fwbootmgr} bootsequence " + id}));
    QCOMPARE(calls("mountvol.log"), QStringList({"S: /s", "S: /d"}));
    QVERIFY(!QFileInfo::exists(dir + "/prefix/dosdevices/s:"));
    QCOMPARE(readHostFile(esp + "/EFI/Morva-2/shimx64.efi"), readHostFile("/usr/lib/shim/shimx64.efi.signed"));
    QCOMPARE(readHostFile(esp + "/EFI/Morva-2/grubx64.efi"),
             readHostFile("/usr/lib/grub/x86_64-efi-signed/gcdx64.efi.signed"));
    QCOMPARE(readHostFile(esp + "/EFI/Morva-2/ldskern"), readHostFile(c() + "/lodstrap/ldskern"));
    QVERIFY(readHostFile(esp + "/EFI/Morva-2/grub.cfg").contains("menuentry 'Morva' {"));
    QCOMPARE(readHostFile(esp + "/EFI/Morva/grub.cfg"), QByteArray("their menu\n"));
    QVERIFY(readHostFile(system32 + "/firmware.txt").contains("entry " + id.toUtf8() + " Morva|\\EFI\\Morva-2\\shimx64.efi"));

    const QString removed = drive("start-uefi");
    QVERIFY(!removed.isEmpty());
    QCOMPARE(lines(removed, "start box: "), removalBoxes);
    QCOMPARE(calls("bcdedit.log").mid(made.size()),
             QStringList({"/enum firmware", "/deletevalue {fwbootmgr} bootsequence", "/enum firmware",
                          "/set {fwbootmgr} displayorder " + id + " /remove", "/enum firmware", "/delete " + id,
                          "/enum firmware"}));
    QCOMPARE(calls("mountvol.log"), QStringList({"S: /s", "S: /d", "S: /s", "S: /d"}));
    QCOMPARE(readHostFile(system32 + "/firmware.txt"), firmwareBefore);
    QCOMPARE(filesBelow(esp), espBefore);
    QVERIFY2(!QFile::exists(planted), "a planted batch file ran");
    QVERIFY(!QFile::exists(c() + "/lodstrap"));
    QDir(dir + "/prefix").removeRecursively();
    QDir(esp).removeRecursively();
}

QTEST_MAIN(TestHardDiskUnderWine)
#include "test_hard_disk_under_wine.moc"
