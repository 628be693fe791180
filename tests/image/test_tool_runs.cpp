// Programs started on the simulated machine: output handed over while they
// run, and a run ended on request together with what it started. The archive
// tool's wrapper passes output on at once and never outlives its tool.
#include "platform/platform.h"
#include "support/testmachine.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

bool alive(pid_t pid)
{
    // A zombie has ended; only its entry is left for its parent.
    QFile status(QString("/proc/%1/stat").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> fields = status.readAll().split(' ');
    return fields.size() > 2 && fields.at(2) != "Z";
}

QString script(const QTemporaryDir& dir, const QString& name, const QByteArray& body)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write("#!/bin/sh\n" + body);
    f.close();
    ::chmod(QFile::encodeName(path).constData(), 0755);
    return path;
}

} // namespace

class ToolRuns : public QObject {
    Q_OBJECT
private slots:
    void init() { machine = new TestMachine; }
    void cleanup() { delete machine; }
    void outputWhileRunning();
    void cancelEndsTheGroup();
    void wrapperDiesWithItsTool();

private:
    TestMachine* machine = nullptr;
};

void ToolRuns::outputWhileRunning()
{
    QTemporaryDir dir;
    platform::RunRequest request;
    request.program =
        platform::fromHostPath(script(dir, "talk", "echo one\nsleep 0.4\necho two\nexit 3\n")
                                   .toStdString());
    QElapsedTimer clock;
    QList<qint64> when;
    std::string all;
    request.onOutput = [&](const std::string& chunk) {
        when << clock.elapsed();
        all += chunk;
    };
    clock.start();
    const platform::RunResult result = platform::runAndWait(request);
    const qint64 end = clock.elapsed();
    QVERIFY(result.started);
    QVERIFY(!result.cancelled);
    QCOMPARE(result.exitCode, 3);
    QCOMPARE(QByteArray::fromStdString(all), QByteArray("one\ntwo\n"));
    QCOMPARE(when.size(), 2);
    QVERIFY2(end - when.first() >= 300, qPrintable(QString::number(end - when.first())));
}

void ToolRuns::cancelEndsTheGroup()
{
    QTemporaryDir dir;
    const QString pidFile = dir.filePath("child.pid");
    platform::RunRequest request;
    request.program = platform::fromHostPath(
        script(dir, "wait", QString("sleep 30 &\necho $! > '%1'\nwait\n").arg(pidFile).toUtf8())
            .toStdString());
    std::atomic<bool> cancel{false};
    request.cancel = &cancel;
    std::thread stopper([&] {
        // Once the group's grandchild is running; the test's own limit covers a
        // script that never gets there.
        while (!QFile::exists(pidFile) || QFileInfo(pidFile).size() == 0)
            ::usleep(20000);
        cancel = true;
    });
    QElapsedTimer clock;
    clock.start();
    const platform::RunResult result = platform::runAndWait(request);
    const qint64 took = clock.elapsed();
    stopper.join();
    QVERIFY(result.started);
    QVERIFY(result.cancelled);
    // Ended, not waited for: the grandchild alone would take 30 s.
    QVERIFY2(took < 25000, qPrintable(QString::number(took)));
    QFile f(pidFile);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const pid_t grandchild = pid_t(f.readAll().trimmed().toInt());
    QVERIFY(grandchild > 0);
    QTRY_VERIFY_WITH_TIMEOUT(!alive(grandchild), 20000);
}

void ToolRuns::wrapperDiesWithItsTool()
{
    // The tool blocks reading a pipe that nobody writes; ending the wrapper
    // alone (not its group) must end the tool too.
    QTemporaryDir dir;
    const QString fifo = dir.filePath("image.iso");
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    const QString wrapper = QString(LODESTRAP_TOOLS_DIR) + "/sevnz";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execl(QFile::encodeName(wrapper).constData(), "sevnz", "l",
                QFile::encodeName(fifo).constData(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    QVERIFY(pid > 0);
    pid_t tool = 0;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            QFile children(QString("/proc/%1/task/%1/children").arg(pid));
            if (!children.open(QIODevice::ReadOnly))
                return false;
            tool = pid_t(children.readAll().trimmed().split(' ').value(0).toInt());
            return tool > 0;
        }(),
        60000);
    QVERIFY(alive(tool));
    ::kill(pid, SIGTERM);
    int status = 0;
    QCOMPARE(::waitpid(pid, &status, 0), pid);
    QVERIFY(WIFSIGNALED(status) || WEXITSTATUS(status) != 0);
    QTRY_VERIFY_WITH_TIMEOUT(!alive(tool), 20000);
}

QTEST_MAIN(ToolRuns)
#include "test_tool_runs.moc"
