// A stick as sold (exFAT, 64 GB, an image file here) formatted by Morva when
// the person confirms Format Drive, the CD image installed onto it, and the
// stick booted in qemu, on a BIOS PC through SYSLINUX and on a UEFI PC
// through the image's own loader: Morva's partition table and FAT32 must start.
#include "bootscript.h"
#include "support/dialogs.h"
#include "support/testmachine.h"

#include "ui_lodestrapui.h"
#include "lodestrap.h"
#include "platform/hosted/imagedrive.h"
#include "winfs.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString fixtures = QStringLiteral(LDS_BOOT_FIXTURES);
}

class FormatBootTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void formattedStickBoots_data();
    void formattedStickBoots();
};

void FormatBootTest::initTestCase()
{
    ScriptResult r = runScript("make-fixtures.sh", {fixtures}, 900000);
    QVERIFY2(r.finished && r.exitCode == 0, qPrintable("building the fixtures failed:\n" + r.output));
}

void FormatBootTest::formattedStickBoots_data()
{
    QTest::addColumn<QString>("cd");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QStringList>("words"); // of the guest's command line; the run's identity for %1
    QTest::newRow("bios") << "cd.iso" << "bios" << QStringList{"root=%1", "lodestrap.test=cd"};
    QTest::newRow("uefi") << "cd-uefi.iso" << "uefi" << QStringList{"lodestrap.test=cd-uefi"};
}

void FormatBootTest::formattedStickBoots()
{
    QFETCH(QString, cd);
    QFETCH(QString, firmware);
    QFETCH(QStringList, words);
    QTemporaryDir scratch;
    const QString image = scratch.filePath("stick.img");
    {
        QFile f(image);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(64LL << 30));
    }
    QCOMPARE(QProcess::execute("mkfs.exfat", {"-L", "SANDISK", image}), 0);
    const QString iso = scratch.filePath("cd.iso");
    QVERIFY(QFile::copy(fixtures + "/" + cd, iso));

    TestDrive stick{'E', "removable", QString(), QString()};
    stick.model = "SanDisk Ultra";
    stick.image = image;
    QString identity;
    {
        TestMachine machine({{'C', "fixed", "1234ABCD", "SYSTEM"}, stick});
        lodestrap w;
        w.prepareWindow();
        QVERIFY(w.findChild<QCheckBox*>("formatdrivecheckbox")->isChecked());
        w.findChild<QLineEdit*>("FloppyPath")->setText(winfs::fromHostPath(iso));
        w.findChild<QRadioButton*>("radioFloppy")->click();
        BoxAnswerer boxes({QMessageBox::Yes}, QMessageBox::YesToAll);
        w.findChild<QPushButton*>("okbutton")->click();
        QCOMPARE(boxes.titles.value(0), QString("Format E:\\?"));
        QVERIFY2(!w.findChild<QWidget*>("rebootlayer")->isHidden(), qPrintable(boxes.texts.join(" | ")));
        QCOMPARE(boxes.titles.size(), 1);
        identity = w.run.driveIdentity;
        QVERIFY2(identity.startsWith("UUID=") && identity != "UUID=0012-ABCD", qPrintable(identity));
    }
    platform::hosted::detachAllImageDrives();

    ScriptResult booted = runScript(
        "boot-image-stick.sh", {image, scratch.filePath("boot"), "LODESTRAP-BOOT-OK", "600", firmware}, 900000);
    QVERIFY2(booted.finished && booted.exitCode == 0, qPrintable(booted.output));
    const QStringList got = guestCommandLine(readText(scratch.filePath("boot/serial.log")));
    for (QString word : words) {
        word.replace("%1", identity);
        QVERIFY2(got.contains(word), qPrintable(word + " missing: " + got.join(' ')));
    }
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    FormatBootTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "formatboottest.moc"
