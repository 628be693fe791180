// The window's form: every widget in its place with its texts, as built.
#include "lodestrap.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>
#include <QTextBrowser>

// Checks the form as the constructor leaves it: no test here calls prepareWindow, and each builds
// a window of its own, so nothing is shared between them. A table gives the class, parent, place,
// text and tool tip of the named widgets, and one test function compares a single row with the
// widget of that name. The remaining tests cover what the table has no column for, such as the
// fixed size, the disabled layers and the handling of links. A deliberate change to the form has
// to be made in the table as well.
class TestForm : public QObject {
    Q_OBJECT
private slots:
    void widgetsStandWhereTheFormPutsThem_data();
    void widgetsStandWhereTheFormPutsThem();
    void windowCannotBeResized();
    void freshFormStateBeforePreparation();
    void richToolTipsWarnInBold();
    void fileButtonsAcceptNoDrops();
    void linksOpenInTheBrowser();
};

// The row name is also the widget's object name, by which the test function finds it, so a row
// cannot be given a descriptive title.
void TestForm::widgetsStandWhereTheFormPutsThem_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("parent");
    // Relative to the parent, not the window. FloppyPath at {60, 10} lies in diskimagelayer at {0,
    // 0}, which lies in optionslayer at {100, 170}, so in the window it stands at 160, 180.
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    // Turns the C strings into the QString columns. A tip of "" becomes an empty string and is
    // compared; nullptr becomes a null string, which tells the test to leave the tool tip out.
    auto row = [](const char* name, const char* cls, const char* parent, QRect g, const char* text,
                  const char* tip) {
        QTest::newRow(name) << cls << parent << g << text << tip;
    };
    row("firstlayer", "QWidget", "lodestrapui", {0, 0, 524, 360}, "", "");
    row("radioDistro", "QRadioButton", "firstlayer", {10, 20, 111, 25}, "Distribution", "Select from a list of supported distributions");
    row("radioFloppy", "QRadioButton", "firstlayer", {10, 180, 87, 25}, "Diskimage", "Specify a disk image file to load");
    // Level with the custom fields on another layer: 170 for optionslayer, 40 for customlayer and
    // 10 for KernelPath add up to 220. Moving either layer means moving this button too.
    row("radioManual", "QRadioButton", "firstlayer", {10, 220, 81, 25}, "Custom", "Manually specify a kernel and initrd to load");
    row("distroselect", "QComboBox", "firstlayer", {110, 20, 200, 25}, "", "Select from a list of supported distributions");
    row("okbutton", "QPushButton", "firstlayer", {343, 325, 80, 25}, "OK", "");
    row("cancelbutton", "QPushButton", "firstlayer", {433, 325, 80, 25}, "Cancel", "");
    row("labeldrive", "QLabel", "firstlayer", {150, 325, 41, 25}, "Drive:", "Select the target drive to install to");
    row("driveselect", "QComboBox", "firstlayer", {190, 325, 145, 25}, "", "Select the target drive to install to");
    row("labeltype", "QLabel", "firstlayer", {10, 325, 32, 25}, "Type:", "Select the installation target type");
    row("typeselect", "QComboBox", "firstlayer", {50, 325, 91, 25}, "", "Select the installation target type");
    row("dverselect", "QComboBox", "firstlayer", {313, 20, 200, 25}, "", "Select the distribution version");
    row("intromessage", "QTextBrowser", "firstlayer", {9, 60, 503, 101}, "", "");
    // The layer reaches past the window's 524, but its children do not: the rightmost buttons end
    // at 388 + 25 = 413, which is 513 in the window, in line with dverselect and cancelbutton.
    row("optionslayer", "QWidget", "firstlayer", {100, 170, 521, 121}, "", "");
    row("diskimagelayer", "QWidget", "optionslayer", {0, 0, 521, 40}, "", "");
    row("FloppyFileSelector", "QPushButton", "diskimagelayer", {388, 10, 25, 25}, "...", "Select disk image file");
    row("diskimagetypeselect", "QComboBox", "diskimagelayer", {0, 10, 51, 25}, "", "Select the disk image type");
    row("FloppyPath", "QLineEdit", "diskimagelayer", {60, 10, 321, 25}, "", "Specify a floppy/hard disk image, or CD image (ISO) file to load");
    // Starts where diskimagelayer ends, at 40, and its 81 fill the 121 of optionslayer.
    row("customlayer", "QWidget", "optionslayer", {0, 40, 521, 81}, "", "");
    row("KernelPath", "QLineEdit", "customlayer", {60, 10, 111, 25}, "", "Specify a kernel file to load");
    row("KernelFileSelector", "QPushButton", "customlayer", {180, 10, 25, 25}, "...", "Select kernel file");
    row("labelkernel", "QLabel", "customlayer", {0, 10, 51, 25}, "Kernel:", "Specify a kernel file to load");
    row("labelinitrd", "QLabel", "customlayer", {230, 10, 41, 25}, "Initrd:", "Specify an initrd file to load");
    row("InitrdFileSelector", "QPushButton", "customlayer", {388, 10, 25, 25}, "...", "Select initrd file");
    row("InitrdPath", "QLineEdit", "customlayer", {270, 10, 111, 25}, "", "Specify an initrd file to load");
    row("CfgFileSelector", "QPushButton", "customlayer", {388, 50, 25, 25}, "...", "Select syslinux.cfg or isolinux.cfg file");
    row("OptionEnter", "QLineEdit", "customlayer", {60, 50, 321, 25}, "", "Specify parameters and options to pass to the kernel");
    row("labeloption", "QLabel", "customlayer", {0, 50, 61, 25}, "Options:", "Specify parameters and options to pass to the kernel");
    // Shares its place with formatdrivecheckbox: both end at 511 and their heights overlap, so the
    // two are not meant to be seen together.
    row("drivenote", "QLabel", "firstlayer", {265, 292, 246, 31}, "", "");
    // The tool tips of the two check boxes are rich text, so they are left out here and searched
    // for their key phrases in richToolTipsWarnInBold.
    row("showalldrivescheckbox", "QCheckBox", "firstlayer", {10, 295, 251, 25}, "Show All Drives (Use with Care)", nullptr);
    row("formatdrivecheckbox", "QCheckBox", "firstlayer", {260, 295, 251, 25}, "Format Drive (Wipes Out Data)", nullptr);
    // Covers exactly the rectangle of firstlayer; which page is seen depends on which of the two
    // is hidden.
    row("secondlayer", "QWidget", "lodestrapui", {0, 0, 524, 360}, "", "");
    row("progresslayer", "QWidget", "secondlayer", {0, 150, 524, 210}, "", "");
    row("tprogress", "QProgressBar", "progresslayer", {10, 170, 401, 23}, "", "");
    row("stopbutton", "QPushButton", "progresslayer", {420, 167, 91, 29}, "Stop", "Stop the installation and put back what it changed");
    // These labels count down the page: pdesc5 is at the top and pdesc1 at the bottom, 30 apart.
    // The sdesc labels run the other way.
    row("pdesc5", "QLabel", "progresslayer", {10, 10, 501, 20}, "", "");
    row("pdesc4", "QLabel", "progresslayer", {10, 40, 501, 20}, "", "");
    row("pdesc3", "QLabel", "progresslayer", {10, 70, 501, 20}, "", "");
    row("pdesc2", "QLabel", "progresslayer", {10, 100, 501, 20}, "", "");
    row("pdesc1", "QLabel", "progresslayer", {10, 130, 501, 20}, "", "");
    // Ends at 130 + 20 = 150, where progresslayer and rebootlayer begin.
    row("sdesc5", "QLabel", "secondlayer", {10, 130, 501, 20}, "", "");
    row("sdesc4", "QLabel", "secondlayer", {10, 100, 501, 20}, "4. Installation Complete, Reboot", "");
    row("sdesc3", "QLabel", "secondlayer", {10, 70, 501, 20}, "3. Installing Bootloader", "");
    row("sdesc2", "QLabel", "secondlayer", {10, 40, 501, 20}, "2. Extracting and Copying Files", "");
    row("sdesc1", "QLabel", "secondlayer", {10, 10, 501, 20}, "1. Downloading Files", "");
    // Same rectangle as progresslayer, so the two take turns below the list of steps.
    row("rebootlayer", "QWidget", "secondlayer", {0, 150, 524, 210}, "", "");
    row("fexitbutton", "QPushButton", "rebootlayer", {420, 170, 100, 29}, "Exit", "");
    row("frebootbutton", "QPushButton", "rebootlayer", {310, 170, 100, 29}, "Reboot Now", "");
    // Same rectangle as frebootbutton: only one of the two can be offered at a time.
    row("backbutton", "QPushButton", "rebootlayer", {310, 170, 100, 29}, "Back", "Back to the first page, with the choices as they were");
    row("rebootmsgtext", "QTextBrowser", "rebootlayer", {20, 10, 501, 151}, "", "");
}

