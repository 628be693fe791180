// Format Drive through the window on image-backed sticks: the offer, the box
// that names the drive, the run that formats it, and what is refused.
#include "runfixture.h"
#include "support/dialogs.h"
#include "support/testmachine.h"

#include "drives/driveentry.h"
#include "platform/hosted/imagedrive.h"
#include "winfs.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QAbstractButton>
#include <QApplication>
#include <QRegularExpression>
#include <QTest>

namespace {

constexpr qint64 MiB = 1024 * 1024;

QString output(const QString& program, const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAll());
}

QByteArray digest(const QString& path)
{
    QFile f(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (f.open(QIODevice::ReadOnly))
        hash.addData(&f);
    return hash.result();
}

// A stick as sold: exFAT across the whole medium.
QString exfatStick(const QString& dir, const QString& name, qint64 size)
{
    const QString image = dir + "/" + name;
    QFile f(image);
    if (!f.open(QIODevice::WriteOnly) || !f.resize(size))
        return QString();
    f.close();
    output("mkfs.exfat", {"-L", "SANDISK", image});
    return image;
}

TestDrive stick(QChar letter, const QString& image, const QString& type = "removable")
{
    TestDrive d{letter, type, QString(), QString()};
    d.model = "SanDisk Ultra";
    d.image = image;
    return d;
}

QCheckBox* formatBox(lodestrap& w) { return w.findChild<QCheckBox*>("formatdrivecheckbox"); }

} // namespace

class TestFormatRun : public QObject {
    Q_OBJECT

private slots:
    void offeredForTheUsbTarget();
    void confirmedFormatThenInstalls();
    void noLeavesTheStickAsItWas();
    void fixedDiskIsRefused();
    void fileTooLargeForFat32();
    void counterfeitStickFailsTheCheck();
    void driveChangedDuringTheCheckFails_data();
    void driveChangedDuringTheCheckFails();
    void skippedCheckIsSaid();

private:
    QTemporaryDir files;
};

void TestFormatRun::offeredForTheUsbTarget()
{
    const QString image = exfatStick(files.path(), "offer.img", 64 * MiB);
    TestMachine machine({{'C', "fixed", "1234ABCD", "SYSTEM"}, stick('E', image), {'F', "removable", "0012ABCD", "LIVE"}});
    lodestrap w;
    w.prepareWindow();
    FirstPage page(w);
    auto* drives = w.findChild<QComboBox*>("driveselect");
    drives->setCurrentIndex(drives->findData("E:\\"));
    QVERIFY(!formatBox(w)->isHidden() && formatBox(w)->isEnabled() && formatBox(w)->isChecked());
    QCOMPARE(formatBox(w)->text(), QString("Format Drive (Wipes Out Data)"));
    QCOMPARE(page.text("formatdrivereason"), QString("E:\\ is exFAT: it will be formatted as FAT32"));
    QVERIFY(page.visible("formatdrivereason") && !page.visible("drivenote"));
    // Unticked, the drive's own note is back in its place.
    formatBox(w)->setChecked(false);
    QVERIFY(!page.visible("formatdrivereason") && page.visible("drivenote"));
    // A FAT32 stick is offered the box, unticked.
    drives->setCurrentIndex(drives->findData("F:\\"));
    QVERIFY(!formatBox(w)->isHidden() && !formatBox(w)->isChecked());
    QVERIFY(!page.visible("formatdrivereason"));
    page.chooseTarget("Hard Disk");
    QVERIFY(formatBox(w)->isHidden() && !w.choicesOfForm().formatDrive);
}

