// The first page as a person meets it: what is offered at start, and how the
// pickers and choices answer.
#include "lodestrap.h"
#include "support/dialogs.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

// The tests drive the first page through its named child widgets and read back what the other
// widgets then show. init and cleanup give every run of a test function, each data row included,
// its own TestMachine, and the test builds a lodestrap on it and calls prepareWindow before
// touching anything. Pickers are modal, so a FileDialogAnswerer has to exist before the click that
// opens one. The window itself is a local of the test and is gone before cleanup drops the
// machine.
class TestFirstPage : public QObject {
    Q_OBJECT
private slots:
    void init() { machine.reset(new TestMachine()); }
    // Emptied here and not just replaced in init: reset(new ...) builds the new machine before it
    // destroys the old one, so two would overlap.
    void cleanup() { machine.reset(); }
    void preparedWindowOffersUsbAndTheWelcome();
    void choosingADistributionShowsItsVersions();
    void versionChoiceChecksDistribution();
    void diskImagePickerChoosesTheType_data();
    void diskImagePickerChoosesTheType();
    void cancelledKernelPickerEmptiesTheField();
    void configPickerFillsOnlyTheOptions_data();
    void configPickerFillsOnlyTheOptions();
    void cancelClosesTheWindow();

private:
    std::unique_ptr<TestMachine> machine;
    // Lives as long as the test object, so files made for one row are still there in the next.
    QTemporaryDir files;
    // Returns the host path, not a Windows one. WriteOnly truncates, so a name used again holds
    // only the new content, and f is closed on return, before a picker reads the file.
    QString makeFile(const QString& name, const QByteArray& content = "x")
    {
        QFile f(files.path() + "/" + name);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return f.fileName();
    }
};

// Searches the whole tree below w and gives null unless both the object name and the type T fit.
// QAbstractButton as T covers radio buttons as well as push buttons.
template <typename T> static T* child(QWidget& w, const char* name) { return w.findChild<T*>(name); }

void TestFirstPage::preparedWindowOffersUsbAndTheWelcome()
{
    lodestrap w;
    w.prepareWindow();
    QCOMPARE(w.windowTitle(), QString("Morva"));
    QVERIFY(child<QWidget>(w, "firstlayer")->isEnabled());
    QVERIFY(child<QWidget>(w, "optionslayer")->isEnabled());
    QVERIFY(child<QWidget>(w, "secondlayer")->isHidden());
    // Offered for the USB drive; a FAT32 one needs no formatting.
    QVERIFY(!child<QWidget>(w, "formatdrivecheckbox")->isHidden());
    QVERIFY(!child<QAbstractButton>(w, "formatdrivecheckbox")->isChecked());
    QCOMPARE(child<QComboBox>(w, "typeselect")->currentText(), QString("USB Drive"));
    QCOMPARE(child<QComboBox>(w, "typeselect")->count(), 2);
    QCOMPARE(child<QComboBox>(w, "driveselect")->currentData().toString(), QString("E:\\"));
    QCOMPARE(child<QComboBox>(w, "diskimagetypeselect")->currentText(), QString("ISO"));
    QVERIFY(child<QAbstractButton>(w, "radioDistro")->isChecked());
    QCOMPARE(child<QComboBox>(w, "distroselect")->currentText(), QString("== Select Distribution =="));
    QCOMPARE(child<QComboBox>(w, "dverselect")->count(), 1);
    QCOMPARE(child<QComboBox>(w, "dverselect")->currentText(), QString("== Select Version =="));
    const QString welcome = child<QTextBrowser>(w, "intromessage")->toPlainText();
    QVERIFY2(welcome.startsWith("Welcome to Morva, the "), qPrintable(welcome));
    QVERIFY(welcome.contains("Select an installation type, and press OK to begin installing."));
    QVERIFY(w.run.tempDir.endsWith('\\'));
    QVERIFY(QFileInfo(winfs::toHostPath(w.run.tempDir)).isDir());
}

