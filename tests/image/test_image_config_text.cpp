// The readers of GRUB menus and SYSLINUX files, on configuration texts
// written to the simulated machine (no image, so no include is followed).
#include "image/configparse.h"
#include "image/grub2menu.h"
#include "engine/installengine.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QTemporaryDir>
#include <QtTest>

class ConfigText : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void preparedLines();
    void words_data();
    void words();
    void rewrites_data();
    void rewrites();
    void grub2Words_data();
    void grub2Words();
    void grub2Entries_data();
    void grub2Entries();
    void grub2Sourced();
    void defaultOptions_data();
    void defaultOptions();
    void grubMenu();
    void syslinuxEntries_data();
    void syslinuxEntries();
    void hugeSingleLine();
    void pathLookups_data();
    void pathLookups();
    void lookupsFollowAChangedListing();

private:
    QString fixture(const QByteArray& text);
    TestMachine* machine = nullptr;
    // Holds the fixture files and removes them when cleanup deletes it.
    QTemporaryDir* dir = nullptr;
    InstallEngine* window = nullptr;
    // Counts the files fixture has written. It is not reset between rows, so a name is not used
    // twice in one run of the program.
    int written = 0;
};

// The two boot paths are what an entry gets when it names no usable kernel or initrd. The identity
// replaces the image's volume label in options, so "root=CDLABEL=x" comes out as
// "root=LABEL=STICK".
void ConfigText::init()
{
    machine = new TestMachine;
    dir = new QTemporaryDir;
    window = new InstallEngine;
    window->kernelBootPath = "/ldskern";
    window->initrdBootPath = "/ldsinit";
    window->driveIdentity = "LABEL=STICK";
}

// Reverse order of init: the engine goes first, the machine last.
void ConfigText::cleanup()
{
    delete window;
    delete dir;
    delete machine;
}

// Writes the text to a new host file and returns its path in the form the simulated machine uses,
// since the engine's readers expect that form and not a host path.
QString ConfigText::fixture(const QByteArray& text)
{
    // The counter is raised before use, so the first file is c1.cfg and the second c2.cfg.
    const QString host = dir->filePath(QString("c%1.cfg").arg(++written));
    QFile f(host);
    // Opened without QIODevice::Text, so the bytes land as given and a "\r\n" in a test text is
    // not altered.
    f.open(QIODevice::WriteOnly);
    f.write(text);
    // Closing flushes the text; the reader opens the file by its path afterwards.
    f.close();
    return winfs::fromHostPath(host);
}

void ConfigText::preparedLines()
{
    // Four lines in, four lines out: the comment line becomes an empty string and is not dropped.
    // Blanks, tabs and the "\r" go at both ends, letter case stays, and "/a#b#c" is cut at the
    // first "#" even with no blank before it.
    const QString path = fixture("  append quiet splash # safe mode  \r\n#only a comment\n\t"
                                 "LABEL live\t\nkernel /a#b#c");
    QCOMPARE(InstallEngine::preparedLines(path),
             QStringList({"append quiet splash", "", "LABEL live", "kernel /a"}));
    // An unreadable file gives an empty list and no error, so for callers it looks like an empty
    // configuration.
    QVERIFY(InstallEngine::preparedLines("Z:\\no\\such\\file.cfg").isEmpty());
}

void ConfigText::words_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    QTest::newRow("path and options") << "/boot/vmlinuz root=/dev/sda1"
                                      << "/boot/vmlinuz";
    // Blanks and tabs both count as leading space, and the word ends at the first blank after it.
    QTest::newRow("leading blanks") << " \t /casper/initrd.gz  x"
                                    << "/casper/initrd.gz";
    // A text with no word gives an empty string, the same as an empty text.
    QTest::newRow("blank only") << " \t "
                                << "";
    QTest::newRow("empty") << ""
                           << "";
}

void ConfigText::words()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    QCOMPARE(InstallEngine::firstWord(text), word);
}