void TestFormatRun::confirmedFormatThenInstalls()
{
    const QString image = exfatStick(files.path(), "run.img", 64 * MiB);
    const QString iso = buildIso(files.path(), "live.iso", liveCdFiles());
    QVERIFY(!iso.isEmpty());
    TestMachine machine({{'C', "fixed", "1234ABCD", "SYSTEM"}, stick('E', image)});
    lodestrap w;
    w.prepareWindow();
    FirstPage page(w);
    page.chooseDiskImage(winfs::fromHostPath(iso), "ISO");
    const QString named = driveentry::textOf("E:\\");
    QVERIFY2(named.contains("SANDISK") && named.contains("SanDisk Ultra"), qPrintable(named));
    BoxAnswerer answers({QMessageBox::Yes});
    page.pressOk();
    QCOMPARE(answers.titles.value(0), QString("Format E:\\?"));
    QCOMPARE(answers.texts.value(0),
             QString("Format %1 as FAT32? Every file on the drive will be erased.").arg(named));
    QCOMPARE(answers.defaults.value(0), QString("&No"));
    QVERIFY2(page.visible("frebootbutton"), qPrintable(answers.texts.join(" | ")));
    QCOMPARE(answers.titles.size(), 1);
    QVERIFY(w.run.driveFormatted);
    QVERIFY2(page.text("rebootmsgtext").contains("E:\\ was formatted as FAT32 before the files were written."),
             qPrintable(page.text("rebootmsgtext")));
    QVERIFY2(page.text("rebootmsgtext").contains("Every file written to E:\\ was read back and matches the image."),
             qPrintable(page.text("rebootmsgtext")));
    platform::hosted::detachAllImageDrives();
    // Linux reads what the run wrote from the new FAT32, named as the menu names it.
    QCOMPARE(output("mtype", {"-i", image + "@@1M", "::/ldskern"}).toLatin1(), fakeKernel());
    QCOMPARE(output("mtype", {"-i", image + "@@1M", "::/casper/initrd.gz"}).toLatin1(), fakeInitrd());
    const QString blkid = output("blkid", {"-p", "-o", "export", "--offset", "1048576", image});
    QVERIFY2(blkid.contains("VERSION=FAT32") && blkid.contains("LABEL=SANDISK"), qPrintable(blkid));
    QVERIFY2(blkid.contains(w.run.driveIdentity), qPrintable(blkid + " / " + w.run.driveIdentity));
}

void TestFormatRun::noLeavesTheStickAsItWas()
{
    const QString image = exfatStick(files.path(), "no.img", 64 * MiB);
    const QString iso = buildIso(files.path(), "live-no.iso", liveCdFiles());
    const QByteArray before = digest(image);
    {
        TestMachine machine({{'C', "fixed", "1234ABCD", "SYSTEM"}, stick('E', image)});
        lodestrap w;
        w.prepareWindow();
        FirstPage page(w);
        page.chooseDiskImage(winfs::fromHostPath(iso), "ISO");
        BoxAnswerer answers({QMessageBox::No});
        page.pressOk();
        QCOMPARE(answers.titles, QStringList{"Format E:\\?"});
        QVERIFY(page.visible("firstlayer") && !page.visible("secondlayer"));
        QVERIFY(formatBox(w)->isChecked());
    }
    QCOMPARE(digest(image), before);
}

void TestFormatRun::fixedDiskIsRefused()
{
    const QString image = exfatStick(files.path(), "fixed.img", 64 * MiB);
    const QString iso = buildIso(files.path(), "live-fixed.iso", liveCdFiles());
    const QByteArray before = digest(image);
    {
        TestMachine machine({{'C', "fixed", "1234ABCD", "SYSTEM"}, stick('F', image, "fixed")});
        lodestrap w;
        w.prepareWindow();
        FirstPage page(w);
        w.findChild<QCheckBox*>("showalldrivescheckbox")->click();
        auto* drives = w.findChild<QComboBox*>("driveselect");
        drives->setCurrentIndex(drives->findData("F:\\"));
        QVERIFY(formatBox(w)->isChecked());
        page.chooseDiskImage(winfs::fromHostPath(iso), "ISO");
        BoxAnswerer answers({QMessageBox::Yes, QMessageBox::Ok});
        page.pressOk();
        QCOMPARE(answers.titles, (QStringList{"Not a USB drive", "Drive not formatted"}));
        QCOMPARE(answers.texts.value(1),
                 QString("F:\\ is on a fixed disk that is not on the USB bus; Morva formats only a USB drive."));
        QVERIFY(page.visible("firstlayer"));
    }
    QCOMPARE(digest(image), before);
}

