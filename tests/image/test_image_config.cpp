// Default kernel options and boot menu entries read from real CD images,
// where include lines are followed and files are chosen from the listing.
#include "imagefixture.h"
#include "support/testmachine.h"

#include <QDirIterator>
#include <QtTest>

// Qt Test runs a slot once for each row of the table its _data slot fills, with init before and
// cleanup after every row. A row therefore starts with a new machine and a new engine and sees
// nothing an earlier row unpacked or remembered.
class ImageConfig : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void configuration_data();
    void configuration();
    void todaysImages_data();
    void todaysImages();
    void defaultEntryGivesTheBootFiles();

private:
    // Both objects are owned by this class and are valid only between init and cleanup.
    TestMachine* machine = nullptr;
    EngineRun* run = nullptr;
};

// The machine is made before the run and outlives it: defaultEntryGivesTheBootFiles puts a second
// EngineRun on the same machine and drive.
void ImageConfig::init()
{
    machine = new TestMachine;
    run = new EngineRun;
}

void ImageConfig::cleanup()
{
    // Reverse order of init, so the run is destroyed while its machine still exists.
    delete run;
    delete machine;
}

// Both append lines carry initrd= in the middle. Cutting it out of an entry leaves the blanks on
// both sides, so the expected entry options read "boot=casper  quiet" with two blanks, while the
// default options of the same line have one.
static const char* const ubuntuTxt =
    "default live\n"
    "label live\n"
    "  menu label ^Try Ubuntu without installing\n"
    "  kernel /casper/vmlinuz\n"
    "  append  file=/cdrom/preseed/ubuntu.seed boot=casper initrd=/casper/initrd.gz quiet splash "
    "--\n"
    "label check\n"
    "  menu label ^Check disc for defects\n"
    "  kernel /casper/vmlinuz\n"
    "  append  boot=casper integrity-check initrd=/casper/initrd.gz quiet splash --\n";

