// The archive listing parser, the size text and the path thinning: functions
// of text, tested without an image.
#include "image/listing.h"
#include "lodestrap.h"

#include <QtTest>

// Checks pure text functions against fixed input: the parsing of an archive listing, the test for
// acceptable paths, size texts, the per mille value and the thinning of path lists by patterns. Qt
// Test runs the private slots in the order of their declaration; a slot with a _data partner runs
// once for each row that partner adds and fetches the columns by name. The slots change no shared
// state, so a single one can be run alone.
class ImageText : public QObject {
    Q_OBJECT
private slots:
    void listingOfTool();
    void listingWithoutHeader();
    void unsafePaths_data();
    void unsafePaths();
    void sizeTexts_data();
    void sizeTexts();
    void progressPerMille_data();
    void progressPerMille();
    void narrowing_data();
    void narrowing();
    void patternLists();
};

// What 7zz -slt prints through the hosted wrapper for a bootable image.
static const char* const toolOutput = R"(
7-Zip (z) 26.02 (x64) : Copyright (c) 1999-2026 Igor Pavlov : 2026-06-25

Listing archive: \tmp\x\live.iso

--
Path = \tmp\x\live.iso
Type = Iso
Physical Size = 380928

----------
Path = casper
Folder = +
Size = 
Packed Size = 

Path = casper\vmlinuz
Folder = -
Size = 2097152
Packed Size = 2097152

Path = isolinux
Folder = 1
Size = 

Path = isolinux\isolinux.cfg
Folder = -
Size = not a number
Mode = 

Path = ../../outside
Folder = -
Size = 5

Path = ..\.
Folder = +
Size = 

Path = [BOOT]\Boot-NoEmul.img
Folder = -
Size = 2048

)";

// One text takes the parser through its cases: the block above the dashed line describes the
// archive itself and is no item, and both "+" and "1" mark a folder.
void ImageText::listingOfTool()
{
    QString text = QString::fromLatin1(toolOutput);
    text.replace("\n", "\r\n"); // the Windows tool ends its lines so
    QStringList refused;
    const ArchiveListing l = listing::listingFromText(text, &refused);
    // The [BOOT] entry appears neither here nor among the refused paths: it stands for the El
    // Torito boot image, not for a file in the tree, and is dropped silently.
    QCOMPARE(l.files, QStringList({"casper\\vmlinuz", "isolinux\\isolinux.cfg"}));
    // Sizes run parallel to the files. Text that is no number counts as 0 instead of being left
    // out, otherwise later sizes would move to the wrong file.
    QCOMPARE(l.sizes, QList<qint64>({2097152, 0}));
    QCOMPARE(l.folders, QStringList({"casper", "isolinux"}));
    // A refused folder is no entry of its own: its files are refused too.
    QCOMPARE(refused, QStringList({"../../outside"}));
}

void ImageText::listingWithoutHeader()
{
    // Without a dashed line every "Path = " block is an item; a block cut
    // off after its path is a file of size 0.
    const ArchiveListing l = listing::listingFromText("Path = a\\b.txt\nFolder = -\nSize = 12\n"
                                                      "Path = tail");
    QCOMPARE(l.files, QStringList({"a\\b.txt", "tail"}));
    QCOMPARE(l.sizes, QList<qint64>({12, 0}));
    QVERIFY(l.folders.isEmpty());
    // A null text gives an empty listing. The list for refused paths is optional and is left out
    // in this test.
    QVERIFY(listing::listingFromText(QString()).files.isEmpty());
}

