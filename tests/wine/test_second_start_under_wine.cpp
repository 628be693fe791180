// A second Morva under Wine while the first one's window is open: it says
// that Morva is already running and ends, and opens no window.
#include "runfixture.h"
#include "winefixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

// Two runs of the driver share one machine folder and one display. The first is started in the
// background and polled through its report until its window is up; only then does the second run,
// with a report of its own. The machine is stopped before any result is checked.
class TestSecondStartUnderWine : public QObject {
    Q_OBJECT
private slots:
    void secondStartIsRefused();
};

void TestSecondStartUnderWine::secondStartIsRefused()
{
    const QString dir = WINE_MACHINE_DIR;
    QVERIFY(setUpWineMachine(dir, "win10"));
    const QString firstReport = dir + "/first.txt";
    const QString secondReport = dir + "/second.txt";
    const QString none = windowsPathOfHost(dir + "/none.iso");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    QProcess first;
    first.setProcessEnvironment(env);
    first.setProcessChannelMode(QProcess::MergedChannels);
    first.start(WINE_MACHINE_SCRIPT, {"run", dir, "--xvfb", WINE_DRIVER, "hold", none,
                                      windowsPathOfHost(firstReport), windowsPathOfHost(WINE_SHOTS_DIR)});
    QElapsedTimer waited;
    waited.start();
    // Three things end the wait: the window line in the report, 120 seconds gone, or the script
    // ending early. The report is therefore read once more below to tell whether the window came.
    while (!readHostFile(firstReport).contains("window shown") && waited.elapsed() < 120000 &&
           first.state() != QProcess::NotRunning)
        QTest::qWait(200);
    const bool firstUp = readHostFile(firstReport).contains("window shown");

    QString said;
    if (firstUp) {
        // On the first one's display; the second run ends the machine, the first with it.
        env.insert("DISPLAY", QString::fromUtf8(readHostFile(dir + "/display")).trimmed());
        QProcess second;
        second.setProcessEnvironment(env);
        second.setProcessChannelMode(QProcess::MergedChannels);
        second.start(WINE_MACHINE_SCRIPT, {"run", dir, WINE_DRIVER, "start", none,
                                           windowsPathOfHost(secondReport), windowsPathOfHost(WINE_SHOTS_DIR)});
        if (!second.waitForFinished(120000)) {
            second.terminate();
            second.waitForFinished(30000);
        }
        said = QString::fromUtf8(readHostFile(secondReport));
    }
    QString out;
    runMachineScript({"stop", dir}, &out);
    // This is also false when the process has already ended; terminate() then does nothing.
    if (!first.waitForFinished(30000)) {
        first.terminate();
        first.waitForFinished(30000);
    }
    // QVERIFY2 leaves the function when it fails, so it stands after the stop and the waits.
    QVERIFY2(firstUp, qPrintable(first.readAll() + readHostFile(dir + "/wine.log")));
    // The whole report is compared, so an extra line such as "window shown" fails the test too.
    QCOMPARE(said, QString("start box: Morva | Morva is already running.\n"));
    QDir(dir).removeRecursively();
}

QTEST_MAIN(TestSecondStartUnderWine)
#include "test_second_start_under_wine.moc"
