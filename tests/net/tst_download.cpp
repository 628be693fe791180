// Downloads against real HTTP and FTP servers on loopback addresses.
#include "lodestrap.h"
#include "run/sizetext.h"
#include "support/recordedpage.h"
#include "support/testmachine.h"
#include "winfs.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// The count is a qint64 because QFile::write() returns one, and QCOMPARE takes two values of the
// same type. It comes to 2097152 bytes.
const qint64 bigSize = 2 * 1024 * 1024;
// "<b>Downloaded:</b> 1.20 MB of 2.00 MB", maybe followed by the rate and the time left.
const char* const downloadedLine =
    "^<b>Downloaded:</b> ([\\d.]+ (?:bytes|KB|MB))(?: of ([\\d.]+ (?:bytes|KB|MB)))?(?: — .*)?$";

QByteArray bigContent()
{
    QByteArray data(bigSize, Qt::Uninitialized);
    // The loop fills each byte, so the array can start uninitialized. Byte 0 is 0, byte 1 is 7919
    // % 251 = 138 and byte 4096 is 248. The i / 4096 term shifts the pattern at each 4096-byte
    // step, which helps a repeated, lost or misplaced block show up when a download is compared
    // with this data.
    for (qint64 i = 0; i < bigSize; ++i)
        data[i] = char((i * 7919 + i / 4096) % 251);
    return data;
}

// Another file of the same length.
QByteArray changedContent()
{
    QByteArray data = bigContent();
    std::reverse(data.begin(), data.end());
    return data;
}

// A file that cannot be opened gives an empty array, just as an empty file does. Tests that care
// whether the file is there ask QFile::exists() instead.
QByteArray readHostFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// servers.py as a child process, ended by its pid.
class Servers {
public:
    // Starts the child with all ports given as 0, waits for its READY line and takes the real
    // addresses from the lines it printed. The address lists are appended to and not cleared, so
    // an object is meant to be started once.
    bool start(const QString& root, const QStringList& extra)
    {
        process.setProgram(LDS_PYTHON3);
        process.setArguments(QStringList{LDS_SERVERS_PY, "--root", root, "--http-port", "0",
                                         "--ftp-port", "0", "--ftp-user", "user:secret",
                                         "--ftp-rate", "786432"}
                             + extra);
        // Error output goes straight to the test's own, so it cannot mix with the address lines
        // read below.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start();
        if (!process.waitForStarted(10000))
            return false;
        QByteArray out;
        QDeadlineTimer deadline(20000);
        // The output may come in pieces, so it is collected until the READY line is complete. A
        // child that ends early fails at once. When the 20 seconds run out the loop just ends, and
        // the check on the addresses at the bottom decides.
        while (!out.contains("READY\n") && !deadline.hasExpired()) {
            process.waitForReadyRead(500);
            out += process.readAllStandardOutput();
            if (process.state() == QProcess::NotRunning)
                return false;
        }
        for (const QByteArray& line : out.split('\n')) {
            // An address line is a word and an address. READY and the empty piece after the last
            // line break give one word each and are skipped.
            const QList<QByteArray> words = line.split(' ');
            if (words.size() != 2)
                continue;
            if (words[0] == "HTTP")
                http << QString::fromLatin1(words[1]);
            else if (words[0] == "HTTPS")
                https << QString::fromLatin1(words[1]);
            else if (words[0] == "FTP")
                ftp << QString::fromLatin1(words[1]);
        }
        // The order of the HTTP addresses matters: index 0 is used for ordinary requests and index
        // 1 is expected as the goal of a redirect to 127.0.0.2. HTTPS may be absent, since it
        // needs a certificate that initTestCase() can't always make.
        return http.size() == 2 && http[1].startsWith("127.0.0.2:") && !ftp.isEmpty();
    }

    // Asks the child to end, and kills it if it is still there after 5 seconds. It returns at once
    // for a process that isn't running, so it can also be called after a failed start.
    void stop()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    QStringList http; // 127.0.0.1:PORT, 127.0.0.2:PORT
    QStringList https;
    QStringList ftp;

private:
    QProcess process;
};

