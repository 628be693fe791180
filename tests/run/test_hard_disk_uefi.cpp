// Hard-disk installations on UEFI PCs on the simulated machine: the boot
// chain and the kernels on the EFI System Partition, the firmware entry made
// by bcdedit (the stand-in keeps the firmware's entries in firmware.txt),
// the checks that stop a run before it writes, BitLocker, and the removal,
// after which the ESP and the firmware's entries are as before, byte for byte.
#include "app/startup.h"
#include "runfixture.h"
#include "signingfixture.h"
#include "support/dialogs.h"
#include "support/testmachine.h"
#include "platform/hosted/machine.h"
#include "winfs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <functional>

namespace {

const QByteArray firmwareBefore = "displayorder {bootmgr} {9dea862c-5cdd-4e70-acc1-f32b344d4795}\n"
                                  "bootsequence\n"
                                  "entry {bootmgr} Windows Boot Manager|\\EFI\\Microsoft\\Boot\\bootmgfw.efi\n"
                                  "entry {9dea862c-5cdd-4e70-acc1-f32b344d4795} UEFI: Network|\\EFI\\net.efi\n";

// Takes a snapshot of a folder tree as a map from relative path to content, so two snapshots can
// be compared with one QCOMPARE. A folder is kept as "<dir>", which makes an empty folder left
// behind show up as a difference. The map is sorted by path, so its keys can be compared with a
// sorted list.
QMap<QString, QByteArray> filesBelowHost(const QString& folder)
{
    QMap<QString, QByteArray> files;
    // Hidden entries are listed too, otherwise a leftover with the hidden attribute would escape
    // the comparison.
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), it.fileInfo().isDir() ? "<dir>" : readHostFile(path));
    }
    return files;
}

// Reads a file compiled into the program as a Qt resource. A name that is not there gives an empty
// array, which the comparison with the installed GRUB then reports.
QByteArray resource(const QString& name)
{
    QFile f(":/" + name);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Closes the window at a moment, runs `whenAsked` while "Stop the
// installation?" is open and answers it Yes, and answers every other box.
struct Stopper {
    // The run blocks the test inside pressOk, so the stop and the answers have to come from a
    // timer that fires in the event loops of the run and its boxes. The callback keeps `this` and
    // a reference to the window: the Stopper must stay where it was built, and the window must
    // outlive it.
    Stopper(QWidget& window, std::function<bool()> moment, std::function<void()> whenAsked)
    {
        QObject::connect(&timer, &QTimer::timeout, [this, &window, moment, whenAsked] {
            if (!closed && moment()) {
                // Set before the close is queued, so that later ticks, for which moment() may
                // still be true, go on to answer boxes instead of closing again.
                closed = true;
                // Queued, so that the question opened by closing runs its event loop outside this
                // callback and later ticks can find and answer it.
                QMetaObject::invokeMethod(&window, &QWidget::close, Qt::QueuedConnection);
                return;
            }
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box->property("answered").toBool())
                return;
            // A box can still be visible when the next tick comes 2 ms later. The mark on the box
            // itself keeps it from being recorded and answered twice.
            box->setProperty("answered", true);
            // A second installation replaces the first one's files.
            if (box->windowTitle().endsWith(" exists, overwrite?")) {
                box->button(QMessageBox::YesToAll)->click();
                return;
            }
            // Overwrite questions have returned above and are not recorded. A stopped second
            // installation therefore still leaves exactly one text here, the stop question.
            texts << box->text();
            const bool question = box->text() == "Stop the installation?";
            // Runs before the click, while the question is still open: this is how a test lets a
            // step finish between the question and its answer.
            if (question && whenAsked)
                whenAsked();
            // A box without the expected button is rejected rather than left open, since an
            // unanswered modal box would hang the test.
            if (QAbstractButton* button = box->button(question ? QMessageBox::Yes : QMessageBox::Ok))
                button->click();
            else
                box->reject();
        });
        timer.start(2);
    }
    QTimer timer;
    bool closed = false;
    QStringList texts;
};

// Whether the process `pid` has ended (gone, or a zombie not yet reaped).
bool processEnded(const QString& pid)
{
    QFile stat("/proc/" + pid + "/stat");
    // A process that is gone has no /proc entry, so failing to open the file counts as ended.
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = stat.readAll();
    // The line reads like "812 (bcdedit) Z 1 ...". The name in parentheses may itself hold a
    // parenthesis, so the last one is searched; two characters after it stands the state letter,
    // and Z is a zombie.
    return text.mid(text.lastIndexOf(')') + 2, 1) == "Z";
}

