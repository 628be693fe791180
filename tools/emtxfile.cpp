// The 64-bit launcher: runs its first argument through the shell with the verb
// given second, hidden, waits for it and exits with its exit code (1 when it
// could not be started), so that a failing undo script is seen. Started from
// the program, it sees the commands that only 64-bit programs see.
#include "platform/platform.h"

#include <string>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 0;
    platform::RunRequest request;
    request.program = platform::fromHostPath(argv[1]);
    if (argc > 2)
        request.verb = std::wstring(argv[2], argv[2] + std::char_traits<char>::length(argv[2]));
    request.view64 = true;
    const platform::RunResult result = platform::runAndWait(request);
    return result.started ? result.exitCode : 1;
}