void TestFirstPage::choosingADistributionShowsItsVersions()
{
    lodestrap w;
    w.run.catalogChoice = "builtin";
    w.prepareWindow();
    auto* distros = child<QComboBox>(w, "distroselect");
    auto* versions = child<QComboBox>(w, "dverselect");
    distros->setCurrentIndex(distros->findText("GNUstep Live"));
    QStringList shown;
    for (int i = 0; i < versions->count(); ++i)
        shown << versions->itemText(i);
    QCOMPARE(shown, QStringList({"1.8 (amd64)", "1.9 (amd64)", "1.8 (i486)", "1.9 (i486)"}));
    QCOMPARE(versions->currentText(), QString("1.9 (i486)"));
    const QString html = child<QTextBrowser>(w, "intromessage")->toHtml();
    QVERIFY(html.contains(":/GNUstep.png"));
    QVERIFY(child<QTextBrowser>(w, "intromessage")->toPlainText().contains("Homepage:"));
}

void TestFirstPage::versionChoiceChecksDistribution()
{
    lodestrap w;
    w.run.catalogChoice = "builtin";
    w.prepareWindow();
    auto* distros = child<QComboBox>(w, "distroselect");
    distros->setCurrentIndex(distros->findText("Musix GNU+Linux"));
    QCOMPARE(child<QComboBox>(w, "dverselect")->currentText(), QString("1.0r4 (DVD)"));
    child<QAbstractButton>(w, "radioManual")->setChecked(true);
    child<QComboBox>(w, "dverselect")->setCurrentIndex(0);
    QVERIFY(child<QAbstractButton>(w, "radioDistro")->isChecked());
    child<QComboBox>(w, "diskimagetypeselect")->setCurrentIndex(1);
    QVERIFY(child<QAbstractButton>(w, "radioFloppy")->isChecked());
}

// Where the name decides the type, startType is the opposite of expectedType, so a picker that
// changed nothing would fail. In the last two rows both are equal, because such names must leave
// the type alone.
void TestFirstPage::diskImagePickerChoosesTheType_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("startType");
    QTest::addColumn<QString>("expectedType");
    // The suffix counts in capitals too.
    QTest::newRow("debian.ISO") << "debian.ISO" << "Floppy" << "ISO";
    QTest::newRow("disk.img.gz") << "disk.img.gz" << "ISO" << "Floppy";
    QTest::newRow("boot.flp") << "boot.flp" << "ISO" << "Floppy";
    QTest::newRow("image.iso.img ends on Floppy") << "image.iso.img" << "ISO" << "Floppy";
    // The name splits at its dots into ubuntu-8, 04-desktop-i386 and iso; only the last piece may
    // matter.
    QTest::newRow("dots inside the name") << "ubuntu-8.04-desktop-i386.iso" << "Floppy" << "ISO";
    QTest::newRow("no dot keeps the type") << "bootdisk" << "Floppy" << "Floppy";
    QTest::newRow("unknown suffix keeps the type") << "notes.txt" << "ISO" << "ISO";
}

void TestFirstPage::diskImagePickerChoosesTheType()
{
    QFETCH(QString, name);
    QFETCH(QString, startType);
    QFETCH(QString, expectedType);
    lodestrap w;
    w.prepareWindow();
    auto* type = child<QComboBox>(w, "diskimagetypeselect");
    type->setCurrentIndex(type->findText(startType));
    // Setting the type above can itself check radioFloppy, so the choice is put back to
    // radioDistro; the last check then shows what the picker did.
    child<QAbstractButton>(w, "radioDistro")->setChecked(true);
    const QString host = makeFile(name);
    FileDialogAnswerer answer(host);
    // click returns only after the dialog has been answered, so the results can be read at once.
    child<QAbstractButton>(w, "FloppyFileSelector")->click();
    QCOMPARE(answer.caption, QString("Open Disk Image File"));
    // Compared as QDir, so that a different spelling of the same folder, such as a trailing slash,
    // does not matter.
    QCOMPARE(QDir(answer.startDirectory), QDir(QDir::homePath()));
    QCOMPARE(type->currentText(), expectedType);
    // The field holds the Windows path of the pick: Z:\ is the host's root.
    const QString field = child<QLineEdit>(w, "FloppyPath")->text();
    // replace works in place, hence the copy of host. A pick of /tmp/a/boot.flp must read
    // Z:\tmp\a\boot.flp.
    QCOMPARE(field, "Z:" + QString(host).replace('/', '\\'));
    QVERIFY(child<QAbstractButton>(w, "radioFloppy")->isChecked());
}