// QWidget has no text of its own, so each family of widgets is tried in turn. Layers, combo boxes
// and the progress bar fall through to a null string, which compares equal to the "" in their
// rows.
static QString textOf(QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* t = qobject_cast<QTextBrowser*>(w))
        return t->toPlainText();
    return QString();
}

void TestForm::widgetsStandWhereTheFormPutsThem()
{
    QFETCH(QString, cls);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    lodestrap window;
    auto* w = window.findChild<QWidget*>(QTest::currentDataTag());
    // Stops here when no widget bears the row's name, as everything below uses the pointer.
    QVERIFY(w);
    // The lookup accepts any QWidget, so the exact class is compared by name; a subclass would
    // fail.
    QCOMPARE(QString(w->metaObject()->className()), cls);
    QCOMPARE(w->parentWidget()->objectName(), parent);
    QCOMPARE(w->geometry(), geometry);
    QCOMPARE(textOf(w), text);
    // isNull, not isEmpty: an expected "" still demands that the widget has no tool tip.
    if (!toolTip.isNull())
        QCOMPARE(w->toolTip(), toolTip);
}

void TestForm::windowCannotBeResized()
{
    lodestrap window;
    QCOMPARE(window.objectName(), QString("lodestrapui"));
    // Equal minimum and maximum are what fix the size.
    QCOMPARE(window.minimumSize(), QSize(524, 360));
    QCOMPARE(window.maximumSize(), QSize(524, 360));
    // The title as built; after prepareWindow the window is called Morva.
    QCOMPARE(window.windowTitle(), QString("Lodestrap"));
}

