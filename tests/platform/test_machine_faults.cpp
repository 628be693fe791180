// Machine files that cannot serve, and drives whose medium is gone: the
// program says so, and nothing is written where no drive is.
#include "app/startup.h"
#include "lodestrap.h"
#include "platform/hosted/machine.h"
#include "platform/platform.h"
#include "support/dialogs.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The first two tests choose a machine through the environment and reload it; the later ones use a
// TestMachine and take the folder of its drive E away, or only translate paths on it.
class TestMachineFaults : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each row, passed or failed, so a machine file named by one row is
    // not picked up by the next. It clears the environment only; a test that sets these variables
    // must call reloadMachine itself.
    void cleanup();
    void unusableMachineFileIsToldBeforeTheWindow_data();
    void unusableMachineFileIsToldBeforeTheWindow();
    void defaultMachineIsMadeOnFirstStart();
    void driveWithoutMediumIsListedButNotReady_data();
    void driveWithoutMediumIsListedButNotReady();
    void mappedPathsStayInsideTheirDrive_data();
    void mappedPathsStayInsideTheirDrive();
};

void TestMachineFaults::cleanup()
{
    qunsetenv("LODESTRAP_MACHINE");
    qunsetenv("XDG_DATA_HOME");
}

// kind selects the file to prepare, and reason is the part of the message that tells this fault
// from the others.
void TestMachineFaults::unusableMachineFileIsToldBeforeTheWindow_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("drive without path") << "nopath" << "[drive C] has no path=";
    QTest::newRow("no drive at all") << "nodrive" << "names no drive";
    QTest::newRow("missing file") << "missing" << "does not exist";
    QTest::newRow("a folder") << "folder" << "is a folder";
    QTest::newRow("/dev/zero") << "zero" << "not a plain file";
}

// Prepares a file that cannot serve, loads it, and checks three effects: no drives, no write
// reaching the host, and a start that ends with one message and no window.
void TestMachineFaults::unusableMachineFileIsToldBeforeTheWindow()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    registerEmbeddedResources();
    QTemporaryDir dir;
    QString file = dir.path() + "/machine.ini";
    // The lambda captures file by reference and writes to whatever it names at the time of the
    // call, so it is used only in branches that leave the name alone.
    auto write = [&](const QByteArray& text) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    // Drive E does have a path here. One drive without a path is enough to turn the whole machine
    // down.
    if (kind == "nopath")
        write("[machine]\nversion=XP\nsystemDrive=C:\n\n[drive C]\ntype=fixed\nserial=1234ABCD\n"
              "\n[drive E]\npath=usb\ntype=removable\n");
    else if (kind == "nodrive")
        write("[machine]\nversion=XP\n");
    else if (kind == "missing")
        file = dir.path() + "/nothing-here.ini";
    else if (kind == "folder")
        file = dir.path();
    else
        file = "/dev/zero";
    // The variable must be set before the reload, which is what reads it.
    qputenv("LODESTRAP_MACHINE", file.toLocal8Bit());
    platform::hosted::reloadMachine();

    // A machine that cannot serve has no drives at all, so nothing lands on
    // the host's own folders.
    QVERIFY(platform::logicalDrives().empty());
    QVERIFY(!winfs::write("C:\\boot.ini", "x"));
    // C:\boot.ini would land at this place if a drive without a path were mapped to the host's
    // root.
    QVERIFY(!QFile::exists("/boot.ini"));

    BoxAnswerer answers;
    // The start must return 1 by itself. The answerer is already in place, so the message box does
    // not wait for a user.
    QCOMPARE(startup::run(*qApp), 1);
    // Comparing the whole list also proves that there was exactly one box.
    QCOMPARE(answers.titles, QStringList{"Morva"});
    QCOMPARE(answers.icons.value(0), QMessageBox::Critical);
    const QString text = answers.texts.value(0);
    QVERIFY2(text.contains(file) && text.contains(reason), qPrintable(text));
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<lodestrap*>(w), "the window opened on an unusable machine");
}

