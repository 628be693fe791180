// Drives, version, registry and reboot of the simulated machine.
#include "platform/hosted/machine.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QSettings>

#include <cstdlib>
#include <map>
#include <mutex>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/file.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace platform {

using hosted::machine;

static const hosted::Drive* driveOf(const std::wstring& root)
{
    if (root.size() < 2 || root[1] != L':')
        return nullptr;
    wchar_t letter = wchar_t(std::towupper(root[0]));
    const auto& drives = machine().drives;
    auto it = drives.find(letter);
    return it == drives.end() ? nullptr : &it->second;
}

std::vector<std::wstring> logicalDrives()
{
    std::vector<std::wstring> roots;
    for (const auto& entry : machine().drives)
        roots.push_back(std::wstring(1, entry.first) + L":/");
    return roots;
}

std::wstring systemDrive() { return machine().systemDrive; }

DriveType driveType(const std::wstring& root)
{
    const hosted::Drive* d = driveOf(root);
    return d ? d->type : DriveType::NoRootDir;
}

// A drive whose directory is missing has no medium: its volume cannot be read.
static const hosted::Drive* mountedDrive(const std::wstring& root)
{
    const hosted::Drive* d = driveOf(root);
    if (!d || !QFileInfo(QString::fromStdString(d->hostPath)).isDir())
        return nullptr;
    return d;
}

bool volumeSerial(const std::wstring& root, std::uint32_t* serial)
{
    const hosted::Drive* d = mountedDrive(root);
    if (!d)
        return false;
    *serial = d->serial;
    return true;
}

bool ntfsVolumeSerial(const std::wstring& root, std::uint64_t* serial)
{
    const hosted::Drive* d = mountedDrive(root);
    std::wstring system;
    if (!d || d->ntfsSerial == 0 || !fileSystemName(root, &system) || system != L"NTFS")
        return false;
    *serial = d->ntfsSerial;
    return true;
}

bool volumeLabel(const std::wstring& root, std::wstring* label)
{
    const hosted::Drive* d = mountedDrive(root);
    if (!d)
        return false;
    *label = d->label;
    return true;
}

WindowsVersion windowsVersion() { return machine().version; }

bool volumeFileSystem(const std::wstring& root, std::wstring* name)
{
    const hosted::Drive* d = mountedDrive(root);
    if (!d || d->fileSystem.empty())
        return false;
    *name = d->fileSystem;
    return true;
}

bool onUsbBus(const std::wstring& root)
{
    const hosted::Drive* d = driveOf(root);
    return d && d->usbBus;
}

std::int64_t volumeSize(const std::wstring& root)
{
    const hosted::Drive* d = mountedDrive(root);
    if (!d)
        return -1;
    if (d->sizeBytes >= 0)
        return d->sizeBytes;
    std::int64_t total = 0, free = 0, cluster = 0;
    if (hosted::fatSpaceOfDrive(*d, &total, &free, &cluster))
        return total;
    struct statvfs st;
    if (::statvfs(d->hostPath.c_str(), &st) != 0)
        return -1;
    return std::int64_t(st.f_blocks) * std::int64_t(st.f_frsize);
}

std::wstring diskModel(const std::wstring& root)
{
    const hosted::Drive* d = driveOf(root);
    return d ? d->model : std::wstring();
}

// The lock is a file beside the machine file, so that each simulated machine
// has its own; the descriptor stays open (and locked) until the process ends.
bool claimSingleInstance(const std::wstring& name)
{
    static std::mutex claimMutex;
    static std::map<std::string, int> held;
    std::lock_guard<std::mutex> lock(claimMutex);
    // The lock is a name in the kernel's abstract socket space, made from the
    // machine file's real path: no file that could be read-only, immutable
    // or left behind takes part, and the kernel lets the name go the moment
    // the process holding it ends, however it ends.
    const QString machineFile = QFileInfo(QString::fromStdString(machine().file)).canonicalFilePath();
    const QByteArray key = QCryptographicHash::hash(
                               (machineFile.isEmpty() ? QString::fromStdString(machine().file) : machineFile).toUtf8() +
                                   '\0' + QString::fromStdWString(name).toUtf8(),
                               QCryptographicHash::Sha256)
                               .toHex()
                               .left(40);
    const std::string id = "lodestrap-instance-" + key.toStdString();
    if (held.count(id))
        return true;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return true; // no socket to be had: nothing can be told about other Morvas
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A leading zero byte puts the name outside the file system.
    std::memcpy(address.sun_path + 1, id.data(), std::min(id.size(), sizeof(address.sun_path) - 2));
    const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + std::min(id.size(), sizeof(address.sun_path) - 2));
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
        const bool taken = errno == EADDRINUSE;
        ::close(fd);
        return !taken;
    }
    held[id] = fd;
    return true;
}

static std::mutex registryMutex;

static QString registryKey(const std::wstring& key, const std::wstring& name)
{
    QString path = QString::fromStdWString(key);
    path.replace('\\', '/');
    while (path.endsWith('/'))
        path.chop(1);
    return path + "/" + QString::fromStdWString(name);
}

bool registryHasValue(const std::wstring& key, const std::wstring& name)
{
    std::lock_guard<std::mutex> lock(registryMutex);
    QSettings reg(QString::fromStdString(machine().registryFile), QSettings::IniFormat);
    return reg.contains(registryKey(key, name));
}

std::wstring registryValue(const std::wstring& key, const std::wstring& name)
{
    std::lock_guard<std::mutex> lock(registryMutex);
    QSettings reg(QString::fromStdString(machine().registryFile), QSettings::IniFormat);
    return reg.value(registryKey(key, name)).toString().toStdWString();
}

bool registrySetValue(const std::wstring& key, const std::wstring& name, const std::wstring& value)
{
    std::lock_guard<std::mutex> lock(registryMutex);
    QSettings reg(QString::fromStdString(machine().registryFile), QSettings::IniFormat);
    reg.setValue(registryKey(key, name), QString::fromStdWString(value));
    reg.sync();
    return reg.status() == QSettings::NoError;
}

bool registryRemoveValue(const std::wstring& key, const std::wstring& name)
{
    std::lock_guard<std::mutex> lock(registryMutex);
    QSettings reg(QString::fromStdString(machine().registryFile), QSettings::IniFormat);
    reg.remove(registryKey(key, name));
    reg.sync();
    return reg.status() == QSettings::NoError;
}

void endProcess(int code) { std::exit(code); }

bool requestReboot()
{
    // The host is never restarted; the request is recorded.
    hosted::appendMachineLog("reboot");
    return true;
}

} // namespace platform

namespace platform {

bool registryRemoveEmptyKey(const std::wstring& key)
{
    std::lock_guard<std::mutex> lock(registryMutex);
    QSettings reg(QString::fromStdString(machine().registryFile), QSettings::IniFormat);
    const QString group = registryKey(key, std::wstring()).chopped(1);
    reg.beginGroup(group);
    const bool empty = reg.childKeys().isEmpty() && reg.childGroups().isEmpty();
    reg.endGroup();
    if (!empty)
        return false;
    reg.remove(group);
    reg.sync();
    return reg.status() == QSettings::NoError;
}

std::wstring windowsFolder() { return machine().windowsFolder; }

bool runsInWow64() { return machine().wow64; }

} // namespace platform