// A simulated machine and an engine whose run goes to one target, its page
// recorded.
struct Session {
    explicit Session(const char* target)
    {
        w.choices.target = QByteArray(target) == "Hard Disk" ? RunChoices::Target::HardDisk
                                                             : RunChoices::Target::UsbDrive;
    }
    ~Session() { QDir(tempHost()).removeRecursively(); }

    QString tempHost() const { return winfs::toHostPath(w.tempDir); }
    QStringList tempFiles() const { return QDir(tempHost()).entryList(QDir::Files); }
    QStringList progressTexts() const
    {
        return {page.text(1), page.text(2), page.text(3), page.text(4), page.text(5)};
    }

    TestMachine machine;
    RecordedEngine run;
    InstallEngine& w = run.w;
    RecordedPage& page = run.page;
    const QString destination = "E:\\ld.iso";
    const QString destinationHost = machine.drivePath('E') + "/ld.iso";
};

// What the page and the files looked like at moments during a transfer.
struct Sample {
    QString downloaded;
    QString source;
    QString status;
    int value;
    int maximum;
    qint64 destinationSize; // -1: not there
    qint64 largestTempFile; // -1: none
};

class Watcher {
public:
    // Keeps a reference, so the Session must outlive the Watcher. The tests declare the Session
    // first, which makes it the last to go.
    explicit Watcher(Session& s) : session(s)
    {
        // A tick needs a running event loop, and the tests block inside downloadFile(). Samples
        // therefore pile up only if the download itself keeps handling events.
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] { take(); });
        timer.start();
    }
    QList<Sample> samples;

private:
    void take()
    {
        Sample sample;
        sample.downloaded = session.page.text(1);
        sample.source = session.page.text(3);
        sample.status = session.page.text(4);
        sample.value = session.page.value;
        sample.maximum = session.page.maximum;
        const QFileInfo destination(session.destinationHost);
        sample.destinationSize = destination.exists() ? destination.size() : -1;
        sample.largestTempFile = -1;
        for (const QFileInfo& f : QDir(session.tempHost()).entryInfoList(QDir::Files))
            sample.largestTempFile = qMax(sample.largestTempFile, f.size());
        samples << sample;
    }
    Session& session;
    QTimer timer;
};

} // namespace

class tst_download : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void arrivesWholeWithProgress_data();
    void arrivesWholeWithProgress();
    void ftpArrives_data();
    void ftpArrives();
    void progressSlots_data();
    void progressSlots();
    void redirectsDeliverIntoTheDestination_data();
    void redirectsDeliverIntoTheDestination();
    void failuresLeaveNothing_data();
    void failuresLeaveNothing();
    void redirectLoopStopsAtTheBound();
    void stalledTransferStops_data();
    void stalledTransferStops();
    void emptyUrlTouchesNothing();
    void downloadChecked();
    void requestHeaderLines_data();
    void requestHeaderLines();
    void brokenTransferResumes_data();
    void brokenTransferResumes();
    void ftpResumeOfAChangedFile_data();
    void ftpResumeOfAChangedFile();

private:
    QString http(const QString& path, int server = 0) const
    {
        return QString("http://%1%2").arg(servers.http[server], path);
    }
    // The login is put directly before the address, so it must bring its own @, as in
    // "user:secret@". Left empty, it gives an anonymous address.
    QString ftp(const QString& path, const QString& login = QString()) const
    {
        return QString("ftp://%1%2%3").arg(login, servers.ftp[0], path);
    }

    QTemporaryDir root;
    // Kept apart from root, so the key does not lie below the directory that is handed to the
    // servers.
    QTemporaryDir keys;
    Servers servers;
    QByteArray big;
};

