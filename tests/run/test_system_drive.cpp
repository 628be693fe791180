// What Morva leaves on the system drive and takes away again: a stop or a
// failure on Vista takes the boot menu entry and the timeout back, the
// removal puts boot.ini and config.sys back only while nothing changed them
// and otherwise takes out only its own lines, what Windows runs is changed by
// administrators only, and the target drive is judged before anything is
// written.
#include "app/startup.h"
#include "boot/bcdscripts.h"
#include "boot/bootfileedits.h"
#include "platform/hosted/machine.h"
#include "runfixture.h"
#include "support/dialogs.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

using Tree = HostTree;

// Written with CRLF line ends because the tests compare whole files byte for byte: makeMachine
// puts this text on C: for "XP", and bootFileRemoval expects exactly these bytes back. The timeout
// of 30 is the user's own value, which a removal has to bring back.
const QByteArray xpBootIni = "[boot loader]\r\ntimeout=30\r\ndefault=multi(0)disk(0)rdisk(0)partition(1)\\WINDOWS\r\n"
                             "[operating systems]\r\nmulti(0)disk(0)rdisk(0)partition(1)\\WINDOWS=\"Windows XP\"\r\n";
const QByteArray configSys = "DEVICE=C:\\WINDOWS\\HIMEM.SYS\r\n";

// Closes the window once `moment` holds and answers Yes to the question,
// Ok to every later box.
struct StopAt {
    // The tick handler keeps a reference to the window, so the window has to outlive this object:
    // declare it after the window, as stopOrFailureOnVista does. It also holds `this`, so the
    // object must stay where it was built. The timer is a member, so the polling ends with the
    // object.
    StopAt(QWidget& window, std::function<bool()> moment)
    {
        // Each tick does at most one thing: it asks for the close, or it answers the one modal box
        // now open. It only fires while an event loop runs, which includes the loop of an open
        // message box.
        QObject::connect(&timer, &QTimer::timeout, [this, &window, moment] {
            if (!asked && moment()) {
                asked = true;
                // Queued so that close() runs after this slot has returned. Qt does not fire a
                // timer again while its own slot is still running, so a question opened directly
                // from here would wait for an answer that only this timer can give.
                QMetaObject::invokeMethod(&window, &QWidget::close, Qt::QueuedConnection);
                return;
            }
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box->property("answered").toBool())
                return;
            // A box may still be visible at the next tick, 2 ms later. The mark keeps it from
            // being clicked again and from adding its title to the list twice.
            box->setProperty("answered", true);
            titles << box->windowTitle();
            // The stop question is told from other boxes by its text, so a change of that wording
            // in the program has to be made here too; otherwise the question would be treated as
            // an Ok box.
            box->button(box->text() == "Stop the installation?" ? QMessageBox::Yes : QMessageBox::Ok)->click();
        });
        timer.start(2);
    }
    QTimer timer;
    // Set when the close is queued, not when the question is answered. It proves that the awaited
    // moment really came.
    bool asked = false;
    // In order of appearance, the stop question included. A run whose moment never comes lists
    // just the program's own boxes, so a failing run can be checked for exactly one title.
    QStringList titles;
};

} // namespace

class TestSystemDrive : public QObject {
    Q_OBJECT
private slots:
    void stopOrFailureOnVista_data();
    void stopOrFailureOnVista();
    void removalOnVista_data();
    void removalOnVista();
    void bcdOutputs_data();
    void bcdOutputs();
    void bootFileTexts_data();
    void bootFileTexts();
    void bootFileRemoval_data();
    void bootFileRemoval();
    void removalSaysWhatIsLeft_data();
    void removalSaysWhatIsLeft();
    void removalWithoutTheFileList_data();
    void removalWithoutTheFileList();
    void protectedFilesAndFullPathBcdedit_data();
    void protectedFilesAndFullPathBcdedit();
    void driveChecks_data();
    void driveChecks();
    void imageLargerThanTheFreeSpace();
    void kernelWithoutInitrdOnTheHardDisk();
    void boxesShowNamesAsText();

private:
    // Holds the inputs on the host: program, kernel, initrd and images. It lives as long as the
    // test object and is not emptied between tests, so the helpers write their inputs anew on each
    // call.
    QTemporaryDir files;
    // Holds the bcdedit stub and the small files through which the tests talk to it: "entries" and
    // "timeout" are its boot store, while "hold", "noset", "unreadable" and "fail" steer its
    // behaviour. makeMachine empties the folder.
    QTemporaryDir tools;
    // Declared after the two folders, so it is destroyed before them; its settings contain a path
    // into the tools folder.
    std::unique_ptr<TestMachine> machine;

    QString c(const QString& name) const { return machine->drivePath('C') + "/" + name; }
    QString tool(const QString& name) const { return tools.path() + "/" + name; }
    void makeMachine(const QString& version, const QMap<QString, QString>& keys = {},
                     const QList<TestDrive>& drives = {});
    // Reads the machine's registry file afresh on each call, so it sees what the program wrote
    // last. A value that is absent comes back as an empty string, which is how the tests check
    // that the record is gone.
    QString registry(const QString& name) const
    {
        QSettings reg(machine->registryFile(), QSettings::IniFormat);
        // QSettings separates groups with '/', while the key is written with backslashes as in
        // Windows, so the key is converted before the lookup.
        return reg.value(QString(startup::uninstallKey).replace('\\', '/') + "/" + name).toString();
    }
    void setRegistry(const QString& name, const QString& value)
    {
        machine->setRegistryValue(startup::uninstallKey, name, value);
    }
    // The store has one identifier per line. The "gone" rows delete the file altogether and expect
    // an empty list here, the same result as a store without entries.
    QStringList entries() const
    {
        return QString::fromUtf8(readHostFile(tool("entries"))).split('\n', Qt::SkipEmptyParts);
    }
    QByteArray timeout() const { return readHostFile(tool("timeout")).trimmed(); }
    // A hand-given kernel (and initrd) onto C:; whether the run completed.
    bool installKernel(QStringList* titles = nullptr, bool withInitrd = true);
    bool installImage(const QMap<QString, QByteArray>& image, QStringList* titles = nullptr);
    QStringList startAndRemove(QStringList* texts = nullptr);
};