// Rows differ in the identity as well as the options, because the shape of the identity, a label
// or a UUID, changes what some options turn into.
void ConfigText::rewrites_data()
{
    QTest::addColumn<QString>("identity");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("rewritten");
    const QString live = "root=CDLABEL=LiveCD rootfstype=iso9660 quiet";
    QTest::newRow("label") << "LABEL=STICK" << live << "root=LABEL=STICK rootfstype=auto quiet";
    QTest::newRow("no label") << "LABEL=None" << live << "root=LABEL=None rootfstype=auto quiet";
    // An empty identity is put in like any other: "root=" stays with nothing after it, and the
    // file system type is still rewritten.
    QTest::newRow("before a run") << "" << live << "root= rootfstype=auto quiet";
    // All hits in the text are replaced, not just the first, and the blanks at both ends are
    // trimmed.
    QTest::newRow("every occurrence")
        << "UUID=0012-ABCD"
        << "  root=CDLABEL=a root=CDLABEL=b rootfstype=iso9660 rootfstype=iso9660 "
        << "root=UUID=0012-ABCD root=UUID=0012-ABCD rootfstype=auto rootfstype=auto";
    // The identity is data: a backslash or dollar in a label stays as it is.
    QTest::newRow("identity with pattern signs") << "LABEL=a\\1$0"
                                                 << "root=CDLABEL=x"
                                                 << "root=LABEL=a\\1$0";
    // The forms of today's initramfs tools that name the image's volume.
    QTest::newRow("dracut live") << "UUID=0012-ABCD"
                                 << "root=live:CDLABEL=Fedora-WS-Live-40-1-14 rd.live.image"
                                 << "root=live:UUID=0012-ABCD rd.live.image";
    // Both the plain LABEL form and the device path by label are recognised after "live:", and
    // both end up in the same form.
    QTest::newRow("dracut live by label and by device")
        << "LABEL=STICK"
        << "root=live:LABEL=openSUSE_Leap root=live:/dev/disk/by-label/X"
        << "root=live:LABEL=STICK root=live:LABEL=STICK";
    // The label ends at the colon, so in "hd:CDLABEL=F:/repo" only "CDLABEL=F" is replaced and the
    // path "/repo" is kept.
    QTest::newRow("installer stage 2 with a path")
        << "UUID=0012-ABCD"
        << "inst.stage2=hd:LABEL=Fedora-S-dvd-x86_64-40 inst.repo=hd:CDLABEL=F:/repo quiet"
        << "inst.stage2=hd:UUID=0012-ABCD inst.repo=hd:UUID=0012-ABCD:/repo quiet";
    // Here the option's name changes too: archisolabel takes only a label, so it becomes
    // archisodevice with a device path, by-uuid for a UUID identity.
    QTest::newRow("archiso") << "UUID=0012-ABCD"
                             << "archisobasedir=arch archisolabel=ARCH_202405"
                             << "archisobasedir=arch archisodevice=/dev/disk/by-uuid/0012-ABCD";
    // The quotes of the identity are dropped and the blank is written as \x20, as in the names
    // under /dev/disk/by-label. A bare blank would split the option in two.
    QTest::newRow("live-boot and casper media by label, a label with a blank")
        << "LABEL=\"MY STICK\""
        << "boot=live live-media=/dev/disk/by-label/DEBIAN_LIVE"
        << "boot=live live-media=/dev/disk/by-label/MY\\x20STICK";
    // A match has to begin where an option begins; "archisolabel=" inside "xarchisolabel=" and
    // "root=" inside "myroot=" are left alone.
    QTest::newRow("only whole options") << "LABEL=STICK"
                                        << "xarchisolabel=A myroot=live:CDLABEL=B"
                                        << "xarchisolabel=A myroot=live:CDLABEL=B";
    // Options are matched in their exact letter case, unlike the configuration keywords, which are
    // accepted as "append" or "APPEND".
    QTest::newRow("case matters") << "LABEL=STICK"
                                  << "ROOT=CDLABEL=x rootfstype=ISO9660"
                                  << "ROOT=CDLABEL=x rootfstype=ISO9660";
}

void ConfigText::rewrites()
{
    QFETCH(QString, identity);
    QFETCH(QString, options);
    QFETCH(QString, rewritten);
    // Overrides the identity from init for this row.
    window->driveIdentity = identity;
    QCOMPARE(window->rewriteOptions(options), rewritten);
}

