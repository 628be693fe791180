// A CD image installed onto the USB drive with "Keep changes on the drive":
// the file system file each live system reads, clean by e2fsck, the option
// in the live entries only, and the file's place in the run's undo.
#include "image/grub2menu.h"
#include "image/imagefixture.h"
#include "support/dialogs.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QDirIterator>
#include <QProcess>
#include <QtTest>

namespace {

// Typed as qint64 so that a product such as 512 * MiB is worked out in 64 bits.
constexpr qint64 MiB = 1024 * 1024;

// Runs a tool and returns what it printed, waiting up to two minutes. The error output is merged
// in, so a failed check can show the tool's own complaint. The exit code is stored only if the
// caller passes a place for it.
QString toolOutput(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    p.waitForFinished(120000);
    if (exitCode)
        *exitCode = p.exitCode();
    return QString::fromUtf8(p.readAll());
}

// Puts the published menus into the tree at their own relative paths, adds the files the menus
// start as plain sizes, and returns the path of the built image. The menus must be real because
// the options after the run are compared word for word.
QString buildImage(ImageTree& tree, const QString& menus, const QStringList& files)
{
    const QString root = QString(LDS_REAL_MENUS) + "/" + menus;
    for (QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString host = it.next();
        tree.file(QDir(root).relativeFilePath(host), hostFile(host));
    }
    for (const QString& file : files)
        tree.sized(file, 1000000);
    return tree.build();
}

// Shared by the two Debian rows, which therefore differ in memory and not in the image.
const QStringList debianFiles{"live/vmlinuz", "live/initrd.img", "live/filesystem.squashfs",
                              "install/gtk/vmlinuz", "install/gtk/initrd.gz"};

// Fills in what the form would otherwise hand to the run: the target, the drive and the bytes to
// keep. The form's own checks are bypassed, so a run can be asked for room on an image where the
// box would be disabled. The identity set here shows up again in the Fedora row's root= option.
void prepare(InstallEngine& w, qint64 size)
{
    w.choices.target = RunChoices::Target::UsbDrive;
    w.choices.drive = "E:\\";
    w.choices.keepChangesBytes = size;
    w.driveName = "E:";
    w.driveIdentity = "UUID=0012-ABCD";
}

// Looks an entry up by label, taking the first match. A missing label gives a text that names it,
// so the compare fails with a readable reason instead of an index out of range.
QString optionsOf(const InstallEngine& w, const QString& label)
{
    const int i = w.entryLabels.indexOf(label);
    return i >= 0 ? w.entryOptions[i] : QString("(no entry %1)").arg(label);
}

} // namespace

