// The simulated system disk: C: and the ESP mounted from a disk image, and
// the diskpart stand-in's shrink, create, format, assign, delete and extend
// on it, with the disk as before at the end.
#include "platform/hosted/machine.h"
#include "platform/hosted/systemdisk.h"
#include "platform/platform.h"
#include "support/testmachine.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString q(const std::wstring& s) { return QString::fromStdWString(s); }

// Every file below a folder with its SHA-256, for a byte-for-byte comparison.
QMap<QString, QByteArray> filesBelow(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        files.insert(path.mid(folder.size()), QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256));
    }
    return files;
}

} // namespace

class TestSystemDisk : public QObject {
    Q_OBJECT

    // Runs the stand-in on `lines` as Morva runs diskpart: a script of one
    // command with its output captured; returns the exit code.
    int diskpart(const QStringList& lines, QString* output)
    {
        platform::writeWholeFile(L"C:\\dp.txt", (lines.join("\r\n") + "\r\n").toStdString());
        platform::writeWholeFile(L"C:\\dp.bat", "diskpart /s C:\\dp.txt > C:\\dp.out\r\n");
        platform::RunRequest r;
        r.program = L"C:\\dp.bat";
        r.verb = L"runas";
        r.workingDirectory = L"C:\\";
        const platform::RunResult result = platform::runAndWait(r);
        std::string out;
        platform::readWholeFile(L"C:\\dp.out", &out);
        *output = QString::fromStdString(out);
        for (const wchar_t* f : {L"C:\\dp.txt", L"C:\\dp.bat", L"C:\\dp.out"})
            platform::removeFile(f);
        return result.exitCode;
    }

private slots:
    void initTestCase()
    {
        for (const char* tool : {"sfdisk", "mkntfs", "ntfs-3g", "ntfsresize", "fusefat", "mkfs.fat", "fusermount3"})
            if (QStandardPaths::findExecutable(tool).isEmpty() &&
                QStandardPaths::findExecutable(tool, {"/usr/sbin", "/sbin"}).isEmpty())
                QSKIP(qPrintable(QString("%1 is not installed").arg(tool)));
        if (!QFile::exists("/dev/fuse"))
            QSKIP("FUSE is not available");
    }

    void shrinkCreateAssignAndGiveBack_data()
    {
        QTest::addColumn<bool>("gpt");
        QTest::newRow("GPT, UEFI PC") << true;
        QTest::newRow("MBR, BIOS PC") << false;
    }

