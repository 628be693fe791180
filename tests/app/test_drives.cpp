// The drives offered for each target type, and the identity of a drive.
#include "lodestrap.h"
#include "support/testmachine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QAbstractItemView>
#include <QDir>
#include <QRegularExpression>
#include <QTest>

class TestDrives : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { machine.reset(); }
    void offeredDrivesFollowTheTargetType();
    void showAllDrivesWidensUntilTheTypeChanges();
    void noRemovableDriveLeavesTheListEmpty();
    void entriesNameTheDriveAsPeopleKnowIt();
    void identityPrefersTheSerial_data();
    void identityPrefersTheSerial();
    void labelStaysOneKernelOption_data();
    void labelStaysOneKernelOption();

private:
    std::unique_ptr<TestMachine> machine;
};

void TestDrives::init()
{
    // A: and B: are removable floppies, C: is the system drive and removable
    // too, so only the filter rules keep them out.
    machine.reset(new TestMachine({{'A', "removable", "", ""},
                                   {'B', "removable", "", ""},
                                   {'C', "removable", "1234ABCD", "SYSTEM"},
                                   {'D', "cdrom", "", "CDROM"},
                                   {'E', "removable", "1234ABCD", "STICK"},
                                   {'F', "removable", "0012ABCD", ""},
                                   {'G', "removable", "", "LIVE"},
                                   {'H', "fixed", "", ""},
                                   {'I', "remote", "", ""},
                                   {'J', "ramdisk", "", ""},
                                   {'K', "removable", "", ""},
                                   // A USB hard disk (fixed, on the USB bus), and a USB CD drive.
                                   {'L', "fixed", "", "", "", "", "usb"},
                                   {'M', "cdrom", "", "", "", "", "usb"}}));
}

static QStringList itemsOf(QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemData(i).toString();
    return items;
}

void TestDrives::offeredDrivesFollowTheTargetType()
{
    // A removable drive without a medium is still offered.
    QDir(machine->drivePath('K')).removeRecursively();
    lodestrap w;
    w.prepareWindow();
    auto* type = w.findChild<QComboBox*>("typeselect");
    auto* drives = w.findChild<QComboBox*>("driveselect");
    auto* all = w.findChild<QCheckBox*>("showalldrivescheckbox");
    QCOMPARE(itemsOf(drives), QStringList({"E:\\", "F:\\", "G:\\", "K:\\", "L:\\"}));
    QVERIFY(all->isEnabled());
    type->setCurrentIndex(type->findText("Hard Disk"));
    QCOMPARE(itemsOf(drives), QStringList({"C:\\"}));
    QVERIFY(!all->isEnabled());
}

void TestDrives::showAllDrivesWidensUntilTheTypeChanges()
{
    lodestrap w;
    w.prepareWindow();
    auto* type = w.findChild<QComboBox*>("typeselect");
    auto* drives = w.findChild<QComboBox*>("driveselect");
    auto* all = w.findChild<QCheckBox*>("showalldrivescheckbox");
    all->click();
    QCOMPARE(itemsOf(drives), QStringList({"A:\\", "B:\\", "C:\\", "D:\\", "E:\\", "F:\\", "G:\\", "H:\\",
                                           "I:\\", "J:\\", "K:\\", "L:\\", "M:\\"}));
    QCOMPARE(drives->currentData().toString(), QString("A:\\"));
    type->setCurrentIndex(type->findText("Hard Disk"));
    QVERIFY(!all->isChecked());
    type->setCurrentIndex(type->findText("USB Drive"));
    QVERIFY(!all->isChecked());
    QCOMPARE(itemsOf(drives), QStringList({"E:\\", "F:\\", "G:\\", "K:\\", "L:\\"}));
}

void TestDrives::noRemovableDriveLeavesTheListEmpty()
{
    machine.reset(new TestMachine({{'C', "fixed", "1234ABCD", ""}, {'D', "cdrom", "", ""}}));
    lodestrap w;
    w.prepareWindow();
    QCOMPARE(w.findChild<QComboBox*>("driveselect")->count(), 0);
    QCOMPARE(w.listDrivesForType(), QStringList());
}

void TestDrives::entriesNameTheDriveAsPeopleKnowIt()
{
    // 16,008,609,792 bytes: what a "16 GB" stick holds, 14.9 GB to Windows.
    machine.reset(new TestMachine({{'C', "fixed", "1234ABCD", "SYSTEM", "NTFS", "", "", "120G", "Samsung SSD 870"},
                                   {'E', "removable", "", "MORVASTICK", "", "", "", "16008609792",
                                    "SanDisk Cruzer"},
                                   {'F', "removable", "", "", "", "", "", "1G"},
                                   {'G', "removable", "", "LIVE", "", "", "", "", "Kingston DataTraveler"},
                                   {'K', "removable", "", "GONE", "", "", "", "", "Card Reader"}}));
    QDir(machine->drivePath('K')).removeRecursively(); // a reader without its card
    lodestrap w;
    w.prepareWindow();
    auto* drives = w.findChild<QComboBox*>("driveselect");
    QStringList shown;
    for (int i = 0; i < drives->count(); ++i)
        shown << drives->itemText(i);
    QCOMPARE(shown.value(0), QString("E:\\ MORVASTICK (14.9 GB, SanDisk Cruzer)"));
    QCOMPARE(shown.value(1), QString("F:\\ (1.00 GB)"));
    // Without size= the folder's file system gives the size.
    QVERIFY2(QRegularExpression("^G:\\\\ LIVE \\(\\d[\\d.]* [KMGT]B, Kingston DataTraveler\\)$")
                 .match(shown.value(2))
                 .hasMatch(),
             qPrintable(shown.value(2)));
    QCOMPARE(shown.value(3), QString("K:\\ (Card Reader)"));
    QCOMPARE(itemsOf(drives), QStringList({"E:\\", "F:\\", "G:\\", "K:\\"}));
    // The whole entry can be read in the open list, though the field is narrower.
    QVERIFY(drives->view()->minimumWidth() > drives->width());
    auto* type = w.findChild<QComboBox*>("typeselect");
    type->setCurrentIndex(type->findText("Hard Disk"));
    QCOMPARE(drives->currentText(), QString("C:\\ SYSTEM (120 GB, Samsung SSD 870)"));
    QCOMPARE(drives->currentData().toString(), QString("C:\\"));
}

