#include "platform/hosted/systemdisk.h"

#include "platform/hosted/machine.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <mutex>
#include <set>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace platform::hosted::systemdisk {

namespace {

std::string toolPath(const char* name)
{
    const std::string own = std::string(LODESTRAP_HOST_TOOLS_DIR) + "/" + name;
    return ::access(own.c_str(), X_OK) == 0 ? own : std::string(name);
}

// Waits for `done` to hold, looking about every 20 ms, for at most `limit`.
template <class Condition>
bool waitFor(Condition done, std::chrono::seconds limit = std::chrono::seconds(60))
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

bool ended(int pid)
{
    if (pid <= 0)
        return true;
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid)
        return true;
    if (::kill(pid, 0) != 0)
        return true;
    // Ended, but not yet reaped by its parent (another process of the machine).
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    return close >= 0 && text.size() > close + 2 && text.at(close + 2) == 'Z';
}

// Starts a program in a session of its own, so that it outlives this process
// when it must; stdin, stdout and stderr are /dev/null.
int startDaemon(const std::vector<std::string>& argv)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int fd : {0, 1, 2})
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    std::vector<std::string> copies = argv;
    std::vector<char*> args;
    for (auto& a : copies)
        args.push_back(a.data());
    args.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return rc == 0 ? int(pid) : 0;
}

bool endDaemon(int pid)
{
    if (ended(pid))
        return true;
    ::kill(pid, SIGTERM);
    if (waitFor([pid] { return ended(pid); }, std::chrono::seconds(20)))
        return true;
    ::kill(pid, SIGKILL);
    return waitFor([pid] { return ended(pid); }, std::chrono::seconds(5));
}

std::string registryOf(const std::string& image) { return image + ".mounts"; }

