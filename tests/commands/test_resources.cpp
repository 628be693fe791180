// Embedded resources copied out, and the question before a file is replaced.
#include "lodestrap.h"
#include "support/dialogs.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QFile>
#include <QTest>

// Checks that the embedded files are present and that copying them out respects the user's answer
// about existing files. Tests plant old files on the simulated E: drive, call the window's methods
// with Windows paths, then read the results back through host paths. BoxAnswerer supplies the
// answers in order and records the titles, so their number tells how often the user was asked. The
// "Yes to All" state belongs to the window, and each test that needs a window makes a new one.
class TestResources : public QObject {
    Q_OBJECT
private slots:
    void init() { machine.reset(new TestMachine()); }
    // Drops the machine before the next init builds another; reset alone would construct the new
    // one while the old one still existed.
    void cleanup() { machine.reset(); }
    void everyResourceIsCarried_data();
    void everyResourceIsCarried();
    void yesToAllStopsTheQuestions();
    void noKeepsTheOldFile();
    void yesReplacesOnlyThatFile();
    void tempCopiesNeverReuseAName();
    void unwritableDestinationIsAFailure();

private:
    std::unique_ptr<TestMachine> machine;
    QString eHost(const QString& name) const { return machine->drivePath('E') + "/" + name; }
    void writeHost(const QString& path, const QByteArray& data)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    QByteArray readHost(const QString& path)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
};

void TestResources::everyResourceIsCarried_data()
{
    // The row name is also the resource name: the test puts ":/" before it to open the file.
    QTest::addColumn<bool>("mayBeEmpty");
    for (const char* name : {"syslinux.exe", "vesamenu.c32", "libcom32.c32", "libutil.c32", "ldsldr",
                             "ldsldr.mbr", "ldsldr.exe", "emtxfile.exe", "sevnz.exe", "memdisk",
                             "blag.png", "dynebolic.png", "gnewsense.png", "GNUstep.png", "musix.png",
                             "ututo.png"})
        QTest::newRow(name) << false;
    QTest::newRow("sevnz.dll") << true; // the host tool needs no library
    for (const char* lang : {"ru", "it", "be", "hu", "uk", "ja", "de", "vn", "es", "pt", "fr", "zh"})
        QTest::newRow(qPrintable(QString("lodestrap_%1.qm").arg(lang))) << false;
}

void TestResources::everyResourceIsCarried()
{
    QFETCH(bool, mayBeEmpty);
    QFile resource(QString(":/") + QTest::currentDataTag());
    QVERIFY2(resource.open(QIODevice::ReadOnly), QTest::currentDataTag());
    if (!mayBeEmpty)
        QVERIFY(resource.size() > 0);
}

void TestResources::yesToAllStopsTheQuestions()
{
    lodestrap w;
    w.prepareWindow();
    writeHost(eHost("memdisk"), "old");
    writeHost(eHost("vesamenu.c32"), "old");
    writeHost(eHost("libutil.c32"), "old");
    BoxAnswerer answers({QMessageBox::YesToAll});
    QVERIFY(w.run.installResource("memdisk", "E:\\memdisk"));
    QVERIFY(w.run.installResource("vesamenu.c32", "E:\\vesamenu.c32"));
    QVERIFY(w.run.confirmOverwrite("E:\\libutil.c32"));
    QCOMPARE(answers.titles, QStringList{"E:\\memdisk exists, overwrite?"});
    QCOMPARE(answers.icons.value(0), QMessageBox::Warning);
    QVERIFY(answers.texts.value(0).startsWith("The file E:\\memdisk already exists. Press 'Yes to All'"));
    QFile memdisk(":/memdisk");
    memdisk.open(QIODevice::ReadOnly);
    QCOMPARE(readHost(eHost("memdisk")), memdisk.readAll());
    QVERIFY(readHost(eHost("vesamenu.c32")) != "old");
    QVERIFY(!QFile::exists(eHost("libutil.c32")));
    QVERIFY(w.run.overwriteAllConfirmed);
}

void TestResources::noKeepsTheOldFile()
{
    lodestrap w;
    w.prepareWindow();
    writeHost(eHost("vesamenu.c32"), "mine");
    BoxAnswerer answers({QMessageBox::No});
    // Keeping a file is an answer, not a failure.
    QVERIFY(w.run.installResource("vesamenu.c32", "E:\\vesamenu.c32"));
    QCOMPARE(answers.titles.size(), 1);
    QCOMPARE(readHost(eHost("vesamenu.c32")), QByteArray("mine"));
    QVERIFY(!w.run.overwriteAllConfirmed);
}

void TestResources::yesReplacesOnlyThatFile()
{
    lodestrap w;
    w.prepareWindow();
    writeHost(eHost("a"), "a");
    writeHost(eHost("b"), "b");
    BoxAnswerer answers({QMessageBox::Yes, QMessageBox::No});
    QVERIFY(w.run.confirmOverwrite("E:\\a"));
    QVERIFY(!w.run.confirmOverwrite("E:\\b"));
    QCOMPARE(answers.titles.size(), 2);
    QVERIFY(!QFile::exists(eHost("a")));
    QCOMPARE(readHost(eHost("b")), QByteArray("b"));
}

void TestResources::tempCopiesNeverReuseAName()
{
    lodestrap w;
    w.prepareWindow();
    QSet<QString> seen;
    for (int i = 0; i < 40; ++i) {
        QString problem;
        const QString path = w.run.installResourceAsTempFile("ldsldr", "exe", &problem);
        QVERIFY2(!path.isEmpty(), qPrintable(problem));
        QVERIFY2(!seen.contains(path), qPrintable(path));
        seen.insert(path);
        QVERIFY(path.startsWith(w.run.tempDir + "ld"));
        QVERIFY(path.endsWith(".exe"));
        QFile resource(":/ldsldr");
        resource.open(QIODevice::ReadOnly);
        QCOMPARE(readHost(winfs::toHostPath(path)), resource.readAll());
    }
    // No folder to make it in: no file, and why.
    const QString own = w.run.tempDir;
    w.run.tempDir = "E:\\gone\\";
    QString problem;
    QCOMPARE(w.run.installResourceAsTempFile("ldsldr", "exe", &problem), QString());
    QCOMPARE(problem, QString("No temporary file could be made in E:\\gone\\."));
    w.run.tempDir = own;
}

void TestResources::unwritableDestinationIsAFailure()
{
    lodestrap w;
    w.prepareWindow();
    QVERIFY(!w.run.installResource("memdisk", "E:\\no such folder\\memdisk"));
    QVERIFY(w.run.lastError.contains("could not be written"));
    QVERIFY(!w.run.installResource("no-such-resource", "E:\\x"));
    QVERIFY(!QFile::exists(eHost("x")));
}

QTEST_MAIN(TestResources)
#include "test_resources.moc"
