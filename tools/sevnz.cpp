// Plays the Windows archive tool on this host: runs 7zz with the same command
// line and prints listing paths with backslashes, as the Windows tool does.
// Output is passed on as it arrives, so a caller can follow an extraction, and
// the wrapper never outlives its tool nor the tool the wrapper.
#include <cerrno>
#include <csignal>
#include <poll.h>
#include <cstring>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

volatile sig_atomic_t child = 0;

// The tool takes SIGTERM as a request it answers at its next progress
// point, which a blocked read of the image may never reach: a second later
// it is ended for good.
void forwardSignal(int signal)
{
    if (child <= 0)
        return;
    if (signal == SIGALRM) {
        ::kill(child, SIGKILL);
        return;
    }
    ::kill(child, signal);
    ::alarm(1);
}

void writeAll(const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(1, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        data += n;
        size -= size_t(n);
    }
}

} // namespace

int main(int argc, char** argv)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        std::perror("sevnz: pipe");
        return 2;
    }
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("sevnz: fork");
        return 2;
    }
    if (pid == 0) {
        // Dies with the wrapper, however the wrapper ends.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(2);
        dup2(pipeFds[1], 1);
        close(pipeFds[0]);
        close(pipeFds[1]);
        std::vector<char*> args;
        args.push_back(const_cast<char*>("7zz"));
        for (int i = 1; i < argc; ++i)
            args.push_back(argv[i]);
        args.push_back(nullptr);
        execvp("7zz", args.data());
        std::perror("sevnz: 7zz");
        _exit(127);
    }
    child = pid;
    struct sigaction action = {};
    action.sa_handler = forwardSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGALRM})
        sigaction(signal, &action, nullptr);
    close(pipeFds[1]);

    // Lines are passed on whole only while they may still turn out to be a
    // "Path = " line; anything else goes out at once.
    static const std::string pathKey = "Path = ";
    std::string line, out;
    bool lineIsPath = false, lineDecided = false;
    auto emit = [&](bool lineEnded) {
        if (!lineDecided && (lineEnded || line.size() >= pathKey.size() ||
                             pathKey.compare(0, line.size(), line) != 0)) {
            lineIsPath = line.rfind(pathKey, 0) == 0;
            lineDecided = true;
        }
        if (!lineDecided || (lineIsPath && !lineEnded))
            return;
        if (lineIsPath)
            for (char& ch : line)
                if (ch == '/')
                    ch = '\\';
        out += line;
        line.clear();
        if (lineEnded)
            lineDecided = lineIsPath = false;
    };
    // Files written to standard output (-so) are bytes, not lines: they
    // pass untouched.
    bool filesToOutput = false;
    for (int i = 1; i < argc; ++i)
        filesToOutput = filesToOutput || std::string(argv[i]) == "-so";
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        if (filesToOutput) {
            writeAll(buffer, size_t(n));
            continue;
        }
        for (ssize_t i = 0; i < n; ++i) {
            line += buffer[i];
            if (buffer[i] == '\n')
                emit(true);
        }
        emit(false);
        // One write for what one read brought. After a short read, a short
        // pause: a tool reporting thousands of small files is then woken for
        // in batches rather than for every line (10 ms later on the page is
        // nothing), while a long listing streams at full speed.
        writeAll(out.data(), out.size());
        out.clear();
        if (n < 1024) {
            // Woken early only when the tool closes its output (events 0:
            // hang-up alone), so the end is not delayed.
            pollfd hangUp = {pipeFds[0], 0, 0};
            ::poll(&hangUp, 1, 10);
        }
    }
    emit(true);
    writeAll(out.data(), out.size());
    close(pipeFds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) {
        // Ended by a signal: end the same way, so the caller sees it.
        std::signal(WTERMSIG(status), SIG_DFL);
        ::raise(WTERMSIG(status));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}
