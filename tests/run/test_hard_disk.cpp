// Installations onto the hard disk: the loader, its menu, the uninstall
// record and the Windows boot menu entry of each Windows version, and their
// removal.
#include "app/startup.h"
#include "runfixture.h"
#include "support/dialogs.h"
#include "support/testmachine.h"
#include "platform/hosted/machine.h"
#include "winfs.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

class TestHardDisk : public QObject {
    Q_OBJECT
private slots:
    void loaderMenuAndRecord();
    void bootIniOnXp();
    void configSysOn98();
    void bcdStore_data();
    void bcdStore();
    void installThenRemove();
    void defaultMachineTakesAHardDiskInstallAndItsRemoval();
    void ntfsNote_data();
    void ntfsNote();

private:
    QTemporaryDir files;
    QTemporaryDir tools;
    std::unique_ptr<TestMachine> machine;
    QString c(const QString& name) const { return machine->drivePath('C') + "/" + name; }
    void install(const QString& version, bool wow64, const std::function<void()>& seed = {},
                 const QString& fileSystem = QString(), bool sysnative = true);
    QString systemDriveNote; // what the completion page adds after install()
    QString registry(const char* key, const QString& name) const
    {
        QSettings reg(machine->registryFile(), QSettings::IniFormat);
        return reg.value(QString(key).replace('\\', '/') + "/" + name).toString();
    }
    QStringList bcdeditCalls() const
    {
        return QString::fromUtf8(readHostFile(tools.path() + "/bcdedit.log")).split('\n', Qt::SkipEmptyParts);
    }
};

// The " Timeout = 5" line under [operating systems] is bait: it looks like the setting but stands
// in the wrong section, so an edit that matches on the word alone would change it too.
static const QByteArray xpBootIni =
    "[boot loader]\r\ntimeout=30\r\ndefault=multi(0)disk(0)rdisk(0)partition(1)\\WINDOWS\r\n"
    "[operating systems]\r\n Timeout = 5\r\n"
    "multi(0)disk(0)rdisk(0)partition(1)\\WINDOWS=\"Windows XP\" /fastdetect\r\n";

void TestHardDisk::install(const QString& version, bool wow64, const std::function<void()>& seed,
                           const QString& fileSystem, bool sysnative)
{
    // A bcdedit that only 64-bit programs see, recording what it was asked.
    for (const char* file : {"bcdedit.log", "entries", "timeout"})
        QFile::remove(tools.path() + "/" + file);
    writeBcdeditStub(tools.path());
    machine.reset(new TestMachine({{'C', "fixed", "1234ABCD", "SYSTEM"}, {'E', "removable", "", "STICK"}},
                                  version, QString("[commands64]\nbcdedit=%1/bcdedit\n").arg(tools.path()),
                                  {{"wow64", wow64 ? "true" : "false"}, {"sysnative", sysnative ? "true" : "false"}}));
    if (!fileSystem.isEmpty())
        machine->setDriveFileSystem('C', fileSystem);
    if (seed)
        seed();
    writeHostFile(files.path() + "/vmlinuz", fakeKernel());
    writeHostFile(files.path() + "/initrd", fakeInitrd());
    writeHostFile(files.path() + "/morva.exe", "the program itself");
    RecordedEngine run;
    QVERIFY(runOnEngine(run,
                        hardDiskKernel(winfs::fromHostPath(files.path() + "/vmlinuz"),
                                       winfs::fromHostPath(files.path() + "/initrd"), "quiet"),
                        winfs::fromHostPath(files.path() + "/morva.exe")));
    QVERIFY2(run.answers.failures.isEmpty(), qPrintable(run.answers.failures.join('\n')));
    QCOMPARE(run.answers.overwriteAsked, QStringList());
    QCOMPARE(run.answers.bitLockerAsked, QStringList());
    QCOMPARE(run.w.installDir, QString("C:\\lodstrap\\"));
    QCOMPARE(run.w.kernelBootPath, QString("/lodstrap/ldskern"));
    // The completion page's words for a BIOS hard-disk run: the Morva menu entry.
    QVERIFY(!run.w.uefiRun);
    systemDriveNote = run.w.systemDriveNote();
}