void ConfigText::grub2Words_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    // Adjacent quoted pieces join into one word, so 'It''s "x"' is a single title without its
    // outer quotes. A backslash keeps the next quote or blank in the word, and $c stays
    // unexpanded.
    QTest::newRow("quotes and escapes")
        << "menuentry 'It''s \"x\"' \"a \\\"b\\\" $c\" d\\ e {"
        << QStringList{"menuentry", "Its \"x\"", "a \"b\" $c", "d e", "{"};
    // A semicolon ends a word without a blank before it and is a word of its own, so commands on
    // one line can be told apart.
    QTest::newRow("one line, separators")
        << "menuentry \"T\" { linux /k a; initrd /i }"
        << QStringList{"menuentry", "T", "{", "linux", "/k", "a", ";", "initrd", "/i", "}"};
    // A brace counts as a separate word only when it stands alone. The quoted brace comes out as a
    // plain "}", since the list does not record quoting.
    QTest::newRow("braces inside words stay") << "echo a{b} ${x} '}'"
                                              << QStringList{"echo", "a{b}", "${x}", "}"};
    // A backslash at the line's end joins the lines. Other line ends become ";", even after a
    // comment: "b # c d" gives the first and "#e" the second. In "x#y" the sign is inside a word
    // and starts no comment.
    QTest::newRow("comments and continued lines")
        << "linux /k a \\\n  b # c d\n#e\nx#y"
        << QStringList{"linux", "/k", "a", "b", ";", ";", "x#y"};
}

void ConfigText::grub2Words()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(grub2::scriptWords(text), words);
}

// The first four lists run in parallel, one index per entry; defaultLabel has to be one of the
// labels, or empty when there are none.
void ConfigText::grub2Entries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("kernels");
    QTest::addColumn<QStringList>("initrds");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("defaultLabel");

    // "os" is the value of --class and must not be taken for the title. Device parts in round
    // brackets are cut from both paths, and options that hold a variable, findiso= and x=, are
    // dropped, so only "quiet" remains.
    QTest::newRow("options of the menuentry line, before and after the title")
        << "menuentry --class os 'A' --id a-id --hotkey=a --unrestricted {\n"
           "  linux (hd0,1)/boot/vmlinuz quiet findiso=${iso_path} x=$y\n"
           "  initrd ($root)/boot/initrd.img /boot/ucode.img\n}\n"
        << QStringList{"A"} << QStringList{"/boot/vmlinuz"} << QStringList{"/boot/initrd.img"}
        << QStringList{"quiet"} << "A";
    // Arch names the CPU microcode first; the initramfs is the one booted.
    QTest::newRow("microcode before the initramfs")
        << "menuentry Arch { linux /arch/vmlinuz-linux archisobasedir=arch\n"
           "  initrd /arch/boot/intel-ucode.img /arch/boot/amd-ucode.img "
           "/arch/boot/x86_64/initramfs-linux.img\n}\n"
        << QStringList{"Arch"} << QStringList{"/arch/vmlinuz-linux"}
        << QStringList{"/arch/boot/x86_64/initramfs-linux.img"}
        << QStringList{"archisobasedir=arch"} << "Arch";
    // Of six entries only the last is kept, which also shows that linuxefi and initrdefi are read
    // like linux and initrd. The linux16 memory test is left out with the rest.
    QTest::newRow("entries that boot no Linux are left out")
        << "menuentry 'chain' { chainloader +1 }\nmenuentry 'fw' { fwsetup }\n"
           "menuentry exit { exit }\nmenuentry 'other menu' { configfile /x.cfg }\n"
           "menuentry mem { linux16 /memtest }\n"
           "menuentry 'efi' { linuxefi /k e; initrdefi /i }\n"
        << QStringList{"efi"} << QStringList{"/k"} << QStringList{"/i"} << QStringList{"e"}
        << "efi";
    // "1>1" counts from 0 at both levels: a is 0, the submenu is 1 and d is 2; inside the submenu
    // b is 0 and c is 1. So the path leads to c, although c has index 2 in the flat list.
    QTest::newRow("submenus flatten in order, the default by path")
        << "set default='1>1'\nmenuentry a { linux /a }\n"
           "submenu 'More' { menuentry b { linux /b }\n  menuentry c { linux /c }\n}\n"
           "menuentry d { linux /d }\n"
        << QStringList{"a", "b", "c", "d"} << QStringList{"/a", "/b", "/c", "/d"}
        << QStringList{"", "", "", ""} << QStringList{"", "", "", ""} << "c";
    // The second set replaces the number 0 by a title, so "Two" is the default and not the first
    // entry.
    QTest::newRow("default by title, a later set wins")
        << "set default=0\nset default=\"Two\"\nmenuentry One { linux /1 }\n"
           "menuentry Two { linux /2 }\n"
        << QStringList{"One", "Two"} << QStringList{"/1", "/2"} << QStringList{"", ""}
        << QStringList{"", ""} << "Two";
    // The default names a variable and fits no entry, so the first one is taken. The text after
    // --id must not end up in the label.
    QTest::newRow("default by id; a variable default is not evaluated")
        << "set default=\"${saved}\"\nmenuentry One { linux /1 }\n"
           "menuentry Two --id two { linux /2 }\n"
        << QStringList{"One", "Two"} << QStringList{"/1", "/2"} << QStringList{"", ""}
        << QStringList{"", ""} << "One";
    // Number 0 counts the menu's own entries and so hits "chain", which boots no Linux and is not
    // in the result. L is first among what is left.
    QTest::newRow("a default that is no Linux entry: the first")
        << "set default=0\nmenuentry chain { chainloader +1 }\nmenuentry L { linux /l }\n"
        << QStringList{"L"} << QStringList{"/l"} << QStringList{""} << QStringList{""} << "L";
    // Entries in both branches of the condition are listed, because the test is not evaluated; the
    // one in the function body is not, as nothing calls it.
    QTest::newRow("if and functions are not run")
        << "function f {\n menuentry hidden { linux /h }\n}\n"
           "if [ \"$grub_platform\" = efi ]; then menuentry E { linux /e u; }\n"
           "else\n menuentry B { linux /b v }\nfi\n"
        << QStringList{"E", "B"} << QStringList{"/e", "/b"} << QStringList{"", ""}
        << QStringList{"u", "v"} << "E";
    // All four lists and the default label are empty, so callers must not expect a first entry.
    QTest::newRow("nothing to boot") << "set timeout=5\ninsmod all_video\n" << QStringList{}
                                     << QStringList{} << QStringList{} << QStringList{}
                                     << "";
    // The text ends before the closing brace, and the half-read entry is dropped even though its
    // kernel is already known.
    QTest::newRow("an unclosed entry boots nothing")
        << "menuentry A { linux /a\n" << QStringList{} << QStringList{} << QStringList{}
        << QStringList{} << "";
}

