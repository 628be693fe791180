// Which live system an image starts and which entries get the option that
// keeps changes, read from the menus of published images through the
// program's own readers, and the option's place in an entry's options.
#include "image/grub2edit.h"
#include "image/livesystem.h"
#include "image/imagefixture.h"
#include "support/testmachine.h"

#include <QDirIterator>
#include <QtTest>

using livesystem::EntryRole;
using livesystem::Kind;

// Lets Kind travel in a QVariant, which the addColumn<Kind> and QFETCH(Kind, ...) calls below
// depend on.
Q_DECLARE_METATYPE(livesystem::Kind)

namespace {

// Turns a role into the word the tables use, so that a failed compare prints "installer" rather
// than a number. The switch has no default on purpose of coverage: a compiler that warns about
// unhandled enumerators can point here when a role is added.
QString roleName(EntryRole role)
{
    switch (role) {
    case EntryRole::Live: return "live";
    case EntryRole::Installer: return "installer";
    case EntryRole::FailSafe: return "fail-safe";
    case EntryRole::MemoryTest: return "memtest";
    case EntryRole::Other: return "other";
    }
    // Reached only by a value outside the five roles. The empty name equals no expected role, so
    // such a value fails the compare.
    return QString();
}

} // namespace

class LiveSystem : public QObject {
    Q_OBJECT
    TestMachine* machine = nullptr;
    // One window serves all rows of publishedImages and is not reset between them, so the readers
    // must give results that depend on their arguments alone.
    RunWindow* run = nullptr;

private slots:
    // The window is created while the machine exists and deleted before it in cleanupTestCase.
    // Keep that nesting: the other tests that use both also declare the machine first.
    void initTestCase()
    {
        machine = new TestMachine;
        run = new RunWindow;
    }
    void cleanupTestCase()
    {
        delete run;
        delete machine;
    }

    void publishedImages_data()
    {
        QTest::addColumn<QString>("menus");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("defaultRole");
        // label=role, one per entry in menu order
        QTest::addColumn<QStringList>("roles");

        QTest::newRow("Debian live")
            << "debian-live"
            << QStringList{"live/vmlinuz", "live/initrd.img", "live/filesystem.squashfs",
                           "install/vmlinuz", "install/initrd.gz", "install/gtk/vmlinuz",
                           "install/gtk/initrd.gz"}
            << Kind::LiveBoot << "live"
            << QStringList{"^Live system (amd64)=live",
                           "Live system (amd64 fail-safe mode)=fail-safe",
                           "Start ^installer=installer",
                           "Start installer with ^speech synthesis=installer",
                           "Graphical installer > E^xpert install=installer",
                           "Graphical installer > ^Automated install=installer",
                           "Graphical installer > ^Rescue mode=installer",
                           "Text installer > ^Install=installer",
                           "Text installer > E^xpert install=installer",
                           "Text installer > ^Automated install=installer",
                           "Text installer > ^Rescue mode=installer",
                           "Graphical installer with dark theme > ^Install=installer",
                           "Graphical installer with dark theme > E^xpert install=installer",
                           "Graphical installer with dark theme > ^Automated install=installer",
                           "Graphical installer with dark theme > ^Rescue mode=installer",
                           "Text installer with dark theme > ^Install=installer",
                           "Text installer with dark theme > E^xpert install=installer",
                           "Text installer with dark theme > ^Automated install=installer",
                           "Text installer with dark theme > ^Rescue mode=installer",
                           "Installer with speech synthesis > E^xpert install=installer",
                           "Installer with speech synthesis > ^Automated install=installer",
                           "Installer with speech synthesis > ^Rescue mode=installer"};
        // The menus never say boot=casper: the squashfs under casper/ does.
        QTest::newRow("Xubuntu 22.04")
            << "xubuntu"
            << QStringList{"casper/vmlinuz", "casper/initrd", "casper/filesystem.squashfs",
                           "boot/memtest86+.bin"}
            << Kind::Casper << "live"
            << QStringList{"Try or Install Xubuntu=live", "Xubuntu (safe graphics)=fail-safe",
                           "OEM install (for manufacturers)=installer"};
        QTest::newRow("Fedora Workstation live 41")
            << "fedora-live"
            << QStringList{"images/pxeboot/vmlinuz", "images/pxeboot/initrd.img",
                           "LiveOS/squashfs.img"}
            << Kind::Dracut << "live"
            << QStringList{"Start Fedora-Workstation-Live 41=live",
                           "Test this media & start Fedora-Workstation-Live 41=live",
                           "Start Fedora-Workstation-Live 41 in basic graphics mode=fail-safe"};
        QTest::newRow("Fedora netinstall: an installer only")
            << "fedora-netinst"
            << QStringList{"images/pxeboot/vmlinuz", "images/pxeboot/initrd.img",
                           "images/install.img"}
            << Kind::None << "installer" << QStringList();
    }
    void publishedImages()
    {
        QFETCH(QString, menus);
        QFETCH(QStringList, files);
        QFETCH(Kind, kind);
        QFETCH(QString, defaultRole);
        QFETCH(QStringList, roles);
        ImageTree tree;
        const QString root = QString(LDS_REAL_MENUS) + "/" + menus;
        for (QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString host = it.next();
            tree.file(QDir(root).relativeFilePath(host), hostFile(host));
        }
        for (const QString& file : files)
            tree.sized(file, 100000);
        const QString iso = tree.build();
        QVERIFY(!iso.isEmpty());
        const ArchiveListing listing = run->w.run.listArchive(iso);
        const QString defaultOptions = run->w.run.findKernelOptions(iso, listing.files);
        const BootEntryLists entries = run->w.run.extractBootEntries(iso, listing.files);

        QCOMPARE(livesystem::kindOfImage(listing.files, entries.options + QStringList{defaultOptions}),
                 kind);
        if (kind == Kind::None)
            return;
        QStringList got;
        for (int i = 0; i < entries.count(); ++i)
            got << entries.labels[i] + "=" +
                       roleName(livesystem::roleOfEntry(kind, entries.labels[i], entries.kernels[i],
                                                        entries.options[i]));
        QCOMPARE(got, roles);
        const int d = entries.labels.indexOf(entries.defaultLabel);
        QCOMPARE(roleName(livesystem::roleOfEntry(kind, entries.defaultLabel,
                                                  d >= 0 ? entries.kernels[d] : QString(),
                                                  defaultOptions)),
                 defaultRole);
    }