void tst_download::initTestCase()
{
    QVERIFY(root.isValid());
    big = bigContent();
    for (const char* file : {"pub/big.bin", "slow/big.bin", "denied/big.bin", "resume/usb.bin",
                             "resume/disk.bin", "resume/norange.bin", "resume/drop.bin", "cut/same.bin",
                             "cutchanged/changed.bin"}) {
        QVERIFY(QDir(root.path()).mkpath(QFileInfo(file).path()));
        QFile f(root.path() + "/" + file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(big), bigSize);
    }
    // What the FTP server puts in changed.bin's place after the first cut.
    {
        QFile f(root.path() + "/cutchanged/changed.bin.after");
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(changedContent()), bigSize);
    }
    // A self-signed certificate, which a download must not trust.
    QStringList https;
    const QString openssl = QStandardPaths::findExecutable("openssl");
    if (!openssl.isEmpty()) {
        const QString key = keys.path() + "/key.pem", cert = keys.path() + "/cert.pem";
        QProcess gen;
        gen.start(openssl, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key,
                            "-out", cert, "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                            "subjectAltName=IP:127.0.0.1"});
        QVERIFY(gen.waitForFinished(60000) && gen.exitCode() == 0);
        QFile pem(cert);
        QVERIFY(pem.open(QIODevice::Append));
        pem.write(readHostFile(key));
        pem.close();
        https = QStringList{"--https-port", "0", "--cert", cert};
    }
    QVERIFY2(servers.start(root.path(), https), "servers.py did not start");
}

void tst_download::cleanupTestCase() { servers.stop(); }

void tst_download::arrivesWholeWithProgress_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("target");
    QTest::addColumn<qint64>("announced");

    // 2 MB in pieces of 65536 bytes are 32 pieces. With 20 ms between them the transfer takes
    // around 640 ms, long enough for many ticks of the 5 ms Watcher.
    const QString slow = "/_test/slow/pub/big.bin?chunk=65536&delay=20";
    QTest::newRow("hard disk") << slow << "Hard Disk" << bigSize;
    QTest::newRow("usb drive") << slow << "USB Drive" << bigSize;
    QTest::newRow("no length")
        << "/_test/nolength/pub/big.bin?chunk=65536&delay=20" << "Hard Disk" << qint64(0);
}

void tst_download::arrivesWholeWithProgress()
{
    QFETCH(QString, path);
    QFETCH(QString, target);
    QFETCH(qint64, announced);
    Session s(target.toUtf8().constData());
    const bool usb = target == "USB Drive";
    const QString url = http(path);

    Watcher watcher(s);
    QVERIFY(s.w.downloadFile(url, s.destination));
    const QList<Sample> samples = watcher.samples;

    QCOMPARE(readHostFile(s.destinationHost), big);
    QCOMPARE(s.tempFiles(), QStringList());
    QCOMPARE(s.progressTexts(), QStringList(5, QString()));
    QCOMPARE(s.page.value, 0);

    bool sawPartialLabel = false, sawBar = false, sawSourceAndStatus = false;
    bool destinationGrew = false, tempGrew = false, destinationEarly = false;
    const QRegularExpression downloaded(downloadedLine);
    for (const Sample& sample : samples) {
        const auto m = downloaded.match(sample.downloaded);
        if (m.hasMatch() && m.captured(1) != "0 bytes" && m.captured(1) != sizetext::size(bigSize)
            && m.captured(2) == (announced > 0 ? sizetext::size(quint64(announced)) : QString()))
            sawPartialLabel = true;
        if (sample.value > 0 && sample.maximum == announced)
            sawBar = true;
        if (sample.source.contains(url.toHtmlEscaped())
            && sample.status == "Downloading files, plese wait...")
            sawSourceAndStatus = true;
        if (sample.destinationSize > 0 && sample.destinationSize < bigSize)
            destinationGrew = true;
        if (sample.destinationSize >= 0)
            destinationEarly = true;
        if (sample.largestTempFile > 0 && sample.largestTempFile < bigSize)
            tempGrew = true;
    }
    QVERIFY2(samples.size() > 5, "the window was not kept alive during the transfer");
    QVERIFY(sawPartialLabel);
    QVERIFY(sawBar);
    QVERIFY(sawSourceAndStatus);
    if (usb) {
        QVERIFY2(!destinationEarly, "the destination appeared before the transfer ended");
        QVERIFY2(tempGrew, "no work file grew in tempDir");
    } else {
        QVERIFY2(destinationGrew, "the destination did not grow during the transfer");
    }
}