// Every question the run asked and every failure it told: what would have
// come as message boxes.
QStringList told(const RecordedEngine& run)
{
    return run.answers.overwriteAsked + run.answers.bitLockerAsked + run.answers.failures;
}

} // namespace

class TestHardDiskUefi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cdImageOnTheEspAndItsRemoval();
    void secureBootTakesDebianSignedKernelsOnly_data();
    void secureBootTakesDebianSignedKernelsOnly();
    void imageWithItsOwnSignedChain_data();
    void imageWithItsOwnSignedChain();
    void tooLittleSpaceOnTheEsp();
    void bitLocker_data();
    void bitLocker();
    void removalOfAnEntryAlreadyGone();
    void failedEntrySetupIsTakenBack();
    void secondInstallationUsesTheEntryAgain();
    void biosEntryDevice_data();
    void biosEntryDevice();
    void plantedScriptsNeverRun();
    void espAndFirmwareAsBeforeAfterEveryEnding_data();
    void espAndFirmwareAsBeforeAfterEveryEnding();
    void espRoomIsCountedExactly_data();
    void espRoomIsCountedExactly();

private:
    QTemporaryDir files;
    QTemporaryDir keys;
    TestKey fakeDebianCa, fakeDebianSigner, vendorCa, vendorSigner;
    QByteArray unsignedPe; // Debian's MokManager without its signature: a real PE
    std::unique_ptr<TestMachine> machine;
    QString esp() const { return machine->root() + "/esp"; }
    QString c(const QString& name) const { return machine->drivePath('C') + "/" + name; }
    void makeMachine(const QString& secureBoot, qint64 espFree = 100 * 1024 * 1024,
                     const QString& bitlocker = "off", const QString& bcdedit = QString());
    QStringList bcdeditCalls() const { return machine->logLines().filter(QRegularExpression("^bcdedit ")); }
    QByteArray firmware() const { return readHostFile(machine->root() + "/firmware.txt"); }
    QString registry(const QString& name) const
    {
        QSettings reg(machine->registryFile(), QSettings::IniFormat);
        return reg.value(QString(startup::uninstallKey).replace('\\', '/') + "/" + name).toString();
    }
    // Runs the engine on the custom kernel `kernel`; true when it completed.
    bool runCustom(RecordedEngine& run, const QByteArray& kernel);
    void removeAtNextStart();
};

void TestHardDiskUefi::makeMachine(const QString& secureBoot, qint64 espFree, const QString& bitlocker,
                                   const QString& bcdedit)
{
    const QString tools = files.path();
    // The script only appends its arguments to manage-bde.log beside itself, so a test can see
    // whether BitLocker was suspended and with which options.
    writeHostFile(tools + "/manage-bde", "#!/bin/sh\necho \"manage-bde $*\" >> \"$(dirname \"$0\")/manage-bde.log\"\n");
    QFile::setPermissions(tools + "/manage-bde", QFile::permissions(tools + "/manage-bde") | QFileDevice::ExeOwner);
    // The folder is shared by all tests. Without this, the "stop" row of bitLocker would find the
    // call logged by the "go on" row before it.
    QFile::remove(tools + "/manage-bde.log");
    // The old machine goes first: its end clears the machine variable.
    machine.reset();
    machine.reset(new TestMachine({{'C', "fixed", "1234ABCD", "SYSTEM"}, {'E', "removable", "", "STICK"}}, "Other",
                                  QString("[commands]\nbcdedit=%1\nmanage-bde=%2/manage-bde\n")
                                      .arg(bcdedit.isEmpty() ? QString(BCDEDIT_STANDIN) : bcdedit, tools),
                                  {{"firmware", "UEFI"},
                                   {"secureBoot", secureBoot},
                                   {"esp", "esp"},
                                   {"espFree", QString::number(espFree)},
                                   {"bitlocker", bitlocker}}));
    // Files that belong to others, present before Morva comes. They give the later snapshots
    // something to lose: a removal that cleared too much of the ESP would fail the comparison.
    writeHostFile(esp() + "/EFI/Microsoft/Boot/bootmgfw.efi", "Windows Boot Manager");
    writeHostFile(esp() + "/EFI/Boot/bootx64.efi", "the fallback loader");
    writeHostFile(machine->root() + "/firmware.txt", firmwareBefore);
    writeHostFile(files.path() + "/morva.exe", "the program itself");
}