// The registry is read and written under a lock of its own file.
struct RegistryLock {
    int fd = -1;
    explicit RegistryLock(const std::string& image)
    {
        fd = ::open((registryOf(image) + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0)
            ::flock(fd, LOCK_EX);
    }
    ~RegistryLock()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

std::vector<Volume> readRegistry(const std::string& image)
{
    std::vector<Volume> list;
    QFile f(QString::fromStdString(registryOf(image)));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return list;
    for (const QString& line : QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList parts = line.split('\t');
        if (parts.size() < 6 || parts[0].size() != 1)
            continue;
        Volume v;
        v.letter = char(parts[0].at(0).toUpper().toLatin1());
        v.partition = parts[1].toInt();
        v.folder = parts[2].toStdString();
        v.fsPid = parts[3].toInt();
        v.windowPid = parts[4].toInt();
        v.windowDir = parts[5].toStdString();
        list.push_back(v);
    }
    return list;
}

bool writeRegistry(const std::string& image, const std::vector<Volume>& list)
{
    QString text;
    for (const Volume& v : list)
        text += QString("%1\t%2\t%3\t%4\t%5\t%6\n")
                    .arg(QChar(v.letter))
                    .arg(v.partition)
                    .arg(QString::fromStdString(v.folder))
                    .arg(v.fsPid)
                    .arg(v.windowPid)
                    .arg(QString::fromStdString(v.windowDir));
    const QString path = QString::fromStdString(registryOf(image));
    QFile f(path + ".new");
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.write(text.toUtf8());
    f.close();
    return ::rename((path + ".new").toLocal8Bit().constData(), path.toLocal8Bit().constData()) == 0;
}

void upsert(std::vector<Volume>* list, const Volume& volume)
{
    for (Volume& v : *list)
        if (v.letter == volume.letter) {
            v = volume;
            return;
        }
    list->push_back(volume);
}

// What this process mounted when the machine was loaded, to end at its exit.
std::mutex ownedMutex;
std::string ownedImage;
std::set<char> ownedLetters;
bool exitHookSet = false;

void endOwnedAtExit() { powerOff(); }

} // namespace

const Partition* Table::partition(int number) const
{
    for (const Partition& p : partitions)
        if (p.number == number)
            return &p;
    return nullptr;
}

int runTool(const std::vector<std::string>& argv, const std::string& input, std::string* output)
{
    int in[2] = {-1, -1}, out[2] = {-1, -1};
    if (::pipe2(in, O_CLOEXEC) != 0)
        return -1;
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, out[1], 2);
    std::vector<std::string> copies = argv;
    std::vector<char*> args;
    for (auto& a : copies)
        args.push_back(a.data());
    args.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    if (rc != 0) {
        ::close(in[1]);
        ::close(out[0]);
        return -1;
    }
    // Small inputs (a partition line) fit into the pipe at once.
    if (!input.empty())
        (void)!::write(in[1], input.data(), input.size());
    ::close(in[1]);
    std::string text;
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(out[0], buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR))
        if (got > 0)
            text.append(buffer, size_t(got));
    ::close(out[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (output)
        *output = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool readTable(const std::string& image, Table* table, std::string* error)
{
    std::string json;
    if (runTool({"sfdisk", "--json", image}, {}, &json) != 0) {
        *error = "sfdisk cannot read the partition table of " + image + ": " + json;
        return false;
    }
    const QJsonObject root =
        QJsonDocument::fromJson(QByteArray::fromStdString(json)).object().value("partitiontable").toObject();
    if (root.isEmpty()) {
        *error = "sfdisk gave no partition table for " + image;
        return false;
    }
    *table = Table();
    table->label = root.value("label").toString().toStdString();
    table->sectorSize = root.value("sectorsize").toInteger(512);
    const std::int64_t unit = table->sectorSize;
    const std::int64_t fileSize = QFileInfo(QString::fromStdString(image)).size();
    table->firstUsable = root.contains("firstlba") ? root.value("firstlba").toInteger() * unit : 2048 * unit;
    table->lastUsable = root.contains("lastlba") ? (root.value("lastlba").toInteger() + 1) * unit : fileSize;
    for (const QJsonValue& value : root.value("partitions").toArray()) {
        const QJsonObject o = value.toObject();
        Partition p;
        const QString node = o.value("node").toString();
        qsizetype digits = node.size();
        while (digits > 0 && node.at(digits - 1).isDigit())
            --digits;
        p.number = node.mid(digits).toInt();
        p.start = o.value("start").toInteger() * unit;
        p.size = o.value("size").toInteger() * unit;
        p.type = o.value("type").toString().toStdString();
        table->partitions.push_back(p);
    }
    return true;
}

std::vector<Volume> volumes(const std::string& image)
{
    RegistryLock lock(image);
    return readRegistry(image);
}

bool setVolume(const std::string& image, const Volume& volume)
{
    RegistryLock lock(image);
    std::vector<Volume> list = readRegistry(image);
    upsert(&list, volume);
    return writeRegistry(image, list);
}

bool forgetVolume(const std::string& image, char letter)
{
    RegistryLock lock(image);
    std::vector<Volume> list = readRegistry(image);
    std::vector<Volume> kept;
    for (const Volume& v : list)
        if (v.letter != letter)
            kept.push_back(v);
    return writeRegistry(image, kept);
}

Filesystem filesystemOf(const std::string& image, const Partition& partition)
{
    Filesystem fs;
    QFile f(QString::fromStdString(image));
    if (!f.open(QIODevice::ReadOnly) || !f.seek(partition.start))
        return fs;
    const QByteArray sector = f.read(512);
    if (sector.size() < 512 || quint8(sector[510]) != 0x55 || quint8(sector[511]) != 0xAA)
        return fs;
    auto le = [&sector](int at, int bytes) {
        std::uint64_t v = 0;
        for (int i = bytes - 1; i >= 0; --i)
            v = (v << 8) | quint8(sector[at + i]);
        return v;
    };
    if (sector.mid(3, 8) == "NTFS    ") {
        fs.name = "NTFS";
        fs.ntfsSerial = le(0x48, 8);
        fs.serial = std::uint32_t(fs.ntfsSerial);
    } else if (sector.mid(82, 8) == "FAT32   ") {
        fs.name = "FAT32";
        fs.serial = std::uint32_t(le(0x43, 4));
        fs.label = sector.mid(0x47, 11).trimmed().toStdString();
        if (fs.label == "NO NAME")
            fs.label.clear();
    }
    return fs;
}

bool fatSpace(const std::string& image, int number, std::int64_t* total, std::int64_t* free,
              std::int64_t* cluster)
{
    Table table;
    std::string error;
    if (!readTable(image, &table, &error))
        return false;
    const Partition* p = table.partition(number);
    if (!p || filesystemOf(image, *p).name != "FAT32")
        return false;
    QFile f(QString::fromStdString(image));
    if (!f.open(QIODevice::ReadOnly) || !f.seek(p->start))
        return false;
    const QByteArray boot = f.read(512);
    auto le = [&boot](int at, int bytes) {
        std::uint64_t v = 0;
        for (int i = bytes - 1; i >= 0; --i)
            v = (v << 8) | quint8(boot[at + i]);
        return std::int64_t(v);
    };
    const std::int64_t bytesPerSector = le(0x0B, 2), perCluster = le(0x0D, 1), reserved = le(0x0E, 2),
                       fats = le(0x10, 1), sectors = le(0x20, 4), fatSectors = le(0x24, 4);
    if (bytesPerSector <= 0 || perCluster <= 0)
        return false;
    const std::int64_t clusters = (sectors - reserved - fats * fatSectors) / perCluster;
    if (!f.seek(p->start + reserved * bytesPerSector))
        return false;
    const QByteArray fat = f.read((clusters + 2) * 4);
    std::int64_t unused = 0;
    for (std::int64_t i = 2; i < clusters + 2 && (i + 1) * 4 <= fat.size(); ++i) {
        const quint32 entry = quint32(quint8(fat[int(i * 4)])) | quint32(quint8(fat[int(i * 4 + 1)])) << 8 |
                              quint32(quint8(fat[int(i * 4 + 2)])) << 16 | quint32(quint8(fat[int(i * 4 + 3)])) << 24;
        if ((entry & 0x0FFFFFFF) == 0)
            ++unused;
    }
    *cluster = perCluster * bytesPerSector;
    *total = clusters * *cluster;
    *free = unused * *cluster;
    return true;
}

bool isMounted(const std::string& folder)
{
    QFile info("/proc/self/mountinfo");
    if (!info.open(QIODevice::ReadOnly))
        return false;
    const QString clean = QDir::cleanPath(QString::fromStdString(folder));
    for (const QByteArray& line : info.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() > 4 && QString::fromUtf8(fields[4]).replace("\\040", " ") == clean)
            return true;
    }
    return false;
}

PartitionFile::PartitionFile(const std::string& image, const Partition& partition)
{
    char pattern[] = "/tmp/lds-partition-XXXXXX";
    if (!::mkdtemp(pattern)) {
        problem = std::string("no folder for the partition window: ") + std::strerror(errno);
        return;
    }
    dir = pattern;
    pid = startDaemon({toolPath("partwindow"), image, std::to_string(partition.start),
                       std::to_string(partition.size), dir});
    const std::string shown = dir + "/partition";
    if (!pid || !waitFor([&] { return ended(pid) || ::access(shown.c_str(), F_OK) == 0; }) ||
        ::access(shown.c_str(), F_OK) != 0) {
        problem = "partwindow could not show partition " + std::to_string(partition.number) + " of " + image;
        return;
    }
    file = shown;
}

PartitionFile::~PartitionFile()
{
    if (pid)
        endDaemon(pid);
    if (!dir.empty())
        ::rmdir(dir.c_str());
}

bool mount(const std::string& image, char letter, int number, const std::string& folder,
           std::string* error)
{
    Volume volume;
    volume.letter = letter;
    volume.partition = number;
    volume.folder = folder;
    if (isMounted(folder)) {
        for (const Volume& v : volumes(image))
            if (v.letter == letter)
                return true;
        return setVolume(image, volume);
    }
    Table table;
    if (!readTable(image, &table, error))
        return false;
    const Partition* partition = table.partition(number);
    if (!partition) {
        *error = image + " has no partition " + std::to_string(number);
        return false;
    }
    const Filesystem fs = filesystemOf(image, *partition);
    QDir().mkpath(QString::fromStdString(folder));
    // An unformatted partition keeps its letter, as on Windows, without a
    // file system to show.
    if (fs.name.empty())
        return setVolume(image, volume);
    char pattern[] = "/tmp/lds-window-XXXXXX";
    if (!::mkdtemp(pattern)) {
        *error = std::string("no folder for the partition window: ") + std::strerror(errno);
        return false;
    }
    volume.windowDir = pattern;
    volume.windowPid = startDaemon({toolPath("partwindow"), image, std::to_string(partition->start),
                                    std::to_string(partition->size), volume.windowDir});
    const std::string shown = volume.windowDir + "/partition";
    if (!volume.windowPid ||
        !waitFor([&] { return ended(volume.windowPid) || ::access(shown.c_str(), F_OK) == 0; }) ||
        ::access(shown.c_str(), F_OK) != 0) {
        endDaemon(volume.windowPid);
        ::rmdir(volume.windowDir.c_str());
        *error = "partwindow could not show partition " + std::to_string(number) + " of " + image;
        return false;
    }
    volume.fsPid = fs.name == "NTFS"
                       ? startDaemon({"ntfs-3g", "-o", "no_detach", shown, folder})
                       : startDaemon({"fusefat", "-f", "-o", "rw+", shown, folder});
    if (!volume.fsPid || !waitFor([&] { return ended(volume.fsPid) || isMounted(folder); }) ||
        !isMounted(folder)) {
        endDaemon(volume.fsPid);
        endDaemon(volume.windowPid);
        ::rmdir(volume.windowDir.c_str());
        *error = (fs.name == "NTFS" ? "ntfs-3g" : "fusefat") + std::string(" could not mount partition ") +
                 std::to_string(number) + " of " + image + " on " + folder;
        return false;
    }
    return setVolume(image, volume);
}

bool unmount(const std::string& image, char letter, std::string* error)
{
    Volume volume;
    bool known = false;
    for (const Volume& v : volumes(image))
        if (v.letter == letter) {
            volume = v;
            known = true;
        }
    if (!known)
        return true;
    if (isMounted(volume.folder)) {
        std::string said;
        if (runTool({"fusermount3", "-u", volume.folder}, {}, &said) != 0) {
            *error = "the volume " + std::string(1, letter) + ": is in use (" + said + ")";
            return false;
        }
    }
    // The file system has written everything once its program has ended.
    endDaemon(volume.fsPid);
    endDaemon(volume.windowPid);
    if (!volume.windowDir.empty())
        ::rmdir(volume.windowDir.c_str());
    volume.fsPid = volume.windowPid = 0;
    volume.windowDir.clear();
    return setVolume(image, volume);
}

void powerOn(Machine& machine)
{
    if (machine.diskImage.empty())
        return;
    const std::string& image = machine.diskImage;
    for (auto it = machine.drives.begin(); it != machine.drives.end();)
        it = it->second.assigned ? machine.drives.erase(it) : std::next(it);
    std::vector<std::pair<char, Drive*>> wanted;
    for (auto& [letter, drive] : machine.drives)
        if (drive.partition > 0)
            wanted.push_back({char(letter), &drive});
    std::string error;
    std::set<char> mountedHere;
    auto bring = [&](char letter, int partition, const std::string& folder) {
        const bool was = isMounted(folder);
        if (!mount(image, letter, partition, folder, &error))
            return false;
        if (!was && isMounted(folder))
            mountedHere.insert(letter);
        return true;
    };
    for (auto& [letter, drive] : wanted)
        if (!bring(letter, drive->partition, drive->hostPath))
            machine.problem = wide("The system disk " + image + " cannot be used: " + error + ".");
    if (machine.espPartition > 0 && !machine.espHostPath.empty())
        if (!bring('#', machine.espPartition, machine.espHostPath))
            machine.problem = wide("The system disk " + image + " cannot be used: " + error + ".");
    Table table;
    const bool tableRead = readTable(image, &table, &error);
    // Letters given later: their volumes appear as drives of the machine.
    for (const Volume& v : volumes(image)) {
        if (v.letter == '#' || machine.drives.count(wchar_t(v.letter)))
            continue;
        if (!bring(v.letter, v.partition, v.folder) || !isMounted(v.folder))
            continue;
        Drive d;
        d.hostPath = v.folder;
        d.type = DriveType::Fixed;
        d.partition = v.partition;
        d.assigned = true;
        machine.drives[wchar_t(v.letter)] = d;
    }
    // Serial, label and file system from the volumes themselves where the
    // machine file says nothing.
    if (tableRead)
        for (auto& [letter, drive] : machine.drives) {
            const Partition* p = drive.partition > 0 ? table.partition(drive.partition) : nullptr;
            if (!p)
                continue;
            const Filesystem fs = filesystemOf(image, *p);
            if (drive.fileSystem.empty())
                drive.fileSystem = wide(fs.name);
            if (!drive.serial)
                drive.serial = fs.serial;
            if (!drive.ntfsSerial)
                drive.ntfsSerial = fs.ntfsSerial;
            if (drive.label.empty())
                drive.label = wide(fs.label);
        }
    std::lock_guard<std::mutex> lock(ownedMutex);
    if (!mountedHere.empty()) {
        ownedImage = image;
        ownedLetters.insert(mountedHere.begin(), mountedHere.end());
        if (!exitHookSet) {
            exitHookSet = true;
            std::atexit(endOwnedAtExit);
        }
    }
}

void powerOff()
{
    std::string image;
    {
        std::lock_guard<std::mutex> lock(ownedMutex);
        if (ownedImage.empty())
            return;
        image = ownedImage;
        ownedImage.clear();
        ownedLetters.clear();
    }
    // Every mount of the disk ends, also those another process of the
    // machine (diskpart) made while this one ran it.
    std::string error;
    for (const Volume& v : volumes(image))
        if (v.fsPid || v.windowPid)
            unmount(image, v.letter, &error);
}

} // namespace platform::hosted::systemdisk