void TestFormatRun::fileTooLargeForFat32()
{
    const QString image = exfatStick(files.path(), "large.img", 64 * MiB);
    const QByteArray before = digest(image);
    // Sparse: a 5 GB kernel costs nothing here.
    const QString kernel = files.filePath("vmlinuz-huge");
    {
        QFile f(kernel);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(5LL * 1000 * 1000 * 1000));
    }
    {
        TestMachine machine({{'C', "fixed", "1234ABCD", "SYSTEM"}, stick('E', image),
                             {'G', "removable", "0012ABCD", "BIG", "NTFS"}});
        lodestrap w;
        w.prepareWindow();
        FirstPage page(w);
        page.chooseCustom(winfs::fromHostPath(kernel), QString(), "quiet");
        BoxAnswerer answers({QMessageBox::Yes});
        page.pressOk();
        QCOMPARE(answers.titles, (QStringList{"Format E:\\?", "File too large for FAT32"}));
        QCOMPARE(answers.texts.value(1), QString("vmlinuz-huge is 4.6 GB; a FAT32 drive holds files of at most 4 GB."));
        QVERIFY(page.visible("firstlayer"));

        // A listing is judged the same way: FAT32 refuses 4 GiB, NTFS takes it.
        w.run.choices = w.choicesOfForm();
        const QStringList listed = {"casper\\filesystem.squashfs", "casper\\vmlinuz"};
        QCOMPARE(w.run.fat32LimitProblem(listed, {4LL << 30, 1000}),
                 QString("casper/filesystem.squashfs is 4.0 GB; a FAT32 drive holds files of at most 4 GB."));
        QCOMPARE(w.run.fat32LimitProblem(listed, {(4LL << 30) - 1, 1000}), QString());
        w.run.choices.drive = "G:\\";
        w.run.choices.formatDrive = false;
        QCOMPARE(w.run.fat32LimitProblem(listed, {5LL << 30, 1000}), QString());
    }
    QCOMPARE(digest(image), before);
}

// Bytes no compression makes smaller, so the image holds them as they are.
static QByteArray noise(qint64 size)
{
    QByteArray bytes(int(size), Qt::Uninitialized);
    quint32 x = 2463534242u;
    for (char& c : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = char(x);
    }
    return bytes;
}

void TestFormatRun::counterfeitStickFailsTheCheck()
{
    // 128 MiB reported, 64 MiB of flash: the squashfs reaches past it.
    const QString image = exfatStick(files.path(), "counterfeit.img", 128 * MiB);
    const QString iso = buildIso(files.path(), "big.iso",
                                 liveCdFiles({{"casper/filesystem.squashfs", noise(80 * MiB)}}));
    QVERIFY(!iso.isEmpty());
    TestDrive drive = stick('E', image);
    drive.realSize = "64M";
    TestMachine machine({{'C', "fixed", "1234ABCD", "SYSTEM"}, drive});
    lodestrap w;
    w.prepareWindow();
    FirstPage page(w);
    page.chooseDiskImage(winfs::fromHostPath(iso), "ISO");
    BoxAnswerer answers({QMessageBox::Yes});
    page.pressOk();
    QVERIFY2(!page.visible("frebootbutton"), qPrintable(answers.texts.join(" | ")));
    QCOMPARE(answers.titles.value(1), QString("Installation failed"));
    static const QRegularExpression told(
        "^Checking the written files failed: E:\\\\\\S+ is not on the drive as the image has it\\. The drive may be faulty, or it may report "
        "more space than it has\\.");
    QVERIFY2(told.match(answers.texts.value(1)).hasMatch(), qPrintable(answers.texts.value(1)));
}

// Where a file of the FAT32 at 1 MiB into `image` begins, found as Linux
// finds it; -1 when mtools cannot tell.
static qint64 offsetOfFile(const QString& image, const QString& file)
{
    static const QRegularExpression firstCluster("<(\\d+)");
    const auto m = firstCluster.match(output("mshowfat", {"-i", image + "@@1M", "::/" + file}));
    QFile f(image);
    if (!m.hasMatch() || !f.open(QIODevice::ReadOnly) || !f.seek(MiB))
        return -1;
    const QByteArray boot = f.read(512);
    auto at = [&](int i, int n) {
        quint32 v = 0;
        for (int b = n - 1; b >= 0; --b)
            v = v << 8 | quint8(boot[i + b]);
        return qint64(v);
    };
    const qint64 sectorBytes = at(11, 2);
    const qint64 dataStart = at(14, 2) + at(16, 1) * at(36, 4);
    return MiB + (dataStart + (m.captured(1).toLongLong() - 2) * at(13, 1)) * sectorBytes;
}

