// The install engine alone, without a window: each source onto each target,
// a stop within each step and a failure of each step, the questions answered
// by a script. A finished run leaves what the window's run leaves; a stopped
// or failed one leaves the drive and the simulated Windows as they were.
#include "engine/installengine.h"
#include "platform/platform.h"
#include "runfixture.h"
#include "support/dialogs.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Source = RunChoices::Source;
using Target = RunChoices::Target;

// The answers a person would give, and what was asked.
struct ScriptedQuestions : RunQuestions {
    // Answers yes for the whole run and notes the path, which lets a test prove that the question
    // was asked for the kernel planted by makeMachine.
    Overwrite overwrite(const QString& path) override
    {
        asked << "overwrite " + path;
        return Overwrite::YesToAll;
    }
    bool goOnDespiteBitLocker(const QString& drive) override
    {
        asked << "bitlocker " + drive;
        return true;
    }
    // Joins step and reason with ": ", the form failedStepIsToldAndUndone takes apart again when
    // it checks how the text starts.
    void tellFailure(const QString& step, const QString& reason) override
    {
        failures << step + ": " + reason;
    }
    QStringList asked;
    QStringList failures;
};

// Records the stages and the steps; `atStep` hears each step as it begins.
struct Recorder : RunObserver {
    // The title is noted before atStep is called, so a step in which the callback requests a stop
    // still counts as begun. The index starts at 0.
    void stepBegun(int index, const QString& title) override
    {
        steps << title;
        if (atStep)
            atStep(index);
    }
    void stageCurrent(Stage stage) override { stages << QString("current %1").arg(int(stage)); }
    void stageDone(Stage stage) override { stages << QString("done %1").arg(int(stage)); }
    void completed() override { ends << "completed"; }
    // Keeps just the step; the reason is checked through ScriptedQuestions::failures.
    void failed(const QString& step, const QString&) override { ends << "failed " + step; }
    // Empty unless a test sets it, hence the check before the call. It runs inside stepBegun,
    // before the engine goes on with that step.
    std::function<void(int)> atStep;
    QStringList steps;
    QStringList stages;
    // How the run ended, as reported by the engine. The tests expect one entry after a finished or
    // failed run and none after a stopped one.
    QStringList ends;
};

// What a run may change: the two drives, and the registry's values.
struct MachineState {
    HostTree c, e;
    QMap<QString, QString> registry;
};

// Takes a full copy of both drives and the registry values, so a state can still be compared after
// its TestMachine is gone. finishedRunLeavesWhatTheWindowLeaves needs this, because its two runs
// use two machines in turn.
MachineState stateOf(const TestMachine& m)
{
    MachineState s{treeOf(m.drivePath('C')), treeOf(m.drivePath('E')), {}};
    QSettings reg(m.registryFile(), QSettings::IniFormat);
    for (const QString& key : reg.allKeys())
        s.registry.insert(key, reg.value(key).toString());
    return s;
}

// Lower-case hexadecimal digest, entered in the catalog for the served image.
QString sha256(const QByteArray& data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// These texts name the test rows and are also what runWindow selects on the page, so they must
// match the window's own wording.
const char* targetName(Target t) { return t == Target::HardDisk ? "Hard Disk" : "USB Drive"; }

// The step titles of a run from `source`, in their order.
// A USB run from an image ends with the read-back.
QStringList stepTitles(Source source, Target target = Target::HardDisk)
{
    const bool readBack = target == Target::UsbDrive && (source == Source::CdImage || source == Source::Catalog);
    const QString copying = "Copying the boot files";
    QString sourceStep = copying;
    if (source == Source::CdImage)
        sourceStep = "Extracting and copying files";
    if (source == Source::Catalog)
        sourceStep = "Downloading and installing Testix";
    QStringList titles = {"Preparing the drive", sourceStep, copying, "Installing the boot loader"};
    if (readBack)
        titles << "Checking the written files";
    return titles;
}

} // namespace

