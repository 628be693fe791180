// Hard-disk installations on UEFI PCs on the simulated machine: the boot
// chain and the kernels on the EFI System Partition, the firmware entry made
// by bcdedit (the stand-in keeps the firmware's entries in firmware.txt),
// the checks that stop a run before it writes, BitLocker, and the removal,
// after which the ESP and the firmware's entries are as before, byte for byte.
#include "app/startup.h"
#include "pefixture.h"
#include "runfixture.h"
#include "support/dialogs.h"
#include "support/testmachine.h"
#include "platform/hosted/machine.h"
#include "winfs.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

const QByteArray firmwareBefore = "displayorder {bootmgr} {9dea862c-5cdd-4e70-acc1-f32b344d4795}\n"
                                  "bootsequence\n"
                                  "entry {bootmgr} Windows Boot Manager|\\EFI\\Microsoft\\Boot\\bootmgfw.efi\n"
                                  "entry {9dea862c-5cdd-4e70-acc1-f32b344d4795} UEFI: Network|\\EFI\\net.efi\n";

QMap<QString, QByteArray> filesBelowHost(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), it.fileInfo().isDir() ? "<dir>" : readHostFile(path));
    }
    return files;
}

QByteArray resource(const QString& name)
{
    QFile f(":/" + name);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

class TestHardDiskUefi : public QObject {
    Q_OBJECT
private slots:
    void cdImageOnTheEspAndItsRemoval();
    void secureBootTakesDebianSignedKernelsOnly_data();
    void secureBootTakesDebianSignedKernelsOnly();
    void tooLittleSpaceOnTheEsp();
    void bitLocker_data();
    void bitLocker();
    void removalOfAnEntryAlreadyGone();
    void failedEntrySetupIsTakenBack();
    void secondInstallationUsesTheEntryAgain();
    void biosEntryDevice_data();
    void biosEntryDevice();

private:
    QTemporaryDir files;
    std::unique_ptr<TestMachine> machine;
    QString esp() const { return machine->root() + "/esp"; }
    QString c(const QString& name) const { return machine->drivePath('C') + "/" + name; }
    void makeMachine(const QString& secureBoot, qint64 espFree = 100 * 1024 * 1024,
                     const QString& bitlocker = "off");
    QStringList bcdeditCalls() const { return machine->logLines().filter(QRegularExpression("^bcdedit ")); }
    QByteArray firmware() const { return readHostFile(machine->root() + "/firmware.txt"); }
    QString registry(const QString& name) const
    {
        QSettings reg(machine->registryFile(), QSettings::IniFormat);
        return reg.value(QString(startup::uninstallKey).replace('\\', '/') + "/" + name).toString();
    }
    // Runs the window on the custom kernel `kernel`; the boxes it met.
    BoxAnswerer* runCustom(lodestrap& w, const QByteArray& kernel, BoxAnswerer* answers);
    void removeAtNextStart();
};

void TestHardDiskUefi::makeMachine(const QString& secureBoot, qint64 espFree, const QString& bitlocker)
{
    const QString tools = files.path();
    writeHostFile(tools + "/manage-bde", "#!/bin/sh\necho \"manage-bde $*\" >> \"$(dirname \"$0\")/manage-bde.log\"\n");
    QFile::setPermissions(tools + "/manage-bde", QFile::permissions(tools + "/manage-bde") | QFileDevice::ExeOwner);
    QFile::remove(tools + "/manage-bde.log");
    // The old machine goes first: its end clears the machine variable.
    machine.reset();
    machine.reset(new TestMachine({{'C', "fixed", "1234ABCD", "SYSTEM"}, {'E', "removable", "", "STICK"}}, "Other",
                                  QString("[commands]\nbcdedit=%1\nmanage-bde=%2/manage-bde\n")
                                      .arg(BCDEDIT_STANDIN, tools),
                                  {{"firmware", "UEFI"},
                                   {"secureBoot", secureBoot},
                                   {"esp", "esp"},
                                   {"espFree", QString::number(espFree)},
                                   {"bitlocker", bitlocker}}));
    writeHostFile(esp() + "/EFI/Microsoft/Boot/bootmgfw.efi", "Windows Boot Manager");
    writeHostFile(esp() + "/EFI/Boot/bootx64.efi", "the fallback loader");
    writeHostFile(machine->root() + "/firmware.txt", firmwareBefore);
    writeHostFile(files.path() + "/morva.exe", "the program itself");
}

BoxAnswerer* TestHardDiskUefi::runCustom(lodestrap& w, const QByteArray& kernel, BoxAnswerer* answers)
{
    writeHostFile(files.path() + "/vmlinuz", kernel);
    writeHostFile(files.path() + "/initrd", fakeInitrd());
    w.prepareWindow();
    w.programFilePath = winfs::fromHostPath(files.path() + "/morva.exe");
    FirstPage page(w);
    page.chooseTarget("Hard Disk");
    page.chooseCustom(winfs::fromHostPath(files.path() + "/vmlinuz"), winfs::fromHostPath(files.path() + "/initrd"),
                      "quiet splash");
    page.pressOk();
    return answers;
}

void TestHardDiskUefi::removeAtNextStart()
{
    BoxAnswerer answers({QMessageBox::Ok, QMessageBox::Ok});
    QCOMPARE(startup::run(*qApp), 0);
    QCOMPARE(answers.titles, QStringList({"Morva Uninstaller", "Uninstallation Complete"}));
}

void TestHardDiskUefi::cdImageOnTheEspAndItsRemoval()
{
    makeMachine("off");
    const QMap<QString, QByteArray> espBefore = filesBelowHost(esp());
    const QString iso = buildIso(files.path(), "live.iso",
                                 liveCdFiles({{"casper/vmlinuz-safe", fakeKernel("safe kernel")},
                                              {"isolinux/isolinux.cfg",
                                               "default live\nlabel live\n  menu label ^Try it\n  kernel /casper/vmlinuz\n"
                                               "  append initrd=/casper/initrd.gz boot=casper quiet --\n"
                                               "label safe\n  menu label ^Safe mode\n  kernel /casper/vmlinuz-safe\n"
                                               "  append initrd=/casper/initrd.gz boot=casper nomodeset\n"}}));
    QVERIFY(!iso.isEmpty());
    {
        lodestrap w;
        w.prepareWindow();
        w.programFilePath = winfs::fromHostPath(files.path() + "/morva.exe");
        FirstPage page(w);
        page.chooseTarget("Hard Disk");
        page.chooseDiskImage(winfs::fromHostPath(iso), "ISO");
        BoxAnswerer answers;
        page.pressOk();
        QVERIFY2(answers.titles.isEmpty(), qPrintable(answers.texts.join('\n')));
        QVERIFY(page.visible("frebootbutton"));
        QVERIFY2(page.text("rebootmsgtext").contains("starts Morva's system once"), qPrintable(page.text("rebootmsgtext")));
        QVERIFY(page.text("rebootmsgtext").contains("keeps a \"Morva\" entry until Morva is uninstalled"));
    }
    const QString id = registry("FirmwareEntry");
    QVERIFY2(QRegularExpression("^\\{[0-9a-f-]{36}\\}$").match(id).hasMatch(), qPrintable(id));
    // The hosted layer hands the path over in the host's form.
    QCOMPARE(bcdeditCalls(), QStringList({"bcdedit /copy {bootmgr} /d Morva",
                                          "bcdedit /set " + id + " path /EFI/Morva/shimx64.efi",
                                          "bcdedit /set {fwbootmgr} displayorder " + id + " /addlast",
                                          "bcdedit /set {fwbootmgr} bootsequence " + id}));
    QCOMPARE(firmware(), QByteArray("displayorder {bootmgr} {9dea862c-5cdd-4e70-acc1-f32b344d4795} " + id.toUtf8() +
                                    "\nbootsequence " + id.toUtf8() + "\n") +
                             firmwareBefore.mid(firmwareBefore.indexOf("entry")) + "entry " + id.toUtf8() +
                             " Morva|\\EFI\\Morva\\shimx64.efi\n");
    // The ESP had a letter for the run only.
    QCOMPARE(machine->logLines().filter("mountvol"), QStringList({"command mountvol S: /s", "command mountvol S: /d"}));
    QVERIFY(!winfs::isDirectory("S:\\"));

    const QString morva = esp() + "/EFI/Morva/";
    QCOMPARE(readHostFile(morva + "shimx64.efi"), readHostFile("/usr/lib/shim/shimx64.efi.signed"));
    QCOMPARE(readHostFile(morva + "mmx64.efi"), readHostFile("/usr/lib/shim/mmx64.efi.signed"));
    QCOMPARE(readHostFile(morva + "grubx64.efi"), readHostFile("/usr/lib/grub/x86_64-efi-signed/gcdx64.efi.signed"));
    QCOMPARE(resource("efi/grubx64.efi"), readHostFile(morva + "grubx64.efi"));
    // The kernel copied as ldskern and the image's own go once.
    QCOMPARE(QDir(morva).entryList(QDir::Files),
             QStringList({"grub.cfg", "grubx64.efi", "ldsinit", "ldskern", "mmx64.efi", "shimx64.efi", "vmlinuz-safe"}));
    QCOMPARE(readHostFile(morva + "ldskern"), fakeKernel());
    QCOMPARE(readHostFile(morva + "vmlinuz-safe"), fakeKernel("safe kernel"));
    const QString menu = QString::fromLocal8Bit(readHostFile(morva + "grub.cfg"));
    QVERIFY2(menu.contains("menuentry 'Morva' {\r\n  linux '/EFI/Morva/ldskern' 'boot=casper' 'quiet' '--'\r\n"
                           "  initrd '/EFI/Morva/ldsinit'\r\n}"),
             qPrintable(menu));
    QVERIFY2(menu.contains("menuentry 'Safe mode' {\r\n  linux '/EFI/Morva/vmlinuz-safe' 'boot=casper' "
                           "'nomodeset'\r\n  initrd '/EFI/Morva/ldsinit'\r\n}"),
             qPrintable(menu));
    // The BIOS loader's menu is made from the same entries, and no boot
    // sector entry is made: UEFI cannot start one.
    QVERIFY(readHostFile(c("lodstrap/menu.lst")).contains("kernel /casper/vmlinuz-safe"));
    QVERIFY(!QFile::exists(c("lodstrap/vbcdundo.bat")));

    const int installCalls = bcdeditCalls().size();
    removeAtNextStart();
    QCOMPARE(bcdeditCalls().mid(installCalls),
             QStringList({"bcdedit /enum firmware", "bcdedit /deletevalue {fwbootmgr} bootsequence",
                          "bcdedit /enum firmware", "bcdedit /set {fwbootmgr} displayorder " + id + " /remove",
                          "bcdedit /enum firmware", "bcdedit /delete " + id, "bcdedit /enum firmware"}));
    QCOMPARE(firmware(), firmwareBefore);
    QCOMPARE(filesBelowHost(esp()), espBefore);
    QVERIFY(!QFile::exists(c("lodstrap")));
    QCOMPARE(registry("FirmwareEntry"), QString());
    QVERIFY(!winfs::isDirectory("S:\\"));
}

void TestHardDiskUefi::secureBootTakesDebianSignedKernelsOnly_data()
{
    QTest::addColumn<QByteArray>("kernel");
    QTest::addColumn<QString>("refusal"); // empty: the run completes
    QTest::newRow("signed with Debian's key") << peKernel("Debian Secure Boot Signer 2022 - linux") << QString();
    QTest::newRow("unsigned") << peKernel(QByteArray()) << "is not signed, so the PC would refuse to start it";
    QTest::newRow("another vendor's key") << peKernel("Canonical Ltd. Secure Boot Signing")
                                          << "is signed, but not with Debian's key";
    QTest::newRow("not an EFI kernel") << fakeKernel() << "is not a kernel that UEFI can start";
}

void TestHardDiskUefi::secureBootTakesDebianSignedKernelsOnly()
{
    QFETCH(QByteArray, kernel);
    QFETCH(QString, refusal);
    makeMachine("on");
    const QMap<QString, QByteArray> espBefore = filesBelowHost(esp());
    const QMap<QString, QByteArray> driveBefore = filesBelowHost(machine->drivePath('C'));
    lodestrap w;
    BoxAnswerer answers;
    runCustom(w, kernel, &answers);
    if (refusal.isEmpty()) {
        QVERIFY2(answers.titles.isEmpty(), qPrintable(answers.texts.join('\n')));
        QCOMPARE(readHostFile(esp() + "/EFI/Morva/ldskern"), kernel);
        QCOMPARE(bcdeditCalls().size(), 4);
        return;
    }
    QCOMPARE(answers.titles, QStringList({"Installation failed"}));
    QVERIFY2(answers.texts.value(0).contains(refusal), qPrintable(answers.texts.value(0)));
    QVERIFY(answers.texts.value(0).contains("Switch Secure Boot off in the PC's firmware settings, or use the "
                                            "USB Drive target"));
    QCOMPARE(bcdeditCalls(), QStringList());
    QCOMPARE(firmware(), firmwareBefore);
    QCOMPARE(filesBelowHost(esp()), espBefore);
    QCOMPARE(filesBelowHost(machine->drivePath('C')), driveBefore);
    QCOMPARE(registry("Location"), QString());
    QVERIFY(!winfs::isDirectory("S:\\"));
}

void TestHardDiskUefi::tooLittleSpaceOnTheEsp()
{
    // The boot chain alone is about 5.5 MB.
    makeMachine("off", 3 * 1024 * 1024);
    const QMap<QString, QByteArray> espBefore = filesBelowHost(esp());
    lodestrap w;
    BoxAnswerer answers;
    runCustom(w, fakeKernel(), &answers);
    QCOMPARE(answers.titles, QStringList({"Installation failed"}));
    QVERIFY2(QRegularExpression("The EFI System Partition \\(S:\\\\\\) has 3.00 MB free, and Morva needs [0-9.]+ MB")
                 .match(answers.texts.value(0))
                 .hasMatch(),
             qPrintable(answers.texts.value(0)));
    QCOMPARE(bcdeditCalls(), QStringList());
    QCOMPARE(filesBelowHost(esp()), espBefore);
    QVERIFY(!QFile::exists(c("lodstrap")));
}

void TestHardDiskUefi::bitLocker_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("go on") << QMessageBox::Yes;
    QTest::newRow("stop") << QMessageBox::No;
}

