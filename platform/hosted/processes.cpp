// Starting programs on the simulated machine. Arguments arrive as one Windows
// command line; Windows paths inside them are mapped to the host.
#include "platform/hosted/machine.h"
#include "platform/hosted/cmdline.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {

using hosted::machine;
using hosted::utf8;

namespace {

std::vector<std::string> childEnvironment()
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("LODESTRAP_MACHINE=", 0) != 0)
            env.push_back(*e);
    // Programs we start (the launcher, the stand-ins) must see this machine.
    env.push_back("LODESTRAP_MACHINE=" + hosted::machineFilePath());
    return env;
}

// Ends the child's whole process group: a wrapper and the tool it started
// go together. A stop must be quick, so what does not end within a fifth of
// a second of the request is killed.
void endProcessGroup(pid_t pid)
{
    ::kill(-pid, SIGTERM);
    for (int i = 0; i < 10; ++i) {
        if (::waitpid(pid, nullptr, WNOHANG) != 0)
            break;
        ::usleep(20000);
    }
    ::kill(-pid, SIGKILL);
}

// Waits until the child has ended or `cancel` turns true, handing standard
// output over as it arrives when `outputFd` is open. The cancel flag is
// looked at about every 50 ms.
int waitForChild(pid_t pid, int outputFd, const RunRequest* request, bool* cancelled)
{
    const std::atomic<bool>* cancel = request ? request->cancel : nullptr;
    auto reap = [pid](int* status, int flags) {
        pid_t r;
        while ((r = ::waitpid(pid, status, flags)) < 0 && errno == EINTR) {
        }
        return r;
    };
    int status = 0;
    if (outputFd < 0 && !cancel) {
        reap(&status, 0);
        return status;
    }
    auto readOutput = [&]() {
        char buffer[65536];
        const ssize_t got = ::read(outputFd, buffer, sizeof buffer);
        if (got > 0) {
            request->onOutput(std::string(buffer, size_t(got)));
            return true;
        }
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            return got < 0 && errno == EINTR;
        ::close(outputFd);
        outputFd = -1;
        return false;
    };
    const int pidFd = int(::syscall(SYS_pidfd_open, pid, 0));
    for (;;) {
        if (cancel && cancel->load()) {
            endProcessGroup(pid);
            reap(&status, 0);
            *cancelled = true;
            break;
        }
        pollfd fds[2];
        nfds_t n = 0;
        int outputIndex = -1, pidIndex = -1;
        if (outputFd >= 0) {
            outputIndex = int(n);
            fds[n++] = {outputFd, POLLIN, 0};
        }
        if (pidFd >= 0) {
            pidIndex = int(n);
            fds[n++] = {pidFd, POLLIN, 0};
        }
        // Without a pidfd the child is looked at every 20 ms.
        const int timeout = pidFd >= 0 ? (cancel ? 50 : -1) : 20;
        int ready = 0;
        if (n > 0)
            ready = ::poll(fds, n, timeout);
        else
            ::usleep(20000);
        if (ready < 0 && errno != EINTR)
            ::usleep(20000);
        if (ready > 0 && outputIndex >= 0 &&
            (fds[outputIndex].revents & (POLLIN | POLLHUP | POLLERR))) {
            readOutput();
            continue;
        }
        const bool ended = pidIndex >= 0 ? (ready > 0 && (fds[pidIndex].revents & POLLIN))
                                         : true;
        if (ended && reap(&status, WNOHANG) == pid) {
            // What it wrote before it ended is still in the pipe; something it
            // left running may hold the pipe open, so only what is there now.
            if (outputFd >= 0) {
                ::fcntl(outputFd, F_SETFL, ::fcntl(outputFd, F_GETFL) | O_NONBLOCK);
                while (outputFd >= 0 && readOutput()) {
                }
            }
            break;
        }
    }
    if (outputFd >= 0)
        ::close(outputFd);
    if (pidFd >= 0)
        ::close(pidFd);
    return status;
}

