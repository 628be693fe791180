// Plays bcdedit on the Wine machine: records each call in bcdedit.log beside
// itself and answers as bcdedit does.
#include <windows.h>

#include <cstdio>
#include <string>

int wmain(int argc, wchar_t** argv)
{
    std::wstring line;
    for (int i = 1; i < argc; ++i)
        line += (i > 1 ? L" " : L"") + std::wstring(argv[i]);
    wchar_t self[MAX_PATH];
    DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring log(self, n);
    log = log.substr(0, log.find_last_of(L'\\') + 1) + L"bcdedit.log";
    if (std::FILE* f = _wfopen(log.c_str(), L"ab")) {
        std::fprintf(f, "%ls\n", line.c_str());
        std::fclose(f);
    }
    if (argc > 1 && std::wstring(argv[1]) == L"/create")
        std::printf("The entry {6a2f0c1e-1b2c-11ee-9f00-00155d000001} was successfully created.\n");
    else
        std::printf("The operation completed successfully.\n");
    return 0;
}
