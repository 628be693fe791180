// File system over Windows paths: a drive letter names a host directory, and
// a host path outside every drive appears under Z:\ (the host's "/").
#include "platform/hosted/machine.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

using hosted::machine;
using hosted::utf8;
using hosted::wide;

std::wstring nativeSeparators(const std::wstring& path)
{
    std::wstring out = path;
    for (auto& c : out)
        if (c == L'/')
            c = L'\\';
    return out;
}

// Like Windows, ".." never climbs above a drive's root.
static QString rootedPath(const QString& path)
{
    QStringList parts;
    for (const QString& part : path.split('/', Qt::SkipEmptyParts)) {
        if (part == ".")
            continue;
        if (part == "..") {
            if (!parts.isEmpty())
                parts.removeLast();
            continue;
        }
        parts << part;
    }
    return "/" + parts.join('/');
}

std::string toHostPath(const std::wstring& path)
{
    QString p = QString::fromStdWString(path);
    p.replace('\\', '/');
    if (p.size() >= 2 && p.at(1) == ':' && p.at(0).isLetter()) {
        wchar_t letter = wchar_t(p.at(0).toUpper().unicode());
        QString rest = rootedPath(p.mid(2));
        const auto& drives = machine().drives;
        auto it = drives.find(letter);
        if (it != drives.end()) {
            if (rest == "/")
                return it->second.hostPath;
            return it->second.hostPath + rest.toStdString();
        }
        if (letter == L'Z')
            return rest.toStdString();
        return std::string(); // no such drive: nothing there
    }
    return p.toStdString();
}

std::wstring fromHostPath(const std::string& hostPath)
{
    if (hostPath.empty())
        return std::wstring();
    QString clean = QDir::cleanPath(QFileInfo(QString::fromStdString(hostPath)).absoluteFilePath());
    std::wstring best;
    size_t bestLength = 0;
    for (const auto& [letter, drive] : machine().drives) {
        QString root = QDir::cleanPath(QString::fromStdString(drive.hostPath));
        if (root.isEmpty())
            continue;
        if (clean == root || clean.startsWith(root + "/")) {
            if (size_t(root.size()) >= bestLength) {
                bestLength = size_t(root.size());
                QString rest = clean.mid(root.size());
                if (rest.startsWith('/'))
                    rest = rest.mid(1);
                best = std::wstring(1, letter) + L":\\" + nativeSeparators(rest.toStdWString());
            }
        }
    }
    if (!best.empty())
        return best;
    QString rest = clean.mid(1);
    return L"Z:\\" + nativeSeparators(rest.toStdWString());
}

static bool statOf(const std::wstring& path, struct stat* st)
{
    std::string host = toHostPath(path);
    return !host.empty() && ::stat(host.c_str(), st) == 0;
}

bool fileExists(const std::wstring& path)
{
    struct stat st;
    return statOf(path, &st);
}

bool isDirectory(const std::wstring& path)
{
    struct stat st;
    return statOf(path, &st) && S_ISDIR(st.st_mode);
}

bool isFile(const std::wstring& path)
{
    struct stat st;
    return statOf(path, &st) && S_ISREG(st.st_mode);
}

std::int64_t fileSize(const std::wstring& path)
{
    struct stat st;
    if (!statOf(path, &st) || !S_ISREG(st.st_mode))
        return -1;
    return std::int64_t(st.st_size);
}

