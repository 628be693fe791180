// The uninstall lists' text: the 8-bit code page when it holds every name,
// UTF-8 behind a byte-order mark when it does not, and both read back whole.
// Latin-1 stands in for the code page (on this host the real one is UTF-8).
#include "support/testmachine.h"
#include "winfs.h"

#include <QTest>

class TestNameLists : public QObject {
    Q_OBJECT
private slots:
    void encoding_data();
    void encoding();
    void readBack();
};

static QByteArray latin1(const QString& s) { return s.toLatin1(); }
static QString fromLatin1(const QByteArray& b) { return QString::fromLatin1(b); }

void TestNameLists::encoding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray mark("\xEF\xBB\xBF");
    QTest::newRow("ASCII") << "C:\\lodstrap\\ldskern\n" << QByteArray("C:\\lodstrap\\ldskern\r\n");
    QTest::newRow("Spanish and German fit")
        << QString::fromUtf8("C:\\doc\\Español niño.txt\nC:\\doc\\Grüße.txt\n")
        << QByteArray("C:\\doc\\Espa\xF1ol ni\xF1o.txt\r\nC:\\doc\\Gr\xFC\xDF" "e.txt\r\n");
    QTest::newRow("one Greek name: all UTF-8")
        << QString::fromUtf8("C:\\doc\\Grüße.txt\nC:\\doc\\Ελληνικά.txt\n")
        << mark + QString::fromUtf8("C:\\doc\\Grüße.txt\r\nC:\\doc\\Ελληνικά.txt\r\n").toUtf8();
    QTest::newRow("Japanese") << QString::fromUtf8("C:\\日本語\\ファイル.txt\n")
                              << mark + QString::fromUtf8("C:\\日本語\\ファイル.txt\r\n").toUtf8();
    // In the code page these three bytes would read as a byte-order mark.
    QTest::newRow("code-page text that looks like the mark")
        << QString::fromLatin1("\xEF\xBB\xBFx\n") << mark + QString::fromLatin1("\xEF\xBB\xBFx\r\n").toUtf8();
}

void TestNameLists::encoding()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(winfs::keepingEveryName(text, latin1, fromLatin1), bytes);
}

void TestNameLists::readBack()
{
    TestMachine machine;
    const QStringList names = {QString::fromUtf8("C:\\doc\\Español niño.txt"), QString::fromUtf8("C:\\Ελληνικά"),
                               QString::fromUtf8("C:\\日本語\\ファイル.txt"), "C:\\plain"};
    QVERIFY(winfs::writeTextKeepingEveryName("C:\\list.txt", names.join('\n') + '\n'));
    QCOMPARE(winfs::readLines("C:\\list.txt"), names);
    // A list of the earlier format, and one with the mark: both read whole.
    QVERIFY(winfs::write("C:\\marked.txt", "\xEF\xBB\xBF" + names.join("\r\n").toUtf8() + "\r\n"));
    QCOMPARE(winfs::readLines("C:\\marked.txt"), names);
    QVERIFY(winfs::writeText("C:\\plain.txt", "C:\\a\nC:\\b\n"));
    QCOMPARE(winfs::readLines("C:\\plain.txt"), QStringList({"C:\\a", "C:\\b"}));
}

QTEST_MAIN(TestNameLists)
#include "test_name_lists.moc"
