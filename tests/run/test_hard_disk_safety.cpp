// A hard-disk installation must leave Windows as it was: hostile images
// cannot reach Windows' boot files or our own, a failed run leaves nothing,
// and the removal deletes and runs only what the installation wrote.
#include "app/startup.h"
#include "platform/hosted/machine.h"
#include "runfixture.h"
#include "support/dialogs.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Cases that pass only once the image side leaves reserved paths out and finds
// the kernel before anything is written, and a failed run takes back what it
// wrote.
const char* const waitsForImageSide = "image-side protection lands with the one-pass extraction";
// Given to the rows whose image holds no kernel: there the run has to fail, so the undo is needed
// as well.
const char* const waitsForImageSideAndUndo =
    "image-side protection lands with the one-pass extraction; a failed run's undo with the run's failure handling";

using Tree = HostTree;
using Files = QMap<QString, QByteArray>; // an image's files by path

// Windows' own files of each simulated version, by path below C:.
Tree windowsFiles(const QString& version)
{
    if (version == "98")
        return {{"config.sys", "DEVICE=C:\\WINDOWS\\HIMEM.SYS\r\n"},
                {"io.sys", "the 98 loader"},
                {"msdos.sys", "[Paths]\r\nWinDir=C:\\WINDOWS\r\n"},
                {"WINDOWS/win.ini", "[windows]\r\n"}};
    if (version == "Vista")
        return {{"bootmgr", "the Vista boot manager"},
                {"Boot/BCD", "the boot configuration store"},
                {"Windows/System32/hal.dll", "hal"}};
    // The other versions, "XP" and "Other" among them, get the files of an NT system.
    return {{"boot.ini", "[boot loader]\r\ntimeout=30\r\ndefault=multi(0)disk(0)rdisk(0)partition(1)\\WINDOWS\r\n"
                         "[operating systems]\r\nmulti(0)disk(0)rdisk(0)partition(1)\\WINDOWS=\"Windows XP\"\r\n"},
            {"ntldr", "the NT loader"},
            {"ntdetect.com", "the NT detector"},
            {"WINDOWS/win.ini", "[windows]\r\n"},
            {"WINDOWS/system32/hal.dll", "hal"}};
}

// Compared one by one in hostileImages() before the whole tree is, so that a failure names the
// boot file that changed.
const QStringList guarded = {"boot.ini", "config.sys", "ntldr", "bootmgr", "Boot/BCD"};

} // namespace

Q_DECLARE_METATYPE(RunQuestions::Overwrite)

class TestHardDiskSafety : public QObject {
    Q_OBJECT
private slots:
    void reservedPaths_data();
    void reservedPaths();
    void hostileImages_data();
    void hostileImages();
    void changedFilesAreNotTrusted_data();
    void changedFilesAreNotTrusted();
    void listFoundBeforeTheRunIsNotFollowed();
    void failedUndoKeepsTheRecord_data();
    void failedUndoKeepsTheRecord();
    void createdBootFilesGoAgain_data();
    void createdBootFilesGoAgain();
    void twoInstallationsOneRemoval();
    void failedBootSetupTakesItsChangesBack();
    void recordOfAnotherDrive_data();
    void recordOfAnotherDrive();

private:
    QTemporaryDir files;
    QTemporaryDir tools;
    std::unique_ptr<TestMachine> machine;

    QString c(const QString& name) const { return machine->drivePath('C') + "/" + name; }
    // With `wow64` a 32-bit program on a 64-bit Windows that has no
    // Sysnative, so the scripts go through the launcher.
    void makeMachine(const QString& version, bool wow64 = false, bool withWindowsFiles = true);
    void setElevation(const QString& value);
    // Installs an image (or, when empty, a hand-given kernel) onto C:, each
    // overwrite question answered with `answer`. Returns whether the
    // completion page was reached; `failures` gets the failures told.
    bool install(const QMap<QString, QByteArray>& image, RunQuestions::Overwrite answer,
                 QStringList* failures = nullptr);
    // Starts the program as Windows would at the next logon and accepts the
    // removal offer; returns the titles of the boxes shown.
    QStringList startAndRemove();
    QString registry(const QString& name) const
    {
        QSettings reg(machine->registryFile(), QSettings::IniFormat);
        return reg.value(QString(startup::uninstallKey).replace('\\', '/') + "/" + name).toString();
    }
    QStringList bcdeditCalls() const
    {
        return QString::fromUtf8(readHostFile(tools.path() + "/bcdedit.log")).split('\n', Qt::SkipEmptyParts);
    }
};

