// The boot menus today's distributions ship, each built into a CD image with
// stand-in kernels where the distribution has its files, installed onto the
// USB drive and the hard disk from the first page; every written menu is
// compared whole with the entries a user of that distribution expects.
#include "image/grub2menu.h"
#include "image/isolabel.h"
#include "runfixture.h"
#include "support/dialogs.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One menu entry as it should come out on the drive. The paths begin with a slash and are those of
// the image, and the options leave out the initrd= that usbMenu() puts before them.
struct Entry {
    // Keeps the ^ that marks the hotkey in SYSLINUX menus; the GRUB menus are compared without it.
    QString label;
    QString kernel;
    QString initrd;
    QString options;
};
using Entries = QList<Entry>;

// The identity the rewritten options have to name. A FAT serial is written as two groups of four
// digits with a dash between them, an NTFS serial as sixteen digits in one piece.
const QString stick = "UUID=0012-ABCD";            // E:, FAT, serial 0012ABCD
const QString systemDisk = "UUID=5A3C91E01234ABCD"; // C:, NTFS

// What each image holds besides its menus: the files SOURCES.md names.
QMap<QString, QByteArray> bootFiles(const QString& distribution)
{
    QMap<QString, QStringList> kernels = {
        {"arch", {"arch/boot/x86_64/vmlinuz-linux", "boot/memtest86+/memtest", "boot/memtest86+/memtest.efi"}},
        {"debian-live", {"live/vmlinuz", "install/vmlinuz", "install/gtk/vmlinuz"}},
        {"fedora-live", {"images/pxeboot/vmlinuz"}},
        {"fedora-netinst", {"images/pxeboot/vmlinuz"}},
        {"xubuntu", {"casper/vmlinuz", "boot/memtest86+.bin"}},
        {"void", {"boot/vmlinuz", "boot/memtest.bin"}},
        {"alpine", {"boot/vmlinuz-lts"}},
        {"nixos", {"boot/bzImage", "boot/memtest.bin"}},
    };
    QMap<QString, QStringList> initrds = {
        {"arch", {"arch/boot/x86_64/initramfs-linux.img"}},
        {"debian-live", {"live/initrd.img", "install/initrd.gz", "install/gtk/initrd.gz"}},
        {"fedora-live", {"images/pxeboot/initrd.img", "LiveOS/squashfs.img"}},
        {"fedora-netinst", {"images/pxeboot/initrd.img", "images/install.img"}},
        {"xubuntu", {"casper/initrd"}},
        {"void", {"boot/initrd"}},
        {"alpine", {"boot/initramfs-lts", "boot/intel-ucode.img", "boot/amd-ucode.img"}},
        {"nixos", {"boot/initrd"}},
    };
    QMap<QString, QByteArray> files;
    for (const QString& path : kernels.value(distribution))
        files.insert(path, fakeKernel(path.toUtf8()));
    for (const QString& path : initrds.value(distribution))
        files.insert(path, fakeInitrd(path.toUtf8()));
    const QString root = QString(LDS_REAL_MENUS) + "/" + distribution;
    for (QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString host = it.next();
        files.insert(QDir(root).relativeFilePath(host), readHostFile(host));
    }
    return files;
}

const QMap<QString, QString> volumeLabels = {
    {"arch", "ARCH_202604"},
    {"debian-live", "d-live 13.3.0 gn amd64"},
    {"fedora-live", "Fedora-WS-Live-41-1-4"},
    {"fedora-netinst", "Fedora-E-dvd-x86_64-42"},
    {"xubuntu", "Xubuntu 22.04 LTS amd64"},
    {"void", "VOID_LIVE"},
    {"alpine", "alpine-ext 3.21.3 x86_64"},
    {"nixos", "nixos-minimal-23.11-x86_64"},
};