void ConfigText::grub2Entries()
{
    QFETCH(QString, text);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, kernels);
    QFETCH(QStringList, initrds);
    QFETCH(QStringList, options);
    QFETCH(QString, defaultLabel);
    // Called without a source of further files, so the configfile line in one row leads nowhere.
    const BootEntryLists e = grub2::entriesFromText(text);
    QCOMPARE(e.labels, labels);
    QCOMPARE(e.kernels, kernels);
    QCOMPARE(e.initrds, initrds);
    QCOMPARE(e.options, options);
    QCOMPARE(e.defaultLabel, defaultLabel);
}

// Checks two things at once: the labels show where sourced text is put into the menu, and the list
// of asked paths shows which files were wanted, in which order and how often.
void ConfigText::grub2Sourced()
{
    // Sourced text is read where the line stands, $prefix as the menu set
    // it; a file that sources itself is read once more, not for ever.
    QStringList asked;
    // Stands in for the image: it notes the path and returns that file's text, or an empty string
    // for an unknown one. It captures asked by reference, so the list has to outlive the call.
    const grub2::SourcedText files = [&](const QString& path) {
        asked << path;
        if (path == "/boot/grub/a.cfg")
            return QString("menuentry A { linux /a }\nsource /boot/grub/a.cfg\n");
        if (path == "/boot/grub/loop.cfg")
            return QString("source /boot/grub/top.cfg\nmenuentry L { linux /l }\n");
        if (path == "/boot/grub/top.cfg")
            return QString("source /boot/grub/loop.cfg\n");
        return QString();
    };
    // $prefix and ${prefix} both give the path without its "($root)" part. A and L come after
    // "first" because their source lines stand below it.
    const BootEntryLists e = grub2::entriesFromText(
        "set prefix=($root)/boot/grub\nmenuentry first { linux /f }\nsource $prefix/a.cfg\n"
        "source ${prefix}/loop.cfg\nconfigfile /missing.cfg\n",
        files);
    QCOMPARE(e.labels, QStringList({"first", "A", "L"}));
    // No path appears twice: a.cfg sources itself, and loop.cfg and top.cfg source each other, yet
    // nobody asks for them again. A configfile line is followed as well; here it gets an empty
    // text and adds nothing.
    QCOMPARE(asked, QStringList({"/boot/grub/a.cfg", "/boot/grub/loop.cfg", "/boot/grub/top.cfg",
                                 "/missing.cfg"}));
}