void TestHardDiskUefi::bitLocker()
{
    QFETCH(QMessageBox::StandardButton, answer);
    makeMachine("off", 100 * 1024 * 1024, "on");
    const QMap<QString, QByteArray> espBefore = filesBelowHost(esp());
    lodestrap w;
    BoxAnswerer answers({answer});
    runCustom(w, fakeKernel(), &answers);
    QCOMPARE(answers.titles.value(0), QString("BitLocker protects C:\\"));
    QVERIFY(answers.texts.value(0).contains("may ask for the BitLocker recovery key"));
    const QByteArray suspended = readHostFile(files.path() + "/manage-bde.log");
    if (answer == QMessageBox::No) {
        QCOMPARE(answers.titles.mid(1), QStringList({"Installation failed"}));
        QCOMPARE(suspended, QByteArray());
        QCOMPARE(filesBelowHost(esp()), espBefore);
        QCOMPARE(bcdeditCalls(), QStringList());
        return;
    }
    QCOMPARE(answers.titles.size(), 1);
    QCOMPARE(suspended, QByteArray("manage-bde -protectors -disable C: -RebootCount 1\n"));
    FirstPage page(w);
    QVERIFY(page.text("rebootmsgtext").contains("BitLocker protection of C: is suspended until the next restart."));
}