// The entries a user of each distribution expects, in menu order, with the
// options after the rewrites for a drive of identity `id`; the first one is
// the image's default.
Entries expectedEntries(const QString& distribution, const QString& id)
{
    // These options name no drive, so they are the same on the USB drive and on the hard disk.
    if (distribution == "arch") {
        const QString k = "/arch/boot/x86_64/vmlinuz-linux", i = "/arch/boot/x86_64/initramfs-linux.img";
        const QString o = "archisobasedir=arch archisosearchuuid=2026-04-01-08-12-45-00";
        return {{"Arch Linux install medium (x86_64, BIOS)", k, i, o},
                {"Arch Linux install medium (x86_64, BIOS) with ^speech", k, i, o + " accessibility=on"}};
    }
    // 22 entries in all: four at the top, three for each of the five submenus, and "Install" for
    // the three submenus where it is not a repeat. The two spaces before "---" are meant: the
    // written menus are compared byte for byte.
    if (distribution == "debian-live") {
        const QString lk = "/live/vmlinuz", li = "/live/initrd.img";
        const QString gk = "/install/gtk/vmlinuz", gi = "/install/gtk/initrd.gz";
        const QString tk = "/install/vmlinuz", ti = "/install/initrd.gz";
        Entries e = {
            {"^Live system (amd64)", lk, li, "boot=live components quiet splash"},
            {"Live system (amd64 fail-safe mode)", lk, li,
             "boot=live components memtest noapic noapm nodma nomce nosmp nosplash vga=788"},
            {"Start ^installer", gk, gi, "vga=788  --- quiet"},
            {"Start installer with ^speech synthesis", gk, gi, "speakup.synth=soft vga=788  --- quiet"},
        };
        // Each installer submenu; an entry that boots exactly as one before
        // it (the graphical and the speech "Install") is there once.
        struct Sub {
            // The prefix goes before vga=788 and the extra after it. Rescue mode of the dark text
            // installer thus reads "rescue/enable=true vga=788 theme=dark  --- quiet".
            QString title, kernel, initrd, extra, prefix;
            // True where the submenu's "Install" has the same kernel, initrd and options as a top
            // entry: the graphical one equals "Start ^installer", the speech one "Start installer
            // with ^speech synthesis".
            bool firstIsRepeat;
        };
        const QList<Sub> subs = {
            {"Graphical installer", gk, gi, "", "", true},
            {"Text installer", tk, ti, "", "", false},
            {"Graphical installer with dark theme", gk, gi, " theme=dark", "", false},
            {"Text installer with dark theme", tk, ti, " theme=dark", "", false},
            {"Installer with speech synthesis", gk, gi, "", "speakup.synth=soft ", true},
        };
        for (const Sub& s : subs) {
            // A repeat is expected to be missing from the written menu, so it must not be listed
            // here either.
            if (!s.firstIsRepeat)
                e << Entry{s.title + " > ^Install", s.kernel, s.initrd, s.prefix + "vga=788" + s.extra + "  --- quiet"};
            e << Entry{s.title + " > E^xpert install", s.kernel, s.initrd, s.prefix + "priority=low vga=788" + s.extra}
              << Entry{s.title + " > ^Automated install", s.kernel, s.initrd,
                       s.prefix + "auto=true priority=critical vga=788" + s.extra + "  --- quiet"}
              << Entry{s.title + " > ^Rescue mode", s.kernel, s.initrd,
                       s.prefix + "rescue/enable=true vga=788" + s.extra + "  --- quiet"};
        }
        return e;
    }
    if (distribution == "fedora-live") {
        const QString k = "/images/pxeboot/vmlinuz", i = "/images/pxeboot/initrd.img";
        // For the USB drive this gives "root=live:UUID=0012-ABCD rd.live.image": the identity
        // stands after "live:".
        const QString root = "root=live:" + id + " rd.live.image";
        // GRUB's "set default=1": the entry that checks the medium first.
        return {{"Test this media & start Fedora-Workstation-Live 41", k, i, root + " rd.live.check quiet"},
                {"Start Fedora-Workstation-Live 41", k, i, root + " quiet rhgb"},
                {"Start Fedora-Workstation-Live 41 in basic graphics mode", k, i,
                 root + " nomodeset vga=791 quiet rhgb"}};
    }
    if (distribution == "fedora-netinst") {
        const QString k = "/images/pxeboot/vmlinuz", i = "/images/pxeboot/initrd.img";
        // Here the identity stands after "hd:", as in "inst.stage2=hd:UUID=0012-ABCD".
        const QString stage2 = "inst.stage2=hd:" + id;
        return {{"Test this media & install Fedora 42", k, i, stage2 + " rd.live.check quiet"},
                {"Install Fedora 42", k, i, stage2 + " quiet"},
                {"Install Fedora 42 in basic graphics mode", k, i, stage2 + " nomodeset quiet"},
                {"Rescue a Fedora system", k, i, stage2 + " inst.rescue quiet"}};
    }
    if (distribution == "xubuntu") {
        const QString k = "/casper/vmlinuz", i = "/casper/initrd";
        const QString seed = "file=/cdrom/preseed/xubuntu.seed";
        return {{"Try or Install Xubuntu", k, i, seed + " maybe-ubiquity quiet splash ---"},
                {"Xubuntu (safe graphics)", k, i, "nomodeset " + seed + " maybe-ubiquity quiet splash ---"},
                {"OEM install (for manufacturers)", k, i,
                 seed + " only-ubiquity oem-config/enable=true quiet splash ---"}};
    }
    if (distribution == "void") {
        const QString k = "/boot/vmlinuz", i = "/boot/initrd";
        const QString o = "root=live:" + id +
                          " init=/sbin/init ro rd.luks=0 rd.md=0 rd.dm=0 loglevel=4 vconsole.unicode=1 "
                          "vconsole.keymap=us locale.LANG=en_US.UTF-8 rd.live.overlay.overlayfs=1";
        const QString v = "Void Linux 6.12.11_1 x86_64";
        return {{v, k, i, o},
                {v + " (RAM)", k, i, o + " rd.live.ram"},
                {v + " (graphics disabled)", k, i, o + " nomodeset"},
                {v + " with ^speech", k, i, o + " live.accessibility live.autologin"},
                {v + " with speech (^RAM)", k, i, o + " live.accessibility live.autologin rd.live.ram"},
                {v + " with speech (^graphics disabled)", k, i, o + " live.accessibility live.autologin nomodeset"}};
    }
    // The image holds two microcode files beside the initramfs; the entry has to name the
    // initramfs.
    if (distribution == "alpine")
        return {{"Linux lts", "/boot/vmlinuz-lts", "/boot/initramfs-lts",
                 "modules=loop,squashfs,sd-mod,usb-storage quiet"}};
    if (distribution == "nixos") {
        const QString k = "/boot/bzImage", i = "/boot/initrd";
        const QString n = "NixOS 23.11.20240115.b8dd8be Installer";
        // The identity stands directly after "root=", without a word before it. Options given
        // twice stay as they are: the debug entry has loglevel=4 and then loglevel=7.
        const QString o = "init=/nix/store/0v5yw5xm3bphrkbl4mcj2sz4xzzx6hx7-nixos-system-nixos-23.11.20240115."
                          "b8dd8be/init root=" + id + " boot.shell_on_fail loglevel=4";
        return {{n, k, i, o},
                {n + " (nomodeset)", k, i, o + " nomodeset"},
                {n + " (copytoram)", k, i, o + " copytoram"},
                {n + " (debug)", k, i, o + " loglevel=7"},
                {n + " (serial console=ttyS0,115200n8)", k, i, o + " console=ttyS0,115200n8"}};
    }
    // An unknown distribution has no entries, and the test then stops at its check for an empty
    // list.
    return {};
}