// The name of the file system has to match in any case, and an unknown one must not bring up the
// note.
void TestHardDisk::ntfsNote_data()
{
    QTest::addColumn<QString>("fileSystem");
    QTest::addColumn<bool>("noted");
    QTest::newRow("NTFS") << "NTFS" << true;
    QTest::newRow("ntfs, as a tool may write it") << "ntfs" << true;
    QTest::newRow("FAT32") << "FAT32" << false;
    QTest::newRow("not known") << "" << false;
}

void TestHardDisk::ntfsNote()
{
    QFETCH(QString, fileSystem);
    QFETCH(bool, noted);
    install("XP", false, {}, fileSystem);
    const QString note = "The files are on C:\\, an NTFS drive: the live system must be able to "
                         "read NTFS to find them there.";
    QCOMPARE(systemDriveNote.contains(note), noted);
}

void TestHardDisk::loaderMenuAndRecord()
{
    install("XP", false);
    QCOMPARE(readHostFile(c("lodstrap.exe")), QByteArray("the program itself"));
    for (const char* loader : {"ldsldr", "ldsldr.mbr", "ldsldr.exe"}) {
        QFile resource(QString(":/") + loader);
        resource.open(QIODevice::ReadOnly);
        QCOMPARE(readHostFile(c(loader)), resource.readAll());
    }
    QCOMPARE(readHostFile(c("lodstrap/ldskern")), fakeKernel());
    // The chosen files are renamed on the way: vmlinuz becomes ldskern and initrd becomes ldsinit.
    // "quiet" is the option typed in install(). The find line makes the partition that holds the
    // kernel the root, so the paths below it need no drive number.
    QCOMPARE(readHostFile(c("lodstrap/menu.lst")),
             QByteArray("default 0\r\ntimeout 10\r\n\r\ntitle Morva\r\nfind --set-root /lodstrap/ldskern\r\n"
                        "kernel  /lodstrap/ldskern quiet\r\ninitrd /lodstrap/ldsinit \r\nboot\r\n\r\n"));
    const char* uninstall = startup::uninstallKey;
    QCOMPARE(registry(uninstall, "Location"), QString("C:\\"));
    QCOMPARE(registry(uninstall, "DisplayName"), QString("Morva"));
    QCOMPARE(registry(uninstall, "UninstallString"), QString("C:\\lodstrap.exe"));
    QCOMPARE(registry(startup::runOnceKey, "Morva Uninstaller"), QString("C:\\lodstrap.exe"));
}

void TestHardDisk::bootIniOnXp()
{
    // One installation changes two places in the file: the [boot loader] timeout goes from 30 to
    // 15, and the entry for ldsldr.mbr is added at the end of [operating systems]. The bait line
    // stays at 5, and the untouched original is kept in the lodstrap folder for the removal.
    install("XP", false, [this] { writeHostFile(c("boot.ini"), xpBootIni); });
    QCOMPARE(readHostFile(c("lodstrap/boot.ini")), xpBootIni);
    QCOMPARE(readHostFile(c("boot.ini")),
             QByteArray("[boot loader]\r\ntimeout=15\r\ndefault=multi(0)disk(0)rdisk(0)partition(1)\\WINDOWS\r\n"
                        "[operating systems]\r\n Timeout = 5\r\n"
                        "multi(0)disk(0)rdisk(0)partition(1)\\WINDOWS=\"Windows XP\" /fastdetect\r\n"
                        "C:\\ldsldr.mbr=\"Morva\"\r\n"));
    for (const char* absent : {"config.sys", "lodstrap/emtxfile.exe", "lodstrap/vbcdedit.bat"})
        QVERIFY2(!QFile::exists(c(absent)), absent);
}

void TestHardDisk::configSysOn98()
{
    // The old config.sys is not replaced but wrapped: its lines move into the [windows] section of
    // a new menu, which picks that section after 30 seconds. The grub section loads ldsldr.exe
    // instead. As on XP, the original is kept beside the kernel.
    install("98", false, [this] { writeHostFile(c("config.sys"), "DEVICE=C:\\WINDOWS\\HIMEM.SYS\r\n"); });
    QCOMPARE(readHostFile(c("lodstrap/config.sys")), QByteArray("DEVICE=C:\\WINDOWS\\HIMEM.SYS\r\n"));
    QCOMPARE(readHostFile(c("config.sys")),
             QByteArray("[menu]\r\nmenucolor=15,0\r\nmenuitem=windows,Windows\r\nmenuitem=grub,Morva\r\n"
                        "menudefault=windows,30\r\n[grub]\r\ndevice=ldsldr.exe\r\n[windows]\r\n"
                        "DEVICE=C:\\WINDOWS\\HIMEM.SYS\r\n\r\n"));
    QVERIFY(!QFile::exists(c("boot.ini")));
    QVERIFY(bcdeditCalls().isEmpty());
}