bool TestHardDiskUefi::runCustom(RecordedEngine& run, const QByteArray& kernel)
{
    writeHostFile(files.path() + "/vmlinuz", kernel);
    writeHostFile(files.path() + "/initrd", fakeInitrd());
    return runOnEngine(run,
                       hardDiskKernel(winfs::fromHostPath(files.path() + "/vmlinuz"),
                                      winfs::fromHostPath(files.path() + "/initrd"), "quiet splash"),
                       winfs::fromHostPath(files.path() + "/morva.exe"));
}

// Plays the next start of the program on a PC where Morva is installed: startup::run finds the
// installation, asks, removes it and returns 0. A failed check leaves only this helper; the test
// is marked as failed but its own later checks still run.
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
        RecordedEngine run;
        QVERIFY(runOnEngine(run, hardDiskImage(winfs::fromHostPath(iso)),
                            winfs::fromHostPath(files.path() + "/morva.exe")));
        QVERIFY2(told(run).isEmpty(), qPrintable(told(run).join('\n')));
        // The completion page's words for a UEFI run: one start of Morva's
        // system, and the firmware entry until the removal.
        QVERIFY(run.w.uefiRun);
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

// Makes the keys once, as each one costs runs of openssl. The fake Debian pair bears names like
// those of Debian's real certificates but has other keys, so it would pass a check that looked at
// names alone.
void TestHardDiskUefi::initTestCase()
{
    QVERIFY(keys.isValid());
    // Taking the signature off a real EFI program gives a valid PE that can be signed again with
    // each test key.
    unsignedPe = unsignedCopy(keys.path(), readHostFile("/usr/lib/shim/mmx64.efi.signed"));
    fakeDebianCa = makeTestKey(keys.path(), "fakeca", "Debian Secure Boot CA");
    fakeDebianSigner =
        makeTestKey(keys.path(), "fakesigner", "Debian Secure Boot Signer 2022 - linux", fakeDebianCa, false);
    vendorCa = makeTestKey(keys.path(), "vendorca", "Test Vendor Secure Boot CA");
    vendorSigner = makeTestKey(keys.path(), "vendorsigner", "Test Vendor Secure Boot Signer", vendorCa, false);
    QVERIFY2(!fakeDebianSigner.key.isEmpty() && !vendorSigner.key.isEmpty(), "openssl could not make the test keys");
}

void TestHardDiskUefi::secureBootTakesDebianSignedKernelsOnly_data()
{
    QTest::addColumn<QByteArray>("kernel");
    QTest::addColumn<QString>("refusal"); // empty: the run completes; "db": so with a firmware db
    // Debian's MokManager is a PE signed with Debian's key, as Debian's kernels are.
    QTest::newRow("signed with Debian's key") << readHostFile("/usr/lib/shim/mmx64.efi.signed") << QString();
    QTest::newRow("unsigned") << unsignedPe << "is not signed, so the PC would refuse to start it";
    // The name in the certificate is Debian's, the key is not. The refusal proves that the
    // signature is checked against Debian's certificate and not just its subject.
    QTest::newRow("a self-made certificate named like Debian's signer")
        << signedCopy(keys.path(), unsignedPe, fakeDebianSigner)
        << "is signed by \"Debian Secure Boot Signer 2022 - linux\", but not with Debian's key";
    QTest::newRow("another vendor's key") << signedCopy(keys.path(), unsignedPe, vendorSigner)
                                          << "is signed by \"Test Vendor Secure Boot Signer\", but not with Debian's key";
    QTest::newRow("not an EFI kernel") << fakeKernel() << "is not a kernel that UEFI can start";
    // shim also trusts the firmware's db: the vendor's CA enrolled there.
    QTest::newRow("a key in the firmware's db") << signedCopy(keys.path(), unsignedPe, vendorSigner) << "db";
}

