// Reading a SYSLINUX menu as SYSLINUX reads it, and the rules that make our
// entries of what it offers; small menus as text, no image.
#include "image/menuentries.h"
#include "image/syslinuxmenu.h"

#include <QTest>

namespace {

using Files = QMap<QString, QString>; // image path (backslashes) → text

// The map is the whole image: its keys are the file list, its values the texts. Without a start
// file given, the reader's own choice is used, so the rows of menus() test that choice as well.
syslinuxmenu::Menu readMenu(const Files& files, const QString& start = QString())
{
    // A QMap returns its keys sorted, so the order in which a row writes its files has no
    // influence.
    const QStringList listed = files.keys();
    const QString first = start.isEmpty() ? syslinuxmenu::startFile(listed) : start;
    // The text "TOO LARGE" stands for a file refused for its size: the flag is set and no text
    // returned. A file missing from the map reads as empty.
    return syslinuxmenu::read(first, listed, [&](const QString& file, bool* tooLarge) {
        *tooLarge = files.value(file) == "TOO LARGE";
        return *tooLarge ? QString() : files.value(file);
    });
}

// Does the second half of the work, from what the menu says to what is offered. An entry without
// an initrd gets "/ldsinit", which is why that path turns up in so many expected lines.
menuentries::Result finished(const syslinuxmenu::Menu& menu)
{
    QList<menuentries::Candidate> candidates;
    for (const syslinuxmenu::Entry& e : menu.entries)
        candidates << menuentries::Candidate{e.label,   e.kernel,     e.initrd,      e.options,
                                             e.submenu, e.bootsLinux, e.kernelFound, e.initrdFound};
    return menuentries::finish(candidates, menu.defaultOrder, "/ldsinit");
}

// "label|kernel|initrd|options" per entry, the default marked with "*".
QStringList summary(const menuentries::Result& r)
{
    QStringList lines;
    // The default is marked by its label, not its position, so a second entry with the same label
    // would get a "*" too. All five values go into one arg() call, so a "%1" inside a value is not
    // taken for a placeholder.
    for (int i = 0; i < r.entries.count(); ++i)
        lines << QString("%1%2|%3|%4|%5")
                     .arg(r.entries.labels.at(i) == r.entries.defaultLabel ? "*" : "", r.entries.labels.at(i),
                          r.entries.kernels.at(i), r.entries.initrds.at(i), r.entries.options.at(i));
    return lines;
}

const QString kernelFiles = "K"; // any text: the reader looks at names only

} // namespace

class TestSyslinuxMenu : public QObject {
    Q_OBJECT
private slots:
    void menus_data();
    void menus();
    void startFile_data();
    void startFile();
    void readingIsBounded();
};