// On 64-bit Windows a 32-bit program that opens System32 is sent to SysWOW64, where there is no
// bcdedit. Sysnative is the way round this; where it is lacking too, the script must be started by
// the 64-bit launcher and then names System32. So arch64 is "true" just for wow64 without
// sysnative, as in the "11 64-bit without Sysnative" row.
void TestHardDisk::bcdStore_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("wow64");
    QTest::addColumn<bool>("sysnative");
    QTest::addColumn<QString>("bcdedit"); // as the scripts name it
    QTest::addColumn<QString>("arch64");
    const QString system32 = "C:\\Windows\\System32\\bcdedit.exe";
    const QString sysnative = "C:\\Windows\\Sysnative\\bcdedit.exe";
    QTest::newRow("Vista, 32-bit program on 64-bit Windows: Sysnative")
        << "Vista" << true << true << sysnative << "false";
    QTest::newRow("Vista 64-bit without Sysnative: through the launcher")
        << "Vista" << true << false << system32 << "true";
    QTest::newRow("Vista 32-bit: directly") << "Vista" << false << true << system32 << "false";
    // Every version from Vista on: the store only, no boot.ini, no config.sys.
    QTest::newRow("7 32-bit") << "7" << false << true << system32 << "false";
    QTest::newRow("8 64-bit") << "8" << true << true << sysnative << "false";
    QTest::newRow("8.1 64-bit") << "8.1" << true << true << sysnative << "false";
    QTest::newRow("10 64-bit") << "10" << true << true << sysnative << "false";
    QTest::newRow("11 64-bit without Sysnative") << "11" << true << false << system32 << "true";
}