    void shrinkCreateAssignAndGiveBack()
    {
        QFETCH(bool, gpt);
        QTemporaryDir work;
        const QString image = work.path() + "/disk.img";
        QCOMPARE(makeSystemDisk(image, gpt, 300, 40), QString());
        QMap<QString, QString> keys{{"disk", image}, {"version", "10"}};
        if (gpt) {
            keys["firmware"] = "UEFI";
            keys["esp"] = work.path() + "/esp";
            keys["espPartition"] = "1";
        }
        TestMachine machine({{'C', "fixed", "", "", "", "", "", "", "", "", gpt ? "3" : "1"}}, "10",
                            QString("[commands]\ndiskpart=%1\n").arg(DISKPART_STANDIN), keys);
        QCOMPARE(q(platform::machineProblem()), QString());
        std::wstring fs;
        QVERIFY(platform::fileSystemName(L"C:\\", &fs));
        QCOMPARE(q(fs), QString("NTFS"));
        QVERIFY(platform::hosted::systemdisk::isMounted(machine.drivePath('C').toStdString()));
        if (gpt)
            QVERIFY(platform::hosted::systemdisk::isMounted((work.path() + "/esp").toStdString()));
        QVERIFY(platform::makePath(L"C:\\Users\\Ana"));
        QVERIFY(platform::writeWholeFile(L"C:\\Users\\Ana\\notes.txt", "the user's own words\n"));
        QByteArray big(3 * 1024 * 1024, '\0');
        for (int i = 0; i < big.size(); ++i)
            big[i] = char((i * 131) ^ (i >> 9));
        QVERIFY(platform::writeWholeFile(L"C:\\Users\\Ana\\photo.raw", big.toStdString()));
        const QString tableBefore = partitionTableDump(image);
        const std::int64_t sizeBefore = platform::volumeSize(L"C:\\");
        const auto filesBefore = filesBelow(machine.drivePath('C'));
        QVERIFY(sizeBefore > 200 * 1024 * 1024);

        QString said;
        QCOMPARE(diskpart({"select volume C", "shrink desired=64", "create partition primary",
                           "format fs=fat32 quick label=MORVA", "assign letter=M"},
                          &said),
                 0);
        QVERIFY2(said.contains("assigned the drive letter"), qPrintable(said));
        QVERIFY(platform::fileSystemName(L"M:\\", &fs));
        QCOMPARE(q(fs), QString("FAT32"));
        std::wstring label;
        QVERIFY(platform::volumeLabel(L"M:\\", &label));
        QCOMPARE(q(label), QString("MORVA"));
        QVERIFY(platform::writeWholeFile(L"M:\\live.txt", "on Morva's partition\n"));
        std::string back;
        QVERIFY(platform::readWholeFile(L"M:\\live.txt", &back));
        QCOMPARE(QString::fromStdString(back), QString("on Morva's partition\n"));
        QVERIFY(platform::volumeSize(L"C:\\") <= sizeBefore - 60 * 1024 * 1024);
        const QString table = partitionTableDump(image);
        QVERIFY2(table.contains(gpt ? "type=EBD0A0A2-B9E5-4433-87C0-68B6B72699C7" : "type=c"), qPrintable(table));
        QCOMPARE(filesBelow(machine.drivePath('C')), filesBefore);

        // The stand-in's letter survives a new start of the machine.
        platform::hosted::systemdisk::powerOff();
        platform::hosted::reloadMachine();
        QVERIFY(platform::readWholeFile(L"M:\\live.txt", &back));

        QCOMPARE(diskpart({"select volume M", "delete partition", "select volume C", "extend"}, &said), 0);
        QVERIFY(!platform::isDirectory(L"M:\\"));
        QCOMPARE(partitionTableDump(image), tableBefore);
        QCOMPARE(platform::volumeSize(L"C:\\"), sizeBefore);
        QCOMPARE(filesBelow(machine.drivePath('C')), filesBefore);
    }

    void refusals()
    {
        QTemporaryDir work;
        const QString image = work.path() + "/disk.img";
        QCOMPARE(makeSystemDisk(image, false, 120), QString());
        TestMachine machine({{'C', "fixed", "", "", "", "", "", "", "", "", "1"}}, "10",
                            QString("[commands]\ndiskpart=%1\n").arg(DISKPART_STANDIN), {{"disk", image}});
        QByteArray full(80 * 1024 * 1024, 'x');
        QVERIFY(platform::writeWholeFile(L"C:\\full.bin", full.toStdString()));
        const QString tableBefore = partitionTableDump(image);
        const auto filesBefore = filesBelow(machine.drivePath('C'));
        QString said;
        // More than the free space: ntfsresize refuses, C: is back as it was.
        QCOMPARE(diskpart({"select volume C", "shrink desired=64", "create partition primary"}, &said), 1);
        QVERIFY2(said.contains("shrink size is too big"), qPrintable(said));
        QCOMPARE(partitionTableDump(image), tableBefore);
        QCOMPARE(filesBelow(machine.drivePath('C')), filesBefore);
        // The system drive's partition is never deleted.
        QCOMPARE(diskpart({"select volume C", "delete partition"}, &said), 1);
        QVERIFY2(said.contains("protected partition"), qPrintable(said));
        QCOMPARE(partitionTableDump(image), tableBefore);
    }
};

QTEST_GUILESS_MAIN(TestSystemDisk)
#include "test_system_disk.moc"