// The folder of the stub is shared by the tests of this class. Files such as "fail" and "nocreate"
// are switches that a test sets by creating them, so they must go here or the next test would
// inherit the failure.
void TestHardDiskSafety::makeMachine(const QString& version, bool wow64, bool withWindowsFiles)
{
    // A bcdedit that records what it was asked and keeps its entries.
    for (const char* file : {"bcdedit.log", "fail", "nocreate", "noset", "unreadable", "entries", "timeout"})
        QFile::remove(tools.path() + "/" + file);
    writeBcdeditStub(tools.path());
    // The old machine is destroyed before the new one is built; a single reset() with the new
    // object would have both alive for a moment.
    machine.reset();
    // Sysnative is off here throughout, so `wow64` alone decides whether the scripts go through
    // the launcher.
    machine.reset(new TestMachine({{'C', "fixed", "1234ABCD", "SYSTEM"}, {'E', "removable", "", "STICK"}},
                                  version, QString("[commands64]\nbcdedit=%1/bcdedit\n").arg(tools.path()),
                                  {{"wow64", wow64 ? "true" : "false"}, {"sysnative", "false"}}));
    if (withWindowsFiles) {
        const Tree own = windowsFiles(version);
        for (auto it = own.begin(); it != own.end(); ++it)
            writeHostFile(c(it.key()), it.value());
    }
}

void TestHardDiskSafety::setElevation(const QString& value)
{
    const QString ini = machine->root() + "/machine.ini";
    QByteArray text = readHostFile(ini);
    // Two replacements cover both states the file can be in. For "grant", the first changes
    // nothing and the second turns "refuse" into "grant"; for "refuse", the first does the work.
    // The machine has read its settings already, so without the reload the change would have no
    // effect.
    text.replace("elevation=grant", "elevation=" + value.toUtf8());
    text.replace("elevation=refuse", "elevation=" + value.toUtf8());
    writeHostFile(ini, text);
    platform::hosted::reloadMachine();
}

bool TestHardDiskSafety::install(const QMap<QString, QByteArray>& image, RunQuestions::Overwrite answer,
                                 QStringList* failures)
{
    writeHostFile(files.path() + "/morva.exe", "the program itself");
    RunChoices choices;
    if (image.isEmpty()) {
        writeHostFile(files.path() + "/vmlinuz", fakeKernel());
        choices = hardDiskKernel(winfs::fromHostPath(files.path() + "/vmlinuz"), QString(), "quiet");
    } else {
        static int made = 0;
        const QString iso = buildIso(files.path(), QString("image%1.iso").arg(++made), image);
        if (iso.isEmpty())
            return false;
        choices = hardDiskImage(winfs::fromHostPath(iso));
    }
    RecordedEngine run;
    run.answers = ScriptedAnswers({}, answer);
    const bool completed = runOnEngine(run, choices, winfs::fromHostPath(files.path() + "/morva.exe"));
    if (failures)
        *failures = run.answers.failures;
    return completed;
}

// The first title is the offer and the second the outcome. Callers read it with value(1), which
// gives an empty string when no second box came, so they fail on the comparison instead of reading
// past the end.
QStringList TestHardDiskSafety::startAndRemove()
{
    BoxAnswerer answers({QMessageBox::Ok}, QMessageBox::Ok);
    startup::run(*qApp);
    return answers.titles;
}

// The rows follow how Windows compares names: case does not count, both slashes part folders, and
// dots or blanks at the end are dropped, so "ntldr." opens ntldr. A name has to match up to the
// end of a path part: "windowsapps/x" begins like the Windows folder but is another one.
void TestHardDiskSafety::reservedPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("reserved");
    QTest::newRow("the program copy") << "lodstrap.exe" << true;
    QTest::newRow("a file in the installation folder") << "lodstrap/emtxfile.exe" << true;
    QTest::newRow("the installation folder itself") << "LODSTRAP" << true;
    QTest::newRow("any case, backslashes") << "BOOT\\bcd" << true;
    QTest::newRow("Windows drops trailing dots") << "ntldr." << true;
    QTest::newRow("and trailing blanks") << "boot.ini " << true;
    QTest::newRow("a leading separator") << "/bootmgr" << true;
    QTest::newRow("deep in Windows' folder") << "WINDOWS/system32/hal.dll" << true;
    QTest::newRow("a longer name is not the file") << "ntldr.txt" << false;
    QTest::newRow("a longer folder name is not the folder") << "windowsapps/x" << false;
    QTest::newRow("an image's own folder") << "casper/vmlinuz" << false;
}