// Gives a test a machine and a boot store that carry nothing over from the row before. Files that
// steer the stub, such as "hold", must be written after this call, because it deletes everything
// in the tools folder first. Entries in `keys` win over the defaults, and an empty drive list
// means a fixed C: and a removable E:.
void TestSystemDrive::makeMachine(const QString& version, const QMap<QString, QString>& keys,
                                  const QList<TestDrive>& drives)
{
    // A leftover "noset" or "entries" file would make the next row fail for a reason of the row
    // before. This has to come before the stub is written, as the stub lives in the same folder.
    for (const QString& file : QDir(tools.path()).entryList(QDir::Files))
        QFile::remove(tool(file));
    writeBcdeditStub(tools.path());
    // The boot menu waited 7 seconds before Morva came.
    writeHostFile(tool("timeout"), "7\n");
    // reset(new ...) alone would build the new machine before deleting the old one. Emptying the
    // pointer first means that two machines never exist at the same time.
    machine.reset();
    QMap<QString, QString> all = {{"wow64", "false"}};
    for (auto it = keys.begin(); it != keys.end(); ++it)
        all[it.key()] = it.value();
    machine.reset(new TestMachine(drives.isEmpty() ? QList<TestDrive>{{'C', "fixed", "1234ABCD", "SYSTEM"},
                                                                      {'E', "removable", "", "STICK"}}
                                                   : drives,
                                  version, QString("[commands64]\nbcdedit=%1\n").arg(tool("bcdedit")), all));
    // The version must match exactly: "XP" gets a boot.ini, "98" a config.sys and "Vista" a boot
    // manager file. A name such as "XP without boot.ini" would get none of them, which is why
    // bootFileRemoval passes only its first word.
    if (version == "XP")
        writeHostFile(c("boot.ini"), xpBootIni);
    if (version == "98")
        writeHostFile(c("config.sys"), configSys);
    if (version == "Vista")
        writeHostFile(c("bootmgr"), "the boot manager");
}

bool TestSystemDrive::installKernel(QStringList* titles, bool withInitrd)
{
    writeHostFile(files.path() + "/morva.exe", "the program itself");
    writeHostFile(files.path() + "/vmlinuz", fakeKernel());
    writeHostFile(files.path() + "/initrd", fakeInitrd());
    lodestrap w;
    w.prepareWindow();
    w.run.programFilePath = winfs::fromHostPath(files.path() + "/morva.exe");
    FirstPage page(w);
    page.chooseTarget("Hard Disk");
    page.chooseCustom(winfs::fromHostPath(files.path() + "/vmlinuz"),
                      withInitrd ? winfs::fromHostPath(files.path() + "/initrd") : QString(), "quiet");
    BoxAnswerer answers({}, QMessageBox::YesToAll);
    page.pressOk();
    if (titles)
        *titles = answers.titles;
    return page.visible("frebootbutton");
}

bool TestSystemDrive::installImage(const QMap<QString, QByteArray>& image, QStringList* titles)
{
    static int made = 0;
    const QString iso = buildIso(files.path(), QString("image%1.iso").arg(++made), image);
    if (iso.isEmpty())
        return false;
    writeHostFile(files.path() + "/morva.exe", "the program itself");
    lodestrap w;
    w.prepareWindow();
    w.run.programFilePath = winfs::fromHostPath(files.path() + "/morva.exe");
    FirstPage page(w);
    page.chooseTarget("Hard Disk");
    page.chooseDiskImage(winfs::fromHostPath(iso), "ISO");
    BoxAnswerer answers({}, QMessageBox::YesToAll);
    page.pressOk();
    if (titles)
        *titles = answers.titles;
    return page.visible("frebootbutton");
}

// Starts the program while an installation is on record, which brings up the removal instead. Two
// boxes are expected, both answered with Ok: the title at index 0 belongs to the question, the one
// at index 1 to the outcome. Callers read them with value(1), which gives an empty string if the
// second box never came, so the comparison fails instead of crashing.
QStringList TestSystemDrive::startAndRemove(QStringList* texts)
{
    BoxAnswerer answers({QMessageBox::Ok}, QMessageBox::Ok);
    startup::run(*qApp);
    if (texts)
        *texts = answers.texts;
    return answers.titles;
}

void TestSystemDrive::stopOrFailureOnVista_data()
{
    QTest::addColumn<QString>("hold");    // the bcdedit call during which the window is closed
    QTest::addColumn<QString>("failing"); // else the stub file that makes a call fail
    QTest::addColumn<bool>("launcher");   // a 64-bit Windows without Sysnative
    // Each row fills either `hold` or `failing`, never both. The first group closes the window
    // while the named bcdedit call is under way, the second lets the run fail by itself.
    QTest::newRow("stop after the entry was made") << "/create" << "" << false;
    QTest::newRow("stop while the entry is set up") << "/set" << "" << false;
    QTest::newRow("stop after the timeout was set to 30") << "/timeout" << "" << false;
    QTest::newRow("stop after the timeout, through the launcher") << "/timeout" << "" << true;
    QTest::newRow("setting the entry up fails") << "" << "noset" << false;
    QTest::newRow("setting the entry up fails, through the launcher") << "" << "noset" << true;
}

void TestSystemDrive::stopOrFailureOnVista()
{
    QFETCH(QString, hold);
    QFETCH(QString, failing);
    QFETCH(bool, launcher);
    makeMachine("Vista", {{"wow64", launcher ? "true" : "false"}, {"sysnative", "false"}});
    const Tree before = treeOf(machine->drivePath('C'));
    if (!hold.isEmpty())
        writeHostFile(tool("hold"), hold.toUtf8());
    if (!failing.isEmpty())
        writeHostFile(tool(failing), "");
    writeHostFile(files.path() + "/morva.exe", "the program itself");
    writeHostFile(files.path() + "/vmlinuz", fakeKernel());
    lodestrap w;
    w.prepareWindow();
    w.run.programFilePath = winfs::fromHostPath(files.path() + "/morva.exe");
    w.show();
    FirstPage page(w);
    page.chooseTarget("Hard Disk");
    page.chooseCustom(winfs::fromHostPath(files.path() + "/vmlinuz"), QString(), "quiet");
    // A held call the stop did not reach (the launcher's child) ends with
    // the test, whatever the checks found.
    struct Release {
        QString holding;
        ~Release() { QFile::remove(holding); }
    } release{tool("holding")};
    StopAt stop(w, [&] { return !hold.isEmpty() && QFile::exists(tool("holding")); });
    page.pressOk();
    if (hold.isEmpty()) {
        QCOMPARE(stop.titles, QStringList{"Installation failed"});
    } else {
        QVERIFY(stop.asked);
        QVERIFY(!w.isVisible());
    }
    QVERIFY(!page.text("sdesc4").contains("(Current)"));
    // The entry is gone again, the menu waits as long as before, and C: is
    // byte for byte as it was.
    QCOMPARE(entries(), QStringList());
    QCOMPARE(timeout(), QByteArray("7"));
    const Tree after = treeOf(machine->drivePath('C'));
    QVERIFY2(after == before, qPrintable(treeDifference(before, after)));
    QCOMPARE(registry("Location"), QString());
    if (launcher)
        QVERIFY(!machine->logLines().filter("emtxfile.exe C:\\lodstrap\\vbcdback.bat runas").isEmpty());
}