// Runs InstallEngine against simulated machines and compares snapshots of them. initTestCase
// prepares one file for each source and a catalog with a single entry; makeMachine gives a test
// its drives, choicesFor the matching choices, and runEngine wires up the recorders and runs.
// stateOf is taken before and after, or once after the engine and once after the window.
class TestEngineRun : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void finishedRunLeavesWhatTheWindowLeaves_data();
    void finishedRunLeavesWhatTheWindowLeaves();
    void stopWithinAStepLeavesAllAsItWas_data();
    void stopWithinAStepLeavesAllAsItWas();
    void failedStepIsToldAndUndone_data();
    void failedStepIsToldAndUndone();

private:
    // A machine with a bcdedit of the test and a kernel of an earlier run
    // on both drives, so that the overwrite question comes and a file is
    // kept aside.
    std::unique_ptr<TestMachine> makeMachine();
    RunChoices choicesFor(Source source, Target target) const;
    void runEngine(InstallEngine& e, const RunChoices& c, ScriptedQuestions& q, Recorder& r);
    // Drives the window through its first page with the same choices.
    void runWindow(const RunChoices& c);

    QTemporaryDir files;
    QTemporaryDir tools;
    // Declared before the server process, which is therefore destroyed first.
    QTemporaryDir served;
    QProcess server;
    // Host and port together, ready to be put into a URL.
    QString httpAddress;
    // Paths already passed through winfs::fromHostPath, as the run choices take them; the helpers
    // that write the files use host paths instead.
    QString iso, floppy, kernel, initrd, emptyKernel, program;
    // Shared by the rows of all tests. failedStepIsToldAndUndone changes it for a single run and
    // puts it back.
    Catalog catalog;
};

void TestEngineRun::initTestCase()
{
    registerEmbeddedResources();
    const QString built = buildIso(files.path(), "live.iso", liveCdFiles());
    QVERIFY(!built.isEmpty());
    iso = winfs::fromHostPath(built);
    writeHostFile(files.path() + "/tools.img", QByteArray(1474560, 'f'));
    floppy = winfs::fromHostPath(files.path() + "/tools.img");
    writeHostFile(files.path() + "/vmlinuz", fakeKernel("by hand"));
    kernel = winfs::fromHostPath(files.path() + "/vmlinuz");
    writeHostFile(files.path() + "/initrd", fakeInitrd("by hand"));
    initrd = winfs::fromHostPath(files.path() + "/initrd");
    writeHostFile(files.path() + "/empty", QByteArray());
    emptyKernel = winfs::fromHostPath(files.path() + "/empty");
    writeHostFile(files.path() + "/morva.exe", "the program itself");
    program = winfs::fromHostPath(files.path() + "/morva.exe");

    // The catalog's image comes from a local HTTP server.
    writeHostFile(served.path() + "/img/live.iso", readHostFile(built));
    server.start("/usr/bin/python3",
                 {SERVERS_PY, "--root", served.path(), "--http-port", "0", "--http-host", "127.0.0.1"});
    QVERIFY(server.waitForStarted());
    QString out;
    while (!out.contains("READY") && server.waitForReadyRead(-1))
        out += QString::fromUtf8(server.readAllStandardOutput());
    QVERIFY2(out.contains("READY"), qPrintable(out + server.readAllStandardError()));
    for (const QString& line : out.split('\n'))
        if (line.startsWith("HTTP "))
            httpAddress = line.section(' ', 1).trimmed();
    QVERIFY(!httpAddress.isEmpty());
    CatalogVersion version;
    version.label = "1.0 live";
    version.architecture = "amd64";
    version.url = "http://" + httpAddress + "/img/live.iso";
    version.size = readHostFile(built).size();
    version.sha256 = sha256(readHostFile(built));
    CatalogDistribution testix;
    testix.name = "Testix";
    testix.homepage = "https://testix.example/";
    testix.description.insert("en", "A test system.");
    testix.versions << version;
    catalog.updated = "2026-12-21";
    catalog.distributions << testix;
}

void TestEngineRun::cleanupTestCase()
{
    // Ends the server politely, by force after five seconds, and waits for it in both cases.
    if (server.state() != QProcess::NotRunning) {
        server.terminate();
        if (!server.waitForFinished(5000))
            server.kill();
        server.waitForFinished(5000);
    }
}

