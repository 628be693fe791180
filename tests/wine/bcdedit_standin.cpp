// Plays bcdedit on the Wine machine: records each call in bcdedit.log beside
// itself, keeps the entries it made in bcdstore.txt and the boot menu's
// timeout in bcdtimeout.txt there, and answers as bcdedit does. The
// firmware's entries (/enum firmware, /copy, the {fwbootmgr} elements,
// /delete of a firmware application) live in firmware.txt beside it, one
// line each:
//   displayorder {id} {id}
//   bootsequence {id}
//   entry {id} description|path
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Ends in a backslash, so a file name can be appended directly. wmain fills it before the first
// readLines or writeLines; Store doesn't depend on it, as it finds its file through besideSelf.
std::wstring folder;

// A file that cannot be opened gives an empty list, the same as an empty file, so callers need no
// check before the first write. Bytes are widened one by one, which keeps ASCII text such as ids
// and numbers intact.
std::vector<std::wstring> readLines(const std::wstring& name)
{
    std::vector<std::wstring> lines;
    if (std::FILE* f = _wfopen((folder + name).c_str(), L"rb")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, f)) {
            std::string line(buffer);
            // The file is opened in binary mode, so a CR stays in the text and has to go along
            // with the LF; otherwise an id from a CRLF file would match nothing in same().
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
                line.pop_back();
            if (!line.empty())
                lines.emplace_back(line.begin(), line.end());
        }
        std::fclose(f);
    }
    return lines;
}

// Replaces the whole file, so callers pass the complete list and not just the new line.
void writeLines(const std::wstring& name, const std::vector<std::wstring>& lines)
{
    if (std::FILE* f = _wfopen((folder + name).c_str(), L"wb")) {
        for (const std::wstring& line : lines)
            std::fprintf(f, "%ls\n", line.c_str());
        std::fclose(f);
    }
}

// Ignores case, for the ids in bcdstore.txt and wmain's commands; firmwareCommand compares
// exactly.
bool same(const std::wstring& a, const std::wstring& b) { return _wcsicmp(a.c_str(), b.c_str()) == 0; }


std::wstring besideSelf(const wchar_t* name)
{
    wchar_t self[MAX_PATH];
    DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path(self, n);
    return path.substr(0, path.find_last_of(L'\\') + 1) + name;
}

// Returns at least one part, even for empty text, which is why Store::read may use words[0]
// unchecked. Neighbouring separators give empty parts: "a  b" split at spaces is "a", "", "b".
std::vector<std::string> split(const std::string& text, char by)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(by, start);
        // At the last part `at` is npos, and npos - start is still larger than what remains, so
        // substr stops at the end of the text.
        parts.push_back(text.substr(start, at - start));
        if (at == std::string::npos)
            return parts;
        start = at + 1;
    }
}

struct Entry {
    std::string id, description, path;
};

// Each change is made in memory and then saved by rewriting the whole file, so lines that read()
// does not recognise are gone after the next write().
struct Store {
    std::vector<std::string> displayOrder, bootSequence;
    std::vector<Entry> entries;

    // Appends to the lists, so it is meant for a fresh Store. Lines must end in a plain LF, since
    // a CR would stay on the last word or the path.
    void read()
    {
        std::string text;
        if (std::FILE* f = _wfopen(besideSelf(L"firmware.txt").c_str(), L"rb")) {
            char buffer[8192];
            size_t n;
            while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
                text.append(buffer, n);
            std::fclose(f);
        }
        for (const std::string& line : split(text, '\n')) {
            std::vector<std::string> words = split(line, ' ');
            if (words[0] == "displayorder" || words[0] == "bootsequence") {
                auto& list = words[0] == "displayorder" ? displayOrder : bootSequence;
                for (size_t i = 1; i < words.size(); ++i)
                    if (!words[i].empty())
                        list.push_back(words[i]);
            } else if (words[0] == "entry" && words.size() >= 3) {
                // The search starts at 6, just past "entry ", and finds the space after the id. In
                // "entry {a} My Disk|\x.efi" that is position 9, so rest is "My Disk|\x.efi". The
                // description may hold spaces but no bar, as the first bar ends it.
                const std::string rest = line.substr(line.find(' ', 6) + 1);
                entries.push_back({words[1], rest.substr(0, rest.find('|')), rest.substr(rest.find('|') + 1)});
            }
        }
    }
    // The result serves as the program's exit code: 1 without a message if the file cannot be
    // opened, otherwise 0 after the success line.
    int write() const
    {
        std::string text = "displayorder";
        for (const auto& id : displayOrder)
            text += " " + id;
        text += "\nbootsequence";
        for (const auto& id : bootSequence)
            text += " " + id;
        text += "\n";
        for (const Entry& e : entries)
            text += "entry " + e.id + " " + e.description + "|" + e.path + "\n";
        std::FILE* f = _wfopen(besideSelf(L"firmware.txt").c_str(), L"wb");
        if (!f)
            return 1;
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
        std::printf("The operation completed successfully.\n");
        return 0;
    }
    // The pointer leads into `entries` and is valid only until an entry is added or erased.
    Entry* find(const std::string& id)
    {
        for (Entry& e : entries)
            if (e.id == id)
                return &e;
        return nullptr;
    }
};

void removeAll(std::vector<std::string>& list, const std::string& id)
{
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
}