void TestSystemDrive::removalOnVista_data()
{
    QTest::addColumn<QString>("change"); // what happened between installation and removal
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("entriesAfter");
    QTest::addColumn<QByteArray>("timeoutAfter");
    const QString done = "Uninstallation Complete";
    const QString notRemoved = "Morva was not uninstalled";
    const QStringList none;
    QTest::newRow("entry there") << "" << done << "Morva has been uninstalled." << none << QByteArray("7");
    QTest::newRow("entry already deleted by hand")
        << "gone" << done << "Morva has been uninstalled." << none << QByteArray("7");
    // The user's 12 is not kept: the removal puts back the recorded value, 7, whatever the timeout
    // is by then.
    QTest::newRow("entry already deleted, timeout changed by the user since")
        << "gone, timeout 12" << done << "Morva has been uninstalled." << none << QByteArray("7");
    QTest::newRow("store cannot be read")
        << "unreadable" << notRemoved
        << "The boot menu entry could not be removed: bcdedit could not read the boot configuration (it "
           "ended with code 1)."
        << QStringList{stubEntryId} << QByteArray("30");
    // The entry and the timeout belong together: as long as the entry cannot be deleted, the
    // timeout stays at 30 too, and the file tree and the record stay as installed.
    QTest::newRow("deleting fails") << "fail" << notRemoved
                                    << "The boot menu entry could not be removed: bcdedit ended with code 1."
                                    << QStringList{stubEntryId} << QByteArray("30");
    // With BootTimeout emptied, the removal does not know the former value, so it takes out the
    // entry and leaves the timeout at 30.
    QTest::newRow("record from before the timeout was kept")
        << "no timeout in record" << done << "Morva has been uninstalled." << none << QByteArray("30");
}

// Installs, changes the store or the record, then removes. There are two pictures of C: to compare
// with: `before` for a removal that went through, and `installed` for one that was refused and
// must not have touched a file. After a refusal the fault is lifted and a second attempt has to
// succeed, which shows that the kept record is enough to finish the job.
void TestSystemDrive::removalOnVista()
{
    QFETCH(QString, change);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QStringList, entriesAfter);
    QFETCH(QByteArray, timeoutAfter);
    const QString done = "Uninstallation Complete";
    makeMachine("Vista");
    const Tree before = treeOf(machine->drivePath('C'));
    QVERIFY(installKernel());
    QCOMPARE(entries(), QStringList{stubEntryId});
    QCOMPARE(timeout(), QByteArray("30"));
    QCOMPARE(registry("BootTimeout"), QString("7"));
    const Tree installed = treeOf(machine->drivePath('C'));
    // The change is matched by its parts, so "gone, timeout 12" passes both this test and the next
    // one: the entry is deleted and the timeout is set to 12.
    if (change.startsWith("gone"))
        QFile::remove(tool("entries"));
    if (change.endsWith("timeout 12"))
        writeHostFile(tool("timeout"), "12\n");
    if (change == "unreadable" || change == "fail")
        writeHostFile(tool(change), "");
    if (change == "no timeout in record")
        machine->setRegistryValue(startup::uninstallKey, "BootTimeout", "");

    QStringList texts;
    const QStringList titles = startAndRemove(&texts);
    QCOMPARE(titles.value(1), title);
    QCOMPARE(texts.value(1), text);
    QCOMPARE(entries(), entriesAfter);
    QCOMPARE(timeout(), timeoutAfter);
    Tree after = treeOf(machine->drivePath('C'));
    if (title == done) {
        // take() checks the program's copy and drops it from the tree in one step. It is the one
        // file allowed to remain, so the rest can be compared with `before` directly.
        QCOMPARE(after.take("lodstrap.exe"), QByteArray("the program itself"));
        QVERIFY2(after == before, qPrintable(treeDifference(before, after)));
        QCOMPARE(registry("Location"), QString());
        // A second start finds nothing to remove: the program can be used.
        QVERIFY(!startup::installationRegistered());
    } else {
        // Nothing removed, the record kept: the next start offers it again.
        QVERIFY2(after == installed, qPrintable(treeDifference(installed, after)));
        QCOMPARE(registry("Location"), QString("C:\\"));
        QFile::remove(tool("unreadable"));
        QFile::remove(tool("fail"));
        QCOMPARE(startAndRemove().value(1), done);
        QCOMPARE(entries(), QStringList());
        QCOMPARE(timeout(), QByteArray("7"));
    }
}

// The rows hold what bcdedit prints in English and German, as the parsing must not depend on the
// words around the values. A timeout of -1 stands for output that has none.
void TestSystemDrive::bcdOutputs_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("identifier"); // of a new entry
    QTest::addColumn<int>("timeout");
    QTest::addColumn<bool>("showsBootManager");
    const QString id = "6a2f0c1e-1b2c-11ee-9f00-00155d000001";
    QTest::newRow("English /create") << "The entry {" + id + "} was successfully created.\r\n" << id << -1 << false;
    // "Start-Eintrag" contains a hyphen before the identifier does, so a search for the first word
    // with hyphens would find the wrong text; the braces decide.
    QTest::newRow("German /create, a hyphen before the braces")
        << "Der Start-Eintrag {" + id + "} wurde erfolgreich erstellt.\r\n" << id << -1 << false;
    QTest::newRow("German /enum {bootmgr}")
        << "Windows-Start-Manager\r\n--------------------\r\nBezeichner              {bootmgr}\r\n"
           "device                  partition=C:\r\ntimeout                 12\r\n"
        << "" << 12 << true;
    QTest::newRow("store cannot be opened")
        << "Der Speicher für die Startkonfigurationsdaten konnte nicht geöffnet werden.\r\n" << "" << -1 << false;
}