// The path ends at the first bar and the rest is content. The order of the files in a row can
// matter, because an include that fits several files takes the first.
void ImageConfig::configuration_data()
{
    // Image files as "path|content"; then the default options and the
    // entries' labels, kernels, initrds and options.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("defaultOptions");
    // The four lists run in parallel: one index is one boot entry. /ldskern stands in for a kernel
    // that is not among the row's files, /ldsinit for an initrd the entry does not name.
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("kernels");
    QTest::addColumn<QStringList>("initrds");
    QTest::addColumn<QStringList>("options");

    // The file's own entry comes first and those of the included files follow, although the
    // include line stands above it. The default options come from txt.cfg, two includes deep, and
    // not from the "hd0" further down in isolinux.cfg.
    QTest::newRow("isolinux.cfg includes menu.cfg includes txt.cfg")
        << QStringList{"casper/vmlinuz|k",
                       "casper/initrd.gz|i",
                       "install/mt86plus|m",
                       "isolinux/isolinux.cfg|# D-I config version 2.0\ninclude menu.cfg\n"
                       "default vesamenu.c32\nlabel memtest\n  menu label Test ^memory\n"
                       "  kernel /install/mt86plus\nlabel hd\n"
                       "  menu label ^Boot from first hard disk\n  kernel chain.c32\n  append "
                       "hd0\n",
                       "isolinux/menu.cfg|menu title Installer\ninclude stdmenu.cfg\n"
                       "include txt.cfg\n",
                       "isolinux/stdmenu.cfg|menu background splash.png\n",
                       QString("isolinux/txt.cfg|") + ubuntuTxt}
        << "file=/cdrom/preseed/ubuntu.seed boot=casper quiet splash --"
        // The hard-disk entry runs the module chain.c32, no Linux: left out.
        << QStringList{"Test ^memory", "^Try Ubuntu without installing", "^Check disc for defects"}
        << QStringList{"/install/mt86plus", "/casper/vmlinuz", "/casper/vmlinuz"}
        << QStringList{"/ldsinit", "/casper/initrd.gz", "/casper/initrd.gz"}
        << QStringList{"", "file=/cdrom/preseed/ubuntu.seed boot=casper  quiet splash --",
                       "boot=casper integrity-check  quiet splash --"};

    // An include name is matched as a part of a file name: "menu.cfg" also fits a/stdmenu.cfg,
    // which is listed first. So from-std and std=1 are expected, and nothing of isolinux/menu.cfg.
    QTest::newRow("stdmenu.cfg listed before menu.cfg")
        << QStringList{"a/stdmenu.cfg|label from-std\nkernel /std/vmlinuz\nappend std=1\n",
                       "isolinux/menu.cfg|label from-menu\nkernel /menu/vmlinuz\nappend menu=1\n",
                       "isolinux/isolinux.cfg|include menu.cfg\n", "std/vmlinuz|k"}
        << "std=1" << QStringList{"from-std"} << QStringList{"/std/vmlinuz"}
        << QStringList{"/ldsinit"} << QStringList{"std=1"};

    // The two results treat the menus differently: the default options are taken from the SYSLINUX
    // file alone, while the entry list holds both, with the GRUB entry first.
    QTest::newRow("SYSLINUX wins over GRUB")
        << QStringList{"boot/grub/menu.lst|title G\nkernel /boot/vmlinuz grubopt\n"
                       "initrd /boot/initrd.gz\n",
                       "isolinux/isolinux.cfg|label S\nkernel /boot/vmlinuz\n"
                       "append initrd=/boot/initrd.gz sysopt\n",
                       "boot/vmlinuz|k", "boot/initrd.gz|i"}
        << "sysopt" << QStringList{"G", "S"} << QStringList{"/boot/vmlinuz", "/boot/vmlinuz"}
        << QStringList{"/boot/initrd.gz", "/boot/initrd.gz"} << QStringList{"grubopt", "sysopt"};

    // The image's own volume label gives way to that of the drive, in the default options and in
    // the entry alike. "Safe" has no initrd line and gets /ldsinit; it must not inherit the initrd
    // of "Live".
    QTest::newRow("GRUB menu only")
        << QStringList{"boot/grub/menu.lst|title Live\n"
                       "kernel /boot/vmlinuz root=CDLABEL=Live rootfstype=iso9660 quiet\n"
                       "initrd /boot/initrd.gz\ntitle Safe\nkernel /boot/vmlinuz single\n",
                       "boot/vmlinuz|k", "boot/initrd.gz|i"}
        << "root=LABEL=STICK rootfstype=auto quiet" << QStringList{"Live", "Safe"}
        << QStringList{"/boot/vmlinuz", "/boot/vmlinuz"}
        << QStringList{"/boot/initrd.gz", "/ldsinit"}
        << QStringList{"root=LABEL=STICK rootfstype=auto quiet", "single"};

    // The same text stands in two files, yet a and b are expected once. Both kernels are in the
    // image, so their paths come back as written instead of as /ldskern.
    const QString menu = "label a\nkernel /k/a\nlabel b\nkernel /k/b\n";
    QTest::newRow("same menu in isolinux and syslinux")
        << QStringList{"isolinux/isolinux.cfg|" + menu, "syslinux/syslinux.cfg|" + menu, "k/a|a",
                       "k/b|b"}
        << "" << QStringList{"a", "b"} << QStringList{"/k/a", "/k/b"}
        << QStringList{"/ldsinit", "/ldsinit"} << QStringList{"", ""};

    // The third entry repeats "a", and reading stops there: c is missing from the result although
    // its label is new. None of the four kernels is in the image, hence /ldskern for both entries
    // that remain.
    QTest::newRow("a repeated label ends the list")
        << QStringList{"syslinux/syslinux.cfg|label a\nkernel /k1\nlabel b\nkernel /k2\n"
                       "label a\nkernel /k3\nlabel c\nkernel /k4\n"}
        << "" << QStringList{"a", "b"} << QStringList{"/ldskern", "/ldskern"}
        << QStringList{"/ldsinit", "/ldsinit"} << QStringList{"", ""};

    // The include stands before the entry, so a reader without a guard would never reach label a.
    // The entry must also appear once, not once per reading.
    QTest::newRow("a file that includes itself")
        << QStringList{"isolinux/isolinux.cfg|include isolinux.cfg\nlabel a\nkernel /k\n"
                       "append x=1\n"}
        << "x=1" << QStringList{"a"} << QStringList{"/ldskern"} << QStringList{"/ldsinit"}
        << QStringList{"x=1"};

    // The way back uses a rooted path while the way in uses a bare name, so the cycle has to be
    // noticed by the file found and not by the text of the include line. Entry a has no append,
    // which leaves b=1 as the default options.
    QTest::newRow("an include cycle through two files")
        << QStringList{"isolinux/isolinux.cfg|include loop.cfg\nlabel a\nkernel /ka\n",
                       "isolinux/loop.cfg|include /isolinux/isolinux.cfg\nlabel b\nkernel /kb\n"
                       "append b=1\n"}
        << "b=1" << QStringList{"a", "b"} << QStringList{"/ldskern", "/ldskern"}
        << QStringList{"/ldsinit", "/ldsinit"} << QStringList{"", "b=1"};

    {
        // Each level includes the next twice and nothing has options: without
        // a bound on included reads this is 2^14 tool runs per reading.
        QStringList menus;
        // Fifteen letters make 14 including files, la.cfg to ln.cfg, and one leaf, lo.cfg. With
        // two includes per level the leaf can be reached in 16384 ways.
        const QString levels = "abcdefghijklmno";
        // The loop stops one short of the last letter, which has no next level to include.
        for (int i = 0; i + 1 < levels.size(); ++i)
            menus << QString("isolinux/l%1.cfg|include l%2.cfg\ninclude l%2.cfg\n")
                         .arg(levels.at(i))
                         .arg(levels.at(i + 1));
        // The leaf has no append line, so the search for default options cannot end early at a
        // first hit. Its label must still come out just once.
        menus << QString("isolinux/l%1.cfg|label leaf\nkernel /leaf\n").arg(levels.back());
        QTest::newRow("menus that include each other over and over")
            << menus << "" << QStringList{"leaf"} << QStringList{"/ldskern"}
            << QStringList{"/ldsinit"} << QStringList{""};
    }

    // Entries without a kernel line of their own boot nothing of ours and are
    // left out; the entries around them come as before.
    const QString live = "label live\n  menu label ^Live\n  kernel /live/vmlinuz\n"
                         "  append initrd=/live/initrd.img boot=live quiet\n";
    // The rows below put these two files in front of their menus, so that the kernel and initrd
    // paths the menus name are found in the image.
    const QStringList liveFiles{"live/vmlinuz|k", "live/initrd.img|i"};
    // The hd entry has only a localboot line. It must vanish from the end of the list without
    // taking anything from the "safe" entry before it.
    QTest::newRow("a menu that ends in a local boot")
        << liveFiles + QStringList{"isolinux/isolinux.cfg|default live\n" + live +
                                   "label safe\n  menu label Live (^safe mode)\n"
                                   "  kernel /live/vmlinuz\n"
                                   "  append initrd=/live/initrd.img boot=live single\n"
                                   "label hd\n  menu label ^Boot from first hard disk\n"
                                   "  localboot 0x80\n"}
        << "boot=live quiet" << QStringList{"^Live", "Live (^safe mode)"}
        << QStringList{"/live/vmlinuz", "/live/vmlinuz"}
        << QStringList{"/live/initrd.img", "/live/initrd.img"}
        << QStringList{"boot=live quiet", "boot=live single"};

    // Two lines of the help text begin with "Kernel" and "Label", just like directives. A reader
    // that did not skip from "text help" to "endtext" would take "parameters" for a kernel and
    // "names" for a label.
    const QString help = "label help\n  menu label ^Help\n  text help\n"
                         "   Kernel parameters can be typed after pressing Tab.\n"
                         "   Label names are listed on the help screens.\n"
                         "  endtext\n  config prompt.cfg\n";
    // The dropped entry stands in the middle, so its "^Help" label must not pass to the rescue
    // entry, which keeps its own menu label, kernel and options.
    QTest::newRow("a help entry between real entries")
        << liveFiles + QStringList{"isolinux/isolinux.cfg|" + live + help +
                                   "label rescue\n  menu label ^Rescue\n  kernel /live/vmlinuz\n"
                                   "  append initrd=/live/initrd.img rescue\n"}
        << "boot=live quiet" << QStringList{"^Live", "^Rescue"}
        << QStringList{"/live/vmlinuz", "/live/vmlinuz"}
        << QStringList{"/live/initrd.img", "/live/initrd.img"}
        << QStringList{"boot=live quiet", "rescue"};

    // Here the entry after the help text comes from another file and has no menu label. It must
    // show its plain label "rescue"; a "^Help" still held over from the including file would show
    // up in its place.
    QTest::newRow("a help entry before an included menu")
        << liveFiles + QStringList{"isolinux/isolinux.cfg|" + live + help + "include more.cfg\n",
                                   "isolinux/more.cfg|label rescue\n  kernel /live/vmlinuz\n"
                                   "  append initrd=/live/initrd.img rescue\n"}
        << "boot=live quiet" << QStringList{"^Live", "rescue"}
        << QStringList{"/live/vmlinuz", "/live/vmlinuz"}
        << QStringList{"/live/initrd.img", "/live/initrd.img"}
        << QStringList{"boot=live quiet", "rescue"};

    // The entry inside the submenu joins the flat list. "^Advanced options" names the submenu
    // itself and must not become an entry's label, and mainmenu, which only exits the menu, is
    // left out. The expert entry names no initrd and gets /ldsinit.
    QTest::newRow("a submenu and its way back")
        << liveFiles + QStringList{"isolinux/isolinux.cfg|" + live +
                                   "menu begin advanced\n  menu label ^Advanced options\n"
                                   "  label expert\n    menu label E^xpert\n"
                                   "    kernel /live/vmlinuz\n    append expert\n"
                                   "  label mainmenu\n    menu label ^Back..\n    menu exit\n"
                                   "menu end\n"}
        << "boot=live quiet" << QStringList{"^Live", "E^xpert"}
        << QStringList{"/live/vmlinuz", "/live/vmlinuz"}
        << QStringList{"/live/initrd.img", "/ldsinit"} << QStringList{"boot=live quiet", "expert"};

    // The last two titles have no kernel line, one handing over to the disk and one to another
    // menu, so only "Live" remains and the four lists stay equally long.
    QTest::newRow("a GRUB menu that ends in the hard disk")
        << QStringList{"boot/grub/menu.lst|title Live\nkernel /boot/vmlinuz quiet\n"
                       "initrd /boot/initrd.gz\ntitle Boot from the first hard disk\n"
                       "rootnoverify (hd0)\nchainloader +1\ntitle Menu two\n"
                       "configfile /boot/grub/two.lst\n",
                       "boot/vmlinuz|k", "boot/initrd.gz|i"}
        << "quiet" << QStringList{"Live"} << QStringList{"/boot/vmlinuz"}
        << QStringList{"/boot/initrd.gz"} << QStringList{"quiet"};

    // A kernel in the image makes no entry by itself; without a menu both readings give empty
    // results and no error.
    QTest::newRow("no configuration") << QStringList{"boot/vmlinuz|k"} << "" << QStringList{}
                                      << QStringList{} << QStringList{} << QStringList{};
}