// One text goes to three readers, and the three columns show that a reader stays silent on a menu
// of another kind. The kernel line in the first row gives the GRUB reader nothing, as it carries
// no options.
void ConfigText::defaultOptions_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("syslinux");
    QTest::addColumn<QString>("grub");
    QTest::addColumn<QString>("grub2");
    QTest::newRow("append with initrd")
        << QByteArray("label live\n kernel /casper/vmlinuz\n"
                      " append initrd=/casper/initrd.gz boot=casper quiet --\n")
        << "boot=casper quiet --"
        << "" << "";
    // An initrd option goes in any letter case, together with one of the blanks beside it. The
    // line has five blanks between "boot=casper" and "quiet" without the two options, and three of
    // them are left.
    QTest::newRow("initrd in the middle and capitals")
        << QByteArray("LABEL x\nAPPEND boot=casper initrd=/i.gz   INITRD=/j.gz quiet\n")
        << "boot=casper   quiet"
        << "" << "";
    QTest::newRow("comment cut") << QByteArray("append quiet splash # safe mode\n")
                                 << "quiet splash"
                                 << "" << "";
    QTest::newRow("rewrites") << QByteArray("append root=CDLABEL=Live rootfstype=iso9660 ro\n")
                              << "root=LABEL=STICK rootfstype=auto ro"
                              << "" << "";
    // An append line without options does not count as the first one, so the search goes on to
    // "first" and stops there.
    QTest::newRow("first append decides")
        << QByteArray("append\nappend first\nappend second\n") << "first"
        << "" << "";
    // The second linux line would look like options if its text were taken; only append lines
    // count for this reader.
    QTest::newRow("linux lines are not read")
        << QByteArray("label a\nlinux /vmlinuz\nlinux quiet\n") << ""
        << "" << "";
    // The picker follows no include: such a file gives nothing.
    QTest::newRow("include only") << QByteArray("include menu.cfg\ninclude txt.cfg\n") << ""
                                  << "" << "";
    // The first kernel line has a path but no options and is passed over. The second decides, in
    // capitals too, and the third is not looked at.
    QTest::newRow("grub first kernel without options")
        << QByteArray("title a\nkernel /boot/vmlinuz\ntitle b\nKERNEL /boot/vmlinuz quiet splash\n"
                      "kernel /boot/vmlinuz other\n")
        << ""
        << "quiet splash" << "";
    // The comment is cut before the options are rewritten, so neither "# debug" nor the blank
    // before it remains.
    QTest::newRow("grub rewrites")
        << QByteArray("kernel /vmlinuz root=CDLABEL=X rootfstype=iso9660 # debug\n") << ""
        << "root=LABEL=STICK rootfstype=auto" << "";
    // A GRUB 2 menu: the default entry's options, when the older readers
    // find none.
    QTest::newRow("grub2 default entry")
        << QByteArray("set default=1\nmenuentry A { linux /k a }\n"
                      "menuentry 'B' {\n linux /k root=live:CDLABEL=X quiet\n}\n")
        << "" << "" << "root=live:LABEL=STICK quiet";
}

void ConfigText::defaultOptions()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, syslinux);
    QFETCH(QString, grub);
    QFETCH(QString, grub2);
    const QString path = fixture(text);
    // The empty image path and empty listing leave no file an include could lead to.
    QCOMPARE(window->syslinuxAppendOptions(path, QString(), QStringList()), syslinux);
    QCOMPARE(window->grubKernelOptions(path), grub);
    QCOMPARE(window->grub2KernelOptions(path), grub2);
}

