// A whole hard-disk installation of a CD image onto a simulated UEFI PC
// (Windows 10, firmware=UEFI) must start the way the firmware starts it after
// "Reboot Now": the machine's ESP and C: are packed into a GPT disk, OVMF
// starts Morva's firmware entry once, shim and GRUB start the kernel from
// the ESP, and the guest reports on the serial port what it booted with.
// Under Secure Boot only a kernel signed with a key the chain's shim trusts
// starts; Morva refuses another before it writes anything. An image that
// carries its own shim and GRUB boots through them.
#include "bootscript.h"
#include "runfixture.h"
#include "support/dialogs.h"
#include "support/testmachine.h"

#include "lodestrap.h"
#include "winfs.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString fixtures = QStringLiteral(LDS_BOOT_FIXTURES);

QStringList contents(const QString& folder)
{
    QStringList all;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        all << QDir(folder).relativeFilePath(it.next());
    all.sort();
    return all;
}
} // namespace

class UefiBootTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void installedUefiDiskBoots_data();
    void installedUefiDiskBoots();
};

void UefiBootTest::initTestCase()
{
    ScriptResult r = runScript("make-fixtures.sh", {fixtures}, 900000);
    QVERIFY2(r.finished && r.exitCode == 0, qPrintable("building the fixtures failed:\n" + r.output));
    QVERIFY(QFile::exists(fixtures + "/cd-unsigned.iso") && QFile::exists(fixtures + "/efivars-initrd.gz"));
}

void UefiBootTest::installedUefiDiskBoots_data()
{
    QTest::addColumn<QString>("secureBoot");
    QTest::addColumn<QString>("cd");
    QTest::addColumn<QString>("hotkey");          // held at GRUB's menu, then Enter
    QTest::addColumn<QStringList>("commandLine"); // empty: Morva refuses the run

    // The CD's first append line without its initrd, the root pointed at C:.
    const QStringList first{"BOOT_IMAGE=/EFI/Morva/ldskern", "console=ttyS0", "root=UUID=5A3C91E01234ABCD",
                            "rootfstype=auto", "lodestrap.test=cd", "quiet", "--"};
    // Down held at the menu ends on its last entry, the CD's "^Safe graphics";
    // its kernel is the same file as ldskern, so it is on the ESP once.
    const QStringList safe{"BOOT_IMAGE=/EFI/Morva/ldskern", "console=ttyS0", "lodestrap.test=cd-safe", "nomodeset",
                           "--"};
    QTest::newRow("secure_boot") << "on" << "cd.iso" << QString() << first;
    QTest::newRow("secure_boot_second_entry") << "on" << "cd.iso" << "down" << safe;
    QTest::newRow("no_secure_boot_unsigned") << "off" << "cd-unsigned.iso" << QString() << first;
    QTest::newRow("secure_boot_unsigned_refused") << "on" << "cd-unsigned.iso" << QString() << QStringList();
    QTest::newRow("secure_boot_image_chain") << "on" << "cd-own-chain.iso" << QString() << first;
}