void tst_download::ftpArrives_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("watch");
    // Files below slow/ come with a pause, so the progress can be seen.
    QTest::newRow("anonymous, usb") << QString() << "USB Drive" << true;
    QTest::newRow("anonymous, hard disk") << QString() << "Hard Disk" << true;
    // This row checks the login and the content. It reads the copy without the pause, so there may
    // be no partial progress to see, and watch is false.
    QTest::newRow("user from the address") << "user:secret@" << "USB Drive" << false;
}

void tst_download::ftpArrives()
{
    QFETCH(QString, login);
    QFETCH(QString, target);
    QFETCH(bool, watch);
    Session s(target.toUtf8().constData());
    Watcher watcher(s);
    const QString url = ftp(watch ? "/slow/big.bin" : "/pub/big.bin", login);
    QVERIFY2(s.w.downloadFile(url, s.destination), qPrintable(s.w.lastError));
    QCOMPARE(readHostFile(s.destinationHost), big);
    QCOMPARE(s.tempFiles(), QStringList());
    QCOMPARE(s.progressTexts(), QStringList(5, QString()));
    const QRegularExpression downloaded(downloadedLine);
    bool sawPartial = false, sawDestinationEarly = false;
    for (const Sample& sample : watcher.samples) {
        const auto m = downloaded.match(sample.downloaded);
        // The second amount must be the full size here, so the FTP download has to learn the
        // file's size and not just count what arrives.
        sawPartial |= m.hasMatch() && m.captured(1) != "0 bytes" && m.captured(1) != sizetext::size(bigSize)
                      && m.captured(2) == sizetext::size(bigSize);
        sawDestinationEarly |= sample.destinationSize >= 0;
    }
    if (!watch)
        return;
    QVERIFY2(sawPartial, "no progress with the file's size was shown");
    // Works in both directions: for a hard disk the destination must have been seen during the
    // transfer, for a USB drive it must not.
    QCOMPARE(sawDestinationEarly, target == "Hard Disk");
}

void tst_download::progressSlots_data()
{
    QTest::addColumn<bool>("wide");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("barValue");
    QTest::addColumn<int>("barMaximum");

    QTest::newRow("int") << false << qint64(1500) << qint64(4000) << 1500 << 4000;
    // With no length the bar's range is 0 to 0, which Qt shows as a busy bar. Such a range still
    // accepts a value, so 1500 stays readable.
    QTest::newRow("int, no length") << false << qint64(1500) << qint64(0) << 1500 << 0;
    // The bar counts thousandths, whatever the size; the label keeps the
    // whole numbers.
    QTest::newRow("64-bit") << true << qint64(1500) << qint64(4000) << 375 << 1000;
    QTest::newRow("64-bit, no length") << true << qint64(1500) << qint64(0) << 0 << 0;
    // Both numbers need more than 32 bits. Cut to 32 bits they would be 7 and 0; kept whole they
    // give 500 thousandths, the 7 extra bytes being lost in the rounding down.
    QTest::newRow("64-bit, above 4 GiB")
        << true << (qint64(1) << 32) + 7 << (qint64(1) << 32) * 2 << 500 << 1000;
    QTest::newRow("64-bit, 5 GiB, half") << true << (qint64(5) << 29) << (qint64(5) << 30) << 500
                                         << 1000;
}

void tst_download::progressSlots()
{
    QFETCH(bool, wide);
    QFETCH(qint64, bytes);
    QFETCH(qint64, total);
    QFETCH(int, barValue);
    QFETCH(int, barMaximum);
    // The window's own slots.
    TestMachine machine;
    lodestrap w;
    w.prepareWindow();
    if (wide)
        w.dlprogressupdate64(bytes, total);
    else
        w.dlprogressupdate(int(bytes), int(total));
    auto* bar = w.findChild<QProgressBar*>("tprogress");
    QCOMPARE(bar->value(), barValue);
    QCOMPARE(bar->maximum(), barMaximum);
    // The first report knows no rate yet.
    QCOMPARE(w.findChild<QLabel*>("pdesc1")->text(),
             "<b>Downloaded:</b> " + sizetext::progress(quint64(bytes), quint64(total), -1, -1));
}