void TestHardDisk::bcdStore()
{
    QFETCH(QString, version);
    QFETCH(bool, wow64);
    QFETCH(bool, sysnative);
    QFETCH(QString, bcdedit);
    QFETCH(QString, arch64);
    install(version, wow64, {}, QString(), sysnative);
    const QString id = stubEntryId;
    // From Windows 7 on, Windows Setup puts the boot manager on a partition
    // of its own: the entry names C:, where the loader lies.
    const QString device = version == "Vista" ? "boot" : "partition=C:";
    // The order matters: /create yields the id that the next three calls put in braces, so they
    // cannot be written before it has run. The last four calls are the lines of vbcdedt2.bat,
    // checked below.
    QCOMPARE(bcdeditCalls(), QStringList({"/enum {bootmgr}", "/create /d Morva /application bootsector",
                                          QString("/set {%1} device %2").arg(id, device),
                                          // The layer hands host programs "/" for "\\".
                                          QString("/set {%1} path /ldsldr.mbr").arg(id),
                                          QString("/displayorder {%1} /addlast").arg(id), "/timeout 30"}));
    QCOMPARE(registry(startup::uninstallKey, "WArch64"), arch64);
    QCOMPARE(registry(startup::uninstallKey, "BootTimeout"), QString("30"));
    // Each command stops the script when it fails, so its result is the step's.
    const QString b = "\"" + bcdedit + "\" ";
    const QString stop = "if errorlevel 1 exit /b 1\r\n";
    QCOMPARE(QString::fromUtf8(readHostFile(c("lodstrap/vbcdedt2.bat"))),
             b + QString("/set {%1} device %2\r\n").arg(id, device) + stop + b +
                 QString("/set {%1} path \\ldsldr.mbr\r\n").arg(id) + stop + b +
                 QString("/displayorder {%1} /addlast\r\n").arg(id) + stop + b + "/timeout 30\r\n" + stop);
    QCOMPARE(QString::fromUtf8(readHostFile(c("lodstrap/vbcdundo.bat"))), b + QString("/delete {%1}\r\n").arg(id));
    // The launcher is written in each row, even where bcdedit can be run directly; the log check
    // at the end tells whether it was used.
    QVERIFY(QFile::exists(c("lodstrap/emtxfile.exe")));
    QStringList written;
    // Hidden files are listed as well, so nothing the run leaves on C: escapes the check. The
    // iterator promises no order, hence the sort.
    QDirIterator it(machine->drivePath('C'), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        written << QDir(machine->drivePath('C')).relativeFilePath(it.next());
    written.sort();
    // Joined into one string, a mismatch shows both lists in full instead of the first entry that
    // differs.
    QCOMPARE(written.join(" "), QStringList({"ldsldr", "ldsldr.exe", "ldsldr.mbr", "lodstrap.exe", "lodstrap/emtxfile.exe",
                                   "lodstrap/ldsinit", "lodstrap/ldskern", "lodstrap/menu.lst", "lodstrap/tmpbcdid", "lodstrap/tmpbcdmgr",
                                   "lodstrap/vbcdedit.bat", "lodstrap/vbcdedt2.bat", "lodstrap/vbcdundo.bat"}).join(" "));
    const QStringList log = machine->logLines();
    QCOMPARE(log.filter("emtxfile.exe C:\\lodstrap\\vbcdedit.bat runas").size(), arch64 == "true" ? 1 : 0);
}

// The removal must bring back boot.ini byte for byte, timeout 30 included, and take the whole
// lodstrap folder with it, even notes.txt, which was there before the run. The program copy at
// C:\lodstrap.exe stays.
void TestHardDisk::installThenRemove()
{
    install("XP", false, [this] {
        writeHostFile(c("boot.ini"), xpBootIni);
        writeHostFile(c("lodstrap/notes.txt"), "left by the installation");
    });
    // The removal offer at the next start, accepted.
    BoxAnswerer answers({QMessageBox::Ok, QMessageBox::Ok});
    // Works on the machine that install() left behind. The first Ok accepts the offer, the second
    // closes the final message.
    QCOMPARE(startup::run(*qApp), 0);
    QCOMPARE(answers.titles, QStringList({"Morva Uninstaller", "Uninstallation Complete"}));
    QCOMPARE(readHostFile(c("boot.ini")), xpBootIni);
    for (const char* gone : {"ldsldr", "ldsldr.mbr", "ldsldr.exe", "lodstrap"})
        QVERIFY2(!QFile::exists(c(gone)), gone);
    QVERIFY(QFile::exists(c("lodstrap.exe")));
    QCOMPARE(registry(startup::uninstallKey, "Location"), QString());
    QCOMPARE(registry(startup::runOnceKey, "Morva Uninstaller"), QString());
}

void TestHardDisk::defaultMachineTakesAHardDiskInstallAndItsRemoval()
{
    // The machine a newcomer gets on first start, with its bcdedit.
    machine.reset();
    QTemporaryDir data;
    qunsetenv("LODESTRAP_MACHINE");
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    platform::hosted::reloadMachine();
    const QString root = data.path() + "/Lodestrap/machine";
    QVERIFY(QFileInfo(root + "/usb").isDir());
    QCOMPARE(winfs::toHostPath("C:\\"), root + "/drive_c");
    writeHostFile(files.path() + "/vmlinuz", fakeKernel());
    {
        lodestrap w;
        w.prepareWindow();
        QCOMPARE(w.findChild<QComboBox*>("driveselect")->currentData().toString(), QString("E:\\"));
        w.run.programFilePath = winfs::fromHostPath(files.path() + "/vmlinuz");
        FirstPage page(w);
        page.chooseTarget("Hard Disk");
        page.chooseCustom(winfs::fromHostPath(files.path() + "/vmlinuz"), QString(), "quiet");
        BoxAnswerer answers;
        page.pressOk();
        QVERIFY2(answers.titles.isEmpty(), qPrintable(answers.texts.join('\n')));
    }
    const QByteArray store = readHostFile(root + "/bcdstore.txt");
    QVERIFY2(store.contains(" /d Morva /application bootsector"), store.constData());
    BoxAnswerer answers({QMessageBox::Ok, QMessageBox::Ok});
    QCOMPARE(startup::run(*qApp), 0);
    QCOMPARE(answers.titles.value(1), QString("Uninstallation Complete"));
    QCOMPARE(readHostFile(root + "/bcdstore.txt"), QByteArray());
    QVERIFY(!QFile::exists(root + "/drive_c/lodstrap"));
    qunsetenv("XDG_DATA_HOME");
}

QTEST_MAIN(TestHardDisk)
#include "test_hard_disk.moc"
