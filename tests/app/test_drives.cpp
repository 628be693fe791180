// The drives offered for each target type, and the identity of a drive.
#include "lodestrap.h"
#include "support/testmachine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QTest>

class TestDrives : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { machine.reset(); }
    void offeredDrivesFollowTheTargetType();
    void showAllDrivesWidensUntilTheTypeChanges();
    void noRemovableDriveLeavesTheListEmpty();
    void identityPrefersTheSerial_data();
    void identityPrefersTheSerial();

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
                                   {'K', "removable", "", ""}}));
}

static QStringList itemsOf(QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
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
    QCOMPARE(itemsOf(drives), QStringList({"E:\\", "F:\\", "G:\\", "K:\\"}));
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
                                           "I:\\", "J:\\", "K:\\"}));
    QCOMPARE(drives->currentText(), QString("A:\\"));
    type->setCurrentIndex(type->findText("Hard Disk"));
    QVERIFY(!all->isChecked());
    type->setCurrentIndex(type->findText("USB Drive"));
    QVERIFY(!all->isChecked());
    QCOMPARE(itemsOf(drives), QStringList({"E:\\", "F:\\", "G:\\", "K:\\"}));
}

void TestDrives::noRemovableDriveLeavesTheListEmpty()
{
    machine.reset(new TestMachine({{'C', "fixed", "1234ABCD", ""}, {'D', "cdrom", "", ""}}));
    lodestrap w;
    w.prepareWindow();
    QCOMPARE(w.findChild<QComboBox*>("driveselect")->count(), 0);
    QCOMPARE(w.listDrivesForType(), QStringList());
}

void TestDrives::identityPrefersTheSerial_data()
{
    QTest::addColumn<QString>("drive");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("identity");
    QTest::newRow("eight digits") << "E:" << "1234-ABCD" << "STICK" << "UUID=1234-ABCD";
    QTest::newRow("leading zeros not written") << "F:" << "12ABCD" << "None" << "UUID=12ABCD";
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
    QCOMPARE(lodestrap::volumeSerialOf(drive), serial);
    QCOMPARE(lodestrap::volumeLabelOf(drive), label);
    QCOMPARE(lodestrap::driveIdentityOf(drive), identity);
}

QTEST_MAIN(TestDrives)
#include "test_drives.moc"