// Packs the row's files into an image, lists it, and gives the same listing to both readings: one
// for the default options, one for the entries. The second call runs on the engine the first one
// has used, so anything left behind would show.
void ImageConfig::configuration()
{
    QFETCH(QStringList, files);
    QFETCH(QString, defaultOptions);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, kernels);
    QFETCH(QStringList, initrds);
    QFETCH(QStringList, options);
    ImageTree tree;
    // section with no end index keeps later bars in the content: only the first one separates.
    for (const QString& file : files)
        tree.file(file.section('|', 0, 0), file.section('|', 1).toUtf8());
    const QString iso = tree.build();
    QVERIFY(!iso.isEmpty());
    const ArchiveListing l = run->w.listArchive(iso);
    // The lookups work on this listing, so it has to hold exactly the row's files before their
    // results mean anything.
    QCOMPARE(l.files.size(), files.size());

    QCOMPARE(run->w.findKernelOptions(iso, l.files), defaultOptions);
    const BootEntryLists e = run->w.extractBootEntries(iso, l.files);
    QCOMPARE(e.labels, labels);
    QCOMPARE(e.kernels, kernels);
    QCOMPARE(e.initrds, initrds);
    QCOMPARE(e.options, options);
    // Every configuration copy is gone again; the chain is empty.
    QCOMPARE(run->tempFiles(), QStringList({"7z.dll", "sevnz.exe"}));
    // The chain is a member of the engine, so a name left on it would carry over into the next
    // reading.
    QVERIFY(run->w.includeChain.isEmpty());
}

