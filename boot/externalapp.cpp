// Outside programs run hidden on a worker thread; the caller waits in a nested
// event loop so the window keeps painting.
#include "boot/callexternappT.h"
#include "engine/installengine.h"
#include "winfs.h"

#include <QEventLoop>

namespace {

// Null means there is no flag to watch. The flag itself belongs to whoever registered it and must
// stay alive until forgetStopFlag() has taken it out again.
std::atomic<const std::atomic<bool>*> stopFlag{nullptr};

} // namespace

void watchStopFlag(const std::atomic<bool>* flag) { stopFlag = flag; }

void forgetStopFlag(const std::atomic<bool>* flag)
{
    // Clears the pointer only if it still holds this flag, so forgetting an old flag late leaves a
    // newer one in place.
    const std::atomic<bool>* expected = flag;
    stopFlag.compare_exchange_strong(expected, nullptr);
}

QString shellVerbFor(platform::WindowsVersion version)
{
    switch (version) {
    case platform::WindowsVersion::NT:
    case platform::WindowsVersion::W2000:
    case platform::WindowsVersion::XP:
    case platform::WindowsVersion::W2003:
        return QString();
    default:
        return "runas";
    }
}

// Runs on the worker thread, so the fields it reads must be set before start(), and result may be
// read only after wait().
void callexternappT::run()
{
    platform::RunRequest request;
    request.program = winfs::w(program);
    request.arguments = winfs::w(arguments);
    request.verb = winfs::w(shellVerbFor(platform::windowsVersion()));
    request.stdoutFile = winfs::w(stdoutFile);
    request.view64 = view64;
    request.cancel = cancel;
    request.errorsWithOutput = errorsWithOutput;
    request.workingDirectory = winfs::w(workingDirectory);
    result = platform::runAndWait(request);
}

ExternalAppResult runExternalApp(const QString& program, const QString& arguments,
                                 const QString& stdoutFile, bool view64, bool errorsWithOutput,
                                 const QString& workingDirectory)
{
    // Read once, so the check below and the worker use the same flag even if another is registered
    // meanwhile.
    const std::atomic<bool>* stop = stopFlag;
    // After a stop no further program starts.
    if (stop && *stop) {
        ExternalAppResult stopped;
        stopped.error = InstallEngine::tr("The installation was stopped.");
        return stopped;
    }
    QEventLoop loop;
    callexternappT worker;
    worker.cancel = stop;
    worker.program = program;
    worker.arguments = arguments;
    worker.stdoutFile = stdoutFile;
    worker.view64 = view64;
    worker.errorsWithOutput = errorsWithOutput;
    worker.workingDirectory = workingDirectory;
    // Queued across threads: a process that ends before exec() still quits it.
    QObject::connect(&worker, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    worker.start(QThread::InheritPriority);
    // AllEvents includes user input, so other code of the caller's thread can run before this
    // returns, even another call of this function.
    loop.exec(QEventLoop::AllEvents);
    // The finished signal comes shortly before the thread really ends, and a QThread must not be
    // destroyed while it runs.
    worker.wait();
    ExternalAppResult outcome;
    outcome.started = worker.result.started;
    outcome.cancelled = worker.result.cancelled;
    outcome.exitCode = worker.result.exitCode;
    outcome.error = winfs::q(worker.result.error);
    return outcome;
}
