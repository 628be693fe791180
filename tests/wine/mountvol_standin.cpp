// Plays mountvol on the Wine machine: records each call in mountvol.log
// beside itself; "X: /s" gives the folder named on the first line of
// mountvol.cfg (a host path, the ESP) the letter X: by a link in the Wine
// prefix's dosdevices folder (the second line), "X: /d" takes it away.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::wstring besideSelf(const wchar_t* name)
{
    wchar_t self[MAX_PATH];
    DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path(self, n);
    return path.substr(0, path.find_last_of(L'\\') + 1) + name;
}

std::wstring lineOf(const std::wstring& text, int index)
{
    size_t start = 0;
    for (int i = 0; i < index && start != std::wstring::npos; ++i) {
        start = text.find(L'\n', start);
        if (start != std::wstring::npos)
            ++start;
    }
    if (start == std::wstring::npos)
        return std::wstring();
    std::wstring line = text.substr(start, text.find(L'\n', start) - start);
    while (!line.empty() && (line.back() == L'\r' || line.back() == L' '))
        line.pop_back();
    return line;
}

// Wine starts a host program without a process handle to wait on (the
// handle is null), so the host command leaves its exit code in `resultFile`
// (a host path, written whole by a rename) and this waits for that file:
// mountvol succeeds only once the link is really there, or gone. No time
// limit of its own; the test's covers it.
int runHost(const std::wstring& command, const std::wstring& resultFile)
{
    const std::wstring windowsResult = L"Z:" + [&] {
        std::wstring p = resultFile;
        for (wchar_t& c : p)
            if (c == L'/')
                c = L'\\';
        return p;
    }();
    DeleteFileW(windowsResult.c_str());
    std::wstring commandLine = L"Z:\\bin\\sh -c \"" + command + L"; echo $? > '" + resultFile +
                               L".part' && mv '" + resultFile + L".part' '" + resultFile + L"'\"";
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return 1;
    if (pi.hThread)
        CloseHandle(pi.hThread);
    if (pi.hProcess)
        CloseHandle(pi.hProcess);
    while (GetFileAttributesW(windowsResult.c_str()) == INVALID_FILE_ATTRIBUTES)
        Sleep(20);
    int code = 1;
    if (std::FILE* f = _wfopen(windowsResult.c_str(), L"rb")) {
        if (std::fscanf(f, "%d", &code) != 1)
            code = 1;
        std::fclose(f);
    }
    DeleteFileW(windowsResult.c_str());
    return code;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    std::wstring line;
    for (int i = 1; i < argc; ++i)
        line += (i > 1 ? L" " : L"") + std::wstring(argv[i]);
    if (std::FILE* f = _wfopen(besideSelf(L"mountvol.log").c_str(), L"ab")) {
        std::fprintf(f, "%ls\n", line.c_str());
        std::fclose(f);
    }
    if (argc < 3 || std::wstring(argv[1]).size() != 2)
        return 1;
    std::wstring config;
    if (std::FILE* f = _wfopen(besideSelf(L"mountvol.cfg").c_str(), L"rb")) {
        char buffer[4096];
        size_t n = std::fread(buffer, 1, sizeof buffer, f);
        std::fclose(f);
        config.assign(buffer, buffer + n);
    }
    const std::wstring esp = lineOf(config, 0), dosdevices = lineOf(config, 1);
    std::wstring letter(1, wchar_t(towlower(argv[1][0])));
    const std::wstring link = dosdevices + L"/" + letter + L":";
    // Beside the prefix's drive links, where both sides can reach it.
    const std::wstring result = dosdevices + L"/../mountvol-" + letter + L".result";
    if (std::wstring(argv[2]) == L"/s")
        return runHost(L"ln -sfn '" + esp + L"' '" + link + L"'", result);
    if (std::wstring(argv[2]) == L"/d")
        return runHost(L"rm -f '" + link + L"'", result);
    return 1;
}