namespace {

// The menu files of one of the images under tests/boot/images, as the
// image's own paths, each with its content.
QStringList menuFiles(const QString& image)
{
    const QString root = QString(LDS_MENU_IMAGES) + "/" + image;
    QStringList files;
    // QDirIterator returns files unsorted, so callers must not count on the order of the result.
    // next() in the body moves the iterator on, hence no third loop clause.
    for (QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString host = it.next();
        // The same "path|content" form as the rows of configuration, with the path relative to the
        // image's folder, so both tests split it alike.
        files << QDir(root).relativeFilePath(host) + "|" + QString::fromUtf8(hostFile(host));
    }
    return files;
}

} // namespace

void ImageConfig::todaysImages_data()
{
    QTest::addColumn<QString>("image");
    // Kernels and initrds are made up at a given size when the image is built; the menus come from
    // files on the host.
    QTest::addColumn<QStringList>("bootFiles");
    QTest::addColumn<QString>("defaultOptions");
    QTest::addColumn<QString>("defaultLabel");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("kernels");
    QTest::addColumn<QStringList>("initrds");
    QTest::addColumn<QStringList>("options");

    // ISOLINUX with linux and initrd lines, included files, a submenu with
    // a module and a memory test, and the installer beside the live system.
    // Its GRUB 2 menu is not read: the ISOLINUX entries are there.
    const QString live = "console=ttyS0 boot=live components";
    // The default label and options are those of the first entry here. The installer's files are
    // put ahead of the live system's, which must not change the entry order.
    QTest::newRow("Debian live")
        << "debian"
        << QStringList{"install/gtk/vmlinuz", "install/gtk/initrd.gz", "live/vmlinuz",
                       "live/initrd.img"}
        << live + " quiet splash lodestrap.test=debian" << "^Live system (amd64)"
        << QStringList{"^Live system (amd64)", "^Live system (amd64 fail-safe mode)",
                       "Start ^installer"}
        << QStringList{"/live/vmlinuz", "/live/vmlinuz", "/install/gtk/vmlinuz"}
        << QStringList{"/live/initrd.img", "/live/initrd.img", "/install/gtk/initrd.gz"}
        << QStringList{live + " quiet splash lodestrap.test=debian",
                       live + " noapic noapm nodma nomce nosmp nosplash vga=788 "
                              "lodestrap.test=debian-failsafe",
                       "vga=788  --- quiet"};

    // GRUB 2 only, entries on one line and on several; the UEFI menu only
    // leads to the BIOS one; entries that leave the menu or test memory
    // boot no Linux.
    QTest::newRow("Ubuntu 24.04")
        << "ubuntu" << QStringList{"casper/vmlinuz", "casper/initrd"}
        << "console=ttyS0 lodestrap.test=ubuntu --- quiet splash"
        << "Try or Install Ubuntu"
        << QStringList{"Try or Install Ubuntu", "Ubuntu (safe graphics)"}
        << QStringList{"/casper/vmlinuz", "/casper/vmlinuz"}
        << QStringList{"/casper/initrd", "/casper/initrd"}
        << QStringList{"console=ttyS0 lodestrap.test=ubuntu --- quiet splash",
                       "console=ttyS0 lodestrap.test=ubuntu-safe nomodeset --- quiet splash"};

    // GRUB 2 only, the default by number, a submenu, the image's label in
    // dracut's form; the UEFI copy of the menu repeats the same labels.
    const QString root = "root=live:LABEL=STICK rd.live.image";
    // The default is the second of three entries, so a reader that simply took the first would
    // give the options ending in "fedora" instead of "fedora-check".
    QTest::newRow("Fedora 40")
        << "fedora" << QStringList{"images/pxeboot/vmlinuz", "images/pxeboot/initrd.img"}
        << root + " rd.live.check quiet console=ttyS0 lodestrap.test=fedora-check"
        << "Test this media & start Fedora-Workstation-Live 40"
        << QStringList{"Start Fedora-Workstation-Live 40",
                       "Test this media & start Fedora-Workstation-Live 40",
                       "Start Fedora-Workstation-Live 40 in basic graphics mode"}
        << QStringList(3, "/images/pxeboot/vmlinuz") << QStringList(3, "/images/pxeboot/initrd.img")
        << QStringList{root + " quiet rhgb console=ttyS0 lodestrap.test=fedora",
                       root + " rd.live.check quiet console=ttyS0 lodestrap.test=fedora-check",
                       root + " nomodeset quiet rhgb console=ttyS0 lodestrap.test=fedora-basic"};
}