void TestHardDiskUefi::secureBootTakesDebianSignedKernelsOnly()
{
    QFETCH(QByteArray, kernel);
    QFETCH(QString, refusal);
    makeMachine("on");
    if (refusal == "db") {
        refusal.clear();
        const QByteArray x509Type = QByteArray::fromHex("a159c0a5e494a74a87b5ab155c2bf072");
        writeHostFile(machine->root() + "/db.bin", signatureList(x509Type, readHostFile(vendorCa.der)));
        QFile ini(machine->root() + "/machine.ini");
        QVERIFY(ini.open(QIODevice::Append));
        ini.write("\n[machine]\nsignatureDb=db.bin\n");
        ini.close();
        platform::hosted::reloadMachine();
    }
    const QMap<QString, QByteArray> espBefore = filesBelowHost(esp());
    const QMap<QString, QByteArray> driveBefore = filesBelowHost(machine->drivePath('C'));
    RecordedEngine run;
    runCustom(run, kernel);
    if (refusal.isEmpty()) {
        QVERIFY2(told(run).isEmpty(), qPrintable(told(run).join('\n')));
        QCOMPARE(readHostFile(esp() + "/EFI/Morva/ldskern"), kernel);
        QCOMPARE(bcdeditCalls().size(), 4);
        return;
    }
    QCOMPARE(run.answers.failures.size(), 1);
    QVERIFY2(run.answers.failures.value(0).contains(refusal), qPrintable(run.answers.failures.value(0)));
    QVERIFY(run.answers.failures.value(0).contains("Switch Secure Boot off in the PC's firmware settings, or use the "
                                                   "USB Drive target"));
    QCOMPARE(bcdeditCalls(), QStringList());
    QCOMPARE(firmware(), firmwareBefore);
    QCOMPARE(filesBelowHost(esp()), espBefore);
    QCOMPARE(filesBelowHost(machine->drivePath('C')), driveBefore);
    QCOMPARE(registry("Location"), QString());
    QVERIFY(!winfs::isDirectory("S:\\"));
}

// The kernel must be trusted by the shim that will really start it. If the image has its own shim
// and GRUB, that is the image's shim, even for a kernel signed by Debian; without a GRUB beside it
// the run falls back to Debian's chain, and then only Debian's key counts.
void TestHardDiskUefi::imageWithItsOwnSignedChain_data()
{
    QTest::addColumn<QString>("kernelKey"); // "vendor" or "debian"
    QTest::addColumn<bool>("grubBeside");
    QTest::addColumn<QString>("chain");   // "image" or "debian"; empty: refused
    QTest::addColumn<QString>("message"); // in the failure box or on the final page
    QTest::newRow("the image's shim trusts its kernel") << "vendor" << true << "image" << QString();
    QTest::newRow("a Debian-signed kernel behind the image's shim")
        << "debian" << true << QString()
        << "is signed by \"Debian Secure Boot Signer 2022 - shim\", but with no key that the image's own shim trusts";
    QTest::newRow("no GRUB beside the shim: Debian's chain")
        << "debian" << false << "debian" << "The image's own UEFI boot chain was not used (it has no grubx64.efi";
    QTest::newRow("no GRUB beside the shim, the vendor's kernel")
        << "vendor" << false << QString() << "but not with Debian's key";
}

void TestHardDiskUefi::imageWithItsOwnSignedChain()
{
    QFETCH(QString, kernelKey);
    QFETCH(bool, grubBeside);
    QFETCH(QString, chain);
    QFETCH(QString, message);
    makeMachine("on");
    const QMap<QString, QByteArray> espBefore = filesBelowHost(esp());
    // A shim whose vendor certificate is the test CA, and Debian's CD GRUB
    // signed again with the vendor's key.
    const QByteArray shim = shimLike(keys.path(), unsignedPe, readHostFile(vendorCa.der));
    const QByteArray grub = signedCopy(
        keys.path(), unsignedCopy(keys.path(), readHostFile("/usr/lib/grub/x86_64-efi-signed/gcdx64.efi.signed")),
        vendorSigner);
    const QByteArray kernel = kernelKey == "vendor" ? signedCopy(keys.path(), unsignedPe, vendorSigner)
                                                    : readHostFile("/usr/lib/shim/mmx64.efi.signed");
    QVERIFY(!shim.isEmpty() && !grub.isEmpty() && !kernel.isEmpty());
    QMap<QString, QByteArray> image = liveCdFiles({{"casper/vmlinuz", kernel},
                                                   {"EFI/boot/bootx64.efi", shim},
                                                   {"EFI/boot/mmx64.efi", "the image's MokManager"}});
    if (grubBeside)
        image.insert("EFI/boot/grubx64.efi", grub);
    const QString iso = buildIso(files.path(), QString("signed-%1.iso").arg(QTest::currentDataTag()), image);
    QVERIFY(!iso.isEmpty());
    const QString morva = esp() + "/EFI/Morva/";
    {
        RecordedEngine run;
        const bool completed = runOnEngine(run, hardDiskImage(winfs::fromHostPath(iso)),
                                           winfs::fromHostPath(files.path() + "/morva.exe"));
        if (chain.isEmpty()) {
            QVERIFY(!completed);
            QCOMPARE(run.answers.failures.size(), 1);
            QVERIFY2(run.answers.failures.value(0).contains(message), qPrintable(run.answers.failures.value(0)));
            QCOMPARE(filesBelowHost(esp()), espBefore);
            QCOMPARE(bcdeditCalls(), QStringList());
            return;
        }
        QVERIFY(completed);
        QVERIFY2(run.answers.failures.isEmpty(), qPrintable(run.answers.failures.join('\n')));
        // The final page's notes.
        if (!message.isEmpty())
            QVERIFY2(run.w.runFinalNotes.join('\n').contains(message), qPrintable(run.w.runFinalNotes.join('\n')));
    }
    QCOMPARE(readHostFile(morva + "ldskern"), kernel);
    if (chain == "image") {
        QCOMPARE(readHostFile(morva + "shimx64.efi"), shim);
        QCOMPARE(readHostFile(morva + "grubx64.efi"), grub);
        QCOMPARE(readHostFile(morva + "mmx64.efi"), QByteArray("the image's MokManager"));
    } else {
        QCOMPARE(readHostFile(morva + "shimx64.efi"), readHostFile("/usr/lib/shim/shimx64.efi.signed"));
        QCOMPARE(readHostFile(morva + "grubx64.efi"),
                 readHostFile("/usr/lib/grub/x86_64-efi-signed/gcdx64.efi.signed"));
    }
    QVERIFY(QFile::exists(morva + "grub.cfg"));
    removeAtNextStart();
    QCOMPARE(filesBelowHost(esp()), espBefore);
}

