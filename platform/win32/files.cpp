// File system over Windows paths: the paths are the machine's own, so each
// operation is the matching Win32 call.
#include "platform/platform.h"
#include "platform/win32/winstr.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <random>
#include <sys/stat.h>

namespace platform {

using win32::utf8;
using win32::wide;

// Only the slashes change: "C:/a//b" becomes "C:\a\\b". Doubled separators are not merged,
// relative paths are not resolved, and an empty text stays empty.
std::wstring nativeSeparators(const std::wstring& path)
{
    std::wstring out = path;
    for (auto& c : out)
        if (c == L'/')
            c = L'\\';
    return out;
}

std::string toHostPath(const std::wstring& path) { return utf8(nativeSeparators(path)); }

std::wstring fromHostPath(const std::string& hostPath) { return nativeSeparators(wide(hostPath)); }

// The Win32 error of this thread's last failing file operation.
static thread_local DWORD lastFailure = 0;

// Passes a call's outcome through, keeping the error of a failure.
static bool kept(bool ok)
{
    // A success leaves the stored error alone, so lastFileError speaks of the last failure,
    // however long ago. Zero is kept for "no failure yet", hence ERROR_GEN_FAILURE when a call
    // failed without setting an error. Nothing that can change GetLastError may run between the
    // failing call and this line.
    if (!ok)
        lastFailure = GetLastError() ? GetLastError() : ERROR_GEN_FAILURE;
    return ok;
}

std::wstring lastFileError()
{
    if (lastFailure == 0)
        return std::wstring();
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the call takes the address of this pointer, hence the
    // cast, and allocates the text itself. It has to be given back with LocalFree once it has been
    // copied.
    wchar_t* text = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, lastFailure, 0, reinterpret_cast<wchar_t*>(&text), 0,
                                   nullptr);
    // A code Windows has no text for still gives a message, such as "Error 1234".
    std::wstring message = n && text ? std::wstring(text, n) : L"Error " + std::to_wstring(lastFailure);
    if (text)
        LocalFree(text);
    // System messages end in a line break, which would split a sentence the caller puts the text
    // into.
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' '))
        message.pop_back();
    return message;
}

static DWORD attributesOf(const std::wstring& path)
{
    // An empty path is answered here without asking Windows. A path that cannot be queried gives
    // the same value as a missing one, so the three tests below cannot tell the two apart.
    return path.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(nativeSeparators(path).c_str());
}

bool fileExists(const std::wstring& path) { return attributesOf(path) != INVALID_FILE_ATTRIBUTES; }

