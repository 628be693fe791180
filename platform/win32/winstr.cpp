/*
 * Converts text between UTF-16 and UTF-8, words Windows error codes and shapes drive roots. Both
 * conversions ask for the size first and fill the string with a second call; they pass explicit
 * lengths, so no closing NUL is counted. The functions share no state.
 */
#include "platform/win32/winstr.h"

#include <windows.h>

namespace platform::win32 {

std::string utf8(const std::wstring& text)
{
    if (text.empty())
        return std::string();
    int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr,
                                nullptr);
    std::string out(size_t(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

std::wstring wide(const std::string& utf8Text)
{
    if (utf8Text.empty())
        return std::wstring();
    int n = MultiByteToWideChar(CP_UTF8, 0, utf8Text.data(), int(utf8Text.size()), nullptr, 0);
    std::wstring out(size_t(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8Text.data(), int(utf8Text.size()), out.data(), n);
    return out;
}

std::wstring errorText(unsigned long code)
{
    wchar_t* buffer = nullptr;
    // System messages may hold placeholders such as %1; without IGNORE_INSERTS they would call for
    // arguments that are not passed here. Windows allocates the buffer, hence the LocalFree.
    DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                 FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = n && buffer ? std::wstring(buffer, n) : std::wstring();
    if (buffer)
        LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
        text.pop_back();
    if (text.empty())
        text = L"Error " + std::to_wstring(code);
    return text;
}

std::wstring driveRoot(const std::wstring& root)
{
    std::wstring r = root.substr(0, 2);
    return r + L"\\";
}

} // namespace platform::win32