void TestHardDiskUefi::tooLittleSpaceOnTheEsp()
{
    // The boot chain alone is about 5.5 MB.
    makeMachine("off", 3 * 1024 * 1024);
    const QMap<QString, QByteArray> espBefore = filesBelowHost(esp());
    RecordedEngine run;
    runCustom(run, fakeKernel());
    QCOMPARE(run.answers.failures.size(), 1);
    QVERIFY2(QRegularExpression("The EFI System Partition \\(S:\\\\\\) has 3.00 MB free \\(3145728 bytes\\), and Morva "
                                "needs [0-9.]+ [KM]B \\([0-9]+ bytes\\)")
                 .match(run.answers.failures.value(0))
                 .hasMatch(),
             qPrintable(run.answers.failures.value(0)));
    QCOMPARE(bcdeditCalls(), QStringList());
    QCOMPARE(filesBelowHost(esp()), espBefore);
    QVERIFY(!QFile::exists(c("lodstrap")));
}

void TestHardDiskUefi::bitLocker_data()
{
    QTest::addColumn<bool>("goOn");
    QTest::newRow("go on") << true;
    QTest::newRow("stop") << false;
}

void TestHardDiskUefi::bitLocker()
{
    QFETCH(bool, goOn);
    makeMachine("off", 100 * 1024 * 1024, "on");
    const QMap<QString, QByteArray> espBefore = filesBelowHost(esp());
    RecordedEngine run;
    run.answers = ScriptedAnswers({}, RunQuestions::Overwrite::YesToAll, goOn);
    runCustom(run, fakeKernel());
    QCOMPARE(run.answers.bitLockerAsked, QStringList({"C:\\"}));
    const QByteArray suspended = readHostFile(files.path() + "/manage-bde.log");
    if (!goOn) {
        QCOMPARE(run.answers.failures.size(), 1);
        QCOMPARE(suspended, QByteArray());
        QCOMPARE(filesBelowHost(esp()), espBefore);
        QCOMPARE(bcdeditCalls(), QStringList());
        return;
    }
    QCOMPARE(run.answers.failures, QStringList());
    QCOMPARE(suspended, QByteArray("manage-bde -protectors -disable C: -RebootCount 1\n"));
    QCOMPARE(run.page.completions, 1);
    QVERIFY(run.w.bitLockerNote.contains("BitLocker protection of C: is suspended until the next restart."));

    // The window asks with its box, and its completion page carries the note.
    lodestrap w;
    w.prepareWindow();
    BoxAnswerer answers({QMessageBox::Yes});
    QVERIFY(w.run.questions->goOnDespiteBitLocker("C:\\"));
    QCOMPARE(answers.titles, QStringList({"BitLocker protects C:\\"}));
    QVERIFY(answers.texts.value(0).contains("may ask for the BitLocker recovery key"));
    w.run.choices.target = RunChoices::Target::HardDisk;
    w.run.uefiRun = true;
    w.run.bitLockerNote = run.w.bitLockerNote;
    w.showCompletionPage();
    FirstPage page(w);
    QVERIFY(page.text("rebootmsgtext").contains("BitLocker protection of C: is suspended until the next restart."));
}

