// Runs whose target fails them: a drive that fills up, a drive taken away
// before or during the run. Each ends on the failure page with the reason,
// never on the completion page, and the system drive is left as it was.
#include "runfixture.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// A small FAT image mounted read-write through FUSE over a drive's folder,
// so the drive really fills up. The mount process is ours, ended by its id.
class FatDrive {
public:
    QString whyNot;

    bool mount(const QString& folder, int kib)
    {
        if (QStandardPaths::findExecutable("fusefat").isEmpty() ||
            QStandardPaths::findExecutable("mkfs.fat").isEmpty()) {
            whyNot = "fusefat or mkfs.fat is not installed";
            return false;
        }
        if (!QFileInfo("/dev/fuse").exists()) {
            whyNot = "there is no /dev/fuse";
            return false;
        }
        const QString image = images.path() + "/drive.img";
        if (QProcess::execute("mkfs.fat", {"-C", image, QString::number(kib)}) != 0) {
            whyNot = "mkfs.fat failed";
            return false;
        }
        fuse.setProgram("fusefat");
        fuse.setArguments({"-f", "-o", "rw+", image, folder});
        fuse.setStandardOutputFile(QProcess::nullDevice());
        fuse.setStandardErrorFile(QProcess::nullDevice());
        fuse.start();
        fuse.waitForStarted(5000);
        mountPoint = QFileInfo(folder).absoluteFilePath();
        for (int i = 0; i < 1200 && fuse.state() == QProcess::Running; ++i) {
            if (mounted())
                return true;
            QTest::qWait(50);
        }
        whyNot = "the FAT image could not be mounted (root and /dev/fuse are needed)";
        end();
        return false;
    }

    ~FatDrive() { end(); }

private:
    bool mounted() const
    {
        QFile mounts("/proc/self/mounts");
        if (!mounts.open(QIODevice::ReadOnly))
            return false;
        return mounts.readAll().contains(" " + mountPoint.toUtf8() + " fuse");
    }

    void end()
    {
        if (fuse.state() == QProcess::NotRunning)
            return;
        QProcess::execute("fusermount", {"-u", mountPoint});
        if (!fuse.waitForFinished(5000)) {
            fuse.kill();
            fuse.waitForFinished(5000);
        }
        // A mount that came up late, or whose process had to be killed,
        // must not outlive the test.
        if (mounted())
            QProcess::execute("fusermount", {"-u", "-z", mountPoint});
    }

    QTemporaryDir images;
    QProcess fuse;
    QString mountPoint;
};

} // namespace

class TestRunFaults : public QObject {
    Q_OBJECT
private slots:
    void failingTargetEndsOnTheFailurePage_data();
    void failingTargetEndsOnTheFailurePage();
};

void TestRunFaults::failingTargetEndsOnTheFailurePage_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("usb drive fills up") << "USB Drive" << "full" << "There is not enough space on the disk.";
    QTest::newRow("system drive fills up") << "Hard Disk" << "full" << "There is not enough space on the disk.";
    QTest::newRow("usb drive without a medium") << "USB Drive" << "gone before" << "The device is not ready.";
    QTest::newRow("usb drive taken away at a question")
        << "USB Drive" << "gone at question" << "The device is not ready.";
    QTest::newRow("usb drive taken away during the boot setup")
        << "USB Drive" << "gone at boot setup" << "The device is not ready.";
}

void TestRunFaults::failingTargetEndsOnTheFailurePage()
{
    QFETCH(QString, target);
    QFETCH(QString, fault);
    QFETCH(QString, reason);
    // The drives claim room they do not have (as when something else fills
    // them meanwhile), so the run gets past the check before it writes.
    TestMachine machine({{'C', "fixed", "1234ABCD", "SYSTEM", "", "1G"}, {'E', "removable", "0012ABCD", "LIVE", "", "1G"}});
    QTemporaryDir files;
    const QChar letter = target == "Hard Disk" ? 'C' : 'E';
    const QString drive = machine.drivePath(letter);
    FatDrive fat;
    if (fault == "full" && !fat.mount(drive, 1024))
        QSKIP(qPrintable("no small FAT drive: " + fat.whyNot));
    writeHostFile(drive + "/notes.txt", "the user's own file");
    if (fault == "gone at question")
        writeHostFile(drive + "/ldskern", "an old kernel");
    const QStringList before = contentsOf(drive);

    // Two boot files that do not both fit on a 1 MB drive.
    writeHostFile(files.path() + "/vmlinuz", QByteArray(600 * 1024, 'k'));
    writeHostFile(files.path() + "/initrd", QByteArray(600 * 1024, 'i'));
    if (fault == "gone before")
        QVERIFY(QDir(drive).removeRecursively());

    lodestrap w;
    w.prepareWindow();
    FirstPage page(w);
    page.chooseTarget(target);
    page.chooseCustom(winfs::fromHostPath(files.path() + "/vmlinuz"),
                      winfs::fromHostPath(files.path() + "/initrd"), "quiet");

    // Answers each box as a person would, after taking the drive away
    // when the moment of the fault comes.
    QStringList titles, texts;
    bool taken = false;
    auto takeDrive = [&] {
        if (!taken)
            QVERIFY(QDir(drive).removeRecursively());
        taken = true;
    };
    QTimer hook;
    QObject::connect(&hook, &QTimer::timeout, [&] {
        if (fault == "gone at boot setup" && page.text("sdesc3").contains("(Current)"))
            takeDrive();
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        titles << box->windowTitle();
        texts << box->text();
        if (box->windowTitle().contains("overwrite?")) {
            if (fault == "gone at question")
                takeDrive();
            box->button(QMessageBox::Yes)->click();
        } else {
            box->button(QMessageBox::Ok)->click();
        }
    });
    hook.start(1);
    page.pressOk();
    hook.stop();

    QVERIFY2(titles.contains("Installation failed"), qPrintable(titles.join(" | ")));
    const QString told = texts.value(titles.indexOf("Installation failed"));
    QVERIFY2(told.contains(reason), qPrintable(told));
    QVERIFY(page.text("rebootmsgtext").startsWith("The installation did not complete."));
    QVERIFY(!page.text("sdesc4").contains("(Current)"));
    QVERIFY(!page.visible("frebootbutton"));
    if (fault.startsWith("gone")) {
        QVERIFY2(!QFileInfo::exists(drive), "the drive's folder was made again");
        return;
    }
    if (target == "Hard Disk")
        QCOMPARE(contentsOf(drive), before); // the system drive as it was
    else
        QCOMPARE(readHostFile(drive + "/notes.txt"), QByteArray("the user's own file"));
}

QTEST_MAIN(TestRunFaults)
#include "test_run_faults.moc"