std::string narrow(const wchar_t* text)
{
    std::string s;
    for (; *text; ++text)
        s += char(*text);
    return s;
}

// -1 when the call is none of the firmware's.
int firmwareCommand(const std::vector<std::string>& a)
{
    Store s;
    s.read();
    // Absent arguments become empty strings, so the comparisons below need no size checks of their
    // own.
    const std::string command = a.size() > 0 ? a[0] : "", target = a.size() > 1 ? a[1] : "";
    if (command == "/enum" && target == "firmware") {
        std::printf("\nFirmware Boot Manager\n---------------------\nidentifier              {fwbootmgr}\n");
        // Only the first id stands beside the label; later ones follow on lines padded with 24
        // blanks, which keeps them in the same column.
        for (size_t i = 0; i < s.displayOrder.size(); ++i)
            std::printf("%-24s%s\n", i == 0 ? "displayorder" : "", s.displayOrder[i].c_str());
        for (size_t i = 0; i < s.bootSequence.size(); ++i)
            std::printf("%-24s%s\n", i == 0 ? "bootsequence" : "", s.bootSequence[i].c_str());
        for (const Entry& e : s.entries)
            std::printf("\nFirmware Application (101fffff)\n-------------------------------\n"
                        "identifier              %s\npath                    %s\ndescription             %s\n",
                        e.id.c_str(), e.path.c_str(), e.description.c_str());
        return 0;
    }
    Entry* entry = s.find(target);
    if (command == "/copy" && entry && a.size() >= 4 && a[2] == "/d") {
        // The number always adds five digits to the seven characters before it, making the twelve
        // of a GUID's last group: with two entries present it is 10002.
        const std::string id = "{0b4e5c7a-4c3b-11ef-8f3a-00155d0" + std::to_string(10000 + s.entries.size()) + "}";
        // The new Entry, with its copy of the path, is complete before the vector can grow and
        // move what `entry` points to.
        s.entries.push_back({id, a[3], entry->path});
        s.write();
        std::printf("The entry was successfully copied to %s.\n", id.c_str());
        return 0;
    }
    // From here a {fwbootmgr} call with three or more arguments is settled in this block: what
    // matches neither form, or names an unknown id, ends in the error and never reaches wmain's
    // own store.
    if (target == "{fwbootmgr}" && a.size() >= 3) {
        const std::string id = a.size() > 3 ? a[3] : "";
        if (command == "/deletevalue" && a[2] == "bootsequence") {
            s.bootSequence.clear();
            return s.write();
        }
        if (command == "/set" && (a[2] == "displayorder" || a[2] == "bootsequence") && s.find(id)) {
            auto& list = a[2] == "displayorder" ? s.displayOrder : s.bootSequence;
            const std::string how = a.size() > 4 ? a[4] : "";
            // Removing first makes /addlast move an id instead of doubling it. From {a} {b},
            // naming {a} gives {b} {a} with /addlast, {b} with /remove, and {a} alone without an
            // option.
            removeAll(list, id);
            if (how == "/addlast")
                list.push_back(id);
            else if (how != "/remove")
                list = {id};
            return s.write();
        }
        std::printf("An error occurred while attempting the operation.\n");
        return 1;
    }
    if (entry && command == "/set" && a.size() >= 4 && a[2] == "path") {
        entry->path = a[3];
        return s.write();
    }
    if (entry && command == "/delete") {
        // Both lists drop the id too, so that neither names an entry that is gone.
        removeAll(s.displayOrder, target);
        removeAll(s.bootSequence, target);
        // The pointer's distance from the start of the array is the entry's index, which gives
        // erase its iterator.
        s.entries.erase(s.entries.begin() + (entry - s.entries.data()));
        return s.write();
    }
    return -1;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    std::wstring line;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        line += (i > 1 ? L" " : L"") + std::wstring(argv[i]);
        args.push_back(narrow(argv[i]));
    }
    wchar_t self[MAX_PATH];
    DWORD n = GetModuleFileNameW(nullptr, self, MAX_PATH);
    folder = std::wstring(self, n);
    folder = folder.substr(0, folder.find_last_of(L'\\') + 1);
    // Logged before anything is decided, so refused calls are recorded as well. Arguments are
    // joined by single spaces without their quotes.
    if (std::FILE* f = _wfopen((folder + L"bcdedit.log").c_str(), L"ab")) {
        std::fprintf(f, "%ls\n", line.c_str());
        std::fclose(f);
    }
    // Goes first because /enum, /set and /delete exist for both stores; a negative result means
    // nothing was printed or changed, and the call goes on to bcdstore.txt.
    const int firmware = firmwareCommand(args);
    if (firmware >= 0)
        return firmware;
    const std::wstring command = argc > 1 ? argv[1] : L"";
    const std::wstring target = argc > 2 ? argv[2] : L"";
    std::vector<std::wstring> store = readLines(L"bcdstore.txt");
    // Every /create hands out this same id, so the output is predictable; /delete takes out all
    // lines that carry it.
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
    // Must come before the check for known ids, since /create never puts {bootmgr} in the store.
    // An empty timeout file reads as no lines and shows 30.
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
    // /set and /displayorder on a known id get here without storing anything, as do commands not
    // handled above.
    std::printf("The operation completed successfully.\n");
    return 0;
}
