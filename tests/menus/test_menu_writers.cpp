// Nothing an image writes becomes a line of ours: hostile titles and options
// through each of the three menu writers, each written file read back by
// line, and the GRUB files read by GRUB's own reading of them.
#include "boot/efitexts.h"
#include "boot/menuwriters.h"
#include "image/grub2menu.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The lines of a written text, each with no character below a blank.
QStringList linesOf(const QString& text)
{
    // A closing line break leaves an empty last piece, which is no line: "a\n\nb\n" gives "a", ""
    // and "b". Empty lines further up stay, as the expected structures count them.
    QStringList lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The control category covers tab, carriage return, NUL and U+0085. U+2028 and U+2029 belong to
// separator categories of their own, so they are named one by one.
bool hasControl(const QString& line)
{
    for (const QChar c : line)
        if (c.category() == QChar::Other_Control || c == QChar(0x2028) || c == QChar(0x2029))
            return true;
    return false;
}

// The first word of each line: the structure of the file, whatever the values.
QStringList keywordsOf(const QStringList& lines)
{
    QStringList keywords;
    // Skipping empty sections ignores indentation: "  kernel /x" gives "kernel". An empty line
    // gives an empty keyword, which shows as "" in the expected lists.
    for (const QString& line : lines)
        keywords << line.section(' ', 0, 0, QString::SectionSkipEmpty);
    return keywords;
}

// The plain entry comes after the hostile one on purpose: if a value broke out of its line, the
// entry behind it would be shifted or swallowed.
BootEntryLists hostileEntries(const QString& label, const QString& options)
{
    BootEntryLists entries;
    entries.append("/casper/vmlinuz", "/casper/initrd", label, options);
    entries.append("/casper/vmlinuz", "/casper/initrd", "Plain", "quiet");
    return entries;
}

} // namespace

// Qt Test calls the _data slot of a test before the test itself. All three forward to one table,
// so a row added there is tried on every writer.
class TestMenuWriters : public QObject {
    Q_OBJECT
private slots:
    void syslinux();
    void syslinux_data() { hostileValues_data(); }
    void grubLegacy();
    void grubLegacy_data() { hostileValues_data(); }
    void grubForUefi();
    void grubForUefi_data() { hostileValues_data(); }

private:
    // Kept out of the slots, as it only fills the table for the three _data slots.
    static void hostileValues_data();
};

void TestMenuWriters::hostileValues_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("options");
    // If the breaks survived, the options alone would add a kernel and an append line, and the
    // keyword list would no longer match.
    QTest::newRow("SYSLINUX keywords after a line break")
        << "a\nkernel /INJ.c32\nlabel inj\ncom32 /INJ.c32" << "quiet\nkernel /INJ.c32\nappend x";
    QTest::newRow("GRUB keywords after a line break")
        << "a\nchainloader /INJ\nconfigfile /INJ" << "quiet\nroot (hd0,0)\nchainloader /INJ";
    QTest::newRow("carriage returns") << "a\r\ntitle inj\r" << "quiet\rtitle inj";
    QTest::newRow("tabs") << "a\tb\t\tc" << "quiet\tsplash";
    // The NUL is joined in as a QChar because a plain string literal would end at it.
    QTest::newRow("NUL") << QString("a") + QChar(0) + "default inj" << QString("quiet") + QChar(0) + "x";
    QTest::newRow("Unicode line separators") << QString("a") + QChar(0x2028) + "label inj" + QChar(0x2029)
                                              << QString("quiet") + QChar(0x85) + "x";
    // Aimed at GRUB's quoting: a quote must not end the title early, and a brace must not open or
    // close a block.
    QTest::newRow("braces and quotes") << "it's \"}\" { menuentry 'x' {" << "a='b' c=\"d\" } {";
    // No control character here, so nothing needs removing; the words must simply stay a value
    // behind "menu label".
    QTest::newRow("keywords inside a label stay text") << "kernel /INJ.c32 label inj menu end" << "quiet";
    QTest::newRow("a 64 KB title") << QString(65536, 'T') << "quiet";
    // Six characters 11,000 times make 66,000, far above the line limit checked for SYSLINUX. The
    // UEFI test, in contrast, wants all of them back.
    QTest::newRow("64 KB of options") << "Long" << QString("opt=x ").repeated(11000);
}