// The last comparison is the same for every row. Of its three commands, two delete the same
// identifier in different case and one deletes {current}; the result is a single identifier in the
// spelling met first.
void TestSystemDrive::bcdOutputs()
{
    QFETCH(QString, output);
    QFETCH(QString, identifier);
    // This local hides the member function timeout() for the rest of the test.
    QFETCH(int, timeout);
    QFETCH(bool, showsBootManager);
    // An empty identifier means that the row makes no statement about it, so the parser's answer
    // for such output is not checked.
    if (!identifier.isEmpty())
        QCOMPARE(bcd::identifierIn(output), identifier);
    QCOMPARE(bcd::timeoutIn(output), timeout);
    QCOMPARE(bcd::showsEntry(output, "bootmgr"), showsBootManager);
    // An undo script names only entries of our kind: never {current}.
    QCOMPARE(bcd::deletedEntries({"\"C:\\Windows\\System32\\bcdedit.exe\" /delete {6A2F0C1E-1B2C-11EE-9F00-00155D000001}",
                                  "bcdedit /delete {current}", "bcdedit /delete {6a2f0c1e-1b2c-11ee-9f00-00155d000001}"}),
             QStringList{"6A2F0C1E-1B2C-11EE-9F00-00155D000001"});
}

// The texts use plain \n, unlike the files on the machine. The `edit` column is a small language
// of its own: empty for no change, "+text" to append a line, "twice" to add the entry a second
// time, and "old>new" to replace text.
void TestSystemDrive::bootFileTexts_data()
{
    QTest::addColumn<QString>("kind");   // boot.ini or config.sys
    QTest::addColumn<QString>("before"); // the file before the installation
    QTest::addColumn<QString>("edit");   // applied to the installed file before the removal
    QTest::addColumn<QString>("after");  // what taking the entry out must give
    const QString ini = "[boot loader]\ntimeout=30\ndefault=multi(0)\n[operating systems]\nmulti(0)=\"Windows\"\n";
    QTest::newRow("boot.ini as installed") << "boot.ini" << ini << "" << ini;
    QTest::newRow("boot.ini, a line added after") << "boot.ini" << ini << "+C:\\other=\"Other\""
                                                  << ini + "C:\\other=\"Other\"\n";
    // The installation turns timeout=30 into timeout=15. Because the user has made it 3 since, the
    // line is no longer Morva's and must stay at 3; putting 30 back would undo the user's change.
    QTest::newRow("boot.ini, timeout changed by the user")
        << "boot.ini" << ini << "timeout=15>timeout=3" << QString(ini).replace("timeout=30", "timeout=3");
    QTest::newRow("boot.ini, entry twice (two installations)") << "boot.ini" << ini << "twice" << ini;
    QTest::newRow("boot.ini, entry in other case and blanks")
        << "boot.ini" << ini << "C:\\ldsldr.mbr=\"Morva\">  c:\\LDSLDR.MBR=\"Morva\" " << ini;
    QTest::newRow("boot.ini without timeout line") << "boot.ini" << "[operating systems]\nC:\\=\"DOS\"\n" << ""
                                                   << "[operating systems]\nC:\\=\"DOS\"\n";
    const QString sys = "DEVICE=C:\\WINDOWS\\HIMEM.SYS\nFILES=40\n";
    QTest::newRow("config.sys as installed") << "config.sys" << sys << "" << sys;
    QTest::newRow("config.sys, a line added at the end") << "config.sys" << sys << "+BUFFERS=20" << sys + "BUFFERS=20\n";
    // The user's colour makes the menu section partly theirs. So [menu] and [windows] stay with
    // the new colour and the windows item, and only Morva's parts go, whereas the untouched row
    // above gets the old text back without any menu.
    QTest::newRow("config.sys, menu changed by the user")
        << "config.sys" << sys << "menucolor=15,0>menucolor=7,1"
        << "[menu]\nmenucolor=7,1\nmenuitem=windows,Windows\nmenudefault=windows,30\n[windows]\n" + sys;
}

// Tests the text functions alone, without a machine: add the entry, apply the row's edit, take the
// entry out again. The checks straight after adding make sure that the entry is recognised at all;
// without them the final check that it is gone could pass for the wrong reason.
void TestSystemDrive::bootFileTexts()
{
    QFETCH(QString, kind);
    QFETCH(QString, before);
    QFETCH(QString, edit);
    QFETCH(QString, after);
    const QString loader = "C:\\ldsldr.mbr";
    QString timeoutLine;
    QString installed = kind == "boot.ini" ? bootfiles::bootIniWithEntry(before, loader, &timeoutLine) + "\n"
                                           : bootfiles::configSysWithMenu(before);
    if (kind == "boot.ini") {
        QVERIFY(bootfiles::bootIniHasEntry(installed, loader));
        // The former line is reported only if there was one. It has to be remembered because the
        // installed text no longer contains it.
        QCOMPARE(timeoutLine, before.contains("timeout=30") ? QString("timeout=30") : QString());
    } else {
        QVERIFY(bootfiles::configSysHasMenu(installed));
    }
    // For "timeout=15>timeout=3", section() yields "timeout=15" as the old text and everything
    // after the first '>' as the new one.
    if (edit.startsWith('+'))
        installed += edit.mid(1) + "\n";
    else if (edit == "twice")
        installed = bootfiles::bootIniWithEntry(installed, loader, &timeoutLine) + "\n";
    else if (edit.contains('>'))
        installed.replace(edit.section('>', 0, 0), edit.section('>', 1));
    // The former timeout is taken from `before` and not from timeoutLine, because in the "twice"
    // row the second call has written to that variable again and saw an already changed file.
    const QString out = kind == "boot.ini"
                            ? bootfiles::bootIniWithoutEntry(installed, loader, before.contains("timeout=30") ? "timeout=30" : "")
                            : bootfiles::configSysWithoutMenu(installed);
    QCOMPARE(out, after);
    QVERIFY(kind == "boot.ini" ? !bootfiles::bootIniHasEntry(out, loader) : !bootfiles::configSysHasMenu(out));
}