std::unique_ptr<TestMachine> TestEngineRun::makeMachine()
{
    // The tools directory is shared by all rows, so traces of the previous run are removed first.
    // A nocreate file left there would carry the failure of one row into the next.
    for (const char* file : {"bcdedit.log", "entries", "timeout", "nocreate"})
        QFile::remove(tools.path() + "/" + file);
    writeBcdeditStub(tools.path());
    const QString bcdedit = tools.path() + "/bcdedit";
    // The single arg call fills both places marked %1, so the two command sections name the same
    // stub.
    auto m = std::make_unique<TestMachine>(
        QList<TestDrive>{{'C', "fixed", "1234ABCD", "SYSTEM"}, {'E', "removable", "0012ABCD", "LIVE"}}, "Vista",
        QString("[commands]\nbcdedit=%1\n[commands64]\nbcdedit=%1\n").arg(bcdedit));
    // The kernel lies where a run onto either target puts its own: in the root of E and in the
    // lodstrap folder of C.
    writeHostFile(m->drivePath('E') + "/ldskern", "an earlier kernel");
    writeHostFile(m->drivePath('C') + "/lodstrap/ldskern", "an earlier kernel");
    return m;
}

RunChoices TestEngineRun::choicesFor(Source source, Target target) const
{
    RunChoices c;
    c.source = source;
    c.target = target;
    // The target decides the drive: C for the hard disk, E for the USB drive.
    c.drive = target == Target::HardDisk ? "C:\\" : "E:\\";
    if (source == Source::CdImage)
        c.imagePath = iso;
    if (source == Source::FloppyImage)
        c.imagePath = floppy;
    if (source == Source::KernelByHand) {
        c.kernelPath = kernel;
        c.initrdPath = initrd;
        c.kernelOptions = "quiet splash";
    }
    if (source == Source::Catalog) {
        c.distribution = "Testix";
        // Built by the engine's own function, so that the choice is spelled as the engine spells
        // it, and not as the bare label "1.0 live".
        c.version = InstallEngine::versionText(catalog.distributions[0], catalog.distributions[0].versions[0]);
    }
    return c;
}

// Everything is set before runInstallation, which the tests expect to return with the run ended.
// The engine keeps plain pointers to the recorder and the questions, so callers declare both
// before the engine and they outlive it. The temporary directory is created anew for each run.
void TestEngineRun::runEngine(InstallEngine& e, const RunChoices& c, ScriptedQuestions& q, Recorder& r)
{
    e.observer = &r;
    e.questions = &q;
    e.catalog = catalog;
    e.catalogOrigin = "file";
    e.tempDir = winfs::q(platform::createPrivateTempDir());
    e.programFilePath = program;
    e.choices = c;
    e.runInstallation();
}

void TestEngineRun::runWindow(const RunChoices& c)
{
    lodestrap w;
    w.prepareWindow();
    w.run.programFilePath = program;
    FirstPage page(w);
    switch (c.source) {
    case Source::CdImage:
        page.chooseDiskImage(c.imagePath, "ISO");
        break;
    case Source::FloppyImage:
        page.chooseDiskImage(c.imagePath, "Floppy");
        break;
    case Source::KernelByHand:
        page.chooseCustom(c.kernelPath, c.initrdPath, c.kernelOptions);
        break;
    case Source::Catalog:
        break;
    }
    page.chooseTarget(targetName(c.target));
    BoxAnswerer answers({QMessageBox::YesToAll}); // as the script answers the engine
    page.pressOk();
    QVERIFY2(page.visible("frebootbutton"), qPrintable(page.text("rebootmsgtext")));
}

void TestEngineRun::finishedRunLeavesWhatTheWindowLeaves_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    for (Target t : {Target::UsbDrive, Target::HardDisk}) {
        for (Source s : {Source::CdImage, Source::FloppyImage, Source::KernelByHand, Source::Catalog}) {
            // Indexed by the number of the enumerator, so the names must stay in the order of
            // RunChoices::Source, whatever order the loop uses. The same array stands in the other
            // two data functions.
            const char* names[] = {"catalog", "floppy", "cd", "kernel"};
            QTest::addRow("%s onto %s", names[int(s)], targetName(t)) << int(s) << int(t);
        }
    }
}