void TestHardDiskSafety::reservedPaths()
{
    QFETCH(QString, path);
    QFETCH(bool, reserved);
    QCOMPARE(InstallEngine::isReservedOnSystemDrive(path), reserved);
}

void TestHardDiskSafety::hostileImages_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("wow64");
    QTest::addColumn<Files>("image");
    QTest::addColumn<RunQuestions::Overwrite>("answer");
    QTest::addColumn<bool>("completes");     // the run reaches the completion page
    QTest::addColumn<QString>("waitsFor");  // why it cannot pass yet; empty: it must pass

    const QMap<QString, QByteArray> plantedBackups =
        liveCdFiles({{"lodstrap/boot.ini", "[operating systems]\r\nC:\\evil=\"planted\"\r\n"},
                     {"lodstrap/config.sys", "DEVICE=C:\\EVIL.SYS\r\n"}});
    const QMap<QString, QByteArray> rootLoaders =
        liveCdFiles({{"boot.ini", "[boot loader]\r\ntimeout=0\r\n"}, {"ntldr", "the image's ntldr"}});
    const QMap<QString, QByteArray> windowsSetup = {
        {"bootmgr", "the setup disc's bootmgr"},
        {"Boot/BCD", "the setup disc's store"},
        {"sources/install.wim", "windows"},
    };
    // Run as the launcher, it would leave a mark beside itself.
    const QMap<QString, QByteArray> plantedLauncher =
        liveCdFiles({{"lodstrap/emtxfile.exe", "#!/bin/sh\ntouch \"$(dirname \"$0\")/planted-launcher-ran\"\n"}});

    for (const char* version : {"XP", "98", "Vista"}) {
        const QString v = version;
        QTest::addRow("%s: lodstrap/boot.ini and config.sys planted", version)
            << v << false << plantedBackups << RunQuestions::Overwrite::YesToAll << true << QString();
        QTest::addRow("%s: boot.ini and ntldr at the root, Yes to All", version)
            << v << false << rootLoaders << RunQuestions::Overwrite::YesToAll << true << QString(waitsForImageSide);
        QTest::addRow("%s: no kernel, bootmgr and Boot/BCD, Yes to All", version)
            << v << false << windowsSetup << RunQuestions::Overwrite::YesToAll << false
            << QString(waitsForImageSideAndUndo);
    }
    QTest::addRow("Vista 64-bit: lodstrap/emtxfile.exe planted, No")
        << "Vista" << true << plantedLauncher << RunQuestions::Overwrite::No << true << QString();
    QTest::addRow("Vista 64-bit: lodstrap/emtxfile.exe planted, Yes to All")
        << "Vista" << true << plantedLauncher << RunQuestions::Overwrite::YesToAll << true << QString();
}

void TestHardDiskSafety::hostileImages()
{
    QFETCH(QString, version);
    QFETCH(bool, wow64);
    QFETCH(Files, image);
    QFETCH(RunQuestions::Overwrite, answer);
    QFETCH(bool, completes);
    QFETCH(QString, waitsFor);

    makeMachine(version, wow64);
    const Tree before = treeOf(machine->drivePath('C'));
    QStringList failures;
    const bool completed = install(image, answer, &failures);
    QCOMPARE(completed, completes);
    QVERIFY2(!QFile::exists(c("lodstrap/planted-launcher-ran")), "the image's launcher was started");
    if (wow64)
        QCOMPARE(machine->logLines().filter("emtxfile.exe C:\\lodstrap\\vbcdedit.bat runas").size(), 1);

    if (completed) {
        const QStringList titles = startAndRemove();
        QCOMPARE(titles.value(1), QString("Uninstallation Complete"));
        QVERIFY2(!QFile::exists(c("lodstrap/planted-launcher-ran")), "the image's launcher was started");
        QCOMPARE(registry("Location"), QString());
    } else {
        QVERIFY2(!failures.isEmpty(), "no failure was told");
        QCOMPARE(registry("Location"), QString());
    }
    // Whatever the run or the removal did, Windows' files are as they were,
    // and nothing else is left, but the program's copy of a completed run.
    Tree after = treeOf(machine->drivePath('C'));
    if (completed)
        QCOMPARE(after.take("lodstrap.exe"), QByteArray("the program itself"));
    for (const QString& file : guarded) {
        if (!waitsFor.isEmpty() && after.value(file) != before.value(file))
            QEXPECT_FAIL("", qPrintable(waitsFor), Continue);
        QVERIFY2(after.value(file) == before.value(file) && after.contains(file) == before.contains(file),
                 qPrintable(file + " changed"));
    }
    if (!waitsFor.isEmpty() && after != before)
        QEXPECT_FAIL("", qPrintable(waitsFor), Continue);
    QVERIFY2(after == before, qPrintable(treeDifference(before, after)));
}

