// Names outside ASCII under Wine: an image with Spanish, German, Greek and
// Japanese file names installed through the window onto E: and onto the hard
// disk, and the hard-disk installation removed again. Windows' archive tool
// speaks the OEM code page unless told otherwise, and the uninstall lists were
// written in the ANSI code page: both lost such names.
#include "runfixture.h"
#include "winefixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestNamesUnderWine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyNameOntoTheUsbDrive();
    void everyNameOntoTheHardDiskAndRemoved();

private:
    QTemporaryDir files;
    QString iso;
    QMap<QString, QByteArray> image;
};

// Relative path in the image -> content.
static const QMap<QString, QByteArray> namedFiles = {
    {QString::fromUtf8("doc/Español niño.txt"), "es\n"},
    {QString::fromUtf8("doc/Grüße aus Köln.txt"), "de\n"},
    {QString::fromUtf8("doc/Ελληνικά.txt"), "el\n"},
    {QString::fromUtf8("doc/日本語のファイル.txt"), "ja\n"},
    {QString::fromUtf8("ドキュメント/説明 Ωμέγα.txt"), QByteArray(5000, 'x')},
};

// The host file of a list entry: C:\x, or x relative to the root of C:.
static QString hostPathOf(const QString& c, QString entry)
{
    if (entry.startsWith("C:\\", Qt::CaseInsensitive))
        entry = entry.mid(3);
    return c + "/" + entry.replace('\\', '/');
}

void TestNamesUnderWine::initTestCase()
{
    image = liveCdFiles(namedFiles);
    iso = buildIso(files.path(), "names.iso", image);
    QVERIFY(!iso.isEmpty());
}

void TestNamesUnderWine::everyNameOntoTheUsbDrive()
{
    const QString dir = QString(WINE_MACHINE_DIR) + "-usb";
    QVERIFY(setUpWineMachine(dir, "win10"));
    const QString said = driveWindow(dir, "usb", iso);
    QVERIFY(!said.isEmpty());
    // Under Wine the run ends at SYSLINUX's boot sector, after every file is copied.
    QVERIFY2(said.contains("Reading boot sector: Invalid function."), qPrintable(said));
    QVERIFY2(!said.contains("are not on E:"), qPrintable(said));
    const QMap<QString, QByteArray> onE = filesBelow(dir + "/usb");
    for (auto it = image.begin(); it != image.end(); ++it) {
        QVERIFY2(onE.contains(it.key()), qPrintable(it.key() + " is not on E:"));
        QVERIFY2(onE.value(it.key()) == it.value(), qPrintable(it.key() + " differs"));
    }
    QDir(dir).removeRecursively();
}

void TestNamesUnderWine::everyNameOntoTheHardDiskAndRemoved()
{
    const QString dir = QString(WINE_MACHINE_DIR) + "-hard-disk";
    QVERIFY(setUpWineMachine(dir, "win10"));
    const QString c = dir + "/prefix/drive_c";
    QFile::remove(c + "/windows/system32/bcdedit.exe");
    QVERIFY(QFile::copy(WINE_BCDEDIT, c + "/windows/system32/bcdedit.exe"));

    const QString installed = driveWindow(dir, "harddisk", iso);
    QVERIFY(!installed.isEmpty());
    QCOMPARE(installed.split('\n').filter(QRegularExpression("^box: ")), QStringList());
    QVERIFY2(installed.contains("page sdesc4: <b>3. Installation Complete, Reboot (Current)</b>"),
             qPrintable(installed));
    // Windows 10: the boot configuration store only.
    QVERIFY(!QFile::exists(c + "/boot.ini") && !QFile::exists(c + "/config.sys"));
    QVERIFY(readHostFile(c + "/windows/system32/bcdedit.log").contains("/create /d Morva"));

    // The file list names every file with its own name: the ANSI code page
    // has no Greek and Japanese, so the list is UTF-8 behind its mark.
    const QByteArray list = readHostFile(c + "/lodstrap/ldsfilel.txt");
    QVERIFY2(list.startsWith("\xEF\xBB\xBF"), list.left(200).constData());
    const QStringList listed = QString::fromUtf8(list.mid(3)).split("\r\n", Qt::SkipEmptyParts);
    QStringList named;
    for (auto it = namedFiles.begin(); it != namedFiles.end(); ++it) {
        const QString name = QString(it.key()).replace('/', '\\');
        const QStringList hits = listed.filter(QRegularExpression("(^|\\\\)" + QRegularExpression::escape(name) + "$"));
        QVERIFY2(hits.size() == 1, qPrintable(it.key() + " listed " + QString::number(hits.size()) + " times"));
        const QString host = hostPathOf(c, hits.first());
        QVERIFY2(readHostFile(host) == it.value(), qPrintable(hits.first() + " differs or is missing"));
        named << host;
    }

    const QString removed = driveWindow(dir, "start", iso);
    QVERIFY(!removed.isEmpty());
    QVERIFY2(removed.contains("start box: Uninstallation Complete | Morva has been uninstalled."),
             qPrintable(removed));
    for (const QString& host : named)
        QVERIFY2(!QFile::exists(host), qPrintable(host + " is still there"));
    for (const QString& entry : listed)
        QVERIFY2(!QFile::exists(hostPathOf(c, entry)), qPrintable(entry + " is still there"));
    QVERIFY(!QFile::exists(c + "/lodstrap"));
    QDir(dir).removeRecursively();
}

QTEST_MAIN(TestNamesUnderWine)
#include "test_names_under_wine.moc"