void ImageConfig::todaysImages()
{
    QFETCH(QString, image);
    QFETCH(QStringList, bootFiles);
    QFETCH(QString, defaultOptions);
    QFETCH(QString, defaultLabel);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, kernels);
    QFETCH(QStringList, initrds);
    QFETCH(QStringList, options);
    ImageTree tree;
    const QStringList menus = menuFiles(image);
    // A wrong folder would give no menus; stopping here shows that cause instead of a row of empty
    // lists.
    QVERIFY(!menus.isEmpty());
    for (const QString& file : menus)
        tree.file(file.section('|', 0, 0), file.section('|', 1).toUtf8());
    // The menus name these paths. A kernel missing from the listing would be reported as /ldskern
    // and fail the comparison below.
    for (const QString& file : bootFiles)
        tree.sized(file, 1000000);
    const QString iso = tree.build();
    const ArchiveListing l = run->w.listArchive(iso);

    QCOMPARE(run->w.findKernelOptions(iso, l.files), defaultOptions);
    const BootEntryLists e = run->w.extractBootEntries(iso, l.files);
    QCOMPARE(e.labels, labels);
    QCOMPARE(e.kernels, kernels);
    QCOMPARE(e.initrds, initrds);
    QCOMPARE(e.options, options);
    // The label has to match an item of e.labels in its exact spelling, menu signs such as "^"
    // included.
    QCOMPARE(e.defaultLabel, defaultLabel);
    QCOMPARE(run->tempFiles(), QStringList({"7z.dll", "sevnz.exe"}));
}

