// A live system that keeps its changes: an image installed through the
// window with "Keep changes on the drive", the drive packed into a disk image
// and started twice in qemu, through SYSLINUX on a BIOS PC or through the
// image's own GRUB on a UEFI PC. The image's initrd finds the file as its
// live system does and mounts it; the first start leaves a marker in it, the
// second start of the same disk image finds it.
#include "bootscript.h"
#include "support/dialogs.h"
#include "support/testmachine.h"

// Named here so that this target generates the form header lodestrap.h needs.
#include "ui_lodestrapui.h"
#include "lodestrap.h"
#include "winfs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString fixtures = QStringLiteral(LDS_BOOT_FIXTURES);
const QString row = QStringLiteral(LDS_PERSIST_ROW);

struct Row {
    QString image;        // in the fixtures
    bool uefi = false;    // started by OVMF under Secure Boot from the image's EFI\BOOT\BOOTX64.EFI
    QString file;         // the persistence file on the drive
    QStringList words;    // what the started entry's command line holds
    QStringList evidence; // lines of the first start's serial log
};

Row rowNamed(const QString& name)
{
    if (name == "casper")
        return {"ubuntu-persist.iso", false, "casper-rw", {"persistent"}, {"LODESTRAP-PERSIST-FILE"}};
    if (name == "dracut")
        // The stick packed with the serial Morva read (0012ABCD): the UUID=
        // device spec is found as dracut finds it.
        return {"fedora-persist.iso", false, "LiveOS/overlay-LIVE-0012-ABCD",
                {"rd.live.overlay=UUID=0012-ABCD:/LiveOS/overlay-LIVE-0012-ABCD"},
                {"LODESTRAP-PERSIST-DEVICE UUID=0012-ABCD is /dev/sda1"}};
    if (name == "uefi")
        // GRUB names the kernel it starts; SYSLINUX's menu starts ldskern.
        return {"debian-persist-sb.iso", true, "persistence",
                {"persistence", "toram=filesystem.squashfs", "BOOT_IMAGE=/live/vmlinuz"},
                {"FIRMWARE: UEFI", "LODESTRAP-PERSIST-FILE"}};
    return {"debian-persist.iso", false, "persistence", {"persistence", "toram=filesystem.squashfs"}, {}};
}

template <typename T> T* widget(QWidget& w, const char* name)
{
    // The lookup matches both the object name and the class T, so a widget of the right name but
    // another class also gives null. The warning says which name failed, which a check of several
    // pointers at once cannot tell.
    T* found = w.findChild<T*>(name);
    if (!found)
        qWarning("no widget %s", name);
    return found;
}

} // namespace

class PersistBootTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ScriptResult r = runScript("make-fixtures.sh", {fixtures}, 900000);
        QVERIFY2(r.finished && r.exitCode == 0, qPrintable("building the fixtures failed:\n" + r.output));
        QVERIFY(QFile::exists(fixtures + "/" + rowNamed(row).image));
    }

    void changesSurviveARestart()
    {
        const Row r = rowNamed(row);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString image = scratch.path() + "/" + r.image;
        QVERIFY(QFile::copy(fixtures + "/" + r.image, image));

        TestMachine machine;
        lodestrap w;
        w.prepareWindow();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* radio = widget<QRadioButton>(w, "radioFloppy");
        auto* path = widget<QLineEdit>(w, "FloppyPath");
        auto* keep = widget<QCheckBox>(w, "persistcheckbox");
        auto* size = widget<QSpinBox>(w, "persistsizebox");
        QVERIFY(radio && path && keep && size);
        radio->click();
        path->setText(winfs::fromHostPath(image));
        QVERIFY2(keep->isEnabled(), qPrintable(keep->toolTip()));
        keep->click();
        size->setValue(256);

        BoxAnswerer boxes({}, QMessageBox::YesToAll);
        QTest::mouseClick(widget<QPushButton>(w, "okbutton"), Qt::LeftButton);
        QVERIFY2(widget<QWidget>(w, "rebootlayer")->isVisible(),
                 qPrintable("no completion page; boxes: " + boxes.titles.join(" | ")));
        QVERIFY2(widget<QWidget>(w, "rebootmsgtext")->property("plainText").toString().contains(
                     "256 MB on the drive were kept"),
                 qPrintable(widget<QWidget>(w, "rebootmsgtext")->property("plainText").toString()));
        const QString drive = machine.drivePath('E');
        QCOMPARE(QFileInfo(drive + "/" + r.file).size(), qint64(256) * 1024 * 1024);

        const QString work = scratch.path() + "/disk";
        ScriptResult packed = runScript("pack-and-boot.sh", {drive, work, "-"}, 900000,
                                        {"PACK_ONLY=1", "LDS_FAT_SERIAL=0012ABCD", "LDS_FAT_LABEL=LIVE"});
        QVERIFY2(packed.finished && packed.exitCode == 0, qPrintable(packed.output));
        QStringList disk{"-drive", "file=" + work + "/disk.img,format=raw,if=ide", "-boot", "c"};
        if (r.uefi) {
            // Microsoft's keys enrolled: the image's shim, Debian's GRUB
            // and kernel start only because each is signed.
            const QString ovmf = "/usr/share/OVMF/";
            QVERIFY2(QFile::exists(ovmf + "OVMF_CODE_4M.secboot.fd"), "OVMF is missing (Debian package ovmf)");
            QVERIFY(QFile::copy(ovmf + "OVMF_VARS_4M.ms.fd", work + "/vars.fd"));
            QFile(work + "/vars.fd").setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            disk = QStringList{"-machine", "q35,smm=on", "-global", "driver=cfi.pflash01,property=secure,value=on",
                               "-drive", "if=pflash,format=raw,unit=0,readonly=on,file=" + ovmf + "OVMF_CODE_4M.secboot.fd",
                               "-drive", "if=pflash,format=raw,unit=1,file=" + work + "/vars.fd",
                               "-drive", "file=" + work + "/disk.img,format=raw,if=ide"};
        }

        ScriptResult first = runScript("boot-disk.sh", QStringList{work, "LODESTRAP-PERSIST-NEW", "600", ""} + disk,
                                       900000);
        QVERIFY2(first.finished && first.exitCode == 0,
                 qPrintable("first start: " + readText(work + "/serial.log") + first.output));
        const QString firstLog = readText(work + "/serial.log");
        for (const QString& line : r.evidence)
            QVERIFY2(firstLog.contains(line), qPrintable(line + " missing: " + firstLog));
        const QStringList cmdline = guestCommandLine(firstLog);
        for (const QString& word : r.words)
            QVERIFY2(cmdline.contains(word), qPrintable(word + " missing: " + cmdline.join(' ')));

        ScriptResult second = runScript("boot-disk.sh",
                                        QStringList{work, "LODESTRAP-PERSIST-FOUND kept-from-the-first-start", "600", ""} + disk,
                                        900000);
        QVERIFY2(second.finished && second.exitCode == 0,
                 qPrintable("second start: " + readText(work + "/serial.log") + second.output));

        // What the kernel left in the file after two starts is still clean.
        QProcess copy;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("MTOOLS_SKIP_CHECK", "1");
        copy.setProcessEnvironment(env);
        copy.start("mcopy", {"-n", "-i", work + "/disk.img@@1M", "::/" + r.file, work + "/persistence"});
        QVERIFY(copy.waitForFinished(120000) && copy.exitCode() == 0);
        QProcess fsck;
        fsck.setProcessChannelMode(QProcess::MergedChannels);
        fsck.start("/usr/sbin/e2fsck", {"-fn", work + "/persistence"});
        QVERIFY(fsck.waitForFinished(120000));
        QVERIFY2(fsck.exitCode() == 0, qPrintable(QString::fromUtf8(fsck.readAll())));
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    PersistBootTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "persistboottest.moc"