void TestForm::freshFormStateBeforePreparation()
{
    lodestrap window;
    // isEnabled is also false when a parent is disabled, so for optionslayer, progresslayer and
    // rebootlayer the state of the enclosing layer is enough.
    for (const char* name : {"firstlayer", "optionslayer", "secondlayer", "progresslayer", "rebootlayer"})
        QVERIFY2(!window.findChild<QWidget*>(name)->isEnabled(), name);
    QVERIFY(window.findChild<QAbstractButton*>("radioDistro")->isChecked());
    for (const char* name : {"distroselect", "dverselect"}) {
        auto* combo = window.findChild<QComboBox*>(name);
        QCOMPARE(combo->count(), 0);
        // -1 is the index of a combo box without a current item, as an empty one must have.
        QCOMPARE(combo->currentIndex(), -1);
    }
    // A progress bar nobody has set stands below its minimum, so the 24 has to come from the form.
    QCOMPARE(window.findChild<QProgressBar*>("tprogress")->value(), 24);
    auto* intro = window.findChild<QTextBrowser*>("intromessage");
    QCOMPARE(intro->styleSheet(), QString("background-color: transparent;"));
    QCOMPARE(intro->frameShape(), QFrame::NoFrame);
    QCOMPARE(window.findChild<QTextBrowser*>("rebootmsgtext")->lineWidth(), 0);
}

void TestForm::richToolTipsWarnInBold()
{
    lodestrap window;
    const QString all = window.findChild<QWidget*>("showalldrivescheckbox")->toolTip();
    const QString format = window.findChild<QWidget*>("formatdrivecheckbox")->toolTip();
    // Only pieces are searched for, so the rest of the markup may change freely.
    for (const QString& tip : {all, format}) {
        QVERIFY(tip.contains("This <b>potentially dangerous</b> option will"));
        QVERIFY(tip.contains("font-size:10pt"));
        QVERIFY(tip.contains("margin-top:0px"));
    }
    // The literals join into one string, so the sentence must stand in the tool tip unbroken, with
    // no tag or line break inside.
    QVERIFY(all.contains("show all drives in the drop-down box titled \"Drives\". Enable this only "
                         "if you know what you're doing; if you use this option, the installation "
                         "will likely fail, or can lead to system boot issues."));
    QVERIFY(format.contains("format the selected drive, wiping out all data on it. It shouldn't be "
                            "necessary if you're using a standard USB drive."));
}

void TestForm::fileButtonsAcceptNoDrops()
{
    lodestrap window;
    // The name serves as the message because the loop ends at the first failure, which would
    // otherwise not tell the button.
    for (const char* name : {"FloppyFileSelector", "KernelFileSelector", "InitrdFileSelector", "CfgFileSelector"})
        QVERIFY2(!window.findChild<QWidget*>(name)->acceptDrops(), name);
}

void TestForm::linksOpenInTheBrowser()
{
    lodestrap window;
    // Off by default: without it a text browser tries to load a clicked link as its own document.
    // QTextBrowser and QLabel each have their own openExternalLinks, hence two loops.
    for (const char* name : {"intromessage", "rebootmsgtext"})
        QVERIFY2(window.findChild<QTextBrowser*>(name)->openExternalLinks(), name);
    for (const char* name : {"pdesc1", "pdesc2", "pdesc3", "pdesc4", "pdesc5"})
        QVERIFY2(window.findChild<QLabel*>(name)->openExternalLinks(), name);
}

// Creates the application object, which has to exist before any window is built.
QTEST_MAIN(TestForm)
#include "test_form.moc"