// GRUB lists its entries in menu order with the default somewhere among
// them; SYSLINUX's order is the menu's too. Fedora's default is its second.
Entries inMenuOrder(const QString& distribution, const Entries& e)
{
    // expectedEntries() puts the default first, so for these two it is moved back to second place:
    // "Test, Start, Basic" becomes "Start, Test, Basic". At least two entries are needed.
    if (distribution.startsWith("fedora"))
        return Entries{e.at(1), e.at(0)} + e.mid(2);
    return e;
}

// Expects plain \n in the text; a \r\n already there would end up as \r\r\n. Works on a copy, so
// the caller's string stays as it was.
QByteArray crlf(const QString& text)
{
    return QString(text).replace("\n", "\r\n").toUtf8();
}

// Builds the whole syslinux.cfg, with the entry that boots the copied ldskern and ldsinit first
// and then every entry with its own files. SYSLINUX counts the timeout in tenths of a second, so
// 100 is ten seconds, the same wait as the 10 in hardDiskMenu().
QByteArray usbMenu(const Entries& e, const QString& defaultOptions)
{
    QString text = "default vesamenu.c32\nprompt 0\nmenu title Morva\ntimeout 100\n\n"
                   "label morvadefault\nmenu label Default\nkernel /ldskern\nappend initrd=/ldsinit " +
                   defaultOptions + "\n";
    // The number is put in first and the four texts together in one pass, so a percent sign inside
    // a label or an option is not taken for a place to fill.
    for (int n = 0; n < e.size(); ++n)
        text += QString("\nlabel ldsentry%1\nmenu label %2\nkernel %3\nappend initrd=%4 %5\n")
                    .arg(n)
                    .arg(e.at(n).label, e.at(n).kernel, e.at(n).initrd, e.at(n).options);
    return crlf(text + "\n");
}