void tst_download::redirectsDeliverIntoTheDestination_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("target");
    QTest::newRow("302 to 127.0.0.2, usb") << "/_test/other/pub/big.bin" << "USB Drive";
    QTest::newRow("302 to 127.0.0.2, hard disk") << "/_test/other/pub/big.bin" << "Hard Disk";
    // The relative address is resolved against /_test/redirect: ".." leaves /_test/, which gives
    // /pub/big.bin on the same server.
    QTest::newRow("relative location") << "/_test/redirect?to=../pub/big.bin" << "USB Drive";
    QTest::newRow("two hops") << "/_test/redirect?to=/_test/other/pub/big.bin" << "USB Drive";
}

void tst_download::redirectsDeliverIntoTheDestination()
{
    QFETCH(QString, path);
    QFETCH(QString, target);
    Session s(target.toUtf8().constData());
    QVERIFY2(s.w.downloadFile(http(path), s.destination), qPrintable(s.w.lastError));
    QCOMPARE(readHostFile(s.destinationHost), big);
    QCOMPARE(s.tempFiles(), QStringList());
    QCOMPARE(s.progressTexts(), QStringList(5, QString()));
}

void tst_download::failuresLeaveNothing_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");

    // A dropped transfer ends halfway, so the message must say "after 1048576 of 2097152 bytes".
    const QString half = QString("after %1 of %2 bytes").arg(bigSize / 2).arg(bigSize);
    for (const char* target : {"USB Drive", "Hard Disk"}) {
        const QString t = QString::fromLatin1(target);
        QTest::addRow("404, %s", target) << http("/pub/missing.bin") << t << "404 Not Found";
        QTest::addRow("dropped, %s", target) << http("/_test/drop/pub/big.bin") << t << half;
        QTest::addRow("ftp login refused, %s", target)
            << ftp("/pub/big.bin", "user:wrong@") << t << "refused the login";
    }
    QTest::newRow("500 after a redirect")
        << http("/_test/other/_test/status/500") << "USB Drive" << "answered 500";
    QTest::newRow("3xx without location")
        << http("/_test/status/301") << "Hard Disk" << "without naming a new address";
    const QString port = servers.http[0].section(':', 1);
    QTest::newRow("nobody listening")
        << QString("http://127.0.0.3:%1/pub/big.bin").arg(port) << "USB Drive"
        << "could not connect to host";
    QTest::newRow("ftp missing file") << ftp("/pub/missing.bin") << "Hard Disk" << "no such file";
    QTest::newRow("ftp permission denied")
        << ftp("/denied/big.bin") << "USB Drive" << "refused access to the file (550 Permission denied.)";
    QTest::newRow("a megabyte of header lines")
        << http("/_test/bigheader?size=1048576") << "Hard Disk" << "more than 65536 bytes of header lines";
    QTest::newRow("a megabyte of header lines after a redirect")
        << http("/_test/other/_test/bigheader?size=1048576") << "USB Drive"
        << "more than 65536 bytes of header lines";
    // The file named here exists, as initTestCase() wrote it. The failure must therefore come from
    // the kind of address and not from a missing file. The next row asks the same of an address
    // reached by a redirect.
    QTest::newRow("local file address")
        << QString("file://%1/pub/big.bin").arg(root.path()) << "Hard Disk"
        << "not an HTTP, HTTPS or FTP address";
    QTest::newRow("redirect to a local file")
        << http(QString("/_test/redirect?to=file://%1/pub/big.bin").arg(root.path()))
        << "Hard Disk" << "not an HTTP, HTTPS or FTP address";
    // An empty address marks a row that needs HTTPS when there is none. The test skips it before
    // calling downloadFile(), which treats an empty address differently.
    const QString https = servers.https.isEmpty()
                              ? QString()
                              : QString("https://%1/pub/big.bin").arg(servers.https[0]);
    QTest::newRow("self-signed certificate") << https << "USB Drive" << "certificate";
    QTest::newRow("redirect to a self-signed certificate")
        << (https.isEmpty() ? QString() : http("/_test/redirect?to=" + https)) << "Hard Disk"
        << "certificate";
    // TLS is spoken to the plain HTTP port, so this row needs no certificate and runs without
    // openssl too.
    QTest::newRow("https on a plain server")
        << QString("https://%1/pub/big.bin").arg(servers.http[0]) << "USB Drive"
        << "secure connection";
}

