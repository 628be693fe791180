// "Keep changes on the drive" on the first page: when it is offered, the
// sizes it allows, and why it is disabled where it cannot be had.
#include "boot/persistence.h"
#include "image/imagefixture.h"
#include "support/dialogs.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

namespace {

// Finds a widget by its object name, which therefore must match the name given in the form. The
// result is null when the name or the type T does not fit.
template <typename T> T* child(QWidget& w, const char* name) { return w.findChild<T*>(name); }

// Builds an image that has the given paths and no menu added here, so the tests below have the
// live system recognised by its files. The caller keeps the tree, and with it control over how
// long it lives.
QString isoWith(ImageTree& tree, const QStringList& files)
{
    for (const QString& file : files)
        tree.sized(file, 1000000);
    return tree.build();
}

} // namespace

class PersistenceChoice : public QObject {
    Q_OBJECT

private slots:
    // The columns free and memory are sizes as the test machine takes them, such as "32G". The two
    // size columns are compared only in rows where the box is enabled, and why only where it is
    // not.
    void offeredWhereTheImageAndDriveAllow_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("free");
        QTest::addColumn<QString>("fileSystem");
        QTest::addColumn<QString>("memory");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("defaultMb");
        QTest::addColumn<int>("largestMb");
        QTest::addColumn<QString>("why"); // part of the tool tip when disabled

