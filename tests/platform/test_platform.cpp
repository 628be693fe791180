// The hosted platform layer: Windows paths onto host directories, and the
// Windows command-line rules.
#include "platform/hosted/cmdline.h"
#include "platform/platform.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QTest>

// Qt Test runs each private slot as a test on its own, and the slot ending in _data fills the
// table that its namesake then runs through row by row. The tests that touch files build their own
// TestMachine, so what one writes on E: is not there for the next.
class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void windowsPathsMapOntoDrives();
    void commandLineSplitsByWindowsRules_data();
    void commandLineSplitsByWindowsRules();
    void batchLineRedirect();
    void copyNeverReplacesAFile();
    void folderReadGivesEveryFileWithItsSize();
};

void TestPlatform::windowsPathsMapOntoDrives()
{
    // E: has a host directory behind it here, Z: stands for the host's root, and Q: is left
    // unmapped to show what a letter without a directory gives.
    TestMachine machine;
    const QString e = machine.drivePath('E');
    QCOMPARE(winfs::toHostPath("E:\\boot\\x"), e + "/boot/x");
    QCOMPARE(winfs::toHostPath("e:/boot/x"), e + "/boot/x");
    QCOMPARE(winfs::toHostPath("E:\\"), e);
    // Like Windows, ".." stops at the drive's root.
    QCOMPARE(winfs::toHostPath("E:\\..\\..\\etc\\passwd"), e + "/etc/passwd");
    QCOMPARE(winfs::toHostPath("Z:\\etc\\hosts"), QString("/etc/hosts"));
    // An unmapped letter gives an empty string, not a guess at a path, and exists() below must
    // answer false for it.
    QCOMPARE(winfs::toHostPath("Q:\\x"), QString());
    // This directory also lies below the host's root, so Z: could name it too. The mapped drive
    // has to win, and Z: is left for paths such as /etc/hosts outside it.
    QCOMPARE(winfs::fromHostPath(e + "/casper/vmlinuz"), QString("E:\\casper\\vmlinuz"));
    QCOMPARE(winfs::fromHostPath(e), QString("E:\\"));
    QCOMPARE(winfs::fromHostPath("/etc/hosts"), QString("Z:\\etc\\hosts"));
    QVERIFY(!winfs::exists("Q:\\x"));
}

void TestPlatform::commandLineSplitsByWindowsRules_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("plain") << "-ma E:" << QStringList{"-ma", "E:"};
    QTest::newRow("quoted with blanks") << "-o\"C:\\a b\" e" << QStringList{"-oC:\\a b", "e"};
    QTest::newRow("empty quotes") << "a \"\" b" << QStringList{"a", "", "b"};
    // A backslash right before a quote makes the quote an ordinary character: a\"b becomes a"b and
    // opens no quoted part.
    QTest::newRow("escaped quote") << "a\\\"b" << QStringList{"a\"b"};
    QTest::newRow("backslashes before a quote") << "\"a\\\\\" b" << QStringList{"a\\", "b"};
    QTest::newRow("backslashes elsewhere stay") << "C:\\x\\\\y" << QStringList{"C:\\x\\\\y"};
    QTest::newRow("doubled quote inside quotes") << "\"a\"\"b\"" << QStringList{"a\"b"};
}

void TestPlatform::commandLineSplitsByWindowsRules()
{
    QFETCH(QString, line);
    QFETCH(QStringList, args);
    QStringList got;
    for (const std::wstring& a : platform::hosted::splitWindowsCommandLine(line.toStdWString()))
        got << QString::fromStdWString(a);
    QCOMPARE(got, args);
}

void TestPlatform::batchLineRedirect()
{
    auto parsed = platform::hosted::parseBatchLine(
        L"bcdedit /create /d \"Morva\" /application bootsector > C:\\lodstrap\\tmpbcdid");
    QCOMPARE(QString::fromStdWString(parsed.command), QString("bcdedit"));
    QCOMPARE(QString::fromStdWString(parsed.arguments), QString("/create /d \"Morva\" /application bootsector"));
    QCOMPARE(QString::fromStdWString(parsed.redirect), QString("C:\\lodstrap\\tmpbcdid"));
    // Inside quotes the > is plain text, so the redirect stays empty.
    auto quoted = platform::hosted::parseBatchLine(L"echo \"a > b\"");
    QCOMPARE(QString::fromStdWString(quoted.redirect), QString());
}

void TestPlatform::copyNeverReplacesAFile()
{
    TestMachine machine;
    QVERIFY(winfs::write("E:\\a", "new"));
    QVERIFY(winfs::write("E:\\b", "old"));
    // Both calls must report failure because the target exists. Reading E:\b back then shows that
    // neither touched its bytes before giving up.
    QVERIFY(!winfs::copy("E:\\a", "E:\\b"));
    QVERIFY(!winfs::rename("E:\\a", "E:\\b"));
    QByteArray b;
    QVERIFY(winfs::read("E:\\b", &b));
    QCOMPARE(b, QByteArray("old"));
    // The same source copies well to a free name, so the refusals above came from the target and
    // not from E:\a.
    QVERIFY(winfs::copy("E:\\a", "E:\\c"));
}

void TestPlatform::folderReadGivesEveryFileWithItsSize()
{
    TestMachine machine;
    QVERIFY(winfs::makePath("E:\\d\\sub"));
    QVERIFY(winfs::write("E:\\d\\empty", ""));
    QVERIFY(winfs::write("E:\\d\\five", "12345"));
    QVERIFY(winfs::write("E:\\d\\.hidden", "12"));
    QVERIFY(winfs::write("E:\\d\\sub\\deeper", "123"));
    // Every file as fileSize sees it, hidden ones too; no folder, nothing
    // from below.
    const QHash<QString, qint64> expected{{"empty", 0}, {"five", 5}, {".hidden", 2}};
    QCOMPARE(winfs::filesWithSizes("E:\\d"), expected);
    QCOMPARE(winfs::filesWithSizes("E:\\d\\"), expected);
    // The file left out of the parent's answer appears once its own folder is asked.
    QCOMPARE(winfs::filesWithSizes("E:\\d\\sub"), (QHash<QString, qint64>{{"deeper", 3}}));
    QVERIFY(winfs::filesWithSizes("E:\\missing").isEmpty());
    QVERIFY(winfs::filesWithSizes("E:\\d\\five").isEmpty()); // a file is no folder
}

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