class PersistenceRun : public QObject {
    Q_OBJECT

private slots:
    void eachLiveSystem_data()
    {
        QTest::addColumn<QString>("menus");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("memory");
        QTest::addColumn<QString>("persistenceFile"); // empty: none made
        QTest::addColumn<QString>("fileInside");      // a name in its root
        // label=options after the run ("Default" for the default entry)
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("note");
        // The image's GRUB menus on the drive, which a UEFI start reads:
        // file|label=options, and the text added to them (the drive's copy
        // without it is the image's copy, byte for byte)
        QTest::addColumn<QStringList>("grub");
        QTest::addColumn<QString>("grubAdded");

        QTest::newRow("Debian live")
            << "debian-live" << debianFiles << "8G" << "persistence" << "persistence.conf"
            << QStringList{"Default=boot=live components quiet splash persistence "
                           "toram=filesystem.squashfs",
                           "^Live system (amd64)=boot=live components quiet splash persistence "
                           "toram=filesystem.squashfs",
                           "Live system (amd64 fail-safe mode)=boot=live components memtest noapic "
                           "noapm nodma nomce nosmp nosplash vga=788",
                           "Start ^installer=vga=788  --- quiet"}
            << "256 MB on the drive were kept" << QStringList{} << "";
        QTest::newRow("Debian live on a PC with too little memory")
            << "debian-live" << debianFiles << "1G" << ""
            << ""
            << QStringList{"^Live system (amd64)=boot=live components quiet splash"}
            << "needs 2048 MB of memory, this PC has 1024 MB" << QStringList{} << "";
        QTest::newRow("Xubuntu")
            << "xubuntu"
            << QStringList{"casper/vmlinuz", "casper/initrd", "casper/filesystem.squashfs"} << "8G"
            << "casper-rw" << "lost+found"
            << QStringList{"Default=file=/cdrom/preseed/xubuntu.seed maybe-ubiquity quiet splash "
                           "persistent ---",
                           "Xubuntu (safe graphics)=nomodeset file=/cdrom/preseed/xubuntu.seed "
                           "maybe-ubiquity quiet splash ---",
                           "OEM install (for manufacturers)=file=/cdrom/preseed/xubuntu.seed "
                           "only-ubiquity oem-config/enable=true quiet splash ---"}
            << "kept for the live system's changes, in E:\\casper-rw"
            << QStringList{"boot/grub/grub.cfg|Try or Install Xubuntu=file=/cdrom/preseed/xubuntu.seed "
                           "maybe-ubiquity quiet splash persistent ---",
                           "boot/grub/grub.cfg|Xubuntu (safe graphics)=nomodeset file=/cdrom/preseed/"
                           "xubuntu.seed maybe-ubiquity quiet splash ---",
                           "boot/grub/grub.cfg|OEM install (for manufacturers)=file=/cdrom/preseed/"
                           "xubuntu.seed only-ubiquity oem-config/enable=true quiet splash ---",
                           "boot/grub/loopback.cfg|Try or Install Xubuntu=file=/cdrom/preseed/xubuntu.seed "
                           "maybe-ubiquity quiet splash ---"}
            << "persistent ";
        QTest::newRow("Fedora live")
            << "fedora-live"
            << QStringList{"images/pxeboot/vmlinuz", "images/pxeboot/initrd.img",
                           "LiveOS/squashfs.img"}
            << "8G" << "LiveOS\\overlay-LIVE-0012-ABCD" << "ovlwork"
            << QStringList{"Start Fedora-Workstation-Live 41=root=live:UUID=0012-ABCD "
                           "rd.live.image quiet rhgb "
                           "rd.live.overlay=UUID=0012-ABCD:/LiveOS/overlay-LIVE-0012-ABCD",
                           "Start Fedora-Workstation-Live 41 in basic graphics mode=root=live:UUID=0012-"
                           "ABCD rd.live.image nomodeset vga=791 quiet rhgb"}
            << "LiveOS\\overlay-LIVE-0012-ABCD"
            << QStringList{"EFI/BOOT/grub.cfg|Start Fedora-Workstation-Live 41=root=live:CDLABEL=Fedora-WS-"
                           "Live-41-1-4 rd.live.image quiet rhgb "
                           "rd.live.overlay=UUID=0012-ABCD:/LiveOS/overlay-LIVE-0012-ABCD",
                           "EFI/BOOT/grub.cfg|Start Fedora-Workstation-Live 41 in basic graphics mode=root=live:"
                           "CDLABEL=Fedora-WS-Live-41-1-4 rd.live.image nomodeset quiet rhgb",
                           "boot/grub2/grub.cfg|Start Fedora-Workstation-Live 41=root=live:CDLABEL=Fedora-WS-"
                           "Live-41-1-4 rd.live.image quiet rhgb "
                           "rd.live.overlay=UUID=0012-ABCD:/LiveOS/overlay-LIVE-0012-ABCD",
                           "boot/grub2/grub.cfg|Start Fedora-Workstation-Live 41 in basic graphics mode=root=live:"
                           "CDLABEL=Fedora-WS-Live-41-1-4 rd.live.image nomodeset vga=791 quiet rhgb"}
            << " rd.live.overlay=UUID=0012-ABCD:/LiveOS/overlay-LIVE-0012-ABCD";
        QTest::newRow("an installer only")
            << "fedora-netinst"
            << QStringList{"images/pxeboot/vmlinuz", "images/pxeboot/initrd.img", "images/install.img"}
            << "8G" << "" << "" << QStringList{} << "No room was kept for changes"
            << QStringList{"EFI/BOOT/grub.cfg|Install Fedora 42=inst.stage2=hd:LABEL=Fedora-E-dvd-x86_64-42 quiet"}
            << "";
    }
    void eachLiveSystem()
    {
        QFETCH(QString, menus);
        QFETCH(QStringList, files);
        QFETCH(QString, memory);
        QFETCH(QString, persistenceFile);
        QFETCH(QString, fileInside);
        QFETCH(QStringList, options);
        QFETCH(QString, note);
        QFETCH(QStringList, grub);
        QFETCH(QString, grubAdded);
        TestMachine machine({}, "Vista", QString(), {{"memory", memory}});
        RunWindow run;
        prepare(run.w.run, 256 * MiB);
        ImageTree tree;
        const QString iso = buildImage(tree, menus, files);
        QVERIFY(!iso.isEmpty());
        QVERIFY2(run.w.run.installDiskImage(iso, "E:\\"), qPrintable(run.w.run.lastError));

        const QString drive = machine.drivePath('E');
        for (const QString& expected : options) {
            const QString label = expected.section('=', 0, 0);
            const QString got = label == "Default" ? run.w.run.kernelOptions : optionsOf(run.w.run, label);
            QCOMPARE(label + "=" + got, expected);
        }
        QVERIFY2(run.w.run.runFinalNotes.join("\n").contains(note),
                 qPrintable(run.w.run.runFinalNotes.join("\n")));
        for (const QString& expected : grub) {
            const QString file = expected.section('|', 0, 0);
            const QString label = expected.section('|', 1).section('=', 0, 0);
            const BootEntryLists menu = grub2::entriesFromText(QString::fromUtf8(hostFile(drive + "/" + file)));
            const int i = menu.labels.indexOf(label);
            QCOMPARE(file + "|" + label + "=" + (i >= 0 ? menu.options.at(i) : "(no entry)"), expected);
        }
        const QString menuRoot = QString(LDS_REAL_MENUS) + "/" + menus;
        for (QDirIterator it(menuRoot, {"*.cfg"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString relative = QDir(menuRoot).relativeFilePath(it.next());
            QString onDrive = QString::fromUtf8(hostFile(drive + "/" + relative));
            if (!grubAdded.isEmpty())
                onDrive.remove(grubAdded);
            QVERIFY2(onDrive.toUtf8() == hostFile(it.filePath()), qPrintable(relative));
        }
        if (persistenceFile.isEmpty()) {
            QVERIFY(run.w.run.persistenceFile.isEmpty());
            QVERIFY(!QFile::exists(drive + "/persistence") && !QFile::exists(drive + "/casper-rw"));
            return;
        }
        const QString host = drive + "/" + QString(persistenceFile).replace('\\', '/');
        QCOMPARE(QFileInfo(host).size(), 256 * MiB);
        int code = -1;
        const QString fsck = toolOutput("/usr/sbin/e2fsck", {"-fn", host}, &code);
        QVERIFY2(code == 0, qPrintable(fsck));
        QVERIFY(toolOutput("/usr/sbin/debugfs", {"-R", "ls /", host}).contains(fileInside));
        // The file is the run's own: a stop takes it away with the rest.
        QVERIFY(run.w.run.runWrittenFiles.contains("E:\\" + persistenceFile));
    }

    void anExistingFileIsTheUsers()
    {
        TestMachine machine;
        const QString drive = machine.drivePath('E');
        ImageTree tree;
        const QString iso = buildImage(
            tree, "xubuntu", {"casper/vmlinuz", "casper/initrd", "casper/filesystem.squashfs"});
        // Each run finds the drive holding only the user's file, if any.
        auto freshDrive = [&](bool withMine) {
            QDir(drive).removeRecursively();
            QDir().mkpath(drive);
            if (!withMine)
                return;
            QFile mine(drive + "/casper-rw");
            QVERIFY(mine.open(QIODevice::WriteOnly));
            mine.write("the user's changes");
            mine.close();
        };
        freshDrive(true);

        {
            // No: the changes stay, and the live entries still use them.
            RunWindow run;
            prepare(run.w.run, 512 * MiB);
            BoxAnswerer answers({QMessageBox::No}, QMessageBox::No);
            QVERIFY2(run.w.run.installDiskImage(iso, "E:\\"), qPrintable(run.w.run.lastError));
            QCOMPARE(hostFile(drive + "/casper-rw"), QByteArray("the user's changes"));
            QVERIFY(answers.titles.join("|").contains("casper-rw"));
            QVERIFY(run.w.run.kernelOptions.contains("persistent"));
            QVERIFY(run.w.run.runFinalNotes.join("\n").contains("existing E:\\casper-rw"));
        }
        {
            freshDrive(true);
            // Yes: a new one, the old one aside until the run ends; a
            // failure afterwards brings the old one back and takes ours away.
            RunWindow run;
            prepare(run.w.run, 512 * MiB);
            BoxAnswerer answers({QMessageBox::Yes}, QMessageBox::No);
            QVERIFY2(run.w.run.installDiskImage(iso, "E:\\"), qPrintable(run.w.run.lastError));
            QCOMPARE(QFileInfo(drive + "/casper-rw").size(), 512 * MiB);
            QVERIFY(run.w.run.isKeptAside("E:\\casper-rw"));
            run.w.run.discardPersistence();
            QVERIFY(run.w.run.putBackKeptAside().isEmpty());
            QCOMPARE(hostFile(drive + "/casper-rw"), QByteArray("the user's changes"));
        }
        {
            // A failure of a run that made the file where there was none.
            freshDrive(false);
            RunWindow run;
            prepare(run.w.run, 256 * MiB);
            QVERIFY2(run.w.run.installDiskImage(iso, "E:\\"), qPrintable(run.w.run.lastError));
            QVERIFY(QFile::exists(drive + "/casper-rw"));
            run.w.run.discardPersistence();
            run.w.run.putBackKeptAside();
            QVERIFY(!QFile::exists(drive + "/casper-rw"));
        }
    }
};

QTEST_MAIN(PersistenceRun)
#include "test_persistence_run.moc"