bool isDirectory(const std::wstring& path)
{
    DWORD a = attributesOf(path);
    // INVALID_FILE_ATTRIBUTES has every bit set, the directory bit too: without the first test a
    // missing path would pass as a directory.
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool isFile(const std::wstring& path)
{
    DWORD a = attributesOf(path);
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

std::int64_t fileSize(const std::wstring& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (path.empty() ||
        !GetFileAttributesExW(nativeSeparators(path).c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return -1;
    // The high half is widened before the shift, or its bits would be lost. High 1 and low 0 give
    // 4294967296, a file of 4 GB.
    return (std::int64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

bool removeFile(const std::wstring& path)
{
    return isFile(path) && kept(DeleteFileW(nativeSeparators(path).c_str()));
}

bool copyFile(const std::wstring& from, const std::wstring& to)
{
    // Windows removes a partial target itself when the copy fails.
    return isFile(from) &&
           kept(CopyFileW(nativeSeparators(from).c_str(), nativeSeparators(to).c_str(), TRUE));
}

bool renameFile(const std::wstring& from, const std::wstring& to)
{
    // Without MOVEFILE_REPLACE_EXISTING an existing target makes the call fail.
    // MOVEFILE_COPY_ALLOWED lets a file go to another volume, where Windows copies it and deletes
    // the source; a folder cannot be moved across volumes this way.
    return !from.empty() && !to.empty() &&
           kept(MoveFileExW(nativeSeparators(from).c_str(), nativeSeparators(to).c_str(),
                            MOVEFILE_COPY_ALLOWED));
}

bool makeDirectory(const std::wstring& path)
{
    // A folder that is already there counts as a failure here, unlike in makePath.
    return !path.empty() && kept(CreateDirectoryW(nativeSeparators(path).c_str(), nullptr));
}

bool makePath(const std::wstring& path)
{
    std::wstring p = nativeSeparators(path);
    // Stops at three characters so that "C:\" keeps its backslash; "C:" alone would mean the
    // current folder of that drive.
    while (p.size() > 3 && p.back() == L'\\')
        p.pop_back();
    if (p.empty())
        return false;
    if (isDirectory(p))
        return true;
    // Each missing level from the top; the drive root itself is never created.
    size_t start = (p.size() >= 2 && p[1] == L':') ? 3 : 0;
    // For "C:\a\b\c" the search starts at index 3 and finds the backslashes at 4 and 6, so the
    // levels are "C:\a" and "C:\a\b". The last folder has no backslash after it and is created
    // after the loop.
    for (size_t i = p.find(L'\\', start); i != std::wstring::npos; i = p.find(L'\\', i + 1)) {
        std::wstring level = p.substr(0, i);
        // Another process may create the level between the check and the call, so
        // ERROR_ALREADY_EXISTS is no failure.
        if (!level.empty() && !isDirectory(level) && !CreateDirectoryW(level.c_str(), nullptr) &&
            GetLastError() != ERROR_ALREADY_EXISTS)
            return kept(false);
    }
    // ERROR_ALREADY_EXISTS also comes when a plain file has this name, so isDirectory has the last
    // word.
    return (CreateDirectoryW(p.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS) &&
           isDirectory(p);
}

bool removeDirectory(const std::wstring& path)
{
    return !path.empty() && RemoveDirectoryW(nativeSeparators(path).c_str());
}

std::vector<std::wstring> listFiles(const std::wstring& dir, bool withHidden)
{
    std::vector<std::wstring> names;
    if (dir.empty())
        return names;
    std::wstring pattern = nativeSeparators(dir);
    if (pattern.back() != L'\\')
        pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW found;
    HANDLE h = FindFirstFileW(pattern.c_str(), &found);
    if (h == INVALID_HANDLE_VALUE)
        return names;
    do {
        // In a do-while loop `continue` goes on to the condition, so FindNextFileW still moves to
        // the next entry. This test also drops "." and "..".
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            continue;
        if (!withHidden && (found.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN))
            continue;
        names.push_back(found.cFileName);
    } while (FindNextFileW(h, &found));
    FindClose(h);
    return names;
}

std::vector<FileWithSize> filesWithSizes(const std::wstring& dir)
{
    std::vector<FileWithSize> files;
    if (dir.empty())
        return files;
    std::wstring pattern = nativeSeparators(dir);
    if (pattern.back() != L'\\')
        pattern += L'\\';
    pattern += L'*';
    WIN32_FIND_DATAW found;
    // Names and sizes only, fetched in large batches; Windows before 7 knows
    // neither option and gets the plain call.
    HANDLE h = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                                nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (h == INVALID_HANDLE_VALUE && GetLastError() == ERROR_INVALID_PARAMETER)
        h = FindFirstFileW(pattern.c_str(), &found);
    if (h == INVALID_HANDLE_VALUE) {
        // An empty list is also what a folder without plain files gives, so the reason is kept for
        // lastFileError.
        kept(false);
        return files;
    }
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            continue;
        files.push_back({found.cFileName, std::int64_t((std::uint64_t(found.nFileSizeHigh) << 32) |
                                                       found.nFileSizeLow)});
    } while (FindNextFileW(h, &found));
    FindClose(h);
    return files;
}

bool setPermissiveAccess(const std::wstring& path)
{
    DWORD a = attributesOf(path);
    if (a == INVALID_FILE_ATTRIBUTES)
        return false;
    // Only the read-only bit is cleared; hidden, system and the other attributes stay, and the
    // access list is not touched.
    return SetFileAttributesW(nativeSeparators(path).c_str(), a & ~DWORD(FILE_ATTRIBUTE_READONLY));
}

// Replaces the settable attributes rather than adding to them: AttrHidden alone also clears
// read-only. Zero becomes FILE_ATTRIBUTE_NORMAL, which is how Windows is told to set none.
bool setFileAttributes(const std::wstring& path, unsigned attributes)
{
    // The enum's values are Windows' own attribute bits.
    DWORD a = attributes ? DWORD(attributes) : FILE_ATTRIBUTE_NORMAL;
    return !path.empty() && SetFileAttributesW(nativeSeparators(path).c_str(), a);
}

std::FILE* openFile(const std::wstring& path, const char* mode)
{
    if (path.empty() || !mode)
        return nullptr;
    // Always binary: the program writes the bytes it means, as on the hosted
    // build. The old run-time library has no "x", so exclusive creation is
    // done by the open call.
    std::string m;
    bool exclusive = false;
    // Takes "x", "b" and "t" out of the mode and puts one "b" at the end: "wx" becomes exclusive
    // with "wb", "rt" becomes "rb" and "w+x" becomes exclusive with "w+b".
    for (const char* c = mode; *c; ++c) {
        if (*c == 'x')
            exclusive = true;
        else if (*c != 'b' && *c != 't')
            m += *c;
    }
    m += 'b';
    std::wstring p = nativeSeparators(path);
    if (exclusive) {
        // _O_EXCL with _O_CREAT makes the check and the creation one step, so two callers cannot
        // both create the file. The access has to agree with the mode given to _fdopen below: "+"
        // needs reading and writing.
        int flags = _O_CREAT | _O_EXCL | _O_BINARY | (m.find('+') != std::string::npos ? _O_RDWR : _O_WRONLY);
        int fd = _wopen(p.c_str(), flags, _S_IREAD | _S_IWRITE);
        if (fd < 0)
            return kept(false), nullptr;
        // On success the stream owns the descriptor and fclose closes both; only when this fails
        // must the descriptor be closed by hand.
        std::FILE* f = _fdopen(fd, m.c_str());
        if (!f)
            _close(fd);
        return f;
    }
    std::FILE* f = _wfopen(p.c_str(), wide(m).c_str());
    kept(f != nullptr);
    return f;
}

bool readWholeFile(const std::wstring& path, std::string* data)
{
    std::FILE* f = openFile(path, "rb");
    if (!f)
        return false;
    // Cleared only once the file is open, so a failed open leaves the caller's text as it was. A
    // read error later returns false with the part read so far in it.
    data->clear();
    char buffer[1 << 16];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        data->append(buffer, n);
    // fread returns 0 both at the end of the file and on an error; only ferror tells them apart,
    // and it must be asked before fclose.
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

bool writeWholeFile(const std::wstring& path, const std::string& data)
{
    std::FILE* f = openFile(path, "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    // The last buffered bytes are written by fclose, so a full disk may show only here.
    if (std::fclose(f) != 0)
        ok = false;
    // The run-time library keeps the Win32 error of a short write.
    return kept(ok);
}

std::wstring createPrivateTempDir()
{
    // The user's temporary folder is readable by that user only, and the new
    // folder inherits its access list; the random name is created exclusively.
    wchar_t base[MAX_PATH + 2];
    // Returns the length without the terminator, or the size needed when the buffer is too small;
    // a value above MAX_PATH therefore means that `base` was not filled.
    DWORD n = GetTempPathW(MAX_PATH + 1, base);
    if (n == 0 || n > MAX_PATH)
        return std::wstring();
    std::wstring dir(base, n);
    if (dir.back() != L'\\')
        dir += L'\\';
    std::random_device seed;
    std::mt19937 generator(seed() ^ GetCurrentProcessId() ^ GetTickCount());
    static const wchar_t letters[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::wstring name = L"lodestrap-";
        for (int i = 0; i < 6; ++i)
            name += letters[generator() % 36];
        std::wstring candidate = dir + name;
        // Creation is the test for a free name: it fails when the name is taken, and the loop
        // tries another. Any other error would come back on each try, so it ends the search at
        // once.
        if (CreateDirectoryW(candidate.c_str(), nullptr))
            return candidate + L'\\';
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            return std::wstring();
    }
    return std::wstring();
}

// Deletes a folder and everything below it; links are removed, not followed.
static bool removeTree(const std::wstring& dir)
{
    WIN32_FIND_DATAW found;
    HANDLE h = FindFirstFileW((dir + L"\\*").c_str(), &found);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            if (name == L"." || name == L"..")
                continue;
            const std::wstring path = dir + L"\\" + name;
            // DeleteFileW refuses a read-only file. The tests below still use the attributes in
            // `found`, read before this change.
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            // A junction or folder link carries both bits. Walking into it would delete the files
            // of its target, so only the link itself is removed.
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
                !(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
                removeTree(path);
            else if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveDirectoryW(path.c_str());
            else
                DeleteFileW(path.c_str());
        } while (FindNextFileW(h, &found));
        // Must come before the folder is removed, since an open search handle keeps it in use.
        FindClose(h);
    }
    // Failures on single entries are not collected: anything left behind keeps the folder from
    // being empty, and this call then reports it.
    return RemoveDirectoryW(dir.c_str());
}

bool removePrivateTempDir(const std::wstring& dir)
{
    // The temporary folder is asked for again, so it must still be the one createPrivateTempDir
    // saw; after a change of the TMP variable the path is refused.
    wchar_t base[MAX_PATH + 2];
    const DWORD n = GetTempPathW(MAX_PATH + 1, base);
    if (dir.empty() || n == 0 || n > MAX_PATH)
        return false;
    std::wstring temp(base, n);
    if (temp.back() != L'\\')
        temp += L'\\';
    std::wstring folder = nativeSeparators(dir);
    // The path comes with a trailing backslash, which the search for a deeper level below would
    // otherwise find and refuse.
    while (!folder.empty() && folder.back() == L'\\')
        folder.pop_back();
    // Only a folder that createPrivateTempDir can have made.
    const std::wstring prefix = temp + L"lodestrap-";
    // With "C:\T\" as the temporary folder, "C:\T\lodestrap-ab12cd" passes, "C:\T\lodestrap-" is
    // too short, and "C:\T\lodestrap-a\b" has a backslash after the temporary folder. Case is
    // ignored, as Windows does in paths.
    if (folder.size() <= prefix.size() || _wcsnicmp(folder.c_str(), prefix.c_str(), prefix.size()) != 0 ||
        folder.find(L'\\', temp.size()) != std::wstring::npos)
        return false;
    const DWORD a = GetFileAttributesW(folder.c_str());
    if (a == INVALID_FILE_ATTRIBUTES || !(a & FILE_ATTRIBUTE_DIRECTORY) || (a & FILE_ATTRIBUTE_REPARSE_POINT))
        return false;
    return removeTree(folder);
}

} // namespace platform

namespace platform {

namespace {

// Needed for SetFileValidData; Morva runs elevated, so the token holds it.
void enableManageVolumePrivilege()
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token))
        return;
    TOKEN_PRIVILEGES privileges{};
    privileges.PrivilegeCount = 1;
    privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
    // The outcome is not reported: without the privilege SetFileValidData is refused, and the
    // caller copes with that.
    if (LookupPrivilegeValueW(nullptr, L"SeManageVolumePrivilege", &privileges.Privileges[0].Luid))
        AdjustTokenPrivileges(token, FALSE, &privileges, 0, nullptr, nullptr);
    CloseHandle(token);
}

} // namespace

bool writeSparseFile(const std::wstring& path, std::int64_t size,
                     const std::vector<std::pair<std::int64_t, std::string>>& pieces)
{
    if (path.empty() || size < 0)
        return false;
    const std::wstring p = nativeSeparators(path);
    // CREATE_NEW refuses an existing file, and share mode 0 keeps other programs out until the
    // handle is closed.
    HANDLE file = CreateFileW(p.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    // Returns before the clean-up at the end, which would otherwise delete a file that was already
    // there.
    if (file == INVALID_HANDLE_VALUE)
        return kept(false);
    LARGE_INTEGER end;
    end.QuadPart = size;
    bool ok = kept(SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file));
    // Without a valid data length at the end, the file system would fill
    // everything before a write far into the file with zeros first. When it
    // is refused the writes still land, only more slowly.
    if (ok) {
        enableManageVolumePrivilege();
        // The file must have its full size first, as the valid length cannot lie beyond the end of
        // the file.
        SetFileValidData(file, size);
    }
    for (size_t i = 0; ok && i < pieces.size(); ++i) {
        const auto& [offset, bytes] = pieces[i];
        // A piece has to lie wholly inside the file: with size 100, 20 bytes at offset 90 would
        // end at 110 and are refused. Otherwise the write would make the file longer.
        if (offset < 0 || offset + std::int64_t(bytes.size()) > size) {
            SetLastError(ERROR_INVALID_PARAMETER);
            ok = kept(false);
            break;
        }
        LARGE_INTEGER at;
        at.QuadPart = offset;
        DWORD written = 0;
        ok = kept(SetFilePointerEx(file, at, nullptr, FILE_BEGIN) &&
                  WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr) &&
                  written == DWORD(bytes.size()));
    }
    if (ok)
        ok = kept(FlushFileBuffers(file));
    // Must come before DeleteFileW: the handle shares nothing, so the file could not be deleted
    // while it is open.
    CloseHandle(file);
    if (!ok) {
        const DWORD failure = lastFailure;
        DeleteFileW(p.c_str());
        lastFailure = failure;
    }
    return ok;
}

} // namespace platform