void TestHardDiskUefi::removalOfAnEntryAlreadyGone()
{
    makeMachine("off");
    const QMap<QString, QByteArray> espBefore = filesBelowHost(esp());
    {
        RecordedEngine run;
        runCustom(run, fakeKernel());
        QVERIFY2(told(run).isEmpty(), qPrintable(told(run).join('\n')));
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
    RecordedEngine run;
    runCustom(run, fakeKernel());
    QCOMPARE(run.answers.failures.size(), 1);
    QVERIFY2(run.answers.failures.value(0).contains("The request is not supported."), qPrintable(run.answers.failures.value(0)));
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
        RecordedEngine run;
        runCustom(run, kernel);
        QVERIFY2(run.answers.failures.isEmpty(), qPrintable(run.answers.failures.join('\n')));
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
    RecordedEngine run;
    runCustom(run, fakeKernel());
    QVERIFY2(told(run).isEmpty(), qPrintable(told(run).join('\n')));
    const QStringList set = bcdeditCalls().filter(" device ");
    QCOMPARE(set.size(), 1);
    QVERIFY2(set[0].endsWith(" device " + device), qPrintable(set[0]));
}

void TestHardDiskUefi::plantedScriptsNeverRun()
{
    // cmd.exe runs a bare "bcdedit" from the current folder first: batch
    // files of those names in the folder Morva is started from and in the
    // folder its scripts live in would run elevated.
    QTemporaryDir startFolder;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(startFolder.path()));
    makeMachine("off", 100 * 1024 * 1024, "on");
    for (const QString& folder : {startFolder.path(), c("lodstrap")})
        for (const char* name : {"bcdedit.bat", "manage-bde.bat", "mountvol.bat", "bcdedit.cmd"})
            writeHostFile(folder + "/" + name, "planted\r\n");
    {
        RecordedEngine run;
        runCustom(run, fakeKernel());
        QCOMPARE(told(run), QStringList({"C:\\"})); // the BitLocker question only
    }
    removeAtNextStart();
    QDir::setCurrent(previous);
    const QStringList log = machine->logLines();
    QVERIFY2(log.filter("batch ").isEmpty(), qPrintable(log.filter("batch ").join('\n')));
    const QStringList commands = log.filter(QRegularExpression("^command (?!mountvol S: /[sd]$)"));
    QVERIFY(commands.size() >= 10);
    for (const QString& line : commands)
        QVERIFY2(line.startsWith("command C:\\Windows\\System32\\bcdedit.exe ") ||
                     line.startsWith("command C:\\Windows\\System32\\manage-bde.exe "),
                 qPrintable(line));
    QCOMPARE(readHostFile(files.path() + "/manage-bde.log"),
             QByteArray("manage-bde -protectors -disable C: -RebootCount 1\n"));
    QCOMPARE(firmware(), firmwareBefore);
}

void TestHardDiskUefi::espAndFirmwareAsBeforeAfterEveryEnding_data()
{
    QTest::addColumn<bool>("foreign"); // the ESP holds someone else's \EFI\Morva\ before
    QTest::addColumn<QString>("step"); // the bcdedit call the ending comes at (a grep -E pattern)
    QTest::addColumn<QString>("ending");
    // removal: installed, then removed at the next start; fails: bcdedit
    // refuses the step; finished: the stop is asked while the step runs and
    // the step ends before the answer; ended: the answer ends the step.
    const QStringList steps = {"^/copy", "^/set \\{[0-9a-f-]+\\} path", "displayorder .*/addlast",
                               "^/set \\{fwbootmgr\\} bootsequence"};
    // Runs parallel to `steps`: the same index gives the readable name for the row's title and the
    // pattern for the wrapper.
    const QStringList names = {"copy", "path", "displayorder", "bootsequence"};
    // Each of the two starting states gets a full installation with removal, one refusal, and two
    // kinds of stop at each of the four steps, ten rows in all.
    for (bool foreign : {false, true}) {
        const char* f = foreign ? "foreign \\EFI\\Morva\\" : "empty ESP";
        QTest::addRow("%s: install and removal", f) << foreign << QString() << "removal";
        QTest::addRow("%s: bootsequence refused", f) << foreign << steps[3] << "fails";
        for (int i = 0; i < steps.size(); ++i) {
            QTest::addRow("%s: stop during %s, which finishes", f, qPrintable(names[i]))
                << foreign << steps[i] << "finished";
            QTest::addRow("%s: stop during %s, which is ended", f, qPrintable(names[i]))
                << foreign << steps[i] << "ended";
        }
    }
    // Morva's own folder of the installation recorded on this PC: what the
    // second run replaces there comes back.
    QTest::addRow("second installation: stop during bootsequence, which finishes")
        << false << steps[3] << "again finished";
    QTest::addRow("second installation: bootsequence refused") << true << steps[3] << "again fails";
}