void TestSystemDrive::bootFileRemoval_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("change"); // between installation and removal
    QTest::addColumn<QByteArray>("after"); // the boot file after the removal; "absent" for none
    const QByteArray userLine = "C:\\other=\"Other\"\r\n";
    QTest::newRow("XP, untouched: the backup goes back") << "XP" << "" << xpBootIni;
    // The backup must not be used here: it lacks the line added since, so copying it back would
    // delete that line.
    QTest::newRow("XP, the user added a line: only Morva's line goes")
        << "XP" << "append line" << xpBootIni + userLine;
    // In this and the next two rows the backup is useless or wrong while boot.ini itself is as
    // installed. The expected text can then only come from taking Morva's changes out of the file
    // itself.
    QTest::newRow("XP, backup deleted") << "XP" << "delete backup" << xpBootIni;
    QTest::newRow("XP, backup emptied") << "XP" << "empty backup" << xpBootIni;
    QTest::newRow("XP, backup altered") << "XP" << "alter backup" << xpBootIni;
    // The record now claims that the installation created boot.ini. The file must survive all the
    // same, since it holds entries that are not Morva's.
    QTest::newRow("XP, CreatedBootIni forged") << "XP" << "forge created" << xpBootIni;
    QTest::newRow("XP, boot.ini did not exist: it goes") << "XP without boot.ini" << "" << QByteArray("absent");
    // Although the installation created this file, it may not be deleted once it holds the user's
    // line. A blank line from the setup stays in front of it.
    QTest::newRow("XP, created, then the user added a line")
        << "XP without boot.ini" << "append line" << QByteArray("\r\n") + userLine;
    QTest::newRow("98, untouched: the backup goes back") << "98" << "" << configSys;
    // The blank line the setup put after the old text stays with the user's line.
    QTest::newRow("98, the user added a line") << "98" << "append line" << configSys + "\r\n" + userLine;
    QTest::newRow("98, backup emptied") << "98" << "empty backup" << configSys;
    QTest::newRow("98, CreatedConfigSys forged") << "98" << "forge created" << configSys;
}

// Checks on a whole machine what bootFileTexts checks on text: whether the removal restores the
// backup, edits the file or deletes it. The comparison is of exact bytes, so a lost line end
// counts as a failure too.
void TestSystemDrive::bootFileRemoval()
{
    QFETCH(QString, version);
    QFETCH(QString, change);
    QFETCH(QByteArray, after);
    // "XP without boot.ini" becomes "XP" for makeMachine, which writes a boot.ini; the file is
    // then removed again before the installation looks for it.
    const QString v = version.section(' ', 0, 0);
    makeMachine(v);
    if (version.endsWith("without boot.ini"))
        QFile::remove(c("boot.ini"));
    const QString file = v == "98" ? "config.sys" : "boot.ini";
    QVERIFY(installKernel());
    // Makes sure that the installation did change the boot file. Otherwise the rows that expect
    // the old content back would pass without any removal.
    QVERIFY(readHostFile(c(file)).contains("Morva"));
    if (change == "append line")
        writeHostFile(c(file), readHostFile(c(file)) + "C:\\other=\"Other\"\r\n");
    if (change == "delete backup")
        QFile::remove(c("lodstrap/" + file));
    if (change == "empty backup")
        writeHostFile(c("lodstrap/" + file), "");
    // The altered backup carries an entry that was never in boot.ini. The exact comparison below
    // fails if any of it reaches the drive's root.
    if (change == "alter backup")
        writeHostFile(c("lodstrap/" + file), "[operating systems]\r\nC:\\evil=\"planted\"\r\n");
    if (change == "forge created")
        setRegistry(v == "98" ? "CreatedConfigSys" : "CreatedBootIni", "true");

    QStringList texts;
    QCOMPARE(startAndRemove(&texts).value(1), QString("Uninstallation Complete"));
    if (after == "absent")
        QVERIFY(!QFile::exists(c(file)));
    else
        QCOMPARE(readHostFile(c(file)), after);
    QVERIFY(!QFile::exists(c("lodstrap")));
}

void TestSystemDrive::removalSaysWhatIsLeft_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("named"); // what the message must name
    // A record of an older version holds no sizes and digests of the files.
    QTest::newRow("file list deleted, a record without digests")
        << "delete file list" << "the image's files (their list C:\\lodstrap\\ldsfilel.txt is missing)";
    QTest::newRow("an image file became a folder with the user's files") << "file to folder" << "C:\\live\\notes.txt";
    QTest::newRow("the user's file in the installation folder") << "own folder" << "C:\\lodstrap";
    QTest::newRow("Vista: the undo script deleted")
        << "delete undo script" << "the Morva boot menu entry (its undo script C:\\lodstrap\\vbcdundo.bat is missing)";
    // A removal stopped after the installation folder went.
    QTest::newRow("Vista: the installation folder gone")
        << "delete folder" << "the Morva boot menu entry (its undo script C:\\lodstrap\\vbcdundo.bat is missing)";
}

void TestSystemDrive::removalSaysWhatIsLeft()
{
    QFETCH(QString, change);
    QFETCH(QString, named);
    const bool vista = change == "delete undo script" || change == "delete folder";
    makeMachine(vista ? "Vista" : "XP");
    QVERIFY(installImage(liveCdFiles({{"live/notes.txt", "the image's notes"}})));
    if (vista)
        QFile::remove(c("lodstrap/vbcdundo.bat"));
    if (change == "delete folder")
        QVERIFY(QDir(c("lodstrap")).removeRecursively());
    QVERIFY(QFile::exists(c("live/notes.txt")));
    if (change == "delete file list") {
        QFile::remove(c("lodstrap/ldsfilel.txt"));
        setRegistry("FileSumsDigest", "");
    }
    if (change == "file to folder") {
        QFile::remove(c("live/notes.txt"));
        writeHostFile(c("live/notes.txt/mine.txt"), "the user's");
    }
    if (change == "own folder")
        QDir().mkpath(c("lodstrap/my folder"));
    QStringList texts;
    const QStringList titles = startAndRemove(&texts);
    QCOMPARE(titles.value(1), QString("Morva was not completely uninstalled"));
    QVERIFY2(texts.value(1).startsWith("The removal could not take everything away. Still there: "),
             qPrintable(texts.value(1)));
    QVERIFY2(texts.value(1).contains(named), qPrintable(texts.value(1)));
    // The record is gone: nothing is offered again.
    if (!vista)
        QCOMPARE(readHostFile(c("boot.ini")), xpBootIni);
    QVERIFY(!startup::installationRegistered());
}