RunResult spawnAndWait(const std::string& program, const std::vector<std::string>& args,
                       const std::string& stdoutHost, bool searchPath,
                       const RunRequest* request = nullptr)
{
    RunResult result;
    const bool streamOutput = request && request->onOutput && stdoutHost.empty();
    int outputPipe[2] = {-1, -1};
    if (streamOutput && ::pipe2(outputPipe, O_CLOEXEC) != 0) {
        result.error = hosted::wide(std::string("The program could not be started: ") +
                                    std::strerror(errno));
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (streamOutput)
        posix_spawn_file_actions_adddup2(&actions, outputPipe[1], 1);
    else if (!stdoutHost.empty())
        posix_spawn_file_actions_addopen(&actions, 1, stdoutHost.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    else if (qEnvironmentVariableIsEmpty("LODESTRAP_DEBUG"))
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // The window is hidden and the program has no console to write to.
    const bool errorsWithOutput = request && request->errorsWithOutput;
    if (errorsWithOutput && !stdoutHost.empty())
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    else if (qEnvironmentVariableIsEmpty("LODESTRAP_DEBUG"))
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // A group of its own, so that ending it also ends what it started.
    if (request && !request->workingDirectory.empty()) {
        const std::string folder = toHostPath(request->workingDirectory);
        if (!folder.empty())
            posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    }
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);

    std::vector<char*> argv;
    std::string argv0 = program;
    argv.push_back(argv0.data());
    std::vector<std::string> copies = args;
    for (auto& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = childEnvironment();
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_t pid = 0;
    int rc = searchPath ? posix_spawnp(&pid, program.c_str(), &actions, &attributes, argv.data(),
                                       envp.data())
                        : posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(),
                                      envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (streamOutput)
        ::close(outputPipe[1]);
    if (rc != 0) {
        if (streamOutput)
            ::close(outputPipe[0]);
        result.error = hosted::wide(std::string("The program could not be started: ") +
                                    std::strerror(rc));
        return result;
    }
    result.started = true;
    const int status =
        waitForChild(pid, streamOutput ? outputPipe[0] : -1, request, &result.cancelled);
    if (result.cancelled)
        return result;
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        result.exitCode = 128 + WTERMSIG(status);
    return result;
}

std::vector<std::string> hostArguments(const std::wstring& commandLine)
{
    std::vector<std::string> args;
    for (const std::wstring& arg : hosted::splitWindowsCommandLine(commandLine))
        args.push_back(hosted::mapArgumentToHost(arg));
    return args;
}

// How cmd.exe finds the program of a command: a bare name in the current
// folder first (with .com, .exe, .bat, .cmd), then on the path (the
// machine's commands); a full path only there. System32 seen from a 32-bit
// program is another folder, without the 64-bit commands; Sysnative is the
// real one, and exists only for such a program. Returns the host program,
// or a batch file's Windows path in `batch`.
std::string resolveCommand(const std::wstring& command, const std::wstring& currentFolder, bool see64,
                           std::wstring* batch)
{
    const hosted::Machine& m = machine();
    auto lower = [](const std::wstring& s) { return QString::fromStdWString(s).toLower(); };
    auto inTable = [&](const QString& name, bool all64) {
        auto it = m.commands.find(name.toStdString());
        if (it != m.commands.end())
            return it->second;
        if (all64) {
            auto it64 = m.commands64.find(name.toStdString());
            if (it64 != m.commands64.end())
                return it64->second;
        }
        return std::string();
    };
    auto asFile = [&](const std::wstring& path) -> std::string {
        if (!isFile(path))
            return std::string();
        const QString suffix = QFileInfo(QString::fromStdWString(path)).suffix().toLower();
        if (suffix == "bat" || suffix == "cmd") {
            *batch = path;
            return std::string();
        }
        return toHostPath(path);
    };
    const QString text = lower(nativeSeparators(command));
    const int slash = text.lastIndexOf('\\');
    if (slash < 0) {
        QString folder = QString::fromStdWString(currentFolder);
        if (!folder.isEmpty() && !folder.endsWith('\\'))
            folder += '\\';
        const bool hasSuffix = text.contains('.');
        for (const char* suffix : {"", ".com", ".exe", ".bat", ".cmd"}) {
            if (!hasSuffix && !*suffix)
                continue;
            const std::string found = asFile((folder + QString::fromStdWString(command) + suffix).toStdWString());
            if (!found.empty() || !batch->empty())
                return found;
        }
        QString name = text;
        if (name.endsWith(".exe"))
            name.chop(4);
        return inTable(name, see64);
    }
    const QString folder = text.left(slash);
    QString name = text.mid(slash + 1);
    if (name.endsWith(".exe"))
        name.chop(4);
    const QString windows = lower(m.windowsFolder);
    if (folder == windows + "\\system32")
        return inTable(name, see64);
    if (folder == windows + "\\sysnative")
        return see64 || !m.sysnative ? std::string() : inTable(name, true);
    return asFile(command);
}

// The current folder of a program started with `request`: the one asked
// for, else this process's own.
std::wstring currentFolderOf(const RunRequest& request)
{
    if (!request.workingDirectory.empty())
        return request.workingDirectory;
    char here[4096];
    return ::getcwd(here, sizeof here) ? fromHostPath(here) : std::wstring();
}

RunResult runBatch(const std::string& hostScript, const RunRequest& request)
{
    RunResult result;
    std::string content;
    if (!readWholeFile(request.program, &content)) {
        result.error = L"The system cannot find the file specified.";
        return result;
    }
    result.started = true;
    result.exitCode = 0;
    const hosted::Machine& m = machine();
    bool see64 = request.view64 || !m.wow64;
    const std::wstring currentFolder = currentFolderOf(request);
    static const QRegularExpression errorlevelExit(
        QRegularExpression::anchoredPattern("if\\s+errorlevel\\s+(\\d+)\\s+exit\\s+/b\\s+(\\d+)"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList lines = QString::fromLocal8Bit(content.data(), qsizetype(content.size()))
                            .split('\n');
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith("@echo", Qt::CaseInsensitive) ||
            line.startsWith("rem ", Qt::CaseInsensitive) || line.startsWith("::"))
            continue;
        const QRegularExpressionMatch exit = errorlevelExit.match(line);
        if (exit.hasMatch()) {
            if (result.exitCode >= exit.captured(1).toInt()) {
                result.exitCode = exit.captured(2).toInt();
                return result;
            }
            continue;
        }
        hosted::BatchLine parsed = hosted::parseBatchLine(line.toStdWString());
        std::string redirect;
        if (!parsed.redirect.empty()) {
            redirect = toHostPath(parsed.redirect);
            // The interpreter opens the redirect before it looks the command up.
            if (std::FILE* f = std::fopen(redirect.c_str(), "w"))
                std::fclose(f);
        }
        hosted::appendMachineLog("command " + utf8(parsed.command) + " " + utf8(parsed.arguments) +
                                 (see64 ? "" : " [32-bit view]"));
        std::wstring batch;
        const std::string program = resolveCommand(parsed.command, currentFolder, see64, &batch);
        if (!batch.empty()) {
            hosted::appendMachineLog("batch " + utf8(batch));
            RunRequest nested = request;
            nested.program = batch;
            nested.arguments = parsed.arguments;
            nested.workingDirectory = currentFolder;
            const RunResult one = runBatch(toHostPath(batch), nested);
            if (one.cancelled) {
                result.cancelled = true;
                return result;
            }
            result.exitCode = one.exitCode;
            continue;
        }
        if (program.empty()) {
            result.exitCode = 9009; // "is not recognized as a command"
            continue;
        }
        RunRequest inFolder = request;
        inFolder.workingDirectory = currentFolder;
        RunResult one = spawnAndWait(program, hostArguments(parsed.arguments), redirect,
                                     program.find('/') == std::string::npos, &inFolder);
        if (one.cancelled) {
            result.cancelled = true;
            return result;
        }
        result.exitCode = one.started ? one.exitCode : 9009;
    }
    (void)hostScript;
    return result;
}

} // namespace

RunResult runAndWait(const RunRequest& request)
{
    RunResult result;
    hosted::appendMachineLog("run " + utf8(request.program) +
                             (request.arguments.empty() ? "" : " " + utf8(request.arguments)) +
                             (request.verb.empty() ? "" : " [" + utf8(request.verb) + "]"));
    std::string host = toHostPath(request.program);
    struct stat st;
    if (host.empty() || ::stat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        result.error = L"The system cannot find the file specified.";
        return result;
    }
    if (request.verb == L"runas" && !machine().grantElevation) {
        hosted::appendMachineLog("elevation refused");
        result.error = L"The operation was canceled by the user.";
        return result;
    }
    if (QFileInfo(QString::fromStdString(host)).suffix().compare("bat", Qt::CaseInsensitive) == 0) {
        const RunResult ran = runBatch(host, request);
        hosted::refreshDiskVolumes();
        return ran;
    }
    // Windows runs any .exe; files copied out of resources lack the host's x bit.
    if (!(st.st_mode & S_IXUSR))
        ::chmod(host.c_str(), (st.st_mode & 07777) | S_IXUSR);
    std::string out = request.stdoutFile.empty() ? std::string() : toHostPath(request.stdoutFile);
    return spawnAndWait(host, hostArguments(request.arguments), out, false, &request);
}

} // namespace platform