// The same menu in the language of menu.lst. "find --set-root" makes the partition that holds the
// named file the root, so no disk number has to be known. The two spaces after "kernel" and the
// one after "ldsinit" are part of the expected bytes.
QByteArray hardDiskMenu(const Entries& e, const QString& defaultOptions)
{
    QString text = "default 0\ntimeout 10\n\ntitle Morva\nfind --set-root /lodstrap/ldskern\n"
                   "kernel  /lodstrap/ldskern " +
                   defaultOptions + "\ninitrd /lodstrap/ldsinit \nboot\n";
    // The ^ means nothing to GRUB and would be shown as it is, so it is taken out of the title.
    for (const Entry& entry : e)
        text += QString("\ntitle %1\nfind --set-root %2\nkernel %2 %4\ninitrd %3\nboot\n")
                    .arg(QString(entry.label).remove('^'), entry.kernel, entry.initrd, entry.options);
    return crlf(text + "\n");
}

// The names tie several places together: the folder with the menus, both tables in bootFiles(),
// volumeLabels and expectedEntries(). A new distribution has to be entered in each of them;
// inMenuOrder() matters only where the default is not the first entry.
const QStringList distributions = {"arch", "debian-live", "fedora-live", "fedora-netinst",
                                   "xubuntu", "void", "alpine", "nixos"};

} // namespace

class TestRealMenus : public QObject {
    Q_OBJECT
private slots:
    void everyEntryOnBothTargets_data();
    void everyEntryOnBothTargets();
    void volumeLabelIsReadFromTheImage();
    void lineBreaksInATitleStayInIt_data();
    void lineBreaksInATitleStayInIt();

private:
    QTemporaryDir files;
};

// Eight distributions on three targets make 24 rows. "Hard Disk, UEFI" is a name of this table
// only; the test turns it into the target "Hard Disk" on a machine with UEFI.
void TestRealMenus::everyEntryOnBothTargets_data()
{
    QTest::addColumn<QString>("distribution");
    QTest::addColumn<QString>("target");
    for (const QString& d : distributions)
        for (const QString& target : {QString("USB Drive"), QString("Hard Disk"), QString("Hard Disk, UEFI")})
            QTest::newRow(qPrintable(d + ", " + target)) << d << target;
}