void ConfigText::grubMenu()
{
    // A second kernel line under one title starts a new entry instead of replacing the first
    // kernel.
    const QString path = fixture("title Live\n"
                                 "kernel /boot/vmlinuz root=CDLABEL=Live rootfstype=iso9660 quiet\n"
                                 "initrd /boot/initrd.gz\n"
                                 "title Safe\n"
                                 "kernel /boot/vmlinuz single\n"
                                 "kernel /boot/other\n");
    const BootEntryLists e = window->grubEntries(path);
    // The number in a made-up label is the entry's index counted from 0: Live is 0, Safe is 1, so
    // the untitled one is 2.
    QCOMPARE(e.labels, QStringList({"Live", "Safe", "Untitled Entry Grub 2"}));
    QCOMPARE(e.kernels, QStringList({"/boot/vmlinuz", "/boot/vmlinuz", "/boot/other"}));
    // The initrd belongs to its own entry only; the two later ones get the path set in init.
    QCOMPARE(e.initrds, QStringList({"/boot/initrd.gz", "/ldsinit", "/ldsinit"}));
    QCOMPARE(e.options, QStringList({"root=LABEL=STICK rootfstype=auto quiet", "single", ""}));
    // A title after the last kernel line starts an entry of its own, and
    // "title" goes wherever it stands in the label.
    const BootEntryLists more =
        window->grubEntries(fixture("kernel /k\nTITLE Subtitled\n  INITRD   /boot/x.gz  y\n"));
    // The keyword is cut from the whole line in any letter case, so "Subtitled" loses its middle
    // and "Subd" is left. The initrd line belongs to this second entry, and only its first word is
    // used.
    QCOMPARE(more.labels, QStringList({"Untitled Entry Grub 0", "Subd"}));
    QCOMPARE(more.initrds, QStringList({"/ldsinit", "/boot/x.gz"}));
    QCOMPARE(more.kernels, QStringList({"/k", "/ldskern"}));
}

void ConfigText::syslinuxEntries_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("kernels");
    QTest::addColumn<QStringList>("initrds");
    QTest::addColumn<QStringList>("options");
    // The menu label replaces the plain one, and its "^" stays in the text.
    QTest::newRow("menu label wins")
        << QByteArray("label live\n  menu label ^Try it\n  kernel /casper/vmlinuz\n"
                      "  append initrd=/casper/initrd.gz boot=casper quiet --\n")
        << QStringList{"^Try it"} << QStringList{"/casper/vmlinuz"}
        << QStringList{"/casper/initrd.gz"} << QStringList{"boot=casper quiet --"};
    // The last initrd wins and both are cut from the options. The one at the start leaves nothing
    // after trimming, the one in the middle leaves two blanks.
    QTest::newRow("two initrd options")
        << QByteArray("label a\nkernel /v\nappend initrd=/one.gz quiet initrd=/two.gz splash\n")
        << QStringList{"a"} << QStringList{"/v"} << QStringList{"/two.gz"}
        << QStringList{"quiet  splash"};
    // The local entry yields no item of its own, and its menu label must not stick to "live",
    // which follows it without a menu label.
    QTest::newRow("local disk merged into the next")
        << QByteArray("label local\n  menu label Boot from first hard disk\n  localboot 0x80\n"
                      "label live\n  kernel /casper/vmlinuz\n  append quiet\n"
                      "label safe\n  kernel /casper/vmlinuz\n  append single\n")
        << QStringList{"live", "safe"} << QStringList{"/casper/vmlinuz", "/casper/vmlinuz"}
        << QStringList{"/ldsinit", "/ldsinit"} << QStringList{"quiet", "single"};
    // A kernel line opens an entry even with no label before it, and the append that follows goes
    // to that entry. The third kernel has no label of its own, so it is named by its index, 2.
    QTest::newRow("kernel before any label")
        << QByteArray("KERNEL /boot/k\nAPPEND x=1\nLABEL b\nKERNEL /boot/k2\nKERNEL /boot/k3\n")
        << QStringList{"Untitled Entry Syslinux 0", "b", "Untitled Entry Syslinux 2"}
        << QStringList{"/boot/k", "/boot/k2", "/boot/k3"}
        << QStringList{"/ldsinit", "/ldsinit", "/ldsinit"} << QStringList{"x=1", "", ""};
    // In a list split by commas the microcode files are passed over and the first other file is
    // taken: the third name for arch, the first for two. The archisolabel option becomes a
    // by-label device path because the identity is a label.
    QTest::newRow("linux and initrd lines, several initrds")
        << QByteArray("LABEL arch\nLINUX /arch/vmlinuz-linux\n"
                      "INITRD /arch/intel-ucode.img,/arch/amd-ucode.img,/arch/initramfs-linux.img\n"
                      "APPEND archisolabel=ARCH_2024\n"
                      "label two\n  linux /k2\n  initrd /i2,/j2\n")
        << QStringList{"arch", "two"} << QStringList{"/arch/vmlinuz-linux", "/k2"}
        << QStringList{"/arch/initramfs-linux.img", "/i2"}
        << QStringList{"archisodevice=/dev/disk/by-label/STICK", ""};
    // This reader still lists the modules, with /ldskern in place of a kernel. Leaving such
    // entries out is expected of extractBootEntries, as the hard-disk entry in ImageConfig shows.
    QTest::newRow("modules and config lines boot no Linux")
        << QByteArray("label hdt\n  com32 hdt.c32\n  append x=1\n"
                      "label chain\n  kernel chain.c32\n  append hd0\n"
                      "label live\n  linux /live/vmlinuz\n")
        << QStringList{"hdt", "chain", "live"} << QStringList{"/ldskern", "/ldskern", "/live/vmlinuz"}
        << QStringList{"/ldsinit", "/ldsinit", "/ldsinit"} << QStringList{"x=1", "hd0", ""};
    // The later append replaces the options but not the initrd found earlier, so the entry
    // combines both lines. Without a kernel line it gets /ldskern.
    QTest::newRow("append without initrd keeps it")
        << QByteArray("label a\nappend initrd=/i.gz\nappend quiet\n") << QStringList{"a"}
        << QStringList{"/ldskern"} << QStringList{"/i.gz"} << QStringList{"quiet"};
}