void TestHardDiskUefi::espAndFirmwareAsBeforeAfterEveryEnding()
{
    QFETCH(bool, foreign);
    QFETCH(QString, step);
    QFETCH(QString, ending);
    // A bcdedit that, at the step, says so and waits to be let go (or
    // refuses it), and otherwise is the stand-in.
    const QString here = files.path() + "/steps";
    QDir(here).removeRecursively();
    QVERIFY(QDir().mkpath(here));
    const QString wrapper = here + "/bcdedit";
    writeHostFile(here + "/step", step.toUtf8());
    writeHostFile(wrapper, QString("#!/bin/sh\nhere='%1'\n"
                                   "if [ -e \"$here/armed\" ] && [ ! -e \"$here/asked\" ] && "
                                   "echo \"$*\" | grep -Eq -f \"$here/step\"; then\n"
                                   "  if [ -e \"$here/refuse\" ]; then echo 'The request is not supported.'; exit 1; fi\n"
                                   "  echo $$ > \"$here/pid\"; touch \"$here/asked\"\n"
                                   "  while [ ! -e \"$here/release\" ]; do sleep 0.02; done\n"
                                   "fi\n'%2' \"$@\"\n")
                               .arg(here, BCDEDIT_STANDIN)
                               .toUtf8());
    QFile::setPermissions(wrapper, QFile::permissions(wrapper) | QFileDevice::ExeOwner);
    makeMachine("off", 100 * 1024 * 1024, "off", wrapper);
    const QMap<QString, QByteArray> theirs = {{"EFI/Morva/grub.cfg", "their menu\n"},
                                              {"EFI/Morva/shimx64.efi", "their shim"},
                                              {"EFI/Morva/notes.txt", "their notes"}};
    if (foreign)
        for (auto it = theirs.begin(); it != theirs.end(); ++it)
            writeHostFile(esp() + "/" + it.key(), it.value());
    const bool again = ending.startsWith("again ");
    if (again) {
        ending = ending.mid(6);
        RecordedEngine first;
        runCustom(first, fakeKernel("first"));
        QVERIFY2(told(first).isEmpty(), qPrintable(told(first).join('\n')));
    }
    const QMap<QString, QByteArray> espBefore = filesBelowHost(esp());
    const QMap<QString, QByteArray> driveBefore = filesBelowHost(machine->drivePath('C'));
    const QByteArray firmwareAtStart = firmware();
    const QString locationBefore = registry("Location");
    writeHostFile(here + "/armed", "");
    if (ending == "fails")
        writeHostFile(here + "/refuse", "");

    const QString folder = foreign ? "EFI/Morva-2/" : "EFI/Morva/";
    {
        lodestrap w;
        w.prepareWindow();
        w.run.programFilePath = winfs::fromHostPath(files.path() + "/morva.exe");
        writeHostFile(files.path() + "/vmlinuz", fakeKernel(again ? "second" : "first"));
        writeHostFile(files.path() + "/initrd", fakeInitrd());
        w.show();
        FirstPage page(w);
        page.chooseTarget("Hard Disk");
        page.chooseCustom(winfs::fromHostPath(files.path() + "/vmlinuz"),
                          winfs::fromHostPath(files.path() + "/initrd"), "quiet");
        const bool stop = ending == "finished" || ending == "ended";
        Stopper stopper(
            w, [&] { return stop && QFile::exists(here + "/asked"); },
            [&] {
                if (ending != "finished")
                    return;
                // The step ends while the question is open.
                const QString pid = QString::fromLatin1(readHostFile(here + "/pid")).trimmed();
                writeHostFile(here + "/release", "");
                // However long a busy machine takes: the test's own limit covers it.
                while (!processEnded(pid))
                    QThread::msleep(10);
            });
        page.pressOk();
        writeHostFile(here + "/release", "");
        if (stop) {
            QVERIFY(stopper.closed);
            QCOMPARE(stopper.texts, QStringList{"Stop the installation?"});
            QVERIFY(!w.isVisible());
        } else if (ending == "fails") {
            QCOMPARE(stopper.texts.size(), 1);
            QVERIFY2(stopper.texts.value(0).contains("The request is not supported."),
                     qPrintable(stopper.texts.value(0)));
        } else {
            QVERIFY2(stopper.texts.isEmpty(), qPrintable(stopper.texts.join('\n')));
            QVERIFY(page.visible("frebootbutton"));
        }
    }
    QVERIFY(!winfs::isDirectory("S:\\"));
    if (ending == "removal") {
        const QString id = registry("FirmwareEntry");
        QVERIFY(firmware().contains(QString(" Morva|\\%1shimx64.efi").arg(QString(folder).replace('/', '\\')).toUtf8()));
        QCOMPARE(readHostFile(esp() + "/" + folder + "ldskern"), fakeKernel("first"));
        QVERIFY2(readHostFile(esp() + "/" + folder + "grub.cfg").contains("/" + folder.toUtf8() + "ldskern"),
                 readHostFile(esp() + "/" + folder + "grub.cfg").constData());
        for (auto it = theirs.begin(); foreign && it != theirs.end(); ++it)
            QCOMPARE(readHostFile(esp() + "/" + it.key()), it.value());
        removeAtNextStart();
        QCOMPARE(firmware(), firmwareBefore);
        QCOMPARE(filesBelowHost(esp()), espBefore);
        QVERIFY(!QFile::exists(c("lodstrap")));
        return;
    }
    QCOMPARE(firmware(), firmwareAtStart);
    QCOMPARE(filesBelowHost(esp()), espBefore);
    QCOMPARE(filesBelowHost(machine->drivePath('C')), driveBefore);
    QCOMPARE(registry("Location"), locationBefore);
    if (!again)
        QCOMPARE(registry("FirmwareEntry"), QString());
}