    // Rows without files show what an option decides alone, and rows without a telling option show
    // what a path decides alone. The paths are written with backslashes.
    void kindFromFilesAndOptions_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<Kind>("kind");
        QTest::newRow("boot=live in an option") << QStringList{} << QStringList{"quiet boot=live"}
                                                << Kind::LiveBoot;
        // "quiet" says nothing about the kind, so the path under live has to be enough.
        QTest::newRow("live-boot's squashfs alone")
            << QStringList{"live\\filesystem.squashfs"} << QStringList{"quiet"} << Kind::LiveBoot;
        QTest::newRow("boot=casper") << QStringList{} << QStringList{"boot=casper ---"}
                                     << Kind::Casper;
        // The name need not be filesystem.squashfs: minimal.squashfs directly under casper also
        // gives Casper.
        QTest::newRow("Ubuntu 24.04's layered squashfs")
            << QStringList{"casper\\minimal.squashfs", "casper\\vmlinuz"} << QStringList{"---"}
            << Kind::Casper;
        // The counterpart of the row above: with one more folder in between, the same ending no
        // longer counts.
        QTest::newRow("a squashfs deeper down is not casper's")
            << QStringList{"casper\\extra\\x.squashfs"} << QStringList{} << Kind::None;
        // The marker counts with a value attached, not just as the bare word rd.live.image.
        QTest::newRow("rd.live.image=1") << QStringList{} << QStringList{"rd.live.image=1"}
                                         << Kind::Dracut;
        // Markers are matched as whole words. "xboot=live" ends in boot=live and "rd.live.imagex"
        // begins with rd.live.image, yet neither may count.
        QTest::newRow("a word that only contains the marker")
            << QStringList{} << QStringList{"xboot=live rd.live.imagex"} << Kind::None;
        // None means none of the three kinds told apart here, not that the image has no live
        // system: this one is archiso's.
        QTest::newRow("archiso") << QStringList{"arch\\x86_64\\airootfs.sfs"}
                                 << QStringList{"archisobasedir=arch"} << Kind::None;
    }
    void kindFromFilesAndOptions()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, options);
        QFETCH(Kind, kind);
        QCOMPARE(livesystem::kindOfImage(files, options), kind);
    }

    // Words go to the end, or before a separator if there is one. A word that is already present
    // is not added again, and the rest of the line stays as it was.
    void optionPlacement_data()
    {
        QTest::addColumn<QString>("options");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("result");
        QTest::newRow("at the end") << "boot=live components quiet splash"
                                    << QStringList{"persistence"}
                                    << "boot=live components quiet splash persistence";
        // By the Debian and Ubuntu installers' convention, options after --- are meant for the
        // installed system too, so the live option has to stand before it.
        QTest::newRow("before casper's ---")
            << "file=/cdrom/preseed/xubuntu.seed maybe-ubiquity quiet splash ---"
            << QStringList{"persistent"}
            << "file=/cdrom/preseed/xubuntu.seed maybe-ubiquity quiet splash persistent ---";
        // "--" separates as "---" does. The words go right before it in the order given, and the
        // two blanks after vga=788 survive.
        QTest::newRow("before -- with options after it, spacing kept")
            << "vga=788  -- quiet" << QStringList{"a", "b"} << "vga=788  a b -- quiet";
        // Each word is looked up separately: persistence is found and stays in its place, while
        // the missing toram word is still added at the end.
        QTest::newRow("already there") << "boot=live persistence quiet"
                                       << QStringList{"persistence", "toram=filesystem.squashfs"}
                                       << "boot=live persistence quiet toram=filesystem.squashfs";
        // No blank is left in front when there is nothing to follow.
        QTest::newRow("empty options") << "" << QStringList{"persistent"} << "persistent";
        // Only a word made of dashes alone separates. "--b" is an ordinary option, so x goes to
        // the end.
        QTest::newRow("a word with dashes is no separator")
            << "a --b c" << QStringList{"x"} << "a --b c x";
    }
    void optionPlacement()
    {
        QFETCH(QString, options);
        QFETCH(QStringList, words);
        QFETCH(QString, result);
        QCOMPARE(livesystem::withOptions(options, words), result);
    }

    // The image's own GRUB menu, edited in place for a UEFI start: the words
    // go where Morva's menu puts them, every other byte stays.
    void grubMenuEdit_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("result");
        // The words go to entries labelled "live*": persistence, then a word
        // GRUB must read quoted.
        QTest::newRow("live entries only, tabs and line ends kept")
            << "menuentry \"live\" {\r\n\tlinux\t/casper/vmlinuz quiet splash ---\r\n\tinitrd /casper/initrd\r\n}\r\n"
               "menuentry 'safe' {\n\tlinux /casper/vmlinuz nomodeset ---\n}\n"
            << "menuentry \"live\" {\r\n\tlinux\t/casper/vmlinuz quiet splash persistence 'a b' ---\r\n\tinitrd /casper/initrd\r\n}\r\n"
               "menuentry 'safe' {\n\tlinux /casper/vmlinuz nomodeset ---\n}\n";
        QTest::newRow("at the end of the line, linuxefi, a variable word")
            << "menuentry live-efi --class os {\n  linuxefi (hd0,1)/vmlinuz boot=live findiso=${iso_path}\n}"
            << "menuentry live-efi --class os {\n  linuxefi (hd0,1)/vmlinuz boot=live findiso=${iso_path} persistence 'a b'\n}";
        QTest::newRow("a word the line has is not added again, -- ends the options")
            << "menuentry live { linux /vmlinuz persistence -- quiet; }"
            << "menuentry live { linux /vmlinuz persistence 'a b' -- quiet; }";
        QTest::newRow("in a submenu; a function's body and lines outside entries untouched")
            << "function f { linux /vmlinuz boot=live }\nlinux /vmlinuz boot=live\n"
               "submenu 'More' {\n\tmenuentry 'live two' {\n\t\tlinux /vmlinuz a\\\n b\n\t}\n}\n"
            << "function f { linux /vmlinuz boot=live }\nlinux /vmlinuz boot=live\n"
               "submenu 'More' {\n\tmenuentry 'live two' {\n\t\tlinux /vmlinuz a\\\n b persistence 'a b'\n\t}\n}\n";
        QTest::newRow("a kernel line in an if inside the entry")
            << "menuentry live {\n if true; then linux /vmlinuz x; fi\n}"
            << "menuentry live {\n if true; then linux /vmlinuz x persistence 'a b'; fi\n}";
        QTest::newRow("a comment after the options stays after them")
            << "menuentry live {\n linux /vmlinuz x # the kernel\n}"
            << "menuentry live {\n linux /vmlinuz x persistence 'a b' # the kernel\n}";
    }
    void grubMenuEdit()
    {
        QFETCH(QString, menu);
        QFETCH(QString, result);
        QStringList labels;
        const QString edited = grub2::withEntryWords(
            menu, [&](const QString& label, const QString& kernel, const QString&) {
                labels << label + ":" + kernel;
                return label.startsWith("live") ? QStringList{"persistence", "a b"} : QStringList();
            });
        QCOMPARE(edited, result);
        // The kernel as the menu reader names it, without its device.
        QVERIFY2(!labels.isEmpty() && !labels.join(' ').contains('('), qPrintable(labels.join(", ")));
    }
};

QTEST_MAIN(LiveSystem)
#include "test_live_system.moc"
