// Sizes as Windows shows them, and the rate and time left of a transfer fed
// through a clock of the test's own.
#include "run/progressline.h"
#include "run/rateestimator.h"
#include "run/roomestimate.h"
#include "run/sizetext.h"

#include <QTest>

namespace {
// 64-bit from the start, so that products such as 64 * GiB are not worked out in int, where they
// would overflow.
constexpr qint64 MiB = 1024 * 1024;
constexpr qint64 GiB = 1024 * MiB;
using Samples = QList<QPair<qint64, qint64>>; // ms, bytes
} // namespace

// Calls the text and estimate functions directly, with no window and no real clock. Each function
// ending in _data() fills the rows for the test of the same name.
class TestProgressText : public QObject {
    Q_OBJECT
private slots:
    void sizes_data();
    void sizes();
    void sizesFollowTheLocale();
    void timesLeft_data();
    void timesLeft();
    void rateOverTheLastSeconds_data();
    void rateOverTheLastSeconds();
    void wholeLine();
    void roomForAnImage_data();
    void roomForAnImage();
};

// Three digits are shown and the rest is cut: 10239 / 1024 is 9.999 and gives 9.99. The unit
// changes at 1000, not at 1024, hence 0.97 MB for 1000 KB. The two rows around 1.2 GB sit on
// either side of 1288490188.8 bytes, the exact value.
void TestProgressText::sizes_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << quint64(0) << "0 bytes";
    QTest::newRow("just under 1 KB") << quint64(1023) << "1023 bytes";
    QTest::newRow("1 KB") << quint64(1024) << "1.00 KB";
    QTest::newRow("one and a half KB") << quint64(1536) << "1.50 KB";
    QTest::newRow("cut, not rounded") << quint64(10239) << "9.99 KB";
    QTest::newRow("10 KB") << quint64(10240) << "10.0 KB";
    QTest::newRow("100 KB") << quint64(102400) << "100 KB";
    QTest::newRow("999 KB and a bit") << quint64(1023999) << "999 KB";
    // Four digits never show: 1000 KB is already the next unit.
    QTest::newRow("1000 KB") << quint64(1024000) << "0.97 MB";
    QTest::newRow("a 16 GB stick") << quint64(16008609792) << "14.9 GB";
    QTest::newRow("just under 1.2 GB") << quint64(1288490188) << "1.19 GB";
    QTest::newRow("1.2 GB") << quint64(1288490189) << "1.20 GB";
    QTest::newRow("a terabyte disk") << quint64(1) * 1024 * GiB << "1.00 TB";
    QTest::newRow("the largest count") << ~quint64(0) << "16.0 EB";
}

void TestProgressText::sizes()
{
    // The C locale fixes the decimal point, whatever the machine's own language is.
    QFETCH(quint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(sizetext::size(bytes, QLocale::c()), text);
}

void TestProgressText::sizesFollowTheLocale()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    QCOMPARE(sizetext::size(16008609792, german), QString("14,9 GB"));
    QCOMPARE(sizetext::rate(24.5 * MiB, german), QString("24,5 MB/s"));
    QCOMPARE(sizetext::rate(24.5 * MiB, QLocale::c()), QString("24.5 MB/s"));
}

// Times are rounded up, never down: to five seconds below a minute, to whole minutes above. 56 s
// would become 60 s and is shown as 1 min; 61 s is already 2 min. Even 0 s reads as 5 s.
void TestProgressText::timesLeft_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("done") << qint64(0) << "about 5 s left";
    QTest::newRow("12 s, up to the next five") << qint64(12) << "about 15 s left";
    QTest::newRow("50 s") << qint64(50) << "about 50 s left";
    QTest::newRow("close to a minute") << qint64(56) << "about 1 min left";
    QTest::newRow("61 s") << qint64(61) << "about 2 min left";
    QTest::newRow("59 min") << qint64(59 * 60) << "about 59 min left";
    QTest::newRow("80 min") << qint64(80 * 60) << "about 1 h 20 min left";
}

void TestProgressText::timesLeft()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(sizetext::timeLeft(seconds), text);
}