void TestRealMenus::everyEntryOnBothTargets()
{
    QFETCH(QString, distribution);
    QFETCH(QString, target);
    TestDrive c{'C', "fixed", "1234ABCD", "SYSTEM"};
    c.fileSystem = "NTFS";
    c.ntfsSerial = "5A3C91E01234ABCD";
    const bool uefi = target.endsWith("UEFI");
    if (uefi)
        target = "Hard Disk";
    TestMachine machine({c, {'E', "removable", "0012ABCD", "LIVE"}}, uefi ? "Other" : "XP",
                        uefi ? QString("[commands]\nbcdedit=%1\n").arg(BCDEDIT_STANDIN) : QString(),
                        uefi ? QMap<QString, QString>{{"firmware", "UEFI"}, {"secureBoot", "off"}, {"esp", "esp"},
                                                      {"espFree", QString::number(100 * 1024 * 1024)}}
                             : QMap<QString, QString>());
    const QString esp = machine.root() + "/esp";
    if (uefi) {
        writeHostFile(esp + "/EFI/Microsoft/Boot/bootmgfw.efi", "Windows Boot Manager");
        writeHostFile(machine.root() + "/firmware.txt",
                      "displayorder {bootmgr}\nbootsequence\n"
                      "entry {bootmgr} Windows Boot Manager|\\EFI\\Microsoft\\Boot\\bootmgfw.efi\n");
    }
    writeHostFile(machine.drivePath('C') + "/boot.ini",
                  "[boot loader]\r\ntimeout=30\r\ndefault=multi(0)disk(0)rdisk(0)partition(1)"
                  "\\WINDOWS\r\n[operating systems]\r\nmulti(0)disk(0)rdisk(0)partition(1)"
                  "\\WINDOWS=\"Windows XP\"\r\n");
    const QString iso = buildIso(files.path(), distribution + ".iso", bootFiles(distribution),
                                 volumeLabels.value(distribution));
    QVERIFY(!iso.isEmpty());
    writeHostFile(files.path() + "/morva.exe", "the program itself");
    lodestrap w;
    w.prepareWindow();
    w.run.programFilePath = winfs::fromHostPath(files.path() + "/morva.exe");
    FirstPage page(w);
    page.chooseTarget(target);
    page.chooseDiskImage(winfs::fromHostPath(iso), "ISO");
    BoxAnswerer answers;
    page.pressOk();
    QCOMPARE(answers.titles, QStringList());
    QVERIFY(page.visible("frebootbutton"));

    const bool usb = target == "USB Drive";
    const Entries expected = expectedEntries(distribution, usb ? stick : systemDisk);
    QVERIFY(!expected.isEmpty());
    const Entries menuOrder = inMenuOrder(distribution, expected);
    if (uefi) {
        // GRUB's own reading of Morva's grub.cfg gives every entry with its
        // options word for word; each file it boots holds the stand-in of
        // the image's file of that entry.
        const QString morva = esp + "/EFI/Morva";
        const BootEntryLists read = grub2::entriesFromText(QString::fromUtf8(readHostFile(morva + "/grub.cfg")));
        QCOMPARE(read.count(), menuOrder.size() + 1);
        QCOMPARE(read.labels.first(), QString("Morva"));
        QCOMPARE(read.options.first(), QString(expected.first().options).simplified());
        QCOMPARE(readHostFile(morva + read.kernels.first().mid(10)), fakeKernel(expected.first().kernel.mid(1).toUtf8()));
        QCOMPARE(readHostFile(morva + read.initrds.first().mid(10)), fakeInitrd(expected.first().initrd.mid(1).toUtf8()));
        for (int i = 0; i < menuOrder.size(); ++i) {
            const Entry& e = menuOrder.at(i);
            QCOMPARE(read.labels.at(i + 1), QString(e.label).remove('^'));
            QCOMPARE(read.options.at(i + 1), QString(e.options).simplified());
            QVERIFY(read.kernels.at(i + 1).startsWith("/EFI/Morva/"));
            QCOMPARE(readHostFile(morva + read.kernels.at(i + 1).mid(10)), fakeKernel(e.kernel.mid(1).toUtf8()));
            QCOMPARE(readHostFile(morva + read.initrds.at(i + 1).mid(10)), fakeInitrd(e.initrd.mid(1).toUtf8()));
        }
    }
    const QByteArray written = readHostFile(machine.drivePath(usb ? 'E' : 'C') +
                                            (usb ? "/syslinux.cfg" : "/lodstrap/menu.lst"));
    const QByteArray wanted = usb ? usbMenu(menuOrder, expected.first().options)
                                  : hardDiskMenu(menuOrder, expected.first().options);
    if (qEnvironmentVariableIsSet("SHOW_MENUS") || written != wanted)
        qWarning("written:\n%s\nwanted:\n%s", written.constData(), wanted.constData());
    QCOMPARE(written, wanted);
    // "Default" boots the default entry's own files.
    const QString boot = machine.drivePath(usb ? 'E' : 'C') + (usb ? "/" : "/lodstrap/");
    QCOMPARE(readHostFile(boot + "ldskern"), fakeKernel(expected.first().kernel.mid(1).toUtf8()));
    QCOMPARE(readHostFile(boot + "ldsinit"), fakeInitrd(expected.first().initrd.mid(1).toUtf8()));
    // Arch's network-boot entries cannot start from the drive: named, not offered.
    const QString finalText = page.text("rebootmsgtext");
    if (distribution == "arch") {
        for (const char* way : {"NBD", "NFS", "HTTP"})
            QVERIFY2(finalText.contains(QString("Arch Linux install medium (x86_64, %1) (it boots a kernel "
                                                "that is not on the CD)")
                                            .arg(way)),
                     qPrintable(finalText));
    } else {
        QVERIFY2(!finalText.contains("not on the CD"), qPrintable(finalText));
    }
}