// Each row is a path and whether it may be used. Both kinds of slash separate elements, so a
// parent step is found behind either one.
void ImageText::unsafePaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << "isolinux\\isolinux.bin" << true;
    QTest::newRow("dot element") << ".\\boot" << true;
    // Two dots matter only as a whole element; inside a name they are ordinary characters.
    QTest::newRow("dots inside a name") << "a..b\\c" << true;
    QTest::newRow("parent") << "..\\x" << false;
    QTest::newRow("parent deep") << "a\\..\\..\\x" << false;
    QTest::newRow("parent slash") << "a/../../x" << false;
    // Windows drops dots and blanks at the end of a name, so elements made up only of these are
    // refused like a plain parent step.
    QTest::newRow("three dots") << "a\\...\\x" << false;
    QTest::newRow("dots and blank") << "a\\.. \\x" << false;
    QTest::newRow("root") << "\\windows\\x" << false;
    QTest::newRow("slash root") << "/etc/passwd" << false;
    // A colon is refused anywhere, as it can introduce a drive or, on NTFS, a stream of a file.
    QTest::newRow("drive") << "C:\\boot.ini" << false;
    QTest::newRow("stream") << "a:b" << false;
    // A quote could end the quoted argument on a command line, a wildcard could select more than
    // one file, and a leading dash could be read as an option.
    QTest::newRow("quote") << "a\" -aoa \"b" << false;
    QTest::newRow("wildcard") << "*.cfg" << false;
    QTest::newRow("switch") << "-aoa" << false;
    QTest::newRow("empty") << "" << false;
}

void ImageText::unsafePaths()
{
    QFETCH(QString, path);
    QFETCH(bool, safe);
    QCOMPARE(listing::isSafeImagePath(path), safe);
    // The parser applies the same test to files and folders alike.
    const QString block = QString("----------\nPath = %1\nFolder = -\nSize = 1\n"
                                  "Path = %1\nFolder = +\n")
                              .arg(path);
    const ArchiveListing l = listing::listingFromText(block);
    // The block names the same path twice, once as a file and once as a folder, so a safe path
    // gives one entry in each list and a refused one gives none.
    QCOMPARE(l.files.size(), safe ? 1 : 0);
    QCOMPARE(l.folders.size(), safe ? 1 : 0);
}

void ImageText::sizeTexts_data()
{
    QTest::addColumn<quint64>("size");
    QTest::addColumn<QString>("text");
    // As Windows shows them: three digits in the largest unit below 1000.
    QTest::newRow("zero") << quint64(0) << "0 bytes";
    // 9999 / 1024 is 9.764, shown with three digits. As a count of bytes it would be above 999, so
    // the next unit is used.
    QTest::newRow("9999") << quint64(9999) << "9.76 KB";
    // 10239999 / 1048576 is just under 9.765625 and the next row is exactly that. Both give 9.76,
    // so digits are cut off, where rounding would give 9.77.
    QTest::newRow("10239999") << quint64(10239999) << "9.76 MB";
    QTest::newRow("10240000") << quint64(10240000) << "9.76 MB";
    // The exact quotient by 2^60 lies just below 16. As a double, 2^64 - 1 becomes 2^64, which
    // gives 16.0.
    QTest::newRow("huge") << quint64(0xFFFFFFFFFFFFFFFFull) << "16.0 EB";
}

void ImageText::sizeTexts()
{
    QFETCH(quint64, size);
    QFETCH(QString, text);
    QCOMPARE(InstallEngine::sizeText(size), text);
}

void ImageText::progressPerMille_data()
{
    QTest::addColumn<quint64>("done");
    QTest::addColumn<quint64>("total");
    QTest::addColumn<int>("value");
    // The 64-bit type keeps the products below from overflowing, and it must match the column
    // type, which Qt Test checks for each value.
    const quint64 gib = quint64(1) << 30;
    // A total of 0 must give 0 and not a division by zero.
    QTest::newRow("nothing to do") << quint64(0) << quint64(0) << 0;
    QTest::newRow("start") << quint64(0) << quint64(4000) << 0;
    QTest::newRow("a quarter") << quint64(1000) << quint64(4000) << 250;
    QTest::newRow("done") << quint64(4000) << quint64(4000) << 1000;
    QTest::newRow("more than all") << quint64(5000) << quint64(4000) << 1000;
    // Sizes whose low 32 bits mean nothing, and beyond what an int holds.
    QTest::newRow("5 GiB, a fifth") << gib << 5 * gib << 200;
    // The exact value is 999.9999998. It is cut, not rounded, so 1000 is not shown while a byte is
    // still to come.
    QTest::newRow("5 GiB, one byte short") << 5 * gib - 1 << 5 * gib << 999;
    QTest::newRow("exactly 4 GiB, half") << 2 * gib << 4 * gib << 500;
    // Here done * 1000 would overflow 64 bits. As doubles the two values become 2^63 and 2^64,
    // exactly one half.
    QTest::newRow("largest size") << ~quint64(0) / 2 << ~quint64(0) << 500;
}

