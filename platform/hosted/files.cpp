// File system over Windows paths: a drive letter names a host directory, and
// a host path outside every drive appears under Z:\ (the host's "/").
#include "platform/hosted/machine.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace platform {

using hosted::machine;
using hosted::utf8;
using hosted::wide;

namespace {

// Each thread keeps its own last message, so a failure on one thread doesn't replace the text
// another is about to show. Nothing here clears it on success, so old text stays after later calls
// that work.
thread_local std::wstring fileError;

// The Windows wording of what went wrong, so a message reads as it would
// on the real machine.
void noteErrno(int code)
{
    // Several host codes share one Windows sentence. A quota that is used up and a file grown too
    // large both read as a full disk, and a plain file in the middle of a path (ENOTDIR) reads
    // like a missing folder.
    switch (code) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        fileError = L"There is not enough space on the disk.";
        break;
    case EROFS:
        fileError = L"The media is write protected.";
        break;
    case EACCES:
    case EPERM:
        fileError = L"Access is denied.";
        break;
    case ENOENT:
    case ENOTDIR:
        fileError = L"The system cannot find the path specified.";
        break;
    case EEXIST:
        fileError = L"The file exists.";
        break;
    case EIO:
        fileError = L"The request could not be performed because of an I/O device error.";
        break;
    case ENODEV:
    case ENXIO:
        fileError = L"The device is not ready.";
        break;
    default:
        // Codes without a Windows wording above, such as ENOTEMPTY from rmdir, keep the host's own
        // text.
        fileError = wide(std::strerror(code));
        break;
    }
}

// A write refused by a file system with no free block left is a full disk,
// whatever code the file system gave (a FUSE FAT gives EPERM).
void noteWriteErrno(int code, int fd)
{
    // The descriptor must still be open, because the file system is found through it. With a
    // negative one the code passes through unchanged. Example: EPERM with f_bavail == 0 becomes
    // "not enough space", while the same EPERM with blocks left stays "Access is denied."
    struct statvfs vfs;
    if (code != ENOSPC && fd >= 0 && ::fstatvfs(fd, &vfs) == 0 && vfs.f_bavail == 0)
        code = ENOSPC;
    noteErrno(code);
}

// The result points into the machine's drive table, so it is good only until that drive is
// unmounted or the machine is reloaded. Null means the path has no drive letter or the letter is
// not in the table, which is also the case for Z: as the plain host root.
const hosted::Drive* driveOfPath(const std::wstring& path)
{
    if (path.size() < 2 || path[1] != L':')
        return nullptr;
    const auto& drives = machine().drives;
    // The table is keyed by upper-case letters, so "c:" and "C:" find the same drive.
    auto it = drives.find(wchar_t(std::towupper(path[0])));
    return it == drives.end() ? nullptr : &it->second;
}

// stat follows links, so a link that leads to a folder counts as one.
bool isFolder(const std::string& host)
{
    struct stat st;
    return ::stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

std::wstring lastFileError() { return fileError; }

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
    // Works on the text alone and never asks the disk. "/a/../../b//c" gives "/b/c": "a" is added,
    // the first ".." takes it away, the second finds nothing to remove, and the empty part is
    // skipped. Empty input gives "/".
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

// With C at /srv/c, "c:\boot\x" becomes "/srv/c/boot/x". There is no current directory per drive,
// so "C:boot" means the same as "C:\boot". An empty result means the path leads nowhere on this
// machine, and callers must test for it before using it.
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
            const std::string& root = it->second.hostPath;
            // An empty root would turn the rest into an absolute path on the host itself.
            if (root.empty())
                return std::string();
            // Avoids a trailing slash, so the drive's root maps to exactly the configured folder.
            if (rest == "/")
                return root;
            std::string mapped = root + rest.toStdString();
            // The mapped path stays inside the drive's folder, or maps to nothing.
            if (mapped.compare(0, root.size() + 1, root + "/") != 0)
                return std::string();
            return mapped;
        }
        // Reached only when the table has no drive Z, so a configured Z: takes precedence over the
        // host's root.
        if (letter == L'Z')
            return rest.toStdString();
        return std::string(); // no such drive: nothing there
    }
    // Without a drive letter the text is taken as a host path, absolute or relative, with only its
    // separators changed. The ".." rule above is not applied to it.
    return p.toStdString();
}