void TestSystemDrive::removalWithoutTheFileList_data()
{
    QTest::addColumn<QStringList>("changes"); // after the file list was deleted
    QTest::addColumn<QStringList>("named");   // in the message; none: the removal is complete
    QTest::addColumn<Tree>("stays");          // beside what C: held before; "" : the image's files stay
    const QString changed = "C:\\live\\notes.txt (changed since the installation)";
    QTest::newRow("nothing changed: all gone") << QStringList() << QStringList() << Tree();
    // The removal refuses a changed list and advises to delete it.
    QTest::newRow("the list changed, refused, then deleted as advised: all gone")
        << QStringList{"change the list first"} << QStringList() << Tree();
    QTest::newRow("both lists deleted, nothing changed: all gone")
        << QStringList{"delete folder list"} << QStringList() << Tree();
    QTest::newRow("two installations, nothing changed: both gone")
        << QStringList{"second installation"} << QStringList() << Tree();
    // Of the same size: only the digest tells it from the image's.
    QTest::newRow("one file changed: it stays with its folder")
        << QStringList{"change live/notes.txt"} << QStringList{changed}
        << Tree{{"live/", ""}, {"live/notes.txt", "the image's NOTES"}};
    QTest::newRow("one file changed, both lists deleted")
        << QStringList{"change live/notes.txt", "delete folder list"} << QStringList{changed}
        << Tree{{"live/", ""}, {"live/notes.txt", "the image's NOTES"}};
    QTest::newRow("a file added: it stays with its folder")
        << QStringList{"add live/mine.txt"}
        << QStringList{"C:\\live\\mine.txt (not written by the installation)"}
        << Tree{{"live/", ""}, {"live/mine.txt", "the user's"}};
    QTest::newRow("a folder added: it stays with the folder holding it")
        << QStringList{"add live/my folder/mine.txt", "delete folder list"}
        << QStringList{"C:\\live (it holds a folder the installation did not make)"}
        << Tree{{"live/", ""}, {"live/my folder/", ""}, {"live/my folder/mine.txt", "the user's"}};
    // An earlier version wrote no digests: the image's files stay, as the
    // message says.
    QTest::newRow("a record without digests")
        << QStringList{"record without digests"}
        << QStringList{"the image's files (their list C:\\lodstrap\\ldsfilel.txt is missing)"}
        << Tree{{"", ""}};
    QTest::newRow("the digests changed since the installation")
        << QStringList{"change the digests"}
        << QStringList{"the image's files (their list C:\\lodstrap\\ldsfilel.txt is missing)"}
        << Tree{{"", ""}};
}

void TestSystemDrive::removalWithoutTheFileList()
{
    QFETCH(QStringList, changes);
    QFETCH(QStringList, named);
    QFETCH(Tree, stays);
    makeMachine("XP");
    // A folder of the user's that the image also has: it stays, with the
    // user's file, and only the image's file in it goes.
    writeHostFile(c("docs/mine.txt"), "the user's own, from before");
    const Tree before = treeOf(machine->drivePath('C'));
    QVERIFY(installImage(liveCdFiles({{"live/notes.txt", "the image's notes"},
                                      {"live/deep/deeper/more.txt", "the image's more"},
                                      // A blank and a letter outside ASCII in the sums file.
                                      {"live/read me \xc3\xa4.txt", "the image's read me"},
                                      {"docs/readme.txt", "the image's readme"}})));
    if (changes.contains("second installation"))
        QVERIFY(installImage(liveCdFiles({{"other/second.txt", "the second image's"},
                                          {"live/notes.txt", "the second image's notes"}})));
    QVERIFY(QFile::exists(c("lodstrap/ldssums.txt")));
    if (changes.contains("change the list first")) {
        writeHostFile(c("lodstrap/ldsfilel.txt"), readHostFile(c("lodstrap/ldsfilel.txt")) + "boot.ini\r\n");
        QStringList refusal;
        QCOMPARE(startAndRemove(&refusal).value(1), QString("Morva was not uninstalled"));
        QVERIFY2(refusal.value(1).contains("delete the file, then start Morva again"), qPrintable(refusal.value(1)));
        QVERIFY(startup::installationRegistered());
    }
    QVERIFY(QFile::remove(c("lodstrap/ldsfilel.txt")));
    if (changes.contains("delete folder list"))
        QVERIFY(QFile::remove(c("lodstrap/ldspathl.txt")));
    if (changes.contains("change live/notes.txt"))
        writeHostFile(c("live/notes.txt"), "the image's NOTES");
    if (changes.contains("add live/mine.txt"))
        writeHostFile(c("live/mine.txt"), "the user's");
    if (changes.contains("add live/my folder/mine.txt"))
        writeHostFile(c("live/my folder/mine.txt"), "the user's");
    if (changes.contains("record without digests")) {
        setRegistry("FileSumsDigest", "");
        QFile::remove(c("lodstrap/ldssums.txt"));
    }
    if (changes.contains("change the digests")) {
        QByteArray sums = readHostFile(c("lodstrap/ldssums.txt"));
        sums.replace("live\\notes.txt", "boot.ini");
        writeHostFile(c("lodstrap/ldssums.txt"), sums);
    }

    QStringList texts;
    const QStringList titles = startAndRemove(&texts);
    QCOMPARE(titles.value(1), named.isEmpty() ? QString("Uninstallation Complete")
                                              : QString("Morva was not completely uninstalled"));
    for (const QString& name : named)
        QVERIFY2(texts.value(1).contains(name), qPrintable(texts.value(1)));
    QCOMPARE(readHostFile(c("boot.ini")), xpBootIni);
    QVERIFY(!startup::installationRegistered());
    Tree after = treeOf(machine->drivePath('C'));
    QCOMPARE(after.take("lodstrap.exe"), QByteArray("the program itself"));
    if (stays.contains("")) {
        QCOMPARE(after.value("live/notes.txt"), QByteArray("the image's notes"));
        return;
    }
    Tree expected = before;
    for (auto it = stays.cbegin(); it != stays.cend(); ++it)
        expected.insert(it.key(), it.value());
    QVERIFY2(after == expected, qPrintable(treeDifference(expected, after)));
}

void TestSystemDrive::protectedFilesAndFullPathBcdedit_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("wow64");     // a 32-bit program on 64-bit Windows
    QTest::addColumn<QString>("sysnative"); // and that Windows has Sysnative
    QTest::addColumn<QString>("bcdedit");   // what the scripts call; empty: none
    QTest::addColumn<bool>("launcher");     // the scripts run through emtxfile.exe
    QTest::newRow("XP") << "XP" << "false" << "true" << "" << false;
    QTest::newRow("98") << "98" << "false" << "true" << "" << false;
    QTest::newRow("Vista") << "Vista" << "false" << "true" << "C:\\Windows\\System32\\bcdedit.exe" << false;
    // Windows redirects System32 to the 32-bit folder for a 32-bit program on a 64-bit system.
    // Sysnative is the alias that leads such a program to the real one, hence the different path.
    QTest::newRow("Vista, 32-bit program on 64-bit Windows")
        << "Vista" << "true" << "true" << "C:\\Windows\\Sysnative\\bcdedit.exe" << false;
    // Without the alias the scripts name System32 again, but they have to be run through the
    // launcher to reach the 64-bit bcdedit.
    QTest::newRow("Vista, 64-bit Windows without Sysnative")
        << "Vista" << "true" << "false" << "C:\\Windows\\System32\\bcdedit.exe" << true;
}