void TestHardDiskUefi::removalOfAnEntryAlreadyGone()
{
    makeMachine("off");
    const QMap<QString, QByteArray> espBefore = filesBelowHost(esp());
    {
        lodestrap w;
        BoxAnswerer answers;
        runCustom(w, fakeKernel(), &answers);
        QVERIFY2(answers.titles.isEmpty(), qPrintable(answers.texts.join('\n')));
    }
    // The firmware forgot the entry (a firmware update, a reset of its settings).
    writeHostFile(machine->root() + "/firmware.txt", firmwareBefore);
    const int installCalls = bcdeditCalls().size();
    removeAtNextStart();
    QCOMPARE(bcdeditCalls().mid(installCalls), QStringList({"bcdedit /enum firmware"}));
    QCOMPARE(filesBelowHost(esp()), espBefore);
    QCOMPARE(firmware(), firmwareBefore);
}

void TestHardDiskUefi::failedEntrySetupIsTakenBack()
{
    makeMachine("off");
    // A bcdedit that refuses the one-time start, as a locked firmware would.
    const QString wrapper = files.path() + "/bcdedit-refusing";
    writeHostFile(wrapper, QString("#!/bin/sh\ncase \"$*\" in *bootsequence\\ {*) echo 'The request is not "
                                   "supported.'; exit 1;; esac\nexec %1 \"$@\"\n")
                               .arg(BCDEDIT_STANDIN)
                               .toUtf8());
    QFile::setPermissions(wrapper, QFile::permissions(wrapper) | QFileDevice::ExeOwner);
    QFile ini(machine->root() + "/machine.ini");
    QVERIFY(ini.open(QIODevice::Append));
    ini.write(QString("\n[commands]\nbcdedit=%1\n").arg(wrapper).toUtf8());
    ini.close();
    QSettings check(machine->root() + "/machine.ini", QSettings::IniFormat);
    QCOMPARE(check.value("commands/bcdedit").toString(), wrapper);
    platform::hosted::reloadMachine();
    const QMap<QString, QByteArray> espBefore = filesBelowHost(esp());
    lodestrap w;
    BoxAnswerer answers;
    runCustom(w, fakeKernel(), &answers);
    QCOMPARE(answers.titles, QStringList({"Installation failed"}));
    QVERIFY2(answers.texts.value(0).contains("The request is not supported."), qPrintable(answers.texts.value(0)));
    QCOMPARE(firmware(), firmwareBefore);
    QCOMPARE(filesBelowHost(esp()), espBefore);
    QVERIFY(!QFile::exists(c("lodstrap")));
    QCOMPARE(registry("FirmwareEntry"), QString());
    QVERIFY(!winfs::isDirectory("S:\\"));
}