// Checks the label by itself, with the longest of the names in volumeLabels: 26 characters in
// mixed case, which must come back unchanged.
void TestRealMenus::volumeLabelIsReadFromTheImage()
{
    const QString iso = buildIso(files.path(), "nixos-label.iso", bootFiles("nixos"), volumeLabels.value("nixos"));
    QVERIFY(!iso.isEmpty());
    TestMachine machine;
    QCOMPARE(isolabel::imageLabel(winfs::fromHostPath(iso)), QString("nixos-minimal-23.11-x86_64"));
}

void TestRealMenus::lineBreaksInATitleStayInIt_data()
{
    // The first letter of menuFile is the drive and the rest is the path on it, so
    // "E/syslinux.cfg" is /syslinux.cfg on E:.
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("menuFile");
    QTest::newRow("USB drive") << "USB Drive" << "E/syslinux.cfg";
    QTest::newRow("hard disk") << "Hard Disk" << "C/lodstrap/menu.lst";
}

void TestRealMenus::lineBreaksInATitleStayInIt()
{
    // GRUB 2 keeps a line break inside quotes as part of the word.
    QFETCH(QString, target);
    QFETCH(QString, menuFile);
    TestMachine machine({{'C', "fixed", "1234ABCD", "SYSTEM"}, {'E', "removable", "0012ABCD", "LIVE"}}, "XP");
    writeHostFile(machine.drivePath('C') + "/boot.ini", "[boot loader]\r\ntimeout=30\r\n[operating systems]\r\n");
    const QString iso = buildIso(
        files.path(), "hostile-" + target.left(1) + ".iso",
        {{"casper/vmlinuz", fakeKernel()},
         {"casper/initrd", fakeInitrd()},
         {"boot/grub/grub.cfg", "menuentry \"a\nkernel /INJ.c32\nlabel inj\ncom32 /INJ.c32\" {\n"
                                "  linux /casper/vmlinuz \"quiet\nchainloader /INJ\nconfigfile /INJ\" x=1\n"
                                "  initrd /casper/initrd\n}\n"}});
    QVERIFY(!iso.isEmpty());
    writeHostFile(files.path() + "/morva.exe", "the program itself");
    lodestrap w;
    w.prepareWindow();
    w.run.programFilePath = winfs::fromHostPath(files.path() + "/morva.exe");
    FirstPage page(w);
    page.chooseTarget(target);
    page.chooseDiskImage(winfs::fromHostPath(iso), "ISO");
    BoxAnswerer answers;
    page.pressOk();
    QCOMPARE(answers.titles, QStringList());
    const QString written = QString::fromUtf8(
        readHostFile(machine.drivePath(menuFile.at(0)) + menuFile.mid(1)));
    const QStringList lines = written.split("\r\n");
    for (const QString& line : lines)
        for (const char* injected : {"kernel /INJ", "label inj", "com32 /INJ", "chainloader /INJ", "configfile /INJ"})
            QVERIFY2(!line.startsWith(injected), qPrintable(written));
    const QString label = "a kernel /INJ.c32 label inj com32 /INJ.c32";
    QVERIFY2(lines.contains(target == "USB Drive" ? "menu label " + label : "title " + label), qPrintable(written));
    if (qEnvironmentVariableIsSet("SHOW_MENUS"))
        qWarning("%s", qPrintable(written));
}

QTEST_MAIN(TestRealMenus)
#include "test_real_menus.moc"