// Follows one installation through the machine's log and then removes it. The log is copied right
// after the installation, so the checks on commands and protected paths do not see what the
// removal adds.
void TestSystemDrive::protectedFilesAndFullPathBcdedit()
{
    QFETCH(QString, version);
    QFETCH(QString, wow64);
    QFETCH(QString, sysnative);
    QFETCH(QString, bcdedit);
    QFETCH(bool, launcher);
    // A bcdedit.bat in the folder Morva was started from, as cmd.exe would
    // run it for a bare "bcdedit".
    QTemporaryDir startFolder;
    writeHostFile(startFolder.path() + "/bcdedit.bat", "planted\r\n");
    // The current folder belongs to the whole process. The result is kept in a variable and the
    // folder set back before it is checked, because a failing QVERIFY returns at once and would
    // leave later tests in a folder that is deleted.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(startFolder.path()));
    makeMachine(version, {{"wow64", wow64}, {"sysnative", sysnative}});
    const Tree before = treeOf(machine->drivePath('C'));
    const bool installed = installKernel();
    QDir::setCurrent(previous);
    QVERIFY(installed);
    const QStringList log = machine->logLines();
    QVERIFY2(log.filter("batch ").isEmpty(), qPrintable(log.filter("batch ").join('\n')));
    const QStringList commands = log.filter(QRegularExpression("^command "));
    // Commands must appear exactly when the row names a bcdedit path: none on XP and 98, at least
    // one on Vista.
    QCOMPARE(commands.isEmpty(), bcdedit.isEmpty());
    for (const QString& line : commands) {
        // The first try of the launcher way finds no bcdedit, as on Windows.
        if (launcher && line.endsWith("[32-bit view]"))
            continue;
        // The blank after the path is part of the check, so the command must be this full path and
        // not merely begin with it.
        QVERIFY2(line.startsWith("command " + bcdedit + " "), qPrintable(line));
    }
    QCOMPARE(log.filter("emtxfile.exe C:\\lodstrap\\vbcdedt2.bat runas").size(), launcher ? 1 : 0);
    // Everything Windows or the firmware runs is changed by administrators only.
    const QStringList protectedPaths = log.filter(QRegularExpression("^protect ")).replaceInStrings("protect ", "");
    QStringList expected = {"C:\\lodstrap\\", "C:\\lodstrap.exe", "C:\\ldsldr", "C:\\ldsldr.mbr",
                            "C:\\ldsldr.exe", "C:\\lodstrap\\menu.lst"};
    if (!bcdedit.isEmpty())
        expected << "C:\\lodstrap\\emtxfile.exe" << "C:\\lodstrap\\vbcdedit.bat" << "C:\\lodstrap\\vbcdedt2.bat"
                 << "C:\\lodstrap\\vbcdundo.bat";
    for (const QString& path : expected)
        QVERIFY2(protectedPaths.contains(path), qPrintable(path));
    // The folder is protected before anything is written into it.
    QCOMPARE(protectedPaths.value(0), QString("C:\\lodstrap\\"));

    QCOMPARE(startAndRemove().value(1), QString("Uninstallation Complete"));
    // The running program's copy goes at the next start; the rest is gone now.
    QVERIFY(!machine->logLines().filter("delete at restart C:\\lodstrap.exe").isEmpty());
    Tree after = treeOf(machine->drivePath('C'));
    QCOMPARE(after.take("lodstrap.exe"), QByteArray("the program itself"));
    QVERIFY2(after == before, qPrintable(treeDifference(before, after)));
    QCOMPARE(entries(), QStringList());
    // No empty Uninstall\Morva key is left in the list of installed programs.
    QSettings reg(machine->registryFile(), QSettings::IniFormat);
    // QSettings lists only keys that have values, so the match covers any value left below the
    // key, not just Location.
    QVERIFY2(reg.allKeys().filter("Uninstall/Morva").isEmpty(), qPrintable(reg.allKeys().join(", ")));
}

void TestSystemDrive::driveChecks_data()
{
    QTest::addColumn<QString>("target");    // "USB Drive" or "Hard Disk"
    QTest::addColumn<QString>("drive");     // chosen with Show All Drives
    QTest::addColumn<QString>("fileSystem");
    QTest::addColumn<QString>("free");
    QTest::addColumn<int>("answer");        // to a question, if one comes
    QTest::addColumn<QString>("title");     // of the box; empty: the run completes
    QTest::addColumn<QString>("text");
    // Used for rows in which no question is expected; the value then just closes the box.
    const int none = int(QMessageBox::Ok);
    QTest::newRow("system drive as USB target") << "USB Drive" << "C:\\" << "" << "" << none << "Choose a USB drive"
                                                << "C:\\ is the drive Windows starts from; choose a USB drive.";
    QTest::newRow("another fixed disk, No") << "USB Drive" << "F:\\" << "" << "" << int(QMessageBox::No)
                                            << "Not a USB drive"
                                            << "F:\\ is a fixed disk, not a USB drive. Morva would copy the files "
                                               "onto it and write SYSLINUX's boot code to it. Use it anyway?";
    QTest::newRow("another fixed disk, Yes") << "USB Drive" << "F:\\" << "" << "" << int(QMessageBox::Yes) << ""
                                             << "";
    for (const char* fs : {"exFAT", "ReFS", "UDF"})
        QTest::addRow("stick formatted as %s", fs)
            << "USB Drive" << "E:\\" << fs << "" << none << "Drive format not supported"
            << QString("E:\\ is formatted as %1. Format it as FAT32 and try again.").arg(fs);
    // The one format named here that is accepted: the empty title means that the run has to
    // complete.
    QTest::newRow("stick formatted as NTFS") << "USB Drive" << "E:\\" << "NTFS" << "" << none << "" << "";
    // driveChecks writes a kernel of 1 MB, far above the 100 KB that are free. The text is only
    // the end of the message; the figure for the need is checked by pattern.
    QTest::newRow("stick too small") << "USB Drive" << "E:\\" << "" << "100K" << none << "Not enough space"
                                     << "only 100 KB are free";
    // The kernel alone is exactly as large as the free space, 1 MB, so the run is refused only if
    // the other files to be written are counted too.
    QTest::newRow("system drive full") << "Hard Disk" << "C:\\" << "" << "1M" << none << "Not enough space"
                                       << "only 1.00 MB are free";
}