std::wstring fromHostPath(const std::string& hostPath)
{
    if (hostPath.empty())
        return std::wstring();
    // A relative path is taken from the process's current directory. Both sides are cleaned so
    // that "." parts, double slashes or a trailing slash can't spoil the comparison below.
    QString clean = QDir::cleanPath(QFileInfo(QString::fromStdString(hostPath)).absoluteFilePath());
    std::wstring best;
    size_t bestLength = 0;
    for (const auto& [letter, drive] : machine().drives) {
        QString root = QDir::cleanPath(QString::fromStdString(drive.hostPath));
        if (root.isEmpty())
            continue;
        // The added "/" keeps /srv/cc from matching a drive at /srv/c.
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
    // Dropping the leading slash turns "/tmp/a" into "Z:\tmp\a".
    QString rest = clean.mid(1);
    return L"Z:\\" + nativeSeparators(rest.toStdWString());
}

// The host path for an operation that needs the drive's medium. A drive
// whose folder is missing has none: Windows says the device is not ready,
// and nothing may bring the folder back.
static std::string usablePath(const std::wstring& path)
{
    // Both ways to fail set the message, so callers only test for an empty result and return.
    std::string host = toHostPath(path);
    if (host.empty()) {
        fileError = L"The system cannot find the path specified.";
        return host;
    }
    // Looked up on every call, so a drive folder that disappears during the run is noticed by the
    // next operation. Paths under the plain Z: and paths without a letter have no drive and skip
    // the test.
    const hosted::Drive* drive = driveOfPath(path);
    if (drive && !isFolder(drive->hostPath)) {
        fileError = L"The device is not ready.";
        return std::string();
    }
    return host;
}

// Unlike usablePath, this sets no message, so asking whether something exists leaves the last
// error as it was. Links are followed, so a dangling link does not exist for these queries.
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

// -1 stands for a missing path, a folder or a device; 0 is a real, empty file.
std::int64_t fileSize(const std::wstring& path)
{
    struct stat st;
    if (!statOf(path, &st) || !S_ISREG(st.st_mode))
        return -1;
    return std::int64_t(st.st_size);
}

bool removeFile(const std::wstring& path)
{
    std::string host = usablePath(path);
    struct stat st;
    if (host.empty())
        return false;
    // lstat looks at the link itself, so a link to a folder can be removed and its target stays
    // untouched.
    if (::lstat(host.c_str(), &st) != 0) {
        noteErrno(errno);
        return false;
    }
    // Refused here because unlink may report a folder with a code that has no Windows wording
    // above.
    if (S_ISDIR(st.st_mode)) {
        fileError = L"Access is denied.";
        return false;
    }
    if (::unlink(host.c_str()) != 0) {
        noteErrno(errno);
        return false;
    }
    return true;
}

// Copies only plain files and never overwrites. On failure the target made by this call is removed
// again, so the caller sees a full copy or none.
bool copyFile(const std::wstring& from, const std::wstring& to)
{
    std::string src = usablePath(from);
    if (src.empty())
        return false;
    std::string dst = usablePath(to);
    if (dst.empty())
        return false;
    int in = ::open(src.c_str(), O_RDONLY);
    if (in < 0) {
        noteErrno(errno);
        return false;
    }
    struct stat st;
    // A folder can be opened for reading, so the type has to be tested as well. Testing the
    // descriptor judges the very file that was opened.
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        fileError = L"Access is denied.";
        ::close(in);
        return false;
    }
    // O_EXCL makes an existing target fail with "The file exists." It also makes the unlink at the
    // end right: once this open succeeds, the file there is one this call created.
    int out = ::open(dst.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (out < 0) {
        noteErrno(errno);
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
            // A signal that interrupts a read is no error; the read is simply tried again.
            if (errno == EINTR)
                continue;
            noteErrno(errno);
            ok = false;
            break;
        }
        // write may take less than it was given. If 65536 bytes were read and 4096 written, the
        // next round writes the remaining 61440 from buffer + 4096.
        for (ssize_t done = 0; done < n;) {
            ssize_t w = ::write(out, buffer + done, size_t(n - done));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0) {
                // A write that returns 0 sets no errno, so it is reported as a full disk. The
                // descriptor must still be open here for the free-block test.
                noteWriteErrno(w < 0 ? errno : ENOSPC, out);
                ok = false;
                break;
            }
            done += w;
        }
        if (!ok)
            break;
    }
    ::close(in);
    if (ok) {
        struct statvfs vfs;
        // Some file systems report a failed write only on close. The free space is read beforehand
        // because the descriptor can't be asked afterwards.
        const bool full = ::fstatvfs(out, &vfs) == 0 && vfs.f_bavail == 0;
        if (::close(out) != 0) {
            noteErrno(full ? ENOSPC : errno);
            ok = false;
        }
    } else {
        ::close(out);
    }
    // Both branches above have closed the descriptor by now.
    if (!ok)
        ::unlink(dst.c_str()); // a full drive leaves no half copy behind
    return ok;
}