bool removeFile(const std::wstring& path)
{
    std::string host = toHostPath(path);
    struct stat st;
    if (host.empty() || ::lstat(host.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return false;
    return ::unlink(host.c_str()) == 0;
}

bool copyFile(const std::wstring& from, const std::wstring& to)
{
    std::string src = toHostPath(from), dst = toHostPath(to);
    if (src.empty() || dst.empty())
        return false;
    int in = ::open(src.c_str(), O_RDONLY);
    if (in < 0)
        return false;
    struct stat st;
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(in);
        return false;
    }
    int out = ::open(dst.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (out < 0) {
        ::close(in);
        return false;
    }
    char buffer[1 << 16];
    bool ok = true;
    for (;;) {
        ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        for (ssize_t done = 0; done < n;) {
            ssize_t w = ::write(out, buffer + done, size_t(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0) {
                ok = false;
                break;
            }
            done += w;
        }
        if (!ok)
            break;
    }
    ::close(in);
    if (::close(out) != 0)
        ok = false;
    if (!ok)
        ::unlink(dst.c_str()); // a full drive leaves no half copy behind
    return ok;
}

bool renameFile(const std::wstring& from, const std::wstring& to)
{
    std::string src = toHostPath(from), dst = toHostPath(to);
    if (src.empty() || dst.empty())
        return false;
    struct stat st;
    if (::lstat(dst.c_str(), &st) == 0)
        return false;
    if (::rename(src.c_str(), dst.c_str()) == 0)
        return true;
    if (errno != EXDEV)
        return false;
    // Across host file systems (a temporary directory and a drive): copy.
    if (!copyFile(from, to))
        return false;
    ::unlink(src.c_str());
    return true;
}

bool makeDirectory(const std::wstring& path)
{
    std::string host = toHostPath(path);
    return !host.empty() && ::mkdir(host.c_str(), 0755) == 0;
}

bool makePath(const std::wstring& path)
{
    std::string host = toHostPath(path);
    return !host.empty() && QDir().mkpath(QString::fromStdString(host));
}

bool removeDirectory(const std::wstring& path)
{
    std::string host = toHostPath(path);
    return !host.empty() && ::rmdir(host.c_str()) == 0;
}

std::vector<std::wstring> listFiles(const std::wstring& dir, bool withHidden)
{
    std::vector<std::wstring> names;
    std::string host = toHostPath(dir);
    if (host.empty())
        return names;
    DIR* d = ::opendir(host.c_str());
    if (!d)
        return names;
    while (dirent* e = ::readdir(d)) {
        std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        if (!withHidden && name[0] == '.')
            continue;
        struct stat st;
        if (::stat((host + "/" + name).c_str(), &st) == 0 && S_ISREG(st.st_mode))
            names.push_back(wide(name));
    }
    ::closedir(d);
    return names;
}

bool setPermissiveAccess(const std::wstring& path)
{
    std::string host = toHostPath(path);
    return !host.empty() && ::chmod(host.c_str(), 0777) == 0;
}

bool setFileAttributes(const std::wstring& path, unsigned attributes)
{
    std::string host = toHostPath(path);
    struct stat st;
    if (host.empty() || ::stat(host.c_str(), &st) != 0)
        return false;
    // Only read-only has a host counterpart; the other attributes are
    // Windows matters that this host does not keep.
    mode_t mode = st.st_mode & 07777;
    mode = (attributes & AttrReadOnly) ? (mode & ~mode_t(0222)) : (mode | S_IWUSR);
    return ::chmod(host.c_str(), mode) == 0;
}

std::FILE* openFile(const std::wstring& path, const char* mode)
{
    std::string host = toHostPath(path);
    if (host.empty())
        return nullptr;
    return std::fopen(host.c_str(), mode);
}

bool readWholeFile(const std::wstring& path, std::string* data)
{
    std::FILE* f = openFile(path, "rb");
    if (!f)
        return false;
    data->clear();
    char buffer[1 << 16];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        data->append(buffer, n);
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
    if (std::fclose(f) != 0)
        ok = false;
    return ok;
}

std::wstring createPrivateTempDir()
{
    std::string pattern = QDir::tempPath().toStdString() + "/lodestrap-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data()))
        return std::wstring();
    ::chmod(buffer.data(), 0700);
    std::wstring dir = fromHostPath(buffer.data());
    if (!dir.empty() && dir.back() != L'\\')
        dir += L'\\';
    return dir;
}

std::wstring environmentVariable(const std::wstring& name)
{
    const char* value = std::getenv(utf8(name).c_str());
    return value ? wide(value) : std::wstring();
}

} // namespace platform