void TestSystemDrive::driveChecks()
{
    QFETCH(QString, target);
    QFETCH(QString, drive);
    QFETCH(QString, fileSystem);
    QFETCH(QString, free);
    QFETCH(int, answer);
    QFETCH(QString, title);
    QFETCH(QString, text);
    const QChar letter = drive.at(0);
    QList<TestDrive> drives = {{'C', "fixed", "1234ABCD", "SYSTEM"},
                               {'E', "removable", "", "STICK"},
                               {'F', "fixed", "", "DATA"}};
    for (TestDrive& d : drives)
        if (d.letter == letter) {
            d.fileSystem = fileSystem;
            d.free = free;
        }
    makeMachine("XP", {}, drives);
    writeHostFile(machine->drivePath(letter) + "/mine.txt", "the user's");
    const Tree before = treeOf(machine->drivePath(letter));
    writeHostFile(files.path() + "/vmlinuz", QByteArray(1024 * 1024, 'k'));
    writeHostFile(files.path() + "/morva.exe", "the program itself");
    lodestrap w;
    w.prepareWindow();
    w.run.programFilePath = winfs::fromHostPath(files.path() + "/morva.exe");
    FirstPage page(w);
    page.chooseTarget(target);
    if (target == "USB Drive") {
        w.findChild<QCheckBox*>("showalldrivescheckbox")->click();
        auto* drivesList = w.findChild<QComboBox*>("driveselect");
        QVERIFY(drivesList->findData(drive) >= 0);
        drivesList->setCurrentIndex(drivesList->findData(drive));
    }
    // Offered formatting declined: the file system is judged as it is.
    if (title == "Drive format not supported") {
        auto* format = w.findChild<QCheckBox*>("formatdrivecheckbox");
        QVERIFY(!format->isHidden() && format->isChecked());
        format->setChecked(false);
    }
    page.chooseCustom(winfs::fromHostPath(files.path() + "/vmlinuz"), QString(), "quiet");
    BoxAnswerer answers({QMessageBox::StandardButton(answer)}, QMessageBox::Ok);
    page.pressOk();
    if (title.isEmpty()) {
        QVERIFY2(page.visible("frebootbutton"), qPrintable(answers.texts.join(" | ")));
        return;
    }
    QCOMPARE(answers.titles.value(0), title);
    if (title == "Not enough space") {
        // Both figures: what the files need and what is free.
        QVERIFY2(QRegularExpression("^The files need [\\d.]+ (KB|MB) on [CE]:\\\\, but ").match(answers.texts.value(0)).hasMatch() &&
                     answers.texts.value(0).contains(text),
                 qPrintable(answers.texts.value(0)));
    } else {
        QCOMPARE(answers.texts.value(0), text);
    }
    QVERIFY(page.visible("firstlayer")); // back to the choices
    // Refused before anything was written.
    const Tree after = treeOf(machine->drivePath(letter));
    QVERIFY2(after == before, qPrintable(treeDifference(before, after)));
    QVERIFY(machine->logLines().filter("syslinux").isEmpty());
}

// The image holds a file of 3 MB and C: has 2 MB free. Unlike the space rows of driveChecks, this
// ends with the general failure title, and nothing already written may remain on C:.
void TestSystemDrive::imageLargerThanTheFreeSpace()
{
    makeMachine("XP", {}, {{'C', "fixed", "1234ABCD", "SYSTEM", "", "2M"}, {'E', "removable", "", "STICK"}});
    const Tree before = treeOf(machine->drivePath('C'));
    QStringList titles;
    QVERIFY(!installImage(liveCdFiles({{"live/filesystem.squashfs", QByteArray(3 * 1024 * 1024, 's')}}), &titles));
    QCOMPARE(titles, QStringList{"Installation failed"});
    const Tree after = treeOf(machine->drivePath('C'));
    QVERIFY2(after == before, qPrintable(treeDifference(before, after)));
}

// Compares the whole menu, so that no initrd line, not even one without a path, can slip in when
// none was chosen. "quiet" is the option given by installKernel.
void TestSystemDrive::kernelWithoutInitrdOnTheHardDisk()
{
    makeMachine("XP");
    QVERIFY(installKernel(nullptr, false));
    const QByteArray menu = readHostFile(c("lodstrap/menu.lst"));
    QCOMPARE(menu, QByteArray("default 0\r\ntimeout 10\r\n\r\ntitle Morva\r\nfind --set-root /lodstrap/ldskern\r\n"
                              "kernel  /lodstrap/ldskern quiet\r\nboot\r\n\r\n"));
}

void TestSystemDrive::boxesShowNamesAsText()
{
    // Each box's title and whether it shows its text as written.
    QStringList seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        seen << box->windowTitle() + (box->textFormat() == Qt::PlainText ? " | plain" : " | may be markup");
        box->button(box->buttons().contains(box->button(QMessageBox::Ok)) ? QMessageBox::Ok : QMessageBox::No)->click();
    });
    poll.start(2);
    makeMachine("XP");
    writeHostFile(files.path() + "/morva.exe", "the program itself");
    {
        lodestrap w;
        w.prepareWindow();
        w.run.programFilePath = winfs::fromHostPath(files.path() + "/morva.exe");
        FirstPage page(w);
        page.chooseTarget("Hard Disk");
        page.chooseCustom("Z:\\nowhere\\<i>vmlinuz</i>", QString(), "quiet");
        page.pressOk();
        // An image named as markup, without a kernel: the run fails naming it.
        const QString iso = buildIso(files.path(), "<b>no kernel</b>.iso", {{"readme.txt", "no kernel here"}});
        QVERIFY(!iso.isEmpty());
        page.chooseDiskImage(winfs::fromHostPath(iso), "ISO");
        page.pressOk();
    }
    machine->setRegistryValue(startup::uninstallKey, "Location", "Q:\\");
    startup::run(*qApp);
    poll.stop();
    QCOMPARE(seen, QStringList({"Kernel file not found | plain", "Installation failed | plain",
                                "Morva Uninstaller | plain", "Morva was not uninstalled | plain"}));
}

// Creates the QApplication that the windows need and that startAndRemove hands to startup::run.
// The moc file is included below because the Q_OBJECT class is defined in a source file and not in
// a header.
QTEST_MAIN(TestSystemDrive)
#include "test_system_drive.moc"