void ConfigText::syslinuxEntries()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, kernels);
    QFETCH(QStringList, initrds);
    QFETCH(QStringList, options);
    const BootEntryLists e = window->syslinuxEntries(fixture(text), QString(), QStringList());
    QCOMPARE(e.labels, labels);
    QCOMPARE(e.kernels, kernels);
    QCOMPARE(e.initrds, initrds);
    QCOMPARE(e.options, options);
}

// Guards against patterns whose time or stack use grows badly with the length of a line, and
// against cutting long lines short.
void ConfigText::hugeSingleLine()
{
    // Ten megabytes in one line, with the interesting parts at its far end.
    const QByteArray filler(10 * 1024 * 1024, 'x');
    // The initrd and root options stand after the ten megabytes, so a reader that gave up early
    // would miss them.
    const QString append = fixture("append " + filler + " initrd=/i.gz root=CDLABEL=L end\n");
    QCOMPARE(window->syslinuxAppendOptions(append, QString(), QStringList()),
             QString(filler + " root=LABEL=STICK end"));
    const BootEntryLists e = window->syslinuxEntries(append, QString(), QStringList());
    QCOMPARE(e.initrds, QStringList({"/i.gz"}));
    // value(0) gives an empty string for an empty list, so a failed parse shows as a mismatch and
    // not as a failed assertion inside Qt.
    QCOMPARE(e.options.value(0), QString(filler + "  root=LABEL=STICK end"));

    const QString kernel = fixture("kernel /k " + filler + "\n");
    QCOMPARE(window->grubKernelOptions(kernel).size(), filler.size());
    QCOMPARE(window->grubEntries(kernel).kernels, QStringList({"/k"}));

    // Blanks everywhere: every position starts a try of the blank patterns.
    QByteArray blanks;
    // Makes 5242880 pairs of a blank and a letter, again ten megabytes, but now with a possible
    // word start at every second byte.
    for (int i = 0; i < 5 * 1024 * 1024; ++i)
        blanks += " a";
    const QString spaced = fixture("include" + blanks + ".cfg\nappend" + blanks + "\n");
    // The blank after "append" is not part of the options, so the expected length is one less than
    // the 10485760 bytes of the filler.
    QCOMPARE(window->syslinuxAppendOptions(spaced, QString(), QStringList()).size(),
             blanks.trimmed().size());
}

namespace {

// The order is part of the test: findInListing returns the first fit and filesNamed keeps this
// order. The paths have backslashes, as in a real listing, and some names differ only in case or
// contain others.
const QStringList lookupFiles = {"casper\\vmlinuz",     "casper\\vmlinuz.txt",
                                 "boot\\isolinux\\vmlinuz", "ISOLINUX\\ISOLINUX.CFG",
                                 "isolinux\\menu.cfg",    "boot\\grub\\menu.lst",
                                 "docs\\cfgnotes",        "vmlinuz"};

} // namespace