// Each row gives the files, the entries expected after finishing in the form of summary(), and the
// labels expected in kernelNotOnImage.
void TestSyslinuxMenu::menus_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("notOnImage");

    // Debian's live-build: isolinux/menu.cfg includes install.cfg of its own
    // folder; boot/grub/install.cfg is a GRUB file of the same name.
    QTest::newRow("include from the working directory")
        << Files{{"boot\\grub\\install.cfg", "menuentry 'x' {\n}\n"},
                 {"isolinux\\isolinux.cfg", "include menu.cfg\ndefault vesamenu.c32\n"},
                 {"isolinux\\menu.cfg", "include live.cfg\ninclude install.cfg\n"},
                 {"isolinux\\live.cfg", "label live\n menu label Live\n menu default\n linux /live/vmlinuz\n"
                                        " initrd /live/initrd.img\n append boot=live\n"},
                 {"isolinux\\install.cfg", "label expert\n menu label Expert\n linux /install/vmlinuz\n"
                                           " append priority=low\n"},
                 {"live\\vmlinuz", kernelFiles}, {"live\\initrd.img", kernelFiles}, {"install\\vmlinuz", kernelFiles}}
        << QStringList{"*Live|/live/vmlinuz|/live/initrd.img|boot=live", "Expert|/install/vmlinuz|/ldsinit|priority=low"}
        << QStringList();
    // A relative path counts from the folder of the start file, not of the file it stands in:
    // "vmlinuz" in boot\entries.cfg is /isolinux/vmlinuz. The initrd= is taken out of the append
    // line, leaving "quiet". No default is named, so the first entry is it.
    QTest::newRow("include from the root, kernel relative to the working directory")
        << Files{{"isolinux\\isolinux.cfg", "include /boot/entries.cfg\n"},
                 {"boot\\entries.cfg", "label a\n kernel vmlinuz\n append initrd=initrd.gz quiet\n"},
                 {"isolinux\\vmlinuz", kernelFiles}, {"isolinux\\initrd.gz", kernelFiles}}
        << QStringList{"*a|/isolinux/vmlinuz|/isolinux/initrd.gz|quiet"} << QStringList();
    // Arch: the first entry picks a menu by how it was booted; the menus
    // include the same head and tail.
    QTest::newRow("config entries, a file from two menus, server paths")
        << Files{{"boot\\syslinux\\syslinux.cfg", "DEFAULT select\nLABEL select\nCOM32 whichsys.c32\n"
                                                  "APPEND -pxe- pxe -sys- sys -iso- sys\n"
                                                  "LABEL pxe\nCONFIG pxe.cfg\nLABEL sys\nCONFIG sys/sys.cfg\n"},
                 {"boot\\syslinux\\pxe.cfg", "INCLUDE tail.cfg\nLABEL nbd\nMENU LABEL Over NBD\n"
                                             "LINUX ::/arch/vmlinuz\nAPPEND archiso_nbd_srv=${pxeserver}\n"},
                 {"boot\\syslinux\\tail.cfg", "LABEL memtest\nLINUX /boot/memtest\nLABEL off\nCOM32 poweroff.c32\n"},
                 {"boot\\syslinux\\sys\\sys.cfg", "INCLUDE ../tail.cfg\nDEFAULT arch\nLABEL arch\nMENU LABEL BIOS\n"
                                                  "LINUX /arch/vmlinuz\nINITRD /arch/initramfs.img\nAPPEND a=1\n"},
                 {"arch\\vmlinuz", kernelFiles}, {"arch\\initramfs.img", kernelFiles}, {"boot\\memtest", kernelFiles}}
        << QStringList{"*BIOS|/arch/vmlinuz|/arch/initramfs.img|a=1"} << QStringList{"Over NBD"};
    // b.cfg includes both files that led to it. Reading must end all the same, and entry a, which
    // stands before the include of b.cfg, must come first and only once.
    QTest::newRow("an include cycle ends, entries once")
        << Files{{"syslinux\\syslinux.cfg", "include a.cfg\n"},
                 {"syslinux\\a.cfg", "label a\n kernel /k\n append a\ninclude b.cfg\n"},
                 {"syslinux\\b.cfg", "include a.cfg\ninclude syslinux.cfg\nlabel b\n kernel /k\n append b\n"},
                 {"k", kernelFiles}}
        << QStringList{"*a|/k|/ldsinit|a", "b|/k|/ldsinit|b"} << QStringList();
    // A repeated label is no end: only an entry that boots the same as an
    // earlier one goes, and a label shown twice gets its submenu's title.
    QTest::newRow("repeated labels, repeated boots, submenus")
        << Files{{"isolinux\\isolinux.cfg",
                  "label start\n menu label Start\n kernel /gtk/vmlinuz\n append vga=788 quiet\n"
                  "menu begin g\n menu label ^Graphical installer\n menu title Graphical installer\n"
                  " label mainmenu\n  menu label ^Back..\n  menu exit\n"
                  " label installgui\n  menu label ^Install\n  kernel /gtk/vmlinuz\n  append vga=788   quiet\n"
                  " label expertgui\n  menu label ^Install\n  kernel /gtk/vmlinuz\n  append priority=low\n"
                  "menu end\n"
                  "menu begin t\n menu label ^Text installer\n"
                  " label install\n  menu label ^Install\n  menu default\n  kernel /vmlinuz\n  append quiet\n"
                  "menu end\n"
                  "label same\n menu label Same\n kernel /vmlinuz\n append one\n"
                  "label same\n menu label Same\n kernel /vmlinuz\n append two\n"},
                 {"gtk\\vmlinuz", kernelFiles}, {"vmlinuz", kernelFiles}}
        << QStringList{"Start|/gtk/vmlinuz|/ldsinit|vga=788 quiet",
                       "Graphical installer > ^Install|/gtk/vmlinuz|/ldsinit|priority=low",
                       "*Text installer > ^Install|/vmlinuz|/ldsinit|quiet", "Same|/vmlinuz|/ldsinit|one",
                       "Same|/vmlinuz|/ldsinit|two"}
        << QStringList();
    // vesamenu.c32 is no label of an entry, so ONTIMEOUT decides the default. The label and kernel
    // lines between TEXT HELP and ENDTEXT make no entry, and the KERNEL behind them still belongs
    // to "first".
    QTest::newRow("default: com32 skipped, ONTIMEOUT, help text is prose")
        << Files{{"isolinux\\isolinux.cfg", "DEFAULT vesamenu.c32\nONTIMEOUT second\n"
                                            "LABEL first\nTEXT HELP\nlabel inj\nkernel /inj\nENDTEXT\nKERNEL /k\n"
                                            "LABEL second\nKERNEL /k\nAPPEND two\n"},
                 {"k", kernelFiles}}
        << QStringList{"first|/k|/ldsinit|", "*second|/k|/ldsinit|two"} << QStringList();
    // Entry b is dropped as a repeat of a. The default named b has to move to a with it, or the
    // menu would lose its default.
    QTest::newRow("a default that boots as an earlier entry is that entry")
        << Files{{"isolinux\\isolinux.cfg", "DEFAULT b\nLABEL a\nKERNEL /k\nAPPEND x\nLABEL b\nKERNEL /k\nAPPEND x\n"},
                 {"k", kernelFiles}}
        << QStringList{"*a|/k|/ldsinit|x"} << QStringList();
    // Four outcomes: "gone" is reported for its missing kernel, "noinitrd" is neither offered nor
    // reported, "nfs" is reported although its kernel is there, because its root is on a server,
    // and "ok" remains and so becomes the default.
    QTest::newRow("files not in the image")
        << Files{{"isolinux\\isolinux.cfg", "LABEL gone\nKERNEL /missing\nLABEL noinitrd\nKERNEL /k\n"
                                            "APPEND initrd=/missing.gz\nLABEL nfs\nKERNEL /k\nAPPEND nfsroot=1.2.3.4:/x\n"
                                            "LABEL ok\nKERNEL /k\n"},
                 {"k", kernelFiles}}
        << QStringList{"*ok|/k|/ldsinit|"} << QStringList{"gone", "nfs"};
    // An entry holds a single initrd, so one of the list has to be chosen. Taking simply the first
    // would pick intel-ucode.img, which cannot start the system.
    QTest::newRow("comma-separated initrds: the one that is no microcode")
        << Files{{"boot\\syslinux\\syslinux.cfg", "LABEL lts\nKERNEL /boot/vmlinuz-lts\n"
                                                  "INITRD /boot/intel-ucode.img,/boot/initramfs-lts\nAPPEND quiet\n"},
                 {"boot\\vmlinuz-lts", kernelFiles}, {"boot\\intel-ucode.img", kernelFiles},
                 {"boot\\initramfs-lts", kernelFiles}}
        << QStringList{"*lts|/boot/vmlinuz-lts|/boot/initramfs-lts|quiet"} << QStringList();
}

