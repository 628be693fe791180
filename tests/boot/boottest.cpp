// A whole installation onto the simulated USB drive, driven through the
// window's widgets, must give a drive that really boots: the drive is packed
// into a disk image with SYSLINUX installed, started in qemu, and the guest
// reports on the serial port what it booted with.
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
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString fixtures = QStringLiteral(LDS_BOOT_FIXTURES);

template <typename T> T* widget(QWidget& w, const char* name)
{
    T* found = w.findChild<T*>(name);
    if (!found)
        qWarning("no widget %s", name);
    return found;
}

void typeInto(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

} // namespace

class BootTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void installedDriveBoots_data();
    void installedDriveBoots();
};

void BootTest::initTestCase()
{
    ScriptResult r = runScript("make-fixtures.sh", {fixtures}, 900000);
    QVERIFY2(r.finished && r.exitCode == 0, qPrintable("building the fixtures failed:\n" + r.output));
    for (const char* name : {"vmlinuz", "initrd.gz", "cd.iso", "floppy.img", "fedora.iso",
                             "debian.iso", "real-nixos.iso", "real-debian-live.iso"})
        QVERIFY2(QFile::exists(fixtures + "/" + name), name);
}

void BootTest::installedDriveBoots_data()
{
    QTest::addColumn<QString>("source");     // cd, floppy, custom, or an image of today
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QStringList>("commandLine"); // empty: no Linux kernel runs
    QTest::addColumn<QString>("hotkey");      // pressed at the menu; empty: the default boots

    // The CD's first append line reads
    //   initrd=/casper/initrd.gz console=ttyS0 root=CDLABEL=LIVECD
    //   rootfstype=iso9660 lodestrap.test=cd quiet --
    // so the default entry must carry it without the image's initrd, with
    // the root pointed at E: (serial 0012ABCD) and any file system type.
    QTest::newRow("cd") << "cd" << "LODESTRAP-BOOT-OK"
                        << QStringList{"BOOT_IMAGE=/ldskern", "initrd=/ldsinit", "console=ttyS0",
                                       "root=UUID=0012-ABCD", "rootfstype=auto",
                                       "lodestrap.test=cd", "quiet", "--"}
                        << QString();
    // The CD's second entry, "^Safe graphics", kept in the menu: it boots the
    // CD's own files, copied to the same paths on the drive.
    QTest::newRow("cd_safe") << "cd" << "LODESTRAP-BOOT-OK"
                             << QStringList{"BOOT_IMAGE=/casper/vmlinuz", "initrd=/casper/initrd.gz",
                                            "console=ttyS0", "lodestrap.test=cd-safe", "nomodeset",
                                            "--"}
                             << QString("s");
    // Today's images, the entry above the last chosen (End, then Up): the
    // menu is "Default" and then the image's entries. Fedora's second entry,
    // from its GRUB 2 menu, with dracut's root pointed at E:.
    QTest::newRow("fedora_check")
        << "fedora" << "LODESTRAP-BOOT-OK"
        << QStringList{"BOOT_IMAGE=/images/pxeboot/vmlinuz", "initrd=/images/pxeboot/initrd.img",
                       "root=live:UUID=0012-ABCD", "rd.live.image", "rd.live.check", "quiet",
                       "console=ttyS0", "lodestrap.test=fedora-check"}
        << QString("end,up");
    // Debian live's fail-safe entry, from ISOLINUX linux and initrd lines.
    QTest::newRow("debian_failsafe")
        << "debian" << "LODESTRAP-BOOT-OK"
        << QStringList{"BOOT_IMAGE=/live/vmlinuz", "initrd=/live/initrd.img", "console=ttyS0",
                       "boot=live", "components", "noapic", "noapm", "nodma", "nomce", "nosmp",
                       "nosplash", "vga=788", "lodestrap.test=debian-failsafe"}
        << QString("end,up");
    // The menus NixOS and Debian 13 ship, unchanged. NixOS's default: its
    // root=LABEL= of the image's own label names E: now.
    QTest::newRow("real_nixos")
        << "real-nixos" << "LODESTRAP-BOOT-OK"
        << QStringList{"BOOT_IMAGE=/ldskern", "initrd=/ldsinit",
                       "init=/nix/store/0v5yw5xm3bphrkbl4mcj2sz4xzzx6hx7-nixos-system-nixos-23.11.20240115."
                       "b8dd8be/init",
                       "root=UUID=0012-ABCD", "boot.shell_on_fail", "loglevel=4"}
        << QString();
    // Debian 13 live's last entry, deep in its installer submenus, chosen
    // at the menu: the speech installer's rescue mode.
    QTest::newRow("real_debian_last")
        << "real-debian-live" << "LODESTRAP-BOOT-OK"
        << QStringList{"BOOT_IMAGE=/install/gtk/vmlinuz", "initrd=/install/gtk/initrd.gz", "speakup.synth=soft",
                       "rescue/enable=true", "vga=788", "---", "quiet"}
        << QString("end");
    QTest::newRow("floppy") << "floppy" << "LODESTRAP-FLOPPY-OK" << QStringList() << QString();
    QTest::newRow("custom") << "custom" << "LODESTRAP-BOOT-OK"
                            << QStringList{"BOOT_IMAGE=/ldskern", "initrd=/ldsinit",
                                           "console=ttyS0", "lodestrap.test=custom"}
                            << QString();
}