void TestMenuWriters::syslinux()
{
    QFETCH(QString, label);
    QFETCH(QString, options);
    const QString text = menuwriters::syslinuxConfigText("/ldskern", "/ldsinit", options, "initrd=",
                                                         hostileEntries(label, options));
    const QStringList lines = linesOf(text);
    // Four header lines and an empty one, then our own entry, the hostile one and the plain one.
    // The hostile entry's label is at index 10, its menu label at 11 and its append line at 13,
    // which the checks below rely on.
    QCOMPARE(keywordsOf(lines), QStringList({"default", "prompt", "menu", "timeout", "", "label", "menu", "kernel",
                                             "append", "", "label", "menu", "kernel", "append", "", "label",
                                             "menu", "kernel", "append"}));
    for (const QString& line : lines) {
        QVERIFY2(!hasControl(line), qPrintable(line.left(80)));
        // SYSLINUX reads a longer line in pieces, each taken as a line.
        QVERIFY(line.toUtf8().size() < 4096);
    }
    // "menu label " is 11 characters long, so the rest of the line is the title as the writer
    // cleaned it.
    QCOMPARE(lines.at(11).left(11), QString("menu label "));
    QCOMPARE(lines.at(11).mid(11), menuwriters::labelLine(label));
    // The initrd has to stand in front of the options: the row with 64 KB of options cannot fit
    // below the limit whole, and what is lost must not be the initrd.
    QVERIFY(lines.at(13).startsWith("append initrd=/casper/initrd "));
}

void TestMenuWriters::grubLegacy()
{
    QFETCH(QString, label);
    QFETCH(QString, options);
    const QString text = menuwriters::grubLegacyMenuText("kernel", "/lodstrap/ldskern", options, "initrd",
                                                         "/lodstrap/ldsinit", hostileEntries(label, options));
    const QStringList lines = linesOf(text);
    const QStringList entry = {"", "title", "find", "kernel", "initrd", "boot"};
    // Our own entry follows the two header lines and has the same shape as the two entries after
    // it.
    QCOMPARE(keywordsOf(lines), QStringList({"default", "timeout", "", "title", "find", "kernel", "initrd", "boot"}) +
                                    entry + entry);
    for (const QString& line : lines)
        QVERIFY2(!hasControl(line), qPrintable(line.left(80)));
    // The loader is GRUB 2 reading menu.lst; its own translation of the
    // file must give one menu entry per title.
    QTemporaryDir dir;
    QFile menu(dir.filePath("menu.lst"));
    QVERIFY(menu.open(QIODevice::WriteOnly));
    menu.write(text.toUtf8());
    // Closed before the translator starts, so that buffered text has reached the file the other
    // process opens.
    menu.close();
    QProcess translate;
    translate.start("grub-menulst2cfg", {menu.fileName(), dir.filePath("grub.cfg")});
    // Also fails when grub-menulst2cfg cannot be started, so the machine running this test needs
    // it installed.
    QVERIFY(translate.waitForFinished(30000));
    QCOMPARE(translate.exitCode(), 0);
    QFile translated(dir.filePath("grub.cfg"));
    QVERIFY(translated.open(QIODevice::ReadOnly));
    QString config = QString::fromUtf8(translated.readAll());
    // The translation writes legacy_kernel where a GRUB 2 menu has linux. The command is renamed
    // so that the reader takes these entries for Linux ones.
    const BootEntryLists read = grub2::entriesFromText(config.replace("legacy_kernel", "linux"));
    QCOMPARE(read.count(), 3);
    // The expected title has no "^", the mark SYSLINUX uses for a hotkey. None of the present rows
    // contains one, so this matters only for a row added with it.
    QCOMPARE(read.labels.at(1), menuwriters::labelLine(QString(label).remove('^')));
    QCOMPARE(read.labels.at(2), QString("Plain"));
}

void TestMenuWriters::grubForUefi()
{
    QFETCH(QString, label);
    QFETCH(QString, options);
    const QString text = efi::grubConfigText({{"Morva", "ldskern", "ldsinit", options},
                                              {label, "vmlinuz", "initrd", options},
                                              {"Plain", "vmlinuz", "initrd", "quiet"}});
    const QStringList lines = linesOf(text);
    const QStringList entry = {"", "menuentry", "linux", "initrd", "}"};
    // Three header lines, then three blocks of five lines. A "}" that escaped from a title onto a
    // line of its own would show up here as an extra keyword.
    QCOMPARE(keywordsOf(lines), QStringList({"set", "set", "regexp"}) + entry + entry + entry);
    for (const QString& line : lines)
        QVERIFY2(!hasControl(line), qPrintable(line.left(80)));
    // GRUB's own word rules give back each label and every option as written.
    const BootEntryLists read = grub2::entriesFromText(text);
    QCOMPARE(read.count(), 3);
    QCOMPARE(read.labels.at(1), menuwriters::labelLine(label));
    // Reading splits the options into words and joins them again, so runs of blanks and a blank at
    // the end, as in the 64 KB row, are levelled out before comparing.
    QCOMPARE(read.options.at(1), menuwriters::optionsLine(options).simplified());
    QCOMPARE(read.labels.at(2), QString("Plain"));
}

QTEST_APPLESS_MAIN(TestMenuWriters)
#include "test_menu_writers.moc"