void TestFormatRun::driveChangedDuringTheCheckFails_data()
{
    QTest::addColumn<QString>("changed");
    QTest::addColumn<QString>("named");
    QTest::newRow("a file of the image") << "casper/initrd.gz" << "E:\\casper\\initrd.gz";
    QTest::newRow("the kernel copied from it") << "ldskern" << "E:\\ldskern";
}

// Once the check has begun, the stick's medium changes under a file Morva
// wrote: what Linux or Windows still holds of it must not hide that.
void TestFormatRun::driveChangedDuringTheCheckFails()
{
    QFETCH(QString, changed);
    QFETCH(QString, named);
    const QString image = exfatStick(files.path(), "changed.img", 64 * MiB);
    const QString iso = buildIso(files.path(), "live-changed.iso", liveCdFiles());
    QVERIFY(!iso.isEmpty());
    TestMachine machine({{'C', "fixed", "1234ABCD", "SYSTEM"}, stick('E', image)});
    RecordedEngine run;
    RunChoices choices;
    choices.drive = "E:\\";
    choices.imagePath = winfs::fromHostPath(iso);
    choices.formatDrive = true;
    qint64 changedAt = -2;
    run.page.changed = [&] {
        if (changedAt != -2 || run.page.steps.value(run.page.steps.size() - 1) != "Checking the written files" ||
            !run.page.text(1).startsWith("<b>Checked:</b>"))
            return;
        changedAt = offsetOfFile(image, changed);
        QFile f(image);
        if (changedAt < 0 || !f.open(QIODevice::ReadWrite) || !f.seek(changedAt + 100))
            return;
        QByteArray bytes = f.read(16);
        for (char& c : bytes)
            c = char(~c);
        f.seek(changedAt + 100);
        f.write(bytes);
    };
    QVERIFY(!runOnEngine(run, choices, winfs::fromHostPath(QCoreApplication::applicationFilePath())));
    QVERIFY2(changedAt >= 0, qPrintable(run.page.steps.join(" | ")));
    QCOMPARE(run.page.failures,
             QStringList{"Checking the written files: " + named +
                         " is not on the drive as the image has it. The drive may be faulty, or it may report "
                         "more space than it has."});
}

// Clicks the skip button the moment the page shows it.
class SkipAtOnce : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShowToParent && watched->objectName() == "skipcheckbutton") {
            clicked = true;
            static_cast<QAbstractButton*>(watched)->click();
        }
        return false;
    }
    bool clicked = false;
};

void TestFormatRun::skippedCheckIsSaid()
{
    const QString image = exfatStick(files.path(), "skip.img", 64 * MiB);
    const QString iso = buildIso(files.path(), "live-skip.iso", liveCdFiles());
    TestMachine machine({{'C', "fixed", "1234ABCD", "SYSTEM"}, stick('E', image)});
    lodestrap w;
    w.prepareWindow();
    FirstPage page(w);
    page.chooseDiskImage(winfs::fromHostPath(iso), "ISO");
    SkipAtOnce skip;
    qApp->installEventFilter(&skip);
    BoxAnswerer answers({QMessageBox::Yes});
    page.pressOk();
    qApp->removeEventFilter(&skip);
    QVERIFY(skip.clicked);
    QVERIFY2(page.visible("frebootbutton"), qPrintable(answers.texts.join(" | ")));
    QVERIFY2(page.text("rebootmsgtext").contains("The files on E:\\ were not read back: the check was skipped."),
             qPrintable(page.text("rebootmsgtext")));
    QVERIFY(!page.visible("skipcheckbutton"));
}

QTEST_MAIN(TestFormatRun)
#include "test_format_run.moc"
