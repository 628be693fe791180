// Starting programs on the simulated machine. Arguments arrive as one Windows
// command line; Windows paths inside them are mapped to the host.
#include "platform/hosted/machine.h"
#include "platform/hosted/cmdline.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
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

RunResult spawnAndWait(const std::string& program, const std::vector<std::string>& args,
                       const std::string& stdoutHost, bool searchPath, bool errorsWithOutput = false)
{
    RunResult result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (!stdoutHost.empty())
        posix_spawn_file_actions_addopen(&actions, 1, stdoutHost.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    else if (qEnvironmentVariableIsEmpty("LODESTRAP_DEBUG"))
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // The window is hidden and the program has no console to write to.
    if (errorsWithOutput && !stdoutHost.empty())
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    else if (qEnvironmentVariableIsEmpty("LODESTRAP_DEBUG"))
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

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
    int rc = searchPath
                 ? posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data())
                 : posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        result.error = hosted::wide(std::string("The program could not be started: ") +
                                    std::strerror(rc));
        return result;
    }
    result.started = true;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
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
    QStringList lines = QString::fromLocal8Bit(content.data(), qsizetype(content.size()))
                            .split('\n');
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith("@echo", Qt::CaseInsensitive) ||
            line.startsWith("rem ", Qt::CaseInsensitive) || line.startsWith("::"))
            continue;
        hosted::BatchLine parsed = hosted::parseBatchLine(line.toStdWString());
        std::string redirect;
        if (!parsed.redirect.empty()) {
            redirect = toHostPath(parsed.redirect);
            // The interpreter opens the redirect before it looks the command up.
            if (std::FILE* f = std::fopen(redirect.c_str(), "w"))
                std::fclose(f);
        }
        std::string name = QString::fromStdWString(parsed.command).toLower().toStdString();
        hosted::appendMachineLog("command " + utf8(parsed.command) + " " + utf8(parsed.arguments) +
                                 (see64 ? "" : " [32-bit view]"));
        std::string program;
        auto it = m.commands.find(name);
        if (it != m.commands.end())
            program = it->second;
        else if (see64) {
            auto it64 = m.commands64.find(name);
            if (it64 != m.commands64.end())
                program = it64->second;
        }
        if (program.empty()) {
            result.exitCode = 9009; // "is not recognized as a command"
            continue;
        }
        RunResult one = spawnAndWait(program, hostArguments(parsed.arguments), redirect,
                                     program.find('/') == std::string::npos);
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
    if (QFileInfo(QString::fromStdString(host)).suffix().compare("bat", Qt::CaseInsensitive) == 0)
        return runBatch(host, request);
    // Windows runs any .exe; files copied out of resources lack the host's x bit.
    if (!(st.st_mode & S_IXUSR))
        ::chmod(host.c_str(), (st.st_mode & 07777) | S_IXUSR);
    std::string out = request.stdoutFile.empty() ? std::string() : toHostPath(request.stdoutFile);
    return spawnAndWait(host, hostArguments(request.arguments), out, false,
                        request.errorsWithOutput);
}

} // namespace platform