void BootTest::installedDriveBoots()
{
    QFETCH(QString, source);
    QFETCH(QString, marker);
    QFETCH(QStringList, commandLine);
    QFETCH(QString, hotkey);

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    // The user's own copies, so a faulty run cannot spoil the shared cache.
    const QString downloads = scratch.path() + "/downloads";
    QVERIFY(QDir().mkpath(downloads));
    auto own = [&](const QString& name) {
        const QString copy = downloads + "/" + name;
        QFile::copy(fixtures + "/" + name, copy);
        return winfs::fromHostPath(copy);
    };

    TestMachine machine;
    lodestrap w;
    w.prepareWindow();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    auto* typeselect = widget<QComboBox>(w, "typeselect");
    auto* driveselect = widget<QComboBox>(w, "driveselect");
    QVERIFY(typeselect && driveselect);
    QCOMPARE(typeselect->currentText(), QString("USB Drive"));
    QCOMPARE(driveselect->currentData().toString(), QString("E:\\"));

    if (source == "custom") {
        auto* radio = widget<QRadioButton>(w, "radioManual");
        auto* kernel = widget<QLineEdit>(w, "KernelPath");
        auto* initrd = widget<QLineEdit>(w, "InitrdPath");
        auto* options = widget<QLineEdit>(w, "OptionEnter");
        QVERIFY(radio && kernel && initrd && options);
        radio->click();
        typeInto(kernel, own("vmlinuz"));
        typeInto(initrd, own("initrd.gz"));
        typeInto(options, "console=ttyS0 lodestrap.test=custom");
    } else {
        auto* radio = widget<QRadioButton>(w, "radioFloppy");
        auto* path = widget<QLineEdit>(w, "FloppyPath");
        auto* kind = widget<QComboBox>(w, "diskimagetypeselect");
        QVERIFY(radio && path && kind);
        const bool floppy = source == "floppy";
        const int item = kind->findText(floppy ? "Floppy" : "ISO");
        QVERIFY(item >= 0);
        kind->setCurrentIndex(item);
        radio->click();
        typeInto(path, own(floppy ? "floppy.img" : source + ".iso"));
    }

    BoxAnswerer boxes({}, QMessageBox::YesToAll);
    auto* ok = widget<QPushButton>(w, "okbutton");
    QVERIFY(ok);
    QTest::mouseClick(ok, Qt::LeftButton);

    const QString seen = boxes.titles.join(" | ");
    auto* done = widget<QWidget>(w, "rebootlayer");
    auto* stage4 = widget<QLabel>(w, "sdesc4");
    QVERIFY(done && stage4);
    QVERIFY2(done->isVisible(), qPrintable("the run did not reach the completion page; boxes: " + seen));
    QVERIFY2(stage4->text().contains("(Current)"), qPrintable(stage4->text()));

    const QString drive = machine.drivePath('E');
    for (const char* name : {"ldskern", "ldsinit", "syslinux.cfg", "vesamenu.c32"})
        QVERIFY2(QFile::exists(drive + "/" + name), qPrintable(QString("E:\\%1 missing").arg(name)));
    // The packing below plays the SYSLINUX installer; the run must have asked for it.
    QVERIFY2(machine.logLines().join('\n').contains("-ma E:"),
             qPrintable("no SYSLINUX run in the machine log:\n" + machine.logLines().join('\n')));

    const QString work = scratch.path() + "/disk";
    QStringList args{drive, work, marker, "600"};
    if (!hotkey.isEmpty())
        args << hotkey;
    ScriptResult booted = runScript("pack-and-boot.sh", args, 900000);
    const QString serial = readText(work + "/serial.log");
    QVERIFY2(booted.finished && booted.exitCode == 0,
             qPrintable(QString("the drive did not boot to %1; syslinux.cfg:\n%2\n%3")
                            .arg(marker, readText(drive + "/syslinux.cfg"), booted.output)));
    qInfo("%s reached on the serial port", qPrintable(marker));

    if (!commandLine.isEmpty()) {
        const QStringList got = guestCommandLine(serial);
        QVERIFY2(!got.isEmpty(), qPrintable("no CMDLINE line in the serial log:\n" + serial));
        QCOMPARE(got, commandLine);
    }
    QVERIFY2(boxes.titles.isEmpty(), qPrintable("a clean installation asked: " + seen));
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BootTest test;
    QStringList args = app.arguments();
    // Each ctest entry boots one source kind; by hand any row may be named.
    if (args.size() == 1)
        args << QString("installedDriveBoots:%1").arg(LDS_BOOT_ROW);
    return QTest::qExec(&test, args);
}

#include "boottest.moc"