// Without a named machine file one is made in the user's data folder. XDG_DATA_HOME points to a
// temporary folder, so the test neither finds nor changes the real one.
void TestMachineFaults::defaultMachineIsMadeOnFirstStart()
{
    QTemporaryDir data;
    qunsetenv("LODESTRAP_MACHINE");
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    platform::hosted::reloadMachine();
    // An empty problem text means that the machine can serve.
    QCOMPARE(winfs::q(platform::machineProblem()), QString());
    QVERIFY(QFile::exists(data.path() + "/Lodestrap/machine/machine.ini"));
    QCOMPARE(platform::logicalDrives().size(), size_t(2));
}

// One row for each way to touch the drive, since each must notice the missing medium by itself.
void TestMachineFaults::driveWithoutMediumIsListedButNotReady_data()
{
    QTest::addColumn<QString>("operation");
    for (const char* op : {"makePath", "makeDirectory", "makeRoot", "write", "open", "copyTo",
                           "rename", "attributes"})
        QTest::newRow(op) << op;
}

void TestMachineFaults::driveWithoutMediumIsListedButNotReady()
{
    QFETCH(QString, operation);
    TestMachine machine;
    QVERIFY(winfs::write("C:\\a.txt", "a"));
    const QString e = machine.drivePath('E');
    QVERIFY(QDir(e).removeRecursively());
    QCOMPARE(platform::logicalDrives().size(), size_t(2));
    QCOMPARE(InstallEngine::volumeSerialOf("E:"), QString("None"));

    bool ok = true;
    if (operation == "makePath")
        ok = winfs::makePath("E:\\boot\\grub");
    else if (operation == "makeDirectory")
        ok = winfs::makeDirectory("E:\\boot");
    else if (operation == "makeRoot")
        ok = winfs::makeDirectory("E:\\");
    else if (operation == "write")
        ok = winfs::write("E:\\ldskern", "k");
    else if (operation == "open") {
        std::FILE* f = platform::openFile(L"E:\\ldskern", "wb");
        ok = f != nullptr;
        if (f)
            std::fclose(f);
    } else if (operation == "copyTo")
        ok = winfs::copy("C:\\a.txt", "E:\\a.txt");
    else if (operation == "rename")
        ok = winfs::rename("C:\\a.txt", "E:\\a.txt");
    else
        ok = platform::setFileAttributes(L"E:\\", platform::AttrNormal);
    QVERIFY(!ok);
    QCOMPARE(winfs::lastError(), QString("The device is not ready."));
    QVERIFY2(!QFileInfo::exists(e), "the drive's folder was made again");
    QVERIFY(QFile::exists(machine.drivePath('C') + "/a.txt"));
}

// inside is the expected place below drive E's host folder. A ".." at the root has no effect, as
// on a real drive: in the first row both are dropped and etc/passwd is looked for within the
// drive.
void TestMachineFaults::mappedPathsStayInsideTheirDrive_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("inside");
    QTest::newRow("climbing") << "E:\\..\\..\\etc\\passwd" << "/etc/passwd";
    // Without a backslash after the colon the path is still taken from the drive's root.
    QTest::newRow("climbing without a root") << "E:..\\..\\x" << "/x";
    // Slashes work like backslashes. "." is skipped, a is entered and left again, the other two
    // ".." stay at the root, and b remains.
    QTest::newRow("dots and slashes") << "E:/./a/../../../b" << "/b";
    // With nothing left, the result is the drive's folder itself, without a slash at the end.
    QTest::newRow("only climbing") << "E:\\..\\.." << "";
}

// Only the translation is tested, so none of these files need to exist.
void TestMachineFaults::mappedPathsStayInsideTheirDrive()
{
    QFETCH(QString, path);
    QFETCH(QString, inside);
    TestMachine machine;
    QCOMPARE(winfs::toHostPath(path), machine.drivePath('E') + inside);
}

QTEST_MAIN(TestMachineFaults)
#include "test_machine_faults.moc"