void ImageText::progressPerMille()
{
    QFETCH(quint64, done);
    QFETCH(quint64, total);
    QFETCH(int, value);
    QCOMPARE(lodestrap::progressPerMille(done, total), value);
}

void ImageText::narrowing_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("loader removed")
        << QStringList{"boot\\vmlinuz", "isolinux\\isolinux.bin"} << QStringList{"boot\\vmlinuz"};
    // ".txt$" ignores case and matches both paths. Applying it would leave nothing to choose from,
    // so the list stays as it was.
    QTest::newRow("pattern that removes all is skipped")
        << QStringList{"a.txt", "b.TXT"} << QStringList{"a.txt", "b.TXT"};
    QTest::newRow("single path stays")
        << QStringList{"isolinux\\isolinux.bin"} << QStringList{"isolinux\\isolinux.bin"};
    QTest::newRow("empty") << QStringList{} << QStringList{};
    QTest::newRow("capitals") << QStringList{"ISOLINUX\\ISOLINUX.BIN", "k\\linux"}
                              << QStringList{"k\\linux"};
    // "+" repeats and "." is any character, as in a regular expression.
    QTest::newRow("mt86 plus is a repeat")
        << QStringList{"b\\mt8666xbin", "b\\mt86+.bin", "b\\linux"}
        << QStringList{"b\\mt86+.bin", "b\\linux"};
    // Patterns apply in order: ".png$" removes the picture before ".txt$"
    // would remove everything that is left.
    QTest::newRow("order") << QStringList{"a.png", "b.txt", "c.txt"}
                           << QStringList{"b.txt", "c.txt"};
    QTest::newRow("end of path only")
        << QStringList{"x.txt\\vmlinuz", "y.txt"} << QStringList{"x.txt\\vmlinuz"};
}

void ImageText::narrowing()
{
    QFETCH(QStringList, paths);
    QFETCH(QStringList, kept);
    QCOMPARE(InstallEngine::narrowByPatterns(paths, ignorePatterns), kept);
    // narrowToOne gives the first path that is left. For an empty list value(0) is an empty
    // string, which is then the expected answer.
    QCOMPARE(InstallEngine::narrowToOne(paths, ignorePatterns), kept.value(0));
    QCOMPARE(InstallEngine::narrowByPatterns(paths, {}), paths);
}

void ImageText::patternLists()
{
    // The patterns are applied in order, so the count and both ends are pinned: a lost, added or
    // moved entry can change which file is chosen.
    QCOMPARE(ignorePatterns.size(), 42);
    QCOMPARE(ignorePatterns.first().pattern(), QString("isolinux.bin$"));
    QCOMPARE(ignorePatterns.last().pattern(), QString(".tar$"));
    QCOMPARE(initrdNamePatterns.size(), 2);
    QCOMPARE(kernelNamePatterns.size(), 1);
    for (const auto& list : {ignorePatterns, initrdNamePatterns, kernelNamePatterns})
        for (const QRegularExpression& p : list) {
            QVERIFY2(p.isValid(), qPrintable(p.pattern()));
            QVERIFY(p.patternOptions() & QRegularExpression::CaseInsensitiveOption);
        }
    QVERIFY(kernelNamePatterns.first().match("boot\\BZIMAGE").hasMatch());
    // The kernel pattern is tied to the end of the path, so a name with a further suffix is no
    // match.
    QVERIFY(!kernelNamePatterns.first().match("bzImage.old").hasMatch());
}

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(ImageText)
#include "test_image_text.moc"