// Moves without replacing. Between two host file systems the move becomes a copy followed by
// removing the source, and there it works for plain files only, because copyFile refuses the rest.
bool renameFile(const std::wstring& from, const std::wstring& to)
{
    std::string src = usablePath(from);
    if (src.empty())
        return false;
    std::string dst = usablePath(to);
    if (dst.empty())
        return false;
    struct stat st;
    // The host's rename would silently replace a file, which Windows refuses. With lstat even a
    // dangling link counts as an existing target.
    if (::lstat(dst.c_str(), &st) == 0) {
        fileError = L"Cannot create a file when that file already exists.";
        return false;
    }
    if (::rename(src.c_str(), dst.c_str()) == 0)
        return true;
    if (errno != EXDEV) {
        noteErrno(errno);
        return false;
    }
    // Across host file systems (a temporary directory and a drive): copy.
    if (!copyFile(from, to))
        return false;
    ::unlink(src.c_str());
    return true;
}

// Makes one level only: a missing parent gives "cannot find the path", and an existing folder is a
// failure. Use makePath where either is acceptable.
bool makeDirectory(const std::wstring& path)
{
    std::string host = usablePath(path);
    if (host.empty())
        return false;
    if (::mkdir(host.c_str(), 0755) != 0) {
        noteErrno(errno);
        return false;
    }
    return true;
}

// Makes missing parents too, and succeeds when the folder is already there. The drive's own folder
// is never made, because usablePath has stopped before that.
bool makePath(const std::wstring& path)
{
    std::string host = usablePath(path);
    if (host.empty())
        return false;
    if (!QDir().mkpath(QString::fromStdString(host))) {
        // mkpath returns only a bool. If errno holds nothing, access denied is reported, since
        // code 0 would be worded as a success.
        noteErrno(errno ? errno : EACCES);
        return false;
    }
    return true;
}

// Removes an empty folder only; one with contents fails and keeps them.
bool removeDirectory(const std::wstring& path)
{
    std::string host = usablePath(path);
    if (host.empty())
        return false;
    if (::rmdir(host.c_str()) != 0) {
        noteErrno(errno);
        return false;
    }
    return true;
}

// Returns bare names, in the order the host gives them and not sorted. An empty list can mean an
// empty folder or a failure; only the failure sets the message.
std::vector<std::wstring> listFiles(const std::wstring& dir, bool withHidden)
{
    std::vector<std::wstring> names;
    std::string host = usablePath(dir);
    if (host.empty())
        return names;
    DIR* d = ::opendir(host.c_str());
    if (!d) {
        noteErrno(errno);
        return names;
    }
    while (dirent* e = ::readdir(d)) {
        std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        // Hidden follows the host's rule of a leading dot.
        if (!withHidden && name[0] == '.')
            continue;
        struct stat st;
        // stat follows links, so a link to a plain file is listed while folders and dangling links
        // are not.
        if (::stat((host + "/" + name).c_str(), &st) == 0 && S_ISREG(st.st_mode))
            names.push_back(wide(name));
    }
    ::closedir(d);
    return names;
}

// Dot files are included here, unlike in listFiles without withHidden.
std::vector<FileWithSize> filesWithSizes(const std::wstring& dir)
{
    std::vector<FileWithSize> files;
    std::string host = usablePath(dir);
    if (host.empty())
        return files;
    DIR* d = ::opendir(host.c_str());
    if (!d) {
        noteErrno(errno);
        return files;
    }
    // Looked at relative to the open folder: no path to map or walk again.
    const int folder = ::dirfd(d);
    while (dirent* e = ::readdir(d)) {
        // Skips folders and devices without a stat call. Links stay in because they may lead to a
        // plain file, and unknown types because some file systems don't fill in d_type; fstatat
        // then decides.
        if (e->d_type != DT_REG && e->d_type != DT_LNK && e->d_type != DT_UNKNOWN)
            continue;
        struct stat st;
        if (::fstatat(folder, e->d_name, &st, 0) == 0 && S_ISREG(st.st_mode))
            files.push_back({wide(e->d_name), std::int64_t(st.st_size)});
    }
    ::closedir(d);
    return files;
}

// Changes this one entry only; what lies below a folder keeps its mode.
bool setPermissiveAccess(const std::wstring& path)
{
    std::string host = usablePath(path);
    if (host.empty())
        return false;
    if (::chmod(host.c_str(), 0777) != 0) {
        noteErrno(errno);
        return false;
    }
    return true;
}

bool setFileAttributes(const std::wstring& path, unsigned attributes)
{
    std::string host = usablePath(path);
    struct stat st;
    if (host.empty())
        return false;
    if (::stat(host.c_str(), &st) != 0) {
        noteErrno(errno);
        return false;
    }
    // Only read-only has a host counterpart; the other attributes are
    // Windows matters that this host does not keep.
    mode_t mode = st.st_mode & 07777;
    // Read-only takes write permission from everybody, but clearing it gives it back to the owner
    // alone: 0664 becomes 0444 and then 0644, not 0664.
    mode = (attributes & AttrReadOnly) ? (mode & ~mode_t(0222)) : (mode | S_IWUSR);
    if (::chmod(host.c_str(), mode) != 0) {
        noteErrno(errno);
        return false;
    }
    return true;
}

