// Outside programs: started hidden, elevated where the version asks for it,
// waited for while the event loop goes on.
#include "lodestrap.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Runs small shell scripts, stored under .exe names on a simulated C: drive, through
// runExternalApp, and judges each run by three things: the returned result, the files the program
// wrote, and the lines the simulated machine logged. Every test builds its own TestMachine before
// the first run, so Windows version, elevation answer and command tables never carry over from one
// test to the next.
class TestExternalApps : public QObject {
    Q_OBJECT
private slots:
    void longCommandKeepsTheEventLoopRunning();
    void missingProgramFailsAtOnce();
    void verbFollowsTheWindowsVersion_data();
    void verbFollowsTheWindowsVersion();
    void standardOutputGoesToTheFile();
    void batchFindsSixtyFourBitCommandsOnlyThroughTheLauncher();
};

static void writeHost(const QString& path, const QByteArray& data, bool executable = false)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

// A file that cannot be opened reads as an empty array, just as an empty file does.
static QByteArray readHost(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void TestExternalApps::longCommandKeepsTheEventLoopRunning()
{
    TestMachine machine;
    // Copied files carry no execute bit, as on Windows any .exe runs.
    writeHost(machine.drivePath('C') + "/slow.exe", "#!/bin/sh\nsleep 2\nexit 3\n");
    // The timer fires only if this thread's event loop runs during the call; a blocking wait would
    // leave the count at 0. Two seconds at 50 ms allow about 40 ticks, and asking for 10 leaves
    // room for a busy machine.
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(50);
    const ExternalAppResult result = runExternalApp("C:\\slow.exe", QString());
    QVERIFY(result.started);
    QCOMPARE(result.exitCode, 3);
    QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
}

void TestExternalApps::missingProgramFailsAtOnce()
{
    TestMachine machine;
    const ExternalAppResult result = runExternalApp("C:\\nothing.exe", "-x");
    QVERIFY(!result.started);
    QVERIFY(result.error.contains("cannot find"));
    // The attempt is logged even though nothing was started, with the arguments between the path
    // and the verb.
    QVERIFY(machine.logLines().contains("run C:\\nothing.exe -x [runas]"));
}

void TestExternalApps::verbFollowsTheWindowsVersion_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("elevation");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QString>("logLine");
    // The two rows without a verb set elevation to "refuse" and still expect a start, which shows
    // that no elevation was asked for. The same setting under Vista must stop the program.
    QTest::newRow("XP: default action") << "XP" << "refuse" << true << "run C:\\ok.exe";
    QTest::newRow("2000: default action") << "2000" << "refuse" << true << "run C:\\ok.exe";
    QTest::newRow("Vista: runas granted") << "Vista" << "grant" << true << "run C:\\ok.exe [runas]";
    QTest::newRow("Vista: runas refused") << "Vista" << "refuse" << false << "run C:\\ok.exe [runas]";
    QTest::newRow("98: runas") << "98" << "grant" << true << "run C:\\ok.exe [runas]";
    QTest::newRow("later versions: runas") << "Other" << "refuse" << false << "run C:\\ok.exe [runas]";
}

void TestExternalApps::verbFollowsTheWindowsVersion()
{
    QFETCH(QString, version);
    QFETCH(QString, elevation);
    QFETCH(bool, started);
    QFETCH(QString, logLine);
    TestMachine machine({}, version, QString(), {{"elevation", elevation}});
    writeHost(machine.drivePath('C') + "/ok.exe", "#!/bin/sh\nexit 0\n");
    const ExternalAppResult result = runExternalApp("C:\\ok.exe", QString());
    QCOMPARE(result.started, started);
    if (!started)
        QVERIFY(result.error.contains("canceled by the user"));
    // The whole line has to match, so "run C:\ok.exe" is not satisfied by the same line ending in
    // [runas]. Refused starts are logged too.
    QVERIFY2(machine.logLines().contains(logLine), qPrintable(machine.logLines().join('\n')));
}

void TestExternalApps::standardOutputGoesToTheFile()
{
    TestMachine machine;
    // Windows paths in arguments reach the program as host paths.
    writeHost(machine.drivePath('C') + "/args.exe", "#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done\n");
    // The quotes open in the middle of a word, so -o"E:\boot dir" must arrive as one argument,
    // with the space kept and the quotes gone. The script prints each argument in brackets on its
    // own line, which makes a wrong split visible.
    const ExternalAppResult result =
        runExternalApp("C:\\args.exe", "-bd -o\"E:\\boot dir\" e \"isolinux\\isolinux.cfg\" C:\\x",
                       "E:\\out.txt");
    QVERIFY(result.started);
    QCOMPARE(QString::fromUtf8(readHost(machine.drivePath('E') + "/out.txt")),
             QString("[-bd]\n[-o%1/boot dir]\n[e]\n[isolinux/isolinux.cfg]\n[%2/x]\n")
                 .arg(machine.drivePath('E'), machine.drivePath('C')));
}

void TestExternalApps::batchFindsSixtyFourBitCommandsOnlyThroughTheLauncher()
{
    QTemporaryDir tools;
    writeHost(tools.path() + "/fake-bcdedit", "#!/bin/sh\necho \"The entry {0000-1111} was created. $*\"\n", true);
    writeHost(tools.path() + "/fake-echo", "#!/bin/sh\necho \"echo $*\"\n", true);
    const QString commands = QString("[commands]\nechoit=%1/fake-echo\n[commands64]\nbcdedit=%1/fake-bcdedit\n")
                                 .arg(tools.path());
    TestMachine machine({}, "Vista", commands, {{"wow64", "true"}});
    lodestrap w;
    w.prepareWindow();
    QDir(machine.drivePath('C')).mkpath("lodstrap");
    QVERIFY(w.run.installResource("emtxfile.exe", "C:\\lodstrap\\emtxfile.exe"));
    writeHost(machine.drivePath('C') + "/lodstrap/v.bat",
              "bcdedit /create /d \"Morva\" > C:\\lodstrap\\id\r\nechoit hello > C:\\lodstrap\\echo\r\n");

    const ExternalAppResult direct = runExternalApp("C:\\lodstrap\\v.bat", QString());
    QVERIFY(direct.started);
    QCOMPARE(readHost(machine.drivePath('C') + "/lodstrap/id"), QByteArray());
    QCOMPARE(readHost(machine.drivePath('C') + "/lodstrap/echo"), QByteArray("echo hello\n"));

    const ExternalAppResult launched =
        runExternalApp("C:\\lodstrap\\emtxfile.exe", "C:\\lodstrap\\v.bat runas");
    QVERIFY(launched.started);
    QCOMPARE(launched.exitCode, 0);
    QCOMPARE(readHost(machine.drivePath('C') + "/lodstrap/id"),
             QByteArray("The entry {0000-1111} was created. /create /d Morva\n"));
}

QTEST_MAIN(TestExternalApps)
#include "test_external_apps.moc"
