// OK on the first page: the first missing or wrong choice is explained and
// nothing starts.
#include "runfixture.h"
#include "support/dialogs.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QComboBox>
#include <QTest>

// Each row fills in the first page, presses OK and expects exactly one information box. Afterwards
// the first page must still be showing and E: must still be empty, which is how the test sees that
// nothing was started.
class TestValidation : public QObject {
    Q_OBJECT
private slots:
    void firstProblemIsExplained_data();
    void firstProblemIsExplained();
};

void TestValidation::firstProblemIsExplained_data()
{
    QTest::addColumn<bool>("noRemovableDrive");
    QTest::addColumn<QString>("source"); // distro, floppy, manual
    QTest::addColumn<QString>("path");   // disk image, or kernel for manual
    QTest::addColumn<QString>("initrd");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // Two things are wrong in this row, the drive and the empty image path. Only the drive is
    // reported, which fixes the order of the checks.
    QTest::newRow("no USB drive, whatever the source")
        << true << "floppy" << "" << "" << "Insert a USB flash drive"
        << "No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.";
    // For "distro" the test touches no control, so the list stays on its prompt entry.
    QTest::newRow("prompt entry") << false << "distro" << "" << "" << "Select a distro"
                                  << "You must select a distribution to load.";
    QTest::newRow("no disk image") << false << "floppy" << "" << "" << "Select a disk image file"
                                   << "You must select a disk image file to load.";
    // The initrd named here does not exist either, yet the message is about the empty kernel
    // field, because that check comes first.
    QTest::newRow("no kernel") << false << "manual" << "" << "E:\\initrd" << "Select a kernel and/or initrd file"
                               << "You must select a kernel and/or initrd file to load.";
    QTest::newRow("missing disk image") << false << "floppy" << "E:\\gone.iso" << "" << "Diskimage file not found"
                                        << "The specified diskimage file E:\\gone.iso does not exist.";
    // The root of E: does exist, so this tells "is a folder" apart from "does not exist".
    QTest::newRow("a folder is no disk image") << false << "floppy" << "E:\\" << "" << "Diskimage file not found"
                                               << "The specified diskimage file E:\\ is a folder, not a file.";
    QTest::newRow("a folder is no kernel") << false << "manual" << "C:\\boot" << "" << "Kernel file not found"
                                           << "The specified kernel file C:\\boot is a folder, not a file.";
    // C:\kernel is created by the test, so the kernel passes its check and the initrd is reached.
    QTest::newRow("a folder is no initrd") << false << "manual" << "C:\\kernel" << "C:\\boot\\" << "Initrd file not found"
                                           << "The specified initrd file C:\\boot\\ is a folder, not a file.";
    QTest::newRow("missing kernel") << false << "manual" << "E:\\vmlinuz" << "" << "Kernel file not found"
                                    << "The specified kernel file E:\\vmlinuz does not exist.";
    // The spaces around the path reappear in the message, hence the double spaces in the expected
    // text: the path is quoted as it was typed.
    QTest::newRow("missing initrd") << false << "manual" << "C:\\kernel" << " E:\\initrd " << "Initrd file not found"
                                    << "The specified initrd file  E:\\initrd  does not exist.";
}

void TestValidation::firstProblemIsExplained()
{
    QFETCH(bool, noRemovableDrive);
    QFETCH(QString, source);
    QFETCH(QString, path);
    QFETCH(QString, initrd);
    QFETCH(QString, title);
    QFETCH(QString, text);
    // Held by pointer because the drives depend on the row. It is declared before the window and
    // therefore outlives it.
    std::unique_ptr<TestMachine> machine(noRemovableDrive ? new TestMachine({{'C', "fixed", "1", ""}})
                                                          : new TestMachine());
    // These are the valid kernel file and the folder that the rows on C: refer to. They are not on
    // E:, which has to stay empty for the last check.
    writeHostFile(machine->drivePath('C') + "/kernel", "k");
    QDir().mkpath(machine->drivePath('C') + "/boot");
    lodestrap w;
    w.prepareWindow();
    FirstPage page(w);
    if (source == "floppy")
        page.chooseDiskImage(path, "ISO");
    else if (source == "manual")
        page.chooseCustom(path, initrd, "quiet");
    BoxAnswerer answers;
    page.pressOk();
    // Lists of exactly one element: a second box about a later problem would fail the test.
    QCOMPARE(answers.titles, QStringList{title});
    QCOMPARE(answers.texts, QStringList{text});
    QCOMPARE(answers.icons.value(0), QMessageBox::Information);
    QVERIFY(page.visible("firstlayer"));
    QVERIFY(!page.visible("secondlayer"));
    // In the row without a removable drive the folder behind E: was never created. QDir lists a
    // missing folder as empty, so the check holds there too.
    QCOMPARE(QDir(machine->drivePath('E')).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

QTEST_MAIN(TestValidation)
#include "test_validation.moc"