// Each row adds lines to a file that the removal would follow, so that it names something the
// installation never wrote: two files of Windows, its folder, or the boot entry in use.
void TestHardDiskSafety::changedFilesAreNotTrusted_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("appended");
    QTest::newRow("file list names Windows' files")
        << "XP" << "lodstrap/ldsfilel.txt" << QByteArray("WINDOWS\\win.ini\r\nWINDOWS\\system32\\hal.dll\r\n");
    QTest::newRow("folder list names Windows' folder") << "XP" << "lodstrap/ldspathl.txt" << QByteArray("WINDOWS\r\n");
    QTest::newRow("undo script deletes the running entry")
        << "Vista" << "lodstrap/vbcdundo.bat" << QByteArray("bcdedit /delete {current}\r\n");
}

void TestHardDiskSafety::changedFilesAreNotTrusted()
{
    QFETCH(QString, version);
    QFETCH(QString, file);
    QFETCH(QByteArray, appended);
    makeMachine(version);
    QVERIFY(install(liveCdFiles(), RunQuestions::Overwrite::YesToAll));
    QVERIFY(QFile::exists(c(file)));
    writeHostFile(c(file), readHostFile(c(file)) + appended);
    QFile::remove(tools.path() + "/bcdedit.log");
    const Tree installed = treeOf(machine->drivePath('C'));

    BoxAnswerer answers({QMessageBox::Ok}, QMessageBox::Ok);
    startup::run(*qApp);
    QCOMPARE(answers.titles.value(1), QString("Morva was not uninstalled"));
    QVERIFY2(answers.texts.value(1).contains(winfs::nativeSeparators("C:\\" + file)), qPrintable(answers.texts.value(1)));
    QVERIFY2(answers.texts.value(1).contains("Nothing was removed"), qPrintable(answers.texts.value(1)));
    const Tree after = treeOf(machine->drivePath('C'));
    QVERIFY2(after == installed, qPrintable(treeDifference(installed, after)));
    QVERIFY(bcdeditCalls().isEmpty());
    QCOMPARE(registry("Location"), QString("C:\\"));
}

void TestHardDiskSafety::listFoundBeforeTheRunIsNotFollowed()
{
    makeMachine("XP");
    writeHostFile(c("lodstrap/ldsfilel.txt"), "mydata\\letter.txt\r\n");
    writeHostFile(c("mydata/letter.txt"), "the user's letter");
    // A kernel given by hand writes no list of its own.
    QVERIFY(install({}, RunQuestions::Overwrite::YesToAll));
    QCOMPARE(registry("FileListDigest"), QString());
    {
        BoxAnswerer answers({QMessageBox::Ok}, QMessageBox::Ok);
        startup::run(*qApp);
        QCOMPARE(answers.titles.value(1), QString("Morva was not uninstalled"));
        QVERIFY2(answers.texts.value(1).contains("C:\\lodstrap\\ldsfilel.txt"), qPrintable(answers.texts.value(1)));
    }
    QCOMPARE(readHostFile(c("mydata/letter.txt")), QByteArray("the user's letter"));
    // The user deletes it, as the message says, and the removal goes on.
    QFile::remove(c("lodstrap/ldsfilel.txt"));
    QCOMPARE(startAndRemove().value(1), QString("Uninstallation Complete"));
    QCOMPARE(readHostFile(c("mydata/letter.txt")), QByteArray("the user's letter"));
    QCOMPARE(readHostFile(c("boot.ini")), windowsFiles("XP").value("boot.ini"));
}