        const QStringList casper{"casper/vmlinuz", "casper/initrd", "casper/filesystem.squashfs"};
        const QStringList live{"live/vmlinuz", "live/initrd.img", "live/filesystem.squashfs"};
        // A quarter of 32768 MB would be 8192, so the default stops at 1024. FAT32 holds files of
        // up to 4 GB less one byte, which leaves 4095 whole megabytes.
        QTest::newRow("casper on a roomy FAT32 stick: 1 GB, at most 4 GB - 1")
            << casper << "32G" << "FAT32" << "8G" << true << 1024 << 4095 << "";
        // Here the quarter decides: 2048 / 4 = 512. The top is the free room itself, as 2048 is
        // below the FAT32 limit.
        QTest::newRow("a quarter of a small stick's free room")
            << casper << "2G" << "FAT32" << "8G" << true << 512 << 2048 << "";
        // The top of 16383 lies above FAT32's 4095 but below the 32768 MB that are free, so free
        // room is not what bounds it.
        QTest::newRow("no FAT32 limit on NTFS")
            << casper << "32G" << "NTFS" << "8G" << true << 1024 << 16383 << "";
        QTest::newRow("Fedora's dracut") << QStringList{"LiveOS/squashfs.img", "images/pxeboot/vmlinuz"}
                                         << "8G" << "FAT32" << "8G" << true << 1024 << 4095 << "";
        QTest::newRow("Debian live with the memory for it")
            << live << "8G" << "FAT32" << "8G" << true << 1024 << 4095 << "";
        // Same files and drive as the row above with less memory, so memory alone turns the box
        // off. The reason gives 1G as 1024 MB.
        QTest::newRow("Debian live, too little memory")
            << live << "8G" << "FAT32" << "1G" << false << 0 << 0 << "this PC has 1024 MB";
        QTest::newRow("an installer only")
            << QStringList{"install.amd/vmlinuz", "install.amd/initrd.gz"} << "8G" << "FAT32" << "8G"
            << false << 0 << 0 << "not one that Morva can make keep its changes";
        // 200 MB is less than the smallest file allowed, 256 MB, so no size could be offered at
        // all.
        QTest::newRow("a full stick") << casper << "200M" << "FAT32" << "8G" << false << 0 << 0
                                      << "The drive has 200 MB free; at least 256 MB";
    }
    // Sets up the drive and the memory, chooses the image and looks at the box. A disabled box
    // must say why and leave persistence unwanted; an enabled one must offer the expected range
    // and pass the size on once it is ticked.
    void offeredWhereTheImageAndDriveAllow()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, free);
        QFETCH(QString, fileSystem);
        QFETCH(QString, memory);
        QFETCH(bool, enabled);
        QFETCH(int, defaultMb);
        QFETCH(int, largestMb);
        QFETCH(QString, why);
        TestDrive e{'E', "removable", "0012ABCD", "LIVE", fileSystem, free};
        TestDrive c{'C', "fixed", "1234ABCD", "SYSTEM", "NTFS"};
        // The machine has to stand before the window is made, as the window's drives and memory
        // figure come from it.
        TestMachine machine({c, e}, "Vista", QString(), {{"memory", memory}});
        ImageTree tree;
        const QString iso = isoWith(tree, files);
        lodestrap w;
        w.prepareWindow();
        auto* box = child<QCheckBox>(w, "persistcheckbox");
        auto* size = child<QSpinBox>(w, "persistsizebox");
        QVERIFY(box && size);
        // First the source, then the path. Setting the text has to be enough to update the box,
        // since nothing else is pressed before the checks.
        child<QRadioButton>(w, "radioFloppy")->setChecked(true);
        child<QLineEdit>(w, "FloppyPath")->setText(iso);
        // isHidden asks whether the box itself was hidden. isVisible would be false for each
        // widget here, because the window is never shown.
        QVERIFY(!box->isHidden());
        QCOMPARE(box->isEnabled(), enabled);
        if (!enabled) {
            QVERIFY2(box->toolTip().contains(why), qPrintable(box->toolTip()));
            QVERIFY(!size->isEnabled());
            QVERIFY(!w.persistenceWanted);
            return;
        }
        QCOMPARE(size->value(), defaultMb);
        QCOMPARE(size->maximum(), largestMb);
        QCOMPARE(size->minimum(), 256);
        box->setChecked(true);
        // Ticking the box is the only step between the offered default and the wanted size, so
        // value, persistenceSize and keepChangesBytes must agree.
        QVERIFY(w.persistenceWanted);
        // The box counts megabytes, the window bytes: 1024 becomes 1073741824. The cast stands
        // before the multiplication because an int would overflow from 2048 MB on.
        QCOMPARE(w.persistenceSize, qint64(defaultMb) * 1024 * 1024);
        // The run is told the room it takes.
        QCOMPARE(w.choicesOfForm().keepChangesBytes, qint64(defaultMb) * 1024 * 1024);
    }

    // Walks one window through the sources and drive types, so each step also checks that the
    // state left by the step before does not linger.
    void onlyForCdImagesAndDownloadsOntoAUsbDrive()
    {
        TestMachine machine;
        lodestrap w;
        w.prepareWindow();
        auto* box = child<QCheckBox>(w, "persistcheckbox");
        // A distribution is the first page's first choice.
        QVERIFY(!box->isHidden());
        QVERIFY(box->isEnabled());
        box->setChecked(true);
        // The box was ticked a moment ago. Hiding it must also withdraw the wish, or the run would
        // still reserve room that the page no longer shows.
        child<QRadioButton>(w, "radioManual")->setChecked(true);
        QVERIFY(box->isHidden());
        QVERIFY(!w.persistenceWanted);
        QCOMPARE(w.choicesOfForm().keepChangesBytes, qint64(0));
        child<QRadioButton>(w, "radioFloppy")->setChecked(true);
        QVERIFY(!box->isHidden());
        QVERIFY(!box->isEnabled()); // no image chosen yet
        QVERIFY(box->toolTip().contains("Choose a CD image first"));
        auto* type = child<QComboBox>(w, "typeselect");
        // The source is still the CD image at this point, so it is the drive type alone that hides
        // the box.
        type->setCurrentIndex(type->findText("Hard Disk"));
        QVERIFY(box->isHidden());
    }

    void moreThanTheFreeRoomIsRefused()
    {
        TestDrive e{'E', "removable", "0012ABCD", "LIVE", "FAT32", "600M"};
        TestDrive c{'C', "fixed", "1234ABCD", "SYSTEM", "NTFS"};
        TestMachine machine({c, e});
        ImageTree tree;
        const QString iso = isoWith(tree, {"casper/vmlinuz", "casper/initrd", "casper/filesystem.squashfs"});
        RunWindow run;
        lodestrap& w = run.w;
        child<QRadioButton>(w, "radioFloppy")->setChecked(true);
        child<QLineEdit>(w, "FloppyPath")->setText(iso);
        child<QCheckBox>(w, "persistcheckbox")->setChecked(true);
        auto* size = child<QSpinBox>(w, "persistsizebox");
        QCOMPARE(size->maximum(), 600);
        size->setValue(600);
        QVERIFY(w.validateChoices());
        // The image and the menu modules come on top: the run refuses
        // before it writes, with both figures.
        w.run.driveName = "E:";
        QVERIFY(!w.run.installDiskImage(iso, "E:\\"));
        static const QRegularExpression bothFigures("need (\\d+) MB on E:\\\\, but only 600 MB are free");
        const QRegularExpressionMatch m = bothFigures.match(w.run.lastError);
        QVERIFY2(m.hasMatch() && m.captured(1).toInt() > 600, qPrintable(w.run.lastError));
        QVERIFY(QDir(machine.drivePath('E')).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }

    // The sizes at the edges, as the first page's check at OK words them.
    void sizesAtTheEdges_data()
    {
        constexpr qint64 MiB = persistence::MiB;
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("free");
        QTest::addColumn<bool>("fat32");
        QTest::addColumn<QString>("problem");
        QTest::newRow("the smallest") << 256 * MiB << 8192 * MiB << true << "";
        QTest::newRow("below the smallest")
            << 255 * MiB << 8192 * MiB << true << "At least 256 MB are needed to keep changes; 255 MB were chosen.";
        QTest::newRow("4 GB - 1 on FAT32") << 4096 * MiB - 1 << 8192 * MiB << true << "";
        QTest::newRow("4 GB on FAT32")
            << 4096 * MiB << 8192 * MiB << true
            << "A FAT32 drive holds no file of 4096 MB; at most 4095 MB can be kept for changes.";
        QTest::newRow("4 GB on NTFS") << 4096 * MiB << 8192 * MiB << false << "";
        QTest::newRow("all the free room") << 600 * MiB << 600 * MiB << true << "";
        QTest::newRow("more than the free room")
            << 601 * MiB << 600 * MiB << true
            << "601 MB for changes do not fit on the drive: only 600 MB are free there.";
    }
    void sizesAtTheEdges()
    {
        QFETCH(qint64, size);
        QFETCH(qint64, free);
        QFETCH(bool, fat32);
        QFETCH(QString, problem);
        QCOMPARE(persistence::sizeProblem(size, free, fat32), problem);
        if (problem.isEmpty())
            QVERIFY(size <= persistence::largestSize(free, fat32));
        else
            QVERIFY(size < persistence::smallestSize || size > persistence::largestSize(free, fat32));
    }
};

QTEST_MAIN(PersistenceChoice)
#include "test_persistence_choice.moc"
