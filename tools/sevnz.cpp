// Plays the Windows archive tool on this host: runs 7zz with the same command
// line and prints listing paths with backslashes, as the Windows tool does.
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        std::perror("sevnz: pipe");
        return 2;
    }
    pid_t pid = fork();
    if (pid < 0) {
        std::perror("sevnz: fork");
        return 2;
    }
    if (pid == 0) {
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
    close(pipeFds[1]);
    FILE* in = fdopen(pipeFds[0], "r");
    std::string line;
    int c;
    auto flush = [&line]() {
        if (line.rfind("Path = ", 0) == 0)
            for (char& ch : line)
                if (ch == '/')
                    ch = '\\';
        std::fwrite(line.data(), 1, line.size(), stdout);
        line.clear();
    };
    while ((c = std::fgetc(in)) != EOF) {
        line += char(c);
        if (c == '\n')
            flush();
    }
    flush();
    std::fclose(in);
    std::fflush(stdout);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}