void TestEngineRun::finishedRunLeavesWhatTheWindowLeaves()
{
    QFETCH(int, source);
    QFETCH(int, target);
    const RunChoices c = choicesFor(Source(source), Target(target));
    MachineState byEngine;
    {
        auto m = makeMachine();
        ScriptedQuestions q;
        Recorder r;
        {
            InstallEngine e;
            runEngine(e, c, q, r);
            QCOMPARE(r.ends, QStringList{"completed"});
            QCOMPARE(q.failures, QStringList());
            QCOMPARE(r.steps, stepTitles(c.source, c.target));
            // Only an image has its own copying stage.
            const bool image = c.source == Source::CdImage || c.source == Source::Catalog;
            const QStringList stages = image ? QStringList{"current 1", "done 1", "current 2", "done 1", "done 2",
                                                           "current 3"}
                                             : QStringList{"current 1", "done 1", "done 2", "current 3"};
            QCOMPARE(r.stages, stages);
            QVERIFY(q.asked.contains("overwrite " + e.installDir + "ldskern"));
        }
        byEngine = stateOf(*m);
    }
    if (c.source == Source::Catalog)
        return; // the window's catalog is the one it reads at start
    auto m = makeMachine();
    runWindow(c);
    const MachineState byWindow = stateOf(*m);
    QVERIFY2(byWindow.e == byEngine.e, qPrintable(treeDifference(byWindow.e, byEngine.e)));
    QVERIFY2(byWindow.c == byEngine.c, qPrintable(treeDifference(byWindow.c, byEngine.c)));
    QCOMPARE(byEngine.registry, byWindow.registry);
}

void TestEngineRun::stopWithinAStepLeavesAllAsItWas_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("step");
    const char* names[] = {"catalog", "floppy", "cd", "kernel"};
    // Two targets, four sources and four steps make 32 rows. The label counts from 1, the data
    // from 0: "in step 1" carries step 0.
    for (Target t : {Target::UsbDrive, Target::HardDisk})
        for (Source s : {Source::CdImage, Source::FloppyImage, Source::KernelByHand, Source::Catalog})
            for (int step = 0; step < 4; ++step)
                QTest::addRow("%s onto %s, in step %d", names[int(s)], targetName(t), step + 1)
                    << int(s) << int(t) << step;
}

void TestEngineRun::stopWithinAStepLeavesAllAsItWas()
{
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(int, step);
    auto m = makeMachine();
    // Taken after makeMachine, so the planted kernels are part of what must come back.
    const MachineState before = stateOf(*m);
    ScriptedQuestions q;
    Recorder r;
    {
        InstallEngine e;
        // Requests the stop from within the callback, at the moment the chosen step begins. With
        // step 2 the titles 0, 1 and 2 are recorded and the fourth is not.
        r.atStep = [&](int begun) {
            if (begun == step)
                e.requestStop();
        };
        runEngine(e, choicesFor(Source(source), Target(target)), q, r);
        QVERIFY(e.runStopRequested);
        // Undoing a stopped run is a separate call, made while the engine that holds the run still
        // exists.
        e.undoStoppedRun();
    }
    // Nothing further ran and nothing was told.
    QCOMPARE(r.steps, stepTitles(Source(source)).mid(0, step + 1));
    // A stop is neither a success nor a failure, so the observer hears of no ending.
    QCOMPARE(r.ends, QStringList());
    QCOMPARE(q.failures, QStringList());
    const MachineState after = stateOf(*m);
    QVERIFY2(after.c == before.c, qPrintable(treeDifference(before.c, after.c)));
    QVERIFY2(after.e == before.e, qPrintable(treeDifference(before.e, after.e)));
    QCOMPARE(after.registry, before.registry);
}

