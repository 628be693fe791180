// The 64-bit launcher: runs its first argument through the shell with the verb
// given second, hidden, waits for it and exits with its exit code (1 when it
// could not be started), so that a failing undo script is seen. Started from
// the program, it sees the commands that only 64-bit programs see.
#include "platform/platform.h"

#include <string>

static int launch(const std::wstring& file, const std::wstring& verb)
{
    platform::RunRequest request;
    request.program = file;
    request.verb = verb;
    request.view64 = true;
    const platform::RunResult result = platform::runAndWait(request);
    return result.started ? result.exitCode : 1;
}

#ifdef _WIN32
// Arguments as Windows hands them over, in UTF-16.
int wmain(int argc, wchar_t** argv)
{
    if (argc < 2)
        return 0;
    return launch(platform::nativeSeparators(argv[1]), argc > 2 ? std::wstring(argv[2]) : std::wstring());
}
#else
int main(int argc, char** argv)
{
    if (argc < 2)
        return 0;
    std::wstring verb;
    if (argc > 2)
        verb = std::wstring(argv[2], argv[2] + std::char_traits<char>::length(argv[2]));
    return launch(platform::fromHostPath(argv[1]), verb);
}
#endif
