/*
 * Turns Windows command text into pieces the host can use. splitWindowsCommandLine cuts a line
 * into arguments by the Windows quote and backslash rules, mapArgumentToHost rewrites one argument
 * with its drive path changed to a host path, and parseBatchLine separates a batch line into
 * command, arguments and redirect target. The three do not call each other and keep no state
 * between calls.
 */
#include "platform/hosted/cmdline.h"

#include "platform/hosted/machine.h"

#include <cwctype>

namespace platform::hosted {

std::vector<std::wstring> splitWindowsCommandLine(const std::wstring& line)
{
    std::vector<std::wstring> args;
    std::wstring current;
    bool inQuotes = false, haveArg = false;
    for (size_t i = 0; i < line.size();) {
        wchar_t c = line[i];
        if (c == L'\\') {
            size_t n = 0;
            while (i < line.size() && line[i] == L'\\') {
                ++n;
                ++i;
            }
            // Backslashes are special only before a quote: each pair gives one, and an odd one
            // left over makes the quote literal, so \\\" gives \". After an even count the quote
            // stays unread, and the next pass handles it as an ordinary quote mark.
            if (i < line.size() && line[i] == L'"') {
                current.append(n / 2, L'\\');
                if (n % 2) {
                    current += L'"';
                    ++i;
                }
            } else {
                current.append(n, L'\\');
            }
            haveArg = true;
            continue;
        }
        if (c == L'"') {
            if (inQuotes && i + 1 < line.size() && line[i + 1] == L'"') {
                current += L'"';
                i += 2;
                continue;
            }
            inQuotes = !inQuotes;
            // Set even when nothing stands between the quotes, so that "" yields an empty
            // argument.
            haveArg = true;
            ++i;
            continue;
        }
        if (!inQuotes && (c == L' ' || c == L'\t')) {
            if (haveArg)
                args.push_back(current);
            current.clear();
            haveArg = false;
            ++i;
            continue;
        }
        current += c;
        haveArg = true;
        ++i;
    }
    if (haveArg)
        args.push_back(current);
    return args;
}

// Index at which a drive path begins, also inside an argument: 3 for /D=C:\dir, npos when there is
// none.
static size_t windowsPathStart(const std::wstring& arg)
{
    for (size_t i = 0; i + 2 < arg.size(); ++i) {
        if (!std::iswalpha(arg[i]) || arg[i + 1] != L':')
            continue;
        if (arg[i + 2] == L'\\')
            return i;
        // "X:/..." only as a whole argument, so URLs keep their "://".
        if (i == 0 && arg[2] == L'/' && (arg.size() == 3 || arg[3] != L'/'))
            return i;
    }
    return std::wstring::npos;
}

std::string mapArgumentToHost(const std::wstring& argument)
{
    size_t start = windowsPathStart(argument);
    std::wstring prefix = start == std::wstring::npos ? argument : argument.substr(0, start);
    for (auto& c : prefix)
        if (c == L'\\')
            c = L'/';
    std::string mapped = utf8(prefix);
    if (start != std::wstring::npos) {
        std::wstring path = argument.substr(start);
        // A path found above has at least three characters, so back() is valid. A closing
        // separator is noted here so that the host path ends in one too.
        bool trailing = path.back() == L'\\' || path.back() == L'/';
        std::string host = toHostPath(path);
        if (trailing && !host.empty() && host.back() != '/')
            host += '/';
        mapped += host;
    }
    return mapped;
}

BatchLine parseBatchLine(const std::wstring& line)
{
    BatchLine parsed;
    std::wstring text = line;
    bool inQuotes = false;
    size_t redirect = std::wstring::npos;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'"')
            inQuotes = !inQuotes;
        else if (text[i] == L'>' && !inQuotes)
            redirect = i;
    }
    auto trim = [](std::wstring s) {
        size_t a = s.find_first_not_of(L" \t\r");
        size_t b = s.find_last_not_of(L" \t\r");
        // Text of nothing but blanks gives npos, which substr would answer with an exception.
        return a == std::wstring::npos ? std::wstring() : s.substr(a, b - a + 1);
    };
    // For x.exe /S 1> "C:\my log.txt" the target loses its quotes, and the text left is x.exe /S
    // once the 1 is dropped.
    if (redirect != std::wstring::npos) {
        std::wstring target = trim(text.substr(redirect + 1));
        if (target.size() >= 2 && target.front() == L'"' && target.back() == L'"')
            target = target.substr(1, target.size() - 2);
        parsed.redirect = target;
        text = text.substr(0, redirect);
        if (!text.empty() && text.back() == L'1')
            text.pop_back(); // "1>" is the same redirect
    }
    text = trim(text);
    // A quoted command may hold blanks ("C:\Program Files\x.exe").
    size_t space = text.find_first_of(L" \t", !text.empty() && text[0] == L'"' ? text.find(L'"', 1) : 0);
    // When an opening quote is never closed, the search starts at npos and finds nothing, so the
    // whole text becomes the command.
    parsed.command = space == std::wstring::npos ? text : text.substr(0, space);
    parsed.arguments = space == std::wstring::npos ? std::wstring() : trim(text.substr(space));
    if (parsed.command.size() >= 2 && parsed.command.front() == L'"' && parsed.command.back() == L'"')
        parsed.command = parsed.command.substr(1, parsed.command.size() - 2);
    return parsed;
}

} // namespace platform::hosted