void TestProgressText::rateOverTheLastSeconds_data()
{
    QTest::addColumn<Samples>("samples");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<double>("rate");  // bytes a second; -1 unknown
    QTest::addColumn<qint64>("left");  // seconds; -1 unknown
    QTest::newRow("too early to say") << Samples{{0, 0}, {500, MiB}} << 10 * MiB << -1.0 << qint64(-1);
    QTest::newRow("one sample") << Samples{{0, MiB}} << 10 * MiB << -1.0 << qint64(-1);
    // 2 MB in 2 s is 1 MB/s, and the 8 MB still to come take 8 s.
    QTest::newRow("steady") << Samples{{0, 0}, {1000, MiB}, {2000, 2 * MiB}} << 10 * MiB
                            << double(MiB) << qint64(8);
    // A slow start is forgotten once it is more than five seconds back.
    QTest::newRow("slow start forgotten")
        << Samples{{0, 0}, {1000, 1000}, {7000, 1000 + 6 * MiB}, {8000, 1000 + 7 * MiB}} << 20 * MiB
        << double(MiB) << qint64(13);
    // Nothing arrives: no rate to promise a time with.
    QTest::newRow("stalled") << Samples{{0, 0}, {1000, MiB}, {6000, MiB}, {7000, MiB}} << 10 * MiB
                             << 0.0 << qint64(-1);
    // A download that starts over begins a new estimate.
    QTest::newRow("started over") << Samples{{0, 0}, {1000, 5 * MiB}, {2000, 100}} << 10 * MiB << -1.0
                                  << qint64(-1);
    // Nothing is left, so the answer is 0 and not the -1 of an unknown time.
    QTest::newRow("all there") << Samples{{0, 0}, {2000, 4 * MiB}} << 4 * MiB << double(2 * MiB)
                               << qint64(0);
    // A clock that goes back is not believed either.
    QTest::newRow("clock back") << Samples{{5000, 0}, {6000, MiB}, {1000, 2 * MiB}} << 4 * MiB << -1.0
                                << qint64(-1);
}

void TestProgressText::rateOverTheLastSeconds()
{
    QFETCH(Samples, samples);
    QFETCH(qint64, total);
    QFETCH(double, rate);
    QFETCH(qint64, left);
    RateEstimator estimator;
    for (const auto& s : samples)
        estimator.sample(s.first, quint64(s.second));
    // QCOMPARE allows doubles a tiny relative difference, so the rate need not match to the last
    // bit.
    QCOMPARE(estimator.bytesPerSecond(), rate);
    QCOMPARE(estimator.secondsLeft(quint64(total)), left);
}

void TestProgressText::wholeLine()
{
    ProgressLine line;
    line.start();
    const quint64 rate = quint64(24.5 * MiB);
    const quint64 done = 1288490189; // 1.20 GB
    // 2.6 GB cut to whole bytes falls just short and would show as 2.59; the extra MB lifts it
    // over.
    const quint64 total = quint64(2.6 * GiB) + MiB;
    QCOMPARE(line.textAt(0, done - 2 * rate, total), QString("1.15 GB of 2.60 GB"));
    // Called for its effect: each call also feeds the estimate. After it the rest, about 1.5 GB at
    // 24.5 MB/s, takes 58.6 s, which rounds up to one minute.
    line.textAt(1000, done - rate, total);
    QCOMPARE(line.textAt(2000, done, total),
             QString::fromUtf8("1.20 GB of 2.60 GB — 24.5 MB/s — about 1 min left"));
    // Without a length the line says what has arrived and how fast.
    QCOMPARE(line.textAt(3000, done + rate, 0), QString::fromUtf8("1.22 GB — 24.5 MB/s"));
}

// The cluster size follows from the file system and the volume's size. Exactly 8 GB still belongs
// to the smaller class, the name is matched whatever its case, and an unknown size falls back to
// 4096.
void TestProgressText::roomForAnImage_data()
{
    QTest::addColumn<QString>("fileSystem");
    QTest::addColumn<qint64>("volume");
    QTest::addColumn<qint64>("cluster");
    QTest::newRow("FAT32, 256 MB") << "FAT32" << 256 * MiB << qint64(512);
    QTest::newRow("FAT32, 8 GB stick") << "FAT32" << 8 * GiB << qint64(4096);
    QTest::newRow("FAT32, 16 GB stick") << "FAT32" << qint64(16008609792) << qint64(8192);
    QTest::newRow("FAT32, 32 GB stick") << "fat32" << 30 * GiB << qint64(16384);
    QTest::newRow("FAT32, 64 GB disk") << "FAT32" << 64 * GiB << qint64(32768);
    QTest::newRow("exFAT, 64 GB stick") << "exFAT" << 64 * GiB << qint64(131072);
    QTest::newRow("NTFS") << "NTFS" << 64 * GiB << qint64(4096);
    QTest::newRow("size not known") << "FAT32" << qint64(-1) << qint64(4096);
}

void TestProgressText::roomForAnImage()
{
    QFETCH(QString, fileSystem);
    QFETCH(qint64, volume);
    QFETCH(qint64, cluster);
    QCOMPARE(roomestimate::defaultClusterSize(fileSystem, volume), cluster);
    // 50 MB in 1012 files of half a lost cluster each.
    QCOMPARE(roomestimate::neededForImage(50 * MiB, cluster), 50 * MiB + 1012 * (cluster / 2));
    // No image, no allowance: the share for 1012 files is left out as well. At 32768 bytes a
    // cluster it would be 15.8 MB.
    QCOMPARE(roomestimate::neededForImage(0, cluster), qint64(0));
}

// Needs no display, as nothing here uses a widget.
QTEST_GUILESS_MAIN(TestProgressText)
#include "test_progress_text.moc"