// Installs twice from the same four boot files, once with the Debian menus and once without. The
// two results differ only if the menu's default entry really decides.
void ImageConfig::defaultEntryGivesTheBootFiles()
{
    // The installer's files come first in the listing, and the name rules
    // alone would take them (initrd.gz ranks above initrd.img): the menu's
    // default entry, the live system, must win.
    ImageTree tree;
    for (const QString& file : menuFiles("debian"))
        tree.file(file.section('|', 0, 0), file.section('|', 1).toUtf8());
    for (const char* file :
         {"install/gtk/vmlinuz", "install/gtk/initrd.gz", "live/vmlinuz", "live/initrd.img"})
        tree.sized(file, 1000000);
    const QString iso = tree.build();
    const ArchiveListing l = run->w.listArchive(iso);
    // Pins down the starting point: by name and size alone the installer's files would win.
    // Without this check the live files below could be there for some other reason. Listing paths
    // carry backslashes, menu paths slashes.
    QCOMPARE(InstallEngine::chooseKernel(l.files, l.sizes), QString("install\\gtk\\vmlinuz"));
    QCOMPARE(InstallEngine::chooseInitrd(l.files, l.sizes), QString("install\\gtk\\initrd.gz"));

    QVERIFY2(run->w.installDiskImage(iso, "E:\\"), qPrintable(run->w.lastError));
    const QString drive = machine->drivePath('E');
    // The chosen files are copied under fixed names, so the name on the drive does not tell the
    // source. The content does, being made from the image path as well as the size.
    QCOMPARE(hostFile(drive + "/ldskern"), sizedContent("live/vmlinuz", 1000000));
    QCOMPARE(hostFile(drive + "/ldsinit"), sizedContent("live/initrd.img", 1000000));
    // The options must belong to the same entry as the two files: these are the default options of
    // the "Debian live" row above.
    QCOMPARE(run->w.kernelOptions,
             QString("console=ttyS0 boot=live components quiet splash lodestrap.test=debian"));

    // Without menus the name rules still choose.
    ImageTree bare;
    // The same files in the same order and sizes as before; only the menus are missing.
    for (const char* file :
         {"install/gtk/vmlinuz", "install/gtk/initrd.gz", "live/vmlinuz", "live/initrd.img"})
        bare.sized(file, 1000000);
    // A new engine, so that options and choices of the first installation cannot reach the second.
    EngineRun second;
    // Both installations write ldskern and ldsinit to the same drive. Emptying it first keeps the
    // earlier copies from being mistaken for new ones; removeRecursively deletes the folder too,
    // so it is made again.
    QDir(drive).removeRecursively();
    QDir().mkpath(drive);
    QVERIFY2(second.w.installDiskImage(bare.build(), "E:\\"), qPrintable(second.w.lastError));
    QCOMPARE(hostFile(drive + "/ldskern"), sizedContent("install/gtk/vmlinuz", 1000000));
    QCOMPARE(hostFile(drive + "/ldsinit"), sizedContent("install/gtk/initrd.gz", 1000000));
}

// The .moc include after this line is needed because the Q_OBJECT class is declared in a source
// file and not in a header.
QTEST_MAIN(ImageConfig)
#include "test_image_config.moc"