void TestHardDiskUefi::secondInstallationUsesTheEntryAgain()
{
    makeMachine("off");
    const QMap<QString, QByteArray> espBefore = filesBelowHost(esp());
    for (const QByteArray& kernel : {fakeKernel("first"), fakeKernel("second")}) {
        lodestrap w;
        BoxAnswerer answers({QMessageBox::YesToAll});
        runCustom(w, kernel, &answers);
        QVERIFY2(!answers.titles.contains("Installation failed"), qPrintable(answers.texts.join('\n')));
    }
    const QString id = registry("FirmwareEntry");
    QCOMPARE(bcdeditCalls().filter("/copy").size(), 1);
    QCOMPARE(bcdeditCalls().filter("/enum firmware").size(), 1);
    QCOMPARE(firmware().count("entry "), 3);
    QCOMPARE(firmware().count(id.toUtf8()), 3); // display order, bootsequence, entry
    QCOMPARE(readHostFile(esp() + "/EFI/Morva/ldskern"), fakeKernel("second"));
    removeAtNextStart();
    QCOMPARE(firmware(), firmwareBefore);
    QCOMPARE(filesBelowHost(esp()), espBefore);
}

void TestHardDiskUefi::biosEntryDevice_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("device");
    QTest::newRow("Vista: bootmgr beside the loader") << "Vista" << "boot";
    // Windows 7 and later: bootmgr on the System Reserved partition.
    QTest::newRow("later") << "Other" << "partition=C:";
}

void TestHardDiskUefi::biosEntryDevice()
{
    QFETCH(QString, version);
    QFETCH(QString, device);
    machine.reset();
    machine.reset(new TestMachine({{'C', "fixed", "1234ABCD", "SYSTEM"}, {'E', "removable", "", "STICK"}}, version,
                                  QString("[commands]\nbcdedit=%1\n").arg(BCDEDIT_STANDIN)));
    writeHostFile(files.path() + "/morva.exe", "the program itself");
    lodestrap w;
    BoxAnswerer answers;
    runCustom(w, fakeKernel(), &answers);
    QVERIFY2(answers.titles.isEmpty(), qPrintable(answers.texts.join('\n')));
    const QStringList set = bcdeditCalls().filter(" device ");
    QCOMPARE(set.size(), 1);
    QVERIFY2(set[0].endsWith(" device " + device), qPrintable(set[0]));
}

QTEST_MAIN(TestHardDiskUefi)
#include "test_hard_disk_uefi.moc"