void TestFirstPage::cancelledKernelPickerEmptiesTheField()
{
    lodestrap w;
    w.prepareWindow();
    child<QLineEdit>(w, "KernelPath")->setText("C:\\old\\vmlinuz");
    child<QLineEdit>(w, "InitrdPath")->setText("C:\\old\\initrd");
    // A null path stands for a cancelled dialog. The braces matter: with parentheses the line
    // would declare a function.
    FileDialogAnswerer cancel{QString()};
    child<QAbstractButton>(w, "KernelFileSelector")->click();
    QCOMPARE(child<QLineEdit>(w, "KernelPath")->text(), QString());
    QCOMPARE(child<QLineEdit>(w, "InitrdPath")->text(), QString("C:\\old\\initrd"));
    // The click selects radioManual even though nothing was picked.
    QVERIFY(child<QAbstractButton>(w, "radioManual")->isChecked());
}

void TestFirstPage::configPickerFillsOnlyTheOptions_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("options");
    // APPEND wins although the kernel line comes first, and is recognised in capitals. Of its
    // words, initrd=/i.gz and everything from # on are dropped, which leaves "quiet splash".
    QTest::newRow("append wins over a kernel line")
        << QByteArray("kernel /boot/vmlinuz grubopt=1\nlabel x\n  APPEND initrd=/i.gz quiet splash # safe\n")
        << "quiet splash";
    // The kernel line under title A carries no options, so the search must go on to the one under
    // title B.
    QTest::newRow("grub menu when no append")
        << QByteArray("title A\nkernel /boot/vmlinuz\ntitle B\nkernel /boot/vmlinuz quiet splash\n")
        << "quiet splash";
    QTest::newRow("includes are not followed") << QByteArray("include menu.cfg\n") << "";
}

void TestFirstPage::configPickerFillsOnlyTheOptions()
{
    QFETCH(QByteArray, config);
    QFETCH(QString, options);
    lodestrap w;
    w.prepareWindow();
    // Both fields start filled: the options must be replaced, even by an empty text, while the
    // kernel path must survive a config that names another kernel.
    child<QLineEdit>(w, "KernelPath")->setText("C:\\k");
    child<QLineEdit>(w, "OptionEnter")->setText("old options");
    FileDialogAnswerer answer(makeFile("isolinux.cfg", config));
    child<QAbstractButton>(w, "CfgFileSelector")->click();
    QCOMPARE(answer.caption, QString("Open Bootloader Config File"));
    QCOMPARE(child<QLineEdit>(w, "OptionEnter")->text(), options);
    QCOMPARE(child<QLineEdit>(w, "KernelPath")->text(), QString("C:\\k"));
    QVERIFY(child<QAbstractButton>(w, "radioManual")->isChecked());
}

void TestFirstPage::cancelClosesTheWindow()
{
    lodestrap w;
    w.prepareWindow();
    w.show();
    // The window has to be on screen first, or the final check would hold without the button doing
    // anything.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    child<QAbstractButton>(w, "cancelbutton")->click();
    QVERIFY(!w.isVisible());
}

// Q_OBJECT in a .cpp file needs the moc output included below, or the class's meta-object would be
// missing when linking.
QTEST_MAIN(TestFirstPage)
#include "test_first_page.moc"