void tst_download::failuresLeaveNothing()
{
    QFETCH(QString, url);
    QFETCH(QString, target);
    QFETCH(QString, reason);
    if (url.isEmpty())
        QSKIP("openssl is not installed, so there is no HTTPS server");
    Session s(target.toUtf8().constData());
    // Whatever was there before is gone once the download starts, failed or not.
    QFile old(s.destinationHost);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    QVERIFY(!s.w.downloadFile(url, s.destination));
    QVERIFY(!QFile::exists(s.destinationHost));
    QCOMPARE(s.tempFiles(), QStringList());
    QCOMPARE(s.progressTexts(), QStringList(5, QString()));
    // The message names the address the caller asked for, also when the failure came after a
    // redirect.
    QVERIFY2(s.w.lastError.startsWith(QString("The download of %1 failed: ").arg(url)),
             qPrintable(s.w.lastError));
    QVERIFY2(s.w.lastError.contains(reason), qPrintable(s.w.lastError));
}

void tst_download::redirectLoopStopsAtTheBound()
{
    Session s("USB Drive");
    // The server's count for /_test/loop is read before and after, and the difference is compared,
    // so requests made earlier don't matter. Reading the count asks for another path and does not
    // go through the loop.
    const QString hits = http("/_test/hits?path=/_test/loop");
    const QString count = "E:\\hits.txt";
    QVERIFY(s.w.downloadFile(hits, count));
    const int before = readHostFile(s.machine.drivePath('E') + "/hits.txt").toInt();

    QVERIFY(!s.w.downloadFile(http("/_test/loop"), s.destination));
    QVERIFY(s.w.lastError.contains("more than 10 times"));
    QVERIFY(!QFile::exists(s.destinationHost));
    QCOMPARE(s.tempFiles(), QStringList());

    QVERIFY(s.w.downloadFile(hits, count));
    // The first request and ten redirects followed.
    QCOMPARE(readHostFile(s.machine.drivePath('E') + "/hits.txt").toInt() - before, 11);
}

void tst_download::stalledTransferStops_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::newRow("silence") << "/_test/stall/pub/big.bin" << "nothing arrived for 2 seconds";
    // 80 bytes a second: alive, but a 2 MB file would take most of a day.
    QTest::newRow("drip") << "/_test/slow/pub/big.bin?chunk=16&delay=200"
                          << "less than 2048 bytes arrived in 2 seconds";
}

void tst_download::stalledTransferStops()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    // The variable is removed right after the download and before the first check. A failing
    // QVERIFY returns from the function, and the short limit would otherwise stay on for the tests
    // that follow.
    qputenv("LODESTRAP_STALL_SECONDS", "2");
    Session s("Hard Disk");
    const bool ok = s.w.downloadFile(http(path), s.destination);
    qunsetenv("LODESTRAP_STALL_SECONDS");
    QVERIFY(!ok);
    QVERIFY2(s.w.lastError.contains(reason), qPrintable(s.w.lastError));
    QVERIFY(!QFile::exists(s.destinationHost));
}