void TestSyslinuxMenu::menus()
{
    QFETCH(Files, files);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, notOnImage);
    const syslinuxmenu::Menu menu = readMenu(files);
    // Checked before the entries, so that a reading that stopped early shows its message and not
    // just a list that is too short.
    QCOMPARE(menu.problem, QString());
    const menuentries::Result result = finished(menu);
    QCOMPARE(summary(result), entries);
    // Compared in order, so the labels must be reported in the order the menu gives them.
    QCOMPARE(result.kernelNotOnImage, notOnImage);
}

void TestSyslinuxMenu::startFile_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("start");
    // The folder of isolinux.bin wins even though isolinux\isolinux.cfg is listed earlier and lies
    // in the usual place.
    QTest::newRow("beside isolinux.bin first")
        << QStringList{"isolinux\\isolinux.cfg", "boot\\x86\\isolinux.bin", "boot\\x86\\isolinux.cfg"}
        << "boot\\x86\\isolinux.cfg";
    // Listed the other way round, so that taking the first match of the list would fail.
    QTest::newRow("isolinux before syslinux")
        << QStringList{"boot\\syslinux\\syslinux.cfg", "isolinux\\isolinux.cfg"} << "isolinux\\isolinux.cfg";
    // archiso_sys.cfg is listed first and lies in the same folder, but only the file's known name
    // makes it a start file.
    QTest::newRow("boot/syslinux") << QStringList{"boot\\syslinux\\archiso_sys.cfg", "boot\\syslinux\\syslinux.cfg"}
                                   << "boot\\syslinux\\syslinux.cfg";
    // Names are compared without regard to case, but the answer keeps the listed spelling, so that
    // it can be looked up in the list again.
    QTest::newRow("letter case as listed") << QStringList{"ISOLINUX\\ISOLINUX.CFG"} << "ISOLINUX\\ISOLINUX.CFG";
    // No start file gives a null string rather than a guess at some other .cfg file.
    QTest::newRow("other .cfg files only") << QStringList{"boot\\grub\\grub.cfg", "menu.cfg"} << QString();
}