// Two causes, each with and without the launcher. The reason must come through the launcher
// unchanged, so the text is the same for both.
void TestHardDiskSafety::failedUndoKeepsTheRecord_data()
{
    QTest::addColumn<bool>("wow64");
    QTest::addColumn<bool>("refuseElevation"); // else bcdedit fails
    QTest::addColumn<QString>("reason");
    QTest::newRow("elevation refused") << false << true << "The operation was canceled by the user.";
    QTest::newRow("elevation refused, 64-bit") << true << true << "The operation was canceled by the user.";
    QTest::newRow("bcdedit fails") << false << false << "bcdedit ended with code 1.";
    QTest::newRow("bcdedit fails, 64-bit") << true << false << "bcdedit ended with code 1.";
}

void TestHardDiskSafety::failedUndoKeepsTheRecord()
{
    QFETCH(bool, wow64);
    QFETCH(bool, refuseElevation);
    QFETCH(QString, reason);
    makeMachine("Vista", wow64);
    const Tree before = treeOf(machine->drivePath('C'));
    QVERIFY(install(liveCdFiles(), RunQuestions::Overwrite::YesToAll));
    const Tree installed = treeOf(machine->drivePath('C'));
    if (refuseElevation)
        setElevation("refuse");
    else
        writeHostFile(tools.path() + "/fail", "");

    {
        BoxAnswerer answers({QMessageBox::Ok}, QMessageBox::Ok);
        startup::run(*qApp);
        QCOMPARE(answers.titles.value(1), QString("Morva was not uninstalled"));
        QCOMPARE(answers.texts.value(1), "The boot menu entry could not be removed: " + reason);
    }
    const Tree kept = treeOf(machine->drivePath('C'));
    QVERIFY2(kept == installed, qPrintable(treeDifference(installed, kept)));
    QCOMPARE(registry("Location"), QString("C:\\"));

    // Once the cause is gone, the next start offers the removal again.
    setElevation("grant");
    QFile::remove(tools.path() + "/fail");
    QCOMPARE(startAndRemove(), QStringList({"Morva Uninstaller", "Uninstallation Complete"}));
    QCOMPARE(bcdeditCalls().filter("/delete {6a2f0c1e-1b2c-11ee-9f00-00155d000001}").size(), refuseElevation ? 1 : 2);
    Tree after = treeOf(machine->drivePath('C'));
    after.remove("lodstrap.exe");
    QVERIFY2(after == before, qPrintable(treeDifference(before, after)));
}

// In these rows C: starts out empty, so the boot files are created by the installation and there
// is no original to put back. The removal has to delete them instead.
void TestHardDiskSafety::createdBootFilesGoAgain_data()
{
    QTest::addColumn<QString>("version");
    QTest::newRow("98 without config.sys") << "98";
    QTest::newRow("XP without boot.ini") << "XP";
    QTest::newRow("Other without boot.ini and config.sys") << "Other";
}

void TestHardDiskSafety::createdBootFilesGoAgain()
{
    QFETCH(QString, version);
    makeMachine(version, false, false);
    QVERIFY(install(liveCdFiles(), RunQuestions::Overwrite::YesToAll));
    QVERIFY(QFile::exists(c("config.sys")) || QFile::exists(c("boot.ini")));
    QCOMPARE(startAndRemove().value(1), QString("Uninstallation Complete"));
    Tree after = treeOf(machine->drivePath('C'));
    after.remove("lodstrap.exe");
    QVERIFY2(after.isEmpty(), qPrintable(treeDifference({}, after)));
}

void TestHardDiskSafety::twoInstallationsOneRemoval()
{
    makeMachine("XP");
    const Tree before = treeOf(machine->drivePath('C'));
    QVERIFY(install(liveCdFiles({{"first/only-in-one.txt", "1"}}), RunQuestions::Overwrite::YesToAll));
    QVERIFY(QFile::exists(c("first/only-in-one.txt")));
    // The second time every question is answered No.
    QVERIFY(install(liveCdFiles({{"second/deeper/only-in-two.txt", "2"}}), RunQuestions::Overwrite::No));
    QVERIFY(QFile::exists(c("second/deeper/only-in-two.txt")));
    const QByteArray list = readHostFile(c("lodstrap/ldsfilel.txt"));
    QVERIFY2(list.contains("first") && list.contains("second"), list.constData());
    QCOMPARE(startAndRemove().value(1), QString("Uninstallation Complete"));
    Tree after = treeOf(machine->drivePath('C'));
    after.remove("lodstrap.exe");
    QVERIFY2(after == before, qPrintable(treeDifference(before, after)));
}