void tst_download::emptyUrlTouchesNothing()
{
    Session s("Hard Disk");
    QFile old(s.destinationHost);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("kept");
    old.close();
    for (int line = 1; line <= 5; ++line)
        s.page.lines[line] = QString("line %1").arg(line);
    s.page.value = 42;

    QVERIFY(!s.w.downloadFile(QString(), s.destination));
    QCOMPARE(readHostFile(s.destinationHost), QByteArray("kept"));
    QCOMPARE(s.progressTexts(), QStringList({"line 1", "line 2", "line 3", "line 4", "line 5"}));
    QCOMPARE(s.page.value, 42);
}

void tst_download::downloadChecked()
{
    Session s("USB Drive");
    QFile image(s.destinationHost);
    QVERIFY(image.open(QIODevice::WriteOnly));
    image.write(big);
    image.close();
    const InstallEngine::DownloadCheck check = s.w.checkDownload(s.destination);
    QCOMPARE(check.sha256, QString::fromLatin1(QCryptographicHash::hash(big, QCryptographicHash::Sha256).toHex()));
    QCOMPARE(check.problem, QString());
    QCOMPARE(s.progressTexts(), QStringList(5, QString()));
    // A file that is not there: no checksum, and why.
    const InstallEngine::DownloadCheck missing = s.w.checkDownload("E:\\gone.iso");
    QCOMPARE(missing.sha256, QString());
    QVERIFY2(missing.problem.startsWith("The downloaded file E:\\gone.iso could not be read: "),
             qPrintable(missing.problem));
    QCOMPARE(s.w.lastError, QString());
}

void tst_download::requestHeaderLines_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("requestLine");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("authorization");

    QTest::newRow("plain") << http("/_test/echo-headers") << "GET /_test/echo-headers HTTP/1.1"
                           << servers.http[0] << QString();
    QTest::newRow("query kept, fragment dropped")
        << http("/_test/echo-headers?a=1&b=%2F#part")
        << "GET /_test/echo-headers?a=1&b=%2F HTTP/1.1"
        << servers.http[0] << QString();
    QTest::newRow("after a redirect to 127.0.0.2")
        << http("/_test/other/_test/echo-headers") << "GET /_test/echo-headers HTTP/1.1"
        << servers.http[1] << QString();
    // The value is the base64 form of user:secret. The login must show up in this line and not in
    // the request line or the host.
    QTest::newRow("user and password from the address")
        << QString("http://user:secret@%1/_test/echo-headers").arg(servers.http[0])
        << "GET /_test/echo-headers HTTP/1.1" << servers.http[0]
        << "Authorization: Basic dXNlcjpzZWNyZXQ=";
}

void tst_download::requestHeaderLines()
{
    QFETCH(QString, url);
    QFETCH(QString, requestLine);
    QFETCH(QString, host);
    QFETCH(QString, authorization);
    Session s("Hard Disk");
    QVERIFY2(s.w.downloadFile(url, s.destination), qPrintable(s.w.lastError));
    // The server sends the header lines it received back as the body, so the downloaded file is
    // the request itself.
    QStringList lines = QString::fromLatin1(readHostFile(s.destinationHost))
                            .split("\r\n", Qt::SkipEmptyParts);
    // The login line must occur exactly once, but its place among the others is left open. With it
    // taken out, the rest is compared in exact order and spelling. In rows that expect no login, a
    // stray one would remain in the list and fail that comparison.
    if (!authorization.isEmpty())
        QCOMPARE(lines.removeAll(authorization), 1);
    QCOMPARE(lines, QStringList({requestLine, "HOST: " + host, "User-Agent: Morva/1.1.1",
                                 "Accept: */*", "Connection: Keep-Alive"}));
}