void TestSyslinuxMenu::startFile()
{
    QFETCH(QStringList, files);
    QFETCH(QString, start);
    QCOMPARE(syslinuxmenu::startFile(files), start);
}

// Tries the three limits in turn: size of a file, lines and number of files. Each has to leave a
// message in problem that names the file or the limit that was hit.
void TestSyslinuxMenu::readingIsBounded()
{
    // A file refused for its size ends the reading with a message; what was
    // read before stays.
    const syslinuxmenu::Menu large =
        readMenu({{"isolinux\\isolinux.cfg", "label a\nkernel /k\ninclude big.cfg\nlabel b\nkernel /k\n"},
                  {"isolinux\\big.cfg", "TOO LARGE"},
                  {"k", kernelFiles}});
    QVERIFY(large.problem.contains("isolinux\\big.cfg"));
    // Only a: label b stands behind the include that failed, so the reading ends before it.
    QCOMPARE(large.entries.size(), 1);
    // Lines are counted over all files.
    QString many;
    // The <= makes one line more than allowed. The lines hold no label and no include, so nothing
    // but their number can end the reading.
    for (qsizetype i = 0; i <= syslinuxmenu::maxLines; ++i)
        many += "menu color x\n";
    const syslinuxmenu::Menu longMenu = readMenu({{"isolinux\\isolinux.cfg", many}});
    QVERIFY(longMenu.problem.contains(QString::number(syslinuxmenu::maxLines)));
    // So are files.
    Files chain{{"isolinux\\isolinux.cfg", "include 0.cfg\n"}};
    // Each file includes the next one, and together with the start file there are two more than
    // the limit. The last names a file that does not exist, which is out of reach because reading
    // stops earlier.
    for (int i = 0; i <= syslinuxmenu::maxFiles; ++i)
        chain.insert(QString("isolinux\\%1.cfg").arg(i), QString("label e%1\nkernel /k\ninclude %2.cfg\n").arg(i).arg(i + 1));
    const syslinuxmenu::Menu deep = readMenu(chain);
    QVERIFY(deep.problem.contains(QString::number(syslinuxmenu::maxFiles)));
    // The start file counts towards the limit but has no label: with a limit of 4, the start file
    // and 0.cfg to 2.cfg would be read, giving 3 entries. The raw menu is counted here, since
    // finishing would merge these entries, which all boot /k.
    QCOMPARE(deep.entries.size(), syslinuxmenu::maxFiles - 1);
}

QTEST_APPLESS_MAIN(TestSyslinuxMenu)
#include "test_syslinux_menu.moc"
