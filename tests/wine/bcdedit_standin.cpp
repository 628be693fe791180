// Plays bcdedit on the Wine machine: records each call in bcdedit.log beside
// itself, keeps the entries it made in bcdstore.txt and the boot menu's
// timeout in bcdtimeout.txt there, and answers as bcdedit does.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::wstring folder;

std::vector<std::wstring> readLines(const std::wstring& name)
{
    std::vector<std::wstring> lines;
    if (std::FILE* f = _wfopen((folder + name).c_str(), L"rb")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, f)) {
            std::string line(buffer);
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
                line.pop_back();
            if (!line.empty())
                lines.emplace_back(line.begin(), line.end());
        }
        std::fclose(f);
    }
    return lines;
}

void writeLines(const std::wstring& name, const std::vector<std::wstring>& lines)
{
    if (std::FILE* f = _wfopen((folder + name).c_str(), L"wb")) {
        for (const std::wstring& line : lines)
            std::fprintf(f, "%ls\n", line.c_str());
        std::fclose(f);
    }
}

bool same(const std::wstring& a, const std::wstring& b) { return _wcsicmp(a.c_str(), b.c_str()) == 0; }

} // namespace

int wmain(int argc, wchar_t** argv)
{
    std::wstring line;
    for (int i = 1; i < argc; ++i)
        line += (i > 1 ? L" " : L"") + std::wstring(argv[i]);
    wchar_t self[MAX_PATH];
    DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH);
    folder = std::wstring(self, n);
    folder = folder.substr(0, folder.find_last_of(L'\\') + 1);
    if (std::FILE* f = _wfopen((folder + L"bcdedit.log").c_str(), L"ab")) {
        std::fprintf(f, "%ls\n", line.c_str());
        std::fclose(f);
    }
    const std::wstring command = argc > 1 ? argv[1] : L"";
    const std::wstring target = argc > 2 ? argv[2] : L"";
    std::vector<std::wstring> store = readLines(L"bcdstore.txt");
    const std::wstring id = L"{6a2f0c1e-1b2c-11ee-9f00-00155d000001}";
    if (same(command, L"/create")) {
        store.push_back(id);
        writeLines(L"bcdstore.txt", store);
        std::printf("The entry %ls was successfully created.\n", id.c_str());
        return 0;
    }
    if (same(command, L"/timeout")) {
        writeLines(L"bcdtimeout.txt", {target});
        std::printf("The operation completed successfully.\n");
        return 0;
    }
    if (same(command, L"/enum") && same(target, L"{bootmgr}")) {
        const std::vector<std::wstring> timeout = readLines(L"bcdtimeout.txt");
        std::printf("Windows Boot Manager\n--------------------\nidentifier              {bootmgr}\n"
                    "timeout                 %ls\n",
                    timeout.empty() ? L"30" : timeout.front().c_str());
        return 0;
    }
    bool known = false;
    for (const std::wstring& entry : store)
        known = known || same(entry, target);
    if (same(command, L"/enum") || same(command, L"/set") || same(command, L"/displayorder") ||
        same(command, L"/delete")) {
        if (!known) {
            std::printf("The specified entry identifier is not valid.\n");
            return 1;
        }
        if (same(command, L"/enum")) {
            std::printf("Real-mode Boot Sector\n---------------------\nidentifier              %ls\n",
                        target.c_str());
            return 0;
        }
        if (same(command, L"/delete")) {
            std::vector<std::wstring> kept;
            for (const std::wstring& entry : store)
                if (!same(entry, target))
                    kept.push_back(entry);
            writeLines(L"bcdstore.txt", kept);
        }
    }
    std::printf("The operation completed successfully.\n");
    return 0;
}