// A menu's path is found in either separator, anywhere in a path with "/"
// put before it, in its own letter case; a name in any letter case.
void ConfigText::pathLookups_data()
{
    // Each row asks two unrelated questions: pathText should lead to found, and name should lead
    // to named.
    QTest::addColumn<QString>("pathText");
    QTest::addColumn<QString>("found");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("named");
    // The answer has slashes and a leading "/", while filesNamed returns the listing's own
    // spelling, here in capitals.
    QTest::newRow("rooted") << "/casper/vmlinuz" << "/casper/vmlinuz"
                            << "isolinux.cfg" << QStringList{"ISOLINUX\\ISOLINUX.CFG"};
    QTest::newRow("backslashes, unrooted")
        << "casper\\vmlinuz" << "/casper/vmlinuz"
        << "menu" << QStringList{"isolinux\\menu.cfg", "boot\\grub\\menu.lst"};
    // Any part of "/casper/vmlinuz" is enough, and the .txt file that also fits comes later. "CFG"
    // needs no dot, so docs\cfgnotes is found as well.
    QTest::newRow("a part of a name") << "asper/vmlinu" << "/casper/vmlinuz"
                                      << "CFG"
                                      << QStringList{"ISOLINUX\\ISOLINUX.CFG",
                                                     "isolinux\\menu.cfg", "docs\\cfgnotes"};
    // The leading "/" fits the one put before the listed path, and the text may end in the middle
    // of a folder name.
    QTest::newRow("rooted start of a path") << "/boot/iso" << "/boot/isolinux/vmlinuz"
                                            << "MENU.LST" << QStringList{"boot\\grub\\menu.lst"};
    // The file in the root is not the answer, because "/vmlinuz" is also the end of
    // "/casper/vmlinuz", which is listed first. With the dot, ".cfg" no longer fits cfgnotes.
    QTest::newRow("a root file") << "/vmlinuz" << "/casper/vmlinuz" << ".cfg"
                                 << QStringList{"ISOLINUX\\ISOLINUX.CFG", "isolinux\\menu.cfg"};
    // Paths are compared in their exact case, so nothing is found, while the same listing gives
    // four files for the name.
    QTest::newRow("letter case of a path")
        << "/CASPER/vmlinuz" << "" << "vmlinuz"
        << QStringList{"casper\\vmlinuz", "casper\\vmlinuz.txt", "boot\\isolinux\\vmlinuz",
                       "vmlinuz"};
    // "/asper" fails where "asper" alone would fit: no folder or file name begins with it. A miss
    // is an empty string or an empty list.
    QTest::newRow("a rooted part") << "/asper" << "" << "none.cfg" << QStringList{};
}

void ConfigText::pathLookups()
{
    QFETCH(QString, pathText);
    QFETCH(QString, found);
    QFETCH(QString, name);
    QFETCH(QStringList, named);
    // Asked twice: a second answer comes from what the first one found.
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(InstallEngine::findInListing(pathText, lookupFiles), found);
        QCOMPARE(configparse::filesNamed(name, lookupFiles), named);
    }
}

// The answers belong to the listing asked about, not to the one before it.
void ConfigText::lookupsFollowAChangedListing()
{
    // A copy that can be changed; the constant used by the other test stays as it is.
    QStringList files = lookupFiles;
    // Both questions miss at first. If that miss were remembered regardless of the listing, the
    // same questions after the two files are added would miss again.
    QCOMPARE(InstallEngine::findInListing("/live/vmlinuz", files), QString());
    QCOMPARE(configparse::filesNamed("live.cfg", files), QStringList());
    files << "live\\vmlinuz" << "live\\live.cfg";
    QCOMPARE(InstallEngine::findInListing("/live/vmlinuz", files), QString("/live/vmlinuz"));
    QCOMPARE(configparse::filesNamed("live.cfg", files), QStringList{"live\\live.cfg"});
    // Now the listing shrinks: the hit just found must not be given for a list that no longer
    // holds the file.
    files.removeLast();
    QCOMPARE(configparse::filesNamed("live.cfg", files), QStringList());
}

// As in the other test program, the .moc include has to follow because the Q_OBJECT class is
// declared in this source file.
QTEST_MAIN(ConfigText)
#include "test_image_config_text.moc"