void UefiBootTest::installedUefiDiskBoots()
{
    QFETCH(QString, secureBoot);
    QFETCH(QString, cd);
    QFETCH(QString, hotkey);
    QFETCH(QStringList, commandLine);

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString image = scratch.path() + "/cd.iso";
    QVERIFY(QFile::copy(fixtures + "/" + cd, image));
    writeHostFile(scratch.path() + "/morva.exe", "the program itself");
    // C: as Windows Setup makes it: NTFS, named by its 64-bit serial.
    TestDrive c{'C', "fixed", "1234ABCD", "SYSTEM"};
    c.fileSystem = "NTFS";
    c.ntfsSerial = "5A3C91E01234ABCD";
    TestMachine machine({c, {'E', "removable", "0012ABCD", "LIVE"}}, "Other",
                        QString("[commands]\nbcdedit=%1\n").arg(BCDEDIT_STANDIN),
                        {{"firmware", "UEFI"}, {"secureBoot", secureBoot}, {"esp", "esp"}, {"espFree", "95000000"}});
    const QString esp = machine.root() + "/esp";
    writeHostFile(esp + "/EFI/Microsoft/Boot/bootmgfw.efi", "Windows Boot Manager");
    writeHostFile(machine.root() + "/firmware.txt",
                  "displayorder {bootmgr}\nbootsequence\n"
                  "entry {bootmgr} Windows Boot Manager|\\EFI\\Microsoft\\Boot\\bootmgfw.efi\n");
    const QStringList espBefore = contents(esp);

    lodestrap w;
    w.prepareWindow();
    w.run.programFilePath = winfs::fromHostPath(scratch.path() + "/morva.exe");
    FirstPage page(w);
    page.chooseTarget("Hard Disk");
    page.chooseDiskImage(winfs::fromHostPath(image), "ISO");
    BoxAnswerer boxes;
    page.pressOk();
    if (commandLine.isEmpty()) {
        QCOMPARE(boxes.titles, QStringList({"Installation failed"}));
        QVERIFY2(boxes.texts.value(0).contains("Secure Boot is on, and the kernel C:\\lodstrap\\ldskern is not signed"),
                 qPrintable(boxes.texts.value(0)));
        QCOMPARE(contents(esp), espBefore);
        QVERIFY(machine.logLines().filter(QRegularExpression("^bcdedit ")).isEmpty());
        QVERIFY(!QFile::exists(machine.drivePath('C') + "/lodstrap"));
        return;
    }
    QVERIFY2(boxes.titles.isEmpty(), qPrintable(boxes.texts.join('\n')));
    QVERIFY2(page.visible("frebootbutton"), "the run did not reach the completion page");
    QVERIFY(machine.logLines().contains("bcdedit /copy {bootmgr} /d Morva"));
    // An image with its own chain brings its GRUB (here the one whose prefix
    // is /EFI/debian, which reads the menu beside it when that folder is not
    // on the ESP); the others get the CD GRUB Morva carries.
    const QString grub = cd == "cd-own-chain.iso" ? "grubx64.efi.signed" : "gcdx64.efi.signed";
    QCOMPARE(readHostFile(esp + "/EFI/Morva/grubx64.efi"),
             readHostFile("/usr/lib/grub/x86_64-efi-signed/" + grub));

    const QString work = scratch.path() + "/disk";
    QStringList args{esp, machine.drivePath('C'), work, secureBoot, fixtures, "LODESTRAP-BOOT-OK", "900"};
    if (!hotkey.isEmpty())
        args << hotkey;
    ScriptResult booted = runScript("pack-uefi-and-boot.sh", args, 2200000,
                                    {QString("LDS_NTFS_MKDIR=%1").arg(LDS_NTFS_MKDIR)});
    QVERIFY2(booted.finished && booted.exitCode == 0,
             qPrintable(QString("the ESP did not boot to the marker; grub.cfg:\n%1\n%2")
                            .arg(readText(esp + "/EFI/Morva/grub.cfg"), booted.output)));
    // The helper's kernel (not quiet) saw the same firmware and variables.
    const QString helper = readText(work + "/helper/serial.log");
    QVERIFY2(helper.contains(secureBoot == "on" ? "secureboot: Secure boot enabled" : "secureboot: Secure boot disabled"),
             qPrintable(helper.right(4000)));
    const QStringList got = guestCommandLine(readText(work + "/serial.log"));
    QVERIFY2(!got.isEmpty(), qPrintable("no CMDLINE line in the serial log:\n" + booted.output));
    qInfo("guest command line: %s", qPrintable(got.join(' ')));
    QCOMPARE(got, commandLine);
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    UefiBootTest test;
    QStringList args = app.arguments();
    if (args.size() == 1)
        args << QString("installedUefiDiskBoots:%1").arg(LDS_BOOT_ROW);
    return QTest::qExec(&test, args);
}

#include "uefiboottest.moc"