void TestEngineRun::failedStepIsToldAndUndone_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("reason");
    const char* names[] = {"catalog", "floppy", "cd", "kernel"};
    for (Target t : {Target::UsbDrive, Target::HardDisk}) {
        for (Source s : {Source::CdImage, Source::FloppyImage, Source::KernelByHand, Source::Catalog}) {
            // The last column is a piece of the expected reason, not the whole text. Steps 0, 1
            // and 3 are tried with all four sources.
            QTest::addRow("%s onto %s, no such drive", names[int(s)], targetName(t))
                << int(s) << int(t) << 0 << "The folder Q:\\";
            QTest::addRow("%s onto %s, no source", names[int(s)], targetName(t)) << int(s) << int(t) << 1
                << (s == Source::Catalog ? "The download of" : s == Source::CdImage ? "The image" : "could not be copied");
            QTest::addRow("%s onto %s, boot setup fails", names[int(s)], targetName(t)) << int(s) << int(t) << 3
                << (t == Target::HardDisk ? "The Windows boot menu entry could not be created"
                                          : "No temporary file could be made");
        }
        // The third step is tried with a kernel by hand alone. The empty file passes the copying
        // step and is then reported as missing.
        QTest::addRow("empty kernel onto %s", targetName(t))
            << int(Source::KernelByHand) << int(t) << 2 << "ldskern is missing on the drive.";
    }
}

void TestEngineRun::failedStepIsToldAndUndone()
{
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(int, step);
    QFETCH(QString, reason);
    RunChoices c = choicesFor(Source(source), Target(target));
    // Each step fails in its own way.
    if (step == 0)
        c.drive = "Q:\\";
    // The fields are set whatever the source is; the source decides which of them matters. For the
    // catalog it is the address changed further down.
    if (step == 1) {
        c.imagePath = winfs::fromHostPath(files.path() + "/no-such-file");
        c.kernelPath = c.imagePath;
        c.distribution = "Testix";
    }
    if (step == 2)
        c.kernelPath = emptyKernel;
    auto m = makeMachine();
    // Has to come after makeMachine, which deletes this file.
    if (step == 3 && c.target == Target::HardDisk)
        writeHostFile(tools.path() + "/nocreate", "");
    const Catalog kept = catalog;
    // The server is running but has no such file, so the download itself fails and not the
    // connection.
    if (step == 1)
        catalog.distributions[0].versions[0].url = "http://" + httpAddress + "/img/missing.iso";
    const MachineState before = stateOf(*m);
    ScriptedQuestions q;
    Recorder r;
    {
        InstallEngine e;
        // The USB boot setup finds no room for the installer it writes.
        if (step == 3 && c.target == Target::UsbDrive)
            r.atStep = [&](int begun) {
                // The directory goes when the last step begins, so the three steps before it still
                // had it.
                if (begun == step)
                    QDir(winfs::toHostPath(e.tempDir)).removeRecursively();
            };
        runEngine(e, c, q, r);
        // A failure must not look like a requested stop. Unlike the stopped run, this test makes
        // no undo call and expects the drive to be restored all the same.
        QVERIFY(!e.runStopRequested);
    }
    // Put back for the rows that follow.
    catalog = kept;
    const QString title = stepTitles(c.source).at(step);
    QCOMPARE(r.steps, stepTitles(c.source).mid(0, step + 1));
    QCOMPARE(r.ends, QStringList{"failed " + title});
    // The failure is told once, under the title of the step in which it happened.
    QCOMPARE(q.failures.size(), 1);
    QVERIFY2(q.failures[0].startsWith(title + ": ") && q.failures[0].contains(reason), qPrintable(q.failures[0]));
    const MachineState after = stateOf(*m);
    // The system drive and Windows are as they were; a USB drive keeps what
    // arrived, but every file that was there is there again, unchanged.
    QVERIFY2(after.c == before.c, qPrintable(treeDifference(before.c, after.c)));
    QCOMPARE(after.registry, before.registry);
    // Walks over the files that were there before, so additional files on the USB drive are
    // accepted while a changed or lost one is not.
    for (auto it = before.e.begin(); it != before.e.end(); ++it)
        QVERIFY2(after.e.value(it.key()) == it.value(), qPrintable(it.key()));
    // With the hard disk as target, drive E has no part in the run and must be identical, new
    // files included.
    if (c.target == Target::HardDisk)
        QVERIFY2(after.e == before.e, qPrintable(treeDifference(before.e, after.e)));
}

QTEST_MAIN(TestEngineRun)
#include "test_engine_run.moc"