void TestHardDiskUefi::espRoomIsCountedExactly_data()
{
    QTest::addColumn<qint64>("missing"); // bytes fewer than needed
    QTest::newRow("exactly what is needed") << qint64(0);
    QTest::newRow("one byte short") << qint64(1);
    QTest::newRow("one cluster short") << qint64(4096);
}

void TestHardDiskUefi::espRoomIsCountedExactly()
{
    QFETCH(qint64, missing);
    // What a run writes, counted as FAT does with 4 KB clusters: every file
    // in whole clusters and the folder's directory (eight short entries: one
    // cluster).
    makeMachine("off");
    {
        RecordedEngine run;
        runCustom(run, fakeKernel());
        QVERIFY2(told(run).isEmpty(), qPrintable(told(run).join('\n')));
    }
    qint64 needed = 4096;
    const QMap<QString, QByteArray> written = filesBelowHost(esp() + "/EFI/Morva");
    QCOMPARE(written.keys(), QStringList({"grub.cfg", "grubx64.efi", "ldsinit", "ldskern", "mmx64.efi", "shimx64.efi"}));
    for (const QByteArray& bytes : written)
        needed += (bytes.size() + 4095) / 4096 * 4096;

    makeMachine("off", needed - missing);
    const QMap<QString, QByteArray> espBefore = filesBelowHost(esp());
    RecordedEngine run;
    runCustom(run, fakeKernel());
    if (missing == 0) {
        QVERIFY2(told(run).isEmpty(), qPrintable(told(run).join('\n')));
        QCOMPARE(filesBelowHost(esp() + "/EFI/Morva"), written);
        return;
    }
    QCOMPARE(run.answers.failures.size(), 1);
    QVERIFY2(run.answers.failures.value(0).contains(QString("(%1 bytes), and Morva needs").arg(needed - missing)) &&
                 run.answers.failures.value(0).contains(QString("(%1 bytes) there").arg(needed)),
             qPrintable(run.answers.failures.value(0)));
    QCOMPARE(bcdeditCalls(), QStringList());
    QCOMPARE(filesBelowHost(esp()), espBefore);
    QCOMPARE(firmware(), firmwareBefore);
    QVERIFY(!QFile::exists(c("lodstrap")));
}

// The tests show windows and boxes, and QTEST_MAIN creates the QApplication they need. The class
// is declared in a source file, so the code moc generates for it is included below.
QTEST_MAIN(TestHardDiskUefi)
#include "test_hard_disk_uefi.moc"