void tst_download::brokenTransferResumes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("arrives");
    QTest::addColumn<QStringList>("ranges"); // the Range line of each request
    QTest::addColumn<QString>("note");       // shown while it goes on
    // The division drops the fraction: 2097152 * 40 / 100 gives 838860, so the second request must
    // ask for "bytes=838860-". A "-" in the list stands for a request without a range.
    const QString at40 = QString("bytes=%1-").arg(bigSize * 40 / 100);
    QTest::newRow("cut at 40 %, usb") << "/_test/cut/resume/usb.bin?at=40" << "USB Drive" << true
                                     << QStringList{"-", at40} << "goes on from there (attempt 2 of 4)";
    QTest::newRow("cut at 40 %, hard disk")
        << "/_test/cut/resume/disk.bin?at=40" << "Hard Disk" << true << QStringList{"-", at40}
        << "goes on from there";
    // The answer to the second request starts at byte 0 again. The 838860 bytes already there must
    // be replaced, not added to, or the comparison with big would fail.
    QTest::newRow("server ignores the range")
        << "/_test/cutnorange/resume/norange.bin?at=40" << "USB Drive" << true
        << QStringList{"-", at40} << "starts again from the beginning";
    // Half each time, the range ignored: three more tries, then the failure.
    const QString half = QString("bytes=%1-").arg(bigSize / 2);
    // Each answer starts at byte 0 and breaks at 1048576, so no try gets further than the one
    // before and all three repeats ask for the same offset.
    QTest::newRow("breaks every time") << "/_test/drop/resume/drop.bin" << "USB Drive" << false
                                       << QStringList{"-", half, half, half} << "attempt 4 of 4";
}

void tst_download::brokenTransferResumes()
{
    QFETCH(QString, path);
    QFETCH(QString, target);
    QFETCH(bool, arrives);
    QFETCH(QStringList, ranges);
    QFETCH(QString, note);
    Session s(target.toUtf8().constData());
    QStringList notes;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QString shown = s.page.text(5);
        if (!shown.isEmpty() && !notes.contains(shown))
            notes << shown;
    });
    watch.start(0);
    const bool ok = s.w.downloadFile(http(path), s.destination);
    watch.stop();
    QVERIFY2(ok == arrives, qPrintable(s.w.lastError));
    if (arrives)
        QCOMPARE(readHostFile(s.destinationHost), big);
    else
        QVERIFY2(s.w.lastError.contains(QString("after %1 of %2 bytes").arg(bigSize / 2).arg(bigSize)),
                 qPrintable(s.w.lastError));
    QCOMPARE(s.tempFiles(), QStringList());
    QVERIFY2(notes.join('\n').contains(note), qPrintable(notes.join('\n')));

    const QString asked = QString("/_test/ranges?path=%1").arg(QUrl(path).path());
    QVERIFY(s.w.downloadFile(http(asked), "E:\\ranges.txt"));
    QCOMPARE(QString::fromLatin1(readHostFile(s.machine.drivePath('E') + "/ranges.txt"))
                 .split('\n', Qt::SkipEmptyParts),
             ranges);
}

void tst_download::ftpResumeOfAChangedFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("changed"); // the file on the server, after the first cut
    QTest::addColumn<QString>("note");
    QTest::newRow("cut at 40 %, the same file: it goes on") << "/cut/same.bin" << false << "goes on from there";
    // Of the same length: only its date tells.
    QTest::newRow("cut at 40 %, then changed on the server: it starts again")
        << "/cutchanged/changed.bin" << true
        << "did not continue the download (the file changed on the server (it was dated ";
}

void tst_download::ftpResumeOfAChangedFile()
{
    QFETCH(QString, path);
    QFETCH(bool, changed);
    QFETCH(QString, note);
    Session s("USB Drive");
    QStringList notes;
    s.page.changed = [&] {
        const QString shown = s.page.text(5);
        if (!shown.isEmpty() && !notes.contains(shown))
            notes << shown;
    };
    const bool ok = s.w.downloadFile(ftp(path), s.destination);
    s.page.changed = nullptr;
    QVERIFY2(ok, qPrintable(s.w.lastError));
    QVERIFY(readHostFile(s.destinationHost) == (changed ? changedContent() : big));
    QCOMPARE(s.tempFiles(), QStringList());
    QVERIFY2(notes.join('\n').contains(note), qPrintable(notes.join('\n')));
}

// The class with Q_OBJECT is defined in a .cpp file, so its moc output has to be included after
// it; otherwise its meta-object code would be missing at link time.
QTEST_MAIN(tst_download)
#include "tst_download.moc"