// The caller owns the stream and must close it. The mode goes straight to fopen, so "w" creates
// the file or empties an existing one.
std::FILE* openFile(const std::wstring& path, const char* mode)
{
    std::string host = usablePath(path);
    if (host.empty())
        return nullptr;
    std::FILE* f = std::fopen(host.c_str(), mode);
    if (!f)
        noteErrno(errno);
    return f;
}

// The target string is cleared only once the file is open, so a failed open leaves it unchanged.
// After a read error it holds the part read so far.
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
    // fread returns 0 both at the end and on an error; only ferror tells them apart.
    bool ok = !std::ferror(f);
    if (!ok)
        noteErrno(errno);
    std::fclose(f);
    return ok;
}

bool writeWholeFile(const std::wstring& path, const std::string& data)
{
    std::FILE* f = openFile(path, "wb");
    if (!f)
        return false;
    // fflush forces the buffered bytes out, so a full disk shows up while the stream is still open
    // and noteWriteErrno can use its descriptor. Empty data passes the test as 0 == 0 and leaves
    // an empty file.
    bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size() && std::fflush(f) == 0;
    if (!ok)
        noteWriteErrno(errno ? errno : ENOSPC, ::fileno(f));
    // fclose comes first in the condition so that it also runs after a failed write; the earlier
    // message is then kept.
    if (std::fclose(f) != 0 && ok) {
        noteErrno(errno);
        ok = false;
    }
    return ok;
}

std::wstring createPrivateTempDir()
{
    std::string pattern = QDir::tempPath().toStdString() + "/lodestrap-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so it needs a writable buffer that ends in a
    // zero.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data()))
        return std::wstring();
    ::chmod(buffer.data(), 0700);
    std::wstring dir = fromHostPath(buffer.data());
    // The trailing backslash lets callers append a file name directly.
    if (!dir.empty() && dir.back() != L'\\')
        dir += L'\\';
    return dir;
}

bool removePrivateTempDir(const std::wstring& dir)
{
    if (dir.empty())
        return false;
    // cleanPath drops the trailing slash that createPrivateTempDir's result maps to. With it left
    // on, fileName() would be empty and the name test below would fail.
    const QString host = QDir::cleanPath(QString::fromStdString(toHostPath(dir)));
    const QFileInfo info(host);
    // Only a folder that createPrivateTempDir can have made.
    if (info.isSymLink() || !info.isDir() || info.absolutePath() != QDir::cleanPath(QDir::tempPath()) ||
        !info.fileName().startsWith("lodestrap-"))
        return false;
    return QDir(host).removeRecursively();
}

// A variable that is not set and one set to nothing look the same to the caller.
std::wstring environmentVariable(const std::wstring& name)
{
    const char* value = std::getenv(utf8(name).c_str());
    return value ? wide(value) : std::wstring();
}

} // namespace platform

namespace platform {

// Creates a file of the given size in which only the pieces are written; the gaps read as zeros.
// Pieces are written in list order, so a later one wins where two overlap. Any failure after the
// file was created removes it.
bool writeSparseFile(const std::wstring& path, std::int64_t size,
                     const std::vector<std::pair<std::int64_t, std::string>>& pieces)
{
    const std::string host = usablePath(path);
    if (host.empty() || size < 0)
        return false;
    // An existing file is refused, so the unlink on failure can't remove anything but this call's
    // own file.
    const int fd = ::open(host.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        noteErrno(errno);
        return false;
    }
    bool ok = ::ftruncate(fd, off_t(size)) == 0;
    if (!ok)
        noteWriteErrno(errno, fd);
    for (size_t i = 0; ok && i < pieces.size(); ++i) {
        const auto& [offset, bytes] = pieces[i];
        // A piece may end exactly at the size but not beyond it, or it would make the file grow:
        // with size 1000, 10 bytes at offset 990 fit and 11 are refused.
        if (offset < 0 || offset + std::int64_t(bytes.size()) > size) {
            fileError = L"The parameter is incorrect.";
            ok = false;
            break;
        }
        size_t done = 0;
        while (ok && done < bytes.size()) {
            const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                                       off_t(offset + std::int64_t(done)));
            if (n <= 0) {
                noteWriteErrno(n < 0 ? errno : ENOSPC, fd);
                ok = false;
            } else {
                done += size_t(n);
            }
        }
    }
    // Waits until the data has reached the device, so an error in delayed writing is reported here
    // and not lost after the call has returned.
    if (ok && ::fsync(fd) != 0) {
        noteWriteErrno(errno, fd);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        noteErrno(errno);
        ok = false;
    }
    if (!ok)
        ::unlink(host.c_str());
    return ok;
}

} // namespace platform