void TestDrives::identityPrefersTheSerial_data()
{
    QTest::addColumn<QString>("drive");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("identity");
    QTest::newRow("eight digits") << "E:" << "1234-ABCD" << "STICK" << "UUID=1234-ABCD";
    // Linux names the volume 0012-ABCD.
    QTest::newRow("leading zeros kept") << "F:" << "0012-ABCD" << "None" << "UUID=0012-ABCD";
    QTest::newRow("label when no serial") << "G:" << "None" << "LIVE" << "LABEL=LIVE";
    QTest::newRow("neither") << "K:" << "None" << "None" << "LABEL=None";
    QTest::newRow("no such drive") << "Q:" << "None" << "None" << "LABEL=None";
}

void TestDrives::identityPrefersTheSerial()
{
    QFETCH(QString, drive);
    QFETCH(QString, serial);
    QFETCH(QString, label);
    QFETCH(QString, identity);
    QCOMPARE(InstallEngine::volumeSerialOf(drive), serial);
    QCOMPARE(InstallEngine::volumeLabelOf(drive), label);
    QCOMPARE(InstallEngine::driveIdentityOf(drive), identity);
}

// The kernel's reading of its command line (next_arg): blanks split it
// except inside double quotes; a value that starts with a quote loses that
// quote and the option's last one. Gives each option as param=value.
static QStringList kernelOptions(const QString& line)
{
    QStringList options;
    const QByteArray text = line.toLatin1();
    int at = 0;
    auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (at < text.size() && space(text[at]))
        ++at;
    while (at < text.size()) {
        bool inQuote = false, quoted = false;
        if (text[at] == '"') {
            ++at;
            inQuote = quoted = true;
        }
        int i = at, equals = -1;
        for (; i < text.size(); ++i) {
            if (space(text[i]) && !inQuote)
                break;
            if (equals < 0 && text[i] == '=')
                equals = i;
            if (text[i] == '"')
                inQuote = !inQuote;
        }
        QByteArray option = text.mid(at, i - at);
        if (equals >= 0) {
            QByteArray param = text.mid(at, equals - at);
            QByteArray value = text.mid(equals + 1, i - equals - 1);
            if (value.startsWith('"')) {
                value.remove(0, 1);
                if (value.endsWith('"'))
                    value.chop(1);
            }
            option = param + "=" + value;
        } else if (quoted && option.endsWith('"')) {
            option.chop(1);
        }
        options << QString::fromLatin1(option);
        at = i;
        while (at < text.size() && space(text[at]))
            ++at;
    }
    return options;
}

void TestDrives::labelStaysOneKernelOption_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("identity");
    QTest::addColumn<QString>("rootOption");
    QTest::newRow("plain label") << "" << "LIVE" << "LABEL=LIVE" << "root=LABEL=LIVE";
    QTest::newRow("label with a blank")
        << "" << "MY STICK" << "LABEL=\"MY STICK\"" << "root=LABEL=\"MY STICK\"";
    QTest::newRow("label with a tab") << "" << "A\tB" << "LABEL=\"A\tB\"" << "root=LABEL=\"A\tB\"";
    QTest::newRow("serial wins over a blank label")
        << "1234ABCD" << "MY STICK" << "UUID=1234-ABCD" << "root=UUID=1234-ABCD";
}

void TestDrives::labelStaysOneKernelOption()
{
    QFETCH(QString, serial);
    QFETCH(QString, label);
    QFETCH(QString, identity);
    QFETCH(QString, rootOption);
    machine.reset(new TestMachine({{'C', "fixed", "1234ABCD", "SYSTEM"}, {'E', "removable", serial, label}}));
    QCOMPARE(InstallEngine::driveIdentityOf("E:"), identity);
    lodestrap w;
    w.run.driveIdentity = InstallEngine::driveIdentityOf("E:");
    const QString options = w.run.rewriteOptions("boot=casper root=CDLABEL=LIVECD quiet --");
    // What the kernel sees after SYSLINUX put BOOT_IMAGE in front.
    const QStringList seen = kernelOptions("BOOT_IMAGE=/ldskern initrd=/ldsinit " + options);
    QCOMPARE(seen, QStringList({"BOOT_IMAGE=/ldskern", "initrd=/ldsinit", "boot=casper", rootOption,
                                "quiet", "--"}));
}

QTEST_MAIN(TestDrives)
#include "test_drives.moc"