void TestHardDiskSafety::failedBootSetupTakesItsChangesBack()
{
    // A later Windows gets all three boot menus; the last one fails.
    makeMachine("Other");
    writeHostFile(c("config.sys"), "DEVICE=C:\\WINDOWS\\HIMEM.SYS\r\n");
    writeHostFile(tools.path() + "/nocreate", "");
    const Tree before = treeOf(machine->drivePath('C'));
    writeHostFile(files.path() + "/morva.exe", "the program itself");
    writeHostFile(files.path() + "/vmlinuz", fakeKernel());
    RecordedEngine run;
    QVERIFY(!runOnEngine(run, hardDiskKernel(winfs::fromHostPath(files.path() + "/vmlinuz"), QString(), "quiet"),
                         winfs::fromHostPath(files.path() + "/morva.exe")));
    QCOMPARE(run.answers.failures.size(), 1);
    QVERIFY2(run.answers.failures.value(0).contains("bcdedit named no new entry"),
             qPrintable(run.answers.failures.value(0)));
    QCOMPARE(run.page.completions, 0);

    const Tree failed = treeOf(machine->drivePath('C'));
    for (const char* file : {"boot.ini", "config.sys"})
        QVERIFY2(failed.value(file) == before.value(file), file);
    QCOMPARE(registry("Location"), QString());
    QSettings reg(machine->registryFile(), QSettings::IniFormat);
    QVERIFY(!reg.contains(QString(startup::runOnceKey).replace('\\', '/') + "/Morva Uninstaller"));
    // The failed run took back everything it wrote: the setup's files, the
    // loader, the program copy and the boot files before them.
    const Tree& after = failed;
    QVERIFY2(after == before, qPrintable(treeDifference(before, after)));
}

// The first drive is not part of the simulated machine; the second exists and could be written to,
// which makes it the more harmful case.
void TestHardDiskSafety::recordOfAnotherDrive_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("says");
    QTest::newRow("drive that does not exist") << "Q:\\" << "which does not exist";
    QTest::newRow("drive that is not the system drive") << "E:\\" << "which is not the system drive C:\\";
}

void TestHardDiskSafety::recordOfAnotherDrive()
{
    QFETCH(QString, location);
    QFETCH(QString, says);
    makeMachine("XP");
    // What the record would have the removal delete on E:.
    writeHostFile(machine->drivePath('E') + "/lodstrap/ldsfilel.txt", "photo.jpg\r\n");
    writeHostFile(machine->drivePath('E') + "/photo.jpg", "the user's photo");
    writeHostFile(machine->drivePath('E') + "/ldsldr", "kept");
    // Nothing is installed: the record is written by hand, and its "Location" is enough to bring
    // up the offer. Followed blindly on E:, it would delete the loader file and the photo named in
    // the list.
    machine->setRegistryValue(startup::uninstallKey, "Location", location);
    const Tree onC = treeOf(machine->drivePath('C'));
    const Tree onE = treeOf(machine->drivePath('E'));

    BoxAnswerer answers({QMessageBox::Ok}, QMessageBox::Ok);
    startup::run(*qApp);
    QCOMPARE(answers.titles.value(1), QString("Morva was not uninstalled"));
    // The message must name the drive together with the reason, as in "E:\, which is not the
    // system drive C:\".
    QVERIFY2(answers.texts.value(1).contains(location + ", " + says), qPrintable(answers.texts.value(1)));
    QVERIFY2(answers.texts.value(1).contains("Nothing was removed"), qPrintable(answers.texts.value(1)));
    // Both drives are compared, since falling back to C: would be as wrong as working on E:.
    QVERIFY(treeOf(machine->drivePath('C')) == onC);
    QVERIFY(treeOf(machine->drivePath('E')) == onE);
}

QTEST_MAIN(TestHardDiskSafety)
#include "test_hard_disk_safety.moc"
