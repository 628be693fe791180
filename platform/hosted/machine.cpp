#include "platform/hosted/machine.h"
#include "platform/hosted/imagedrive.h"
#include "platform/hosted/systemdisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <memory>
#include <mutex>

#include <sys/stat.h>

namespace platform::hosted {

namespace {

// Protects the pointer below and changes to the drive table. It is released before machine()
// returns, so reading through the returned reference is not covered.
std::mutex machineMutex;
std::unique_ptr<Machine> current;

WindowsVersion versionFromText(const QString& text)
{
    static const std::map<QString, WindowsVersion> names = {
        {"win32s", WindowsVersion::Win32s}, {"95", WindowsVersion::Win95},
        {"98", WindowsVersion::Win98},      {"me", WindowsVersion::WinMe},
        {"nt", WindowsVersion::NT},         {"2000", WindowsVersion::W2000},
        {"xp", WindowsVersion::XP},         {"2003", WindowsVersion::W2003},
        {"vista", WindowsVersion::Vista},   {"7", WindowsVersion::W7},
        {"8", WindowsVersion::W8},          {"8.1", WindowsVersion::W81},
        {"10", WindowsVersion::W10},        {"11", WindowsVersion::W11},
        {"other", WindowsVersion::Other}};
    // Case and outer spaces don't matter. Unknown text becomes Other; a missing key never gets
    // here as such, because load passes "Vista" for it.
    auto it = names.find(text.trimmed().toLower());
    return it == names.end() ? WindowsVersion::Other : it->second;
}

DriveType typeFromText(const QString& text)
{
    static const std::map<QString, DriveType> names = {
        {"removable", DriveType::Removable}, {"fixed", DriveType::Fixed},
        {"cdrom", DriveType::CdRom},         {"remote", DriveType::Remote},
        {"ramdisk", DriveType::RamDisk}};
    // A misspelt type becomes Unknown; a missing one is read as fixed by load.
    auto it = names.find(text.trimmed().toLower());
    return it == names.end() ? DriveType::Unknown : it->second;
}

// "free=" as bytes, or with K, M or G (1024-based); -1 when absent or unreadable.
std::int64_t bytesFromText(const QString& text)
{
    if (text.isEmpty())
        return -1;
    // "1.5 GB" loses its B, then G sets the unit to 1073741824 and is cut off, and 1.5 times that
    // gives 1610612736. "512B" has no unit letter left and stays 512.
    QString number = text.trimmed().toUpper();
    std::int64_t unit = 1;
    if (number.endsWith('B'))
        number.chop(1);
    if (number.endsWith('K'))
        unit = 1024;
    else if (number.endsWith('M'))
        unit = 1024 * 1024;
    else if (number.endsWith('G'))
        unit = std::int64_t(1024) * 1024 * 1024;
    if (unit != 1)
        number.chop(1);
    bool ok = false;
    const double value = number.trimmed().toDouble(&ok);
    // Negative numbers count as unreadable too, so -1 keeps its single meaning of "not given";
    // freeSpace then asks the host.
    return ok && value >= 0 ? std::int64_t(value * double(unit)) : -1;
}

// Values may carry a trailing "; comment" as in the documented example.
QString valueOf(QSettings& ini, const QString& key, const QString& fallback = QString())
{
    // The fallback applies only when the key is missing; "label=" with nothing after it gives an
    // empty text.
    QVariant v = ini.value(key);
    if (!v.isValid())
        return fallback;
    // The settings reader splits a value at its commas, so the pieces are joined again. Spaces
    // around a comma may be lost.
    QString text = v.typeId() == QMetaType::QStringList ? v.toStringList().join(",") : v.toString();
    // The first semicolon ends the value wherever it stands, so no value can contain one.
    int comment = text.indexOf(';');
    if (comment >= 0)
        text = text.left(comment);
    return text.trimmed();
}

std::string resolve(const QString& base, const QString& path)
{
    // Kept empty on purpose: resolved, it would become the base folder and look like a configured
    // path. Other relative paths start at the machine file's folder, and absolute ones stay as
    // they are.
    if (path.isEmpty())
        return std::string();
    return QDir::cleanPath(QDir(base).absoluteFilePath(path)).toStdString();
}

// A machine file is a small text file; a folder or a device (/dev/zero would
// be read for ever) is refused before the settings reader sees it.
constexpr off_t largestMachineFile = 1 << 20;

std::wstring unreadableReason(const std::string& file)
{
    // An empty result means the file can be used. The type is tested before fopen, because opening
    // a pipe could wait for ever.
    struct stat st;
    if (::stat(file.c_str(), &st) != 0)
        return L"it does not exist or cannot be reached";
    if (S_ISDIR(st.st_mode))
        return L"it is a folder, not a file";
    if (!S_ISREG(st.st_mode))
        return L"it is not a plain file";
    if (st.st_size > largestMachineFile)
        return L"it is larger than a machine file can be";
    if (std::FILE* f = std::fopen(file.c_str(), "r")) {
        std::fclose(f);
        return std::wstring();
    }
    return L"it cannot be read";
}

std::unique_ptr<Machine> load(const std::string& file)
{
    auto m = std::make_unique<Machine>();
    m->file = file;
    QString base = QFileInfo(QString::fromStdString(file)).absolutePath();
    m->baseDir = base.toStdString();
    const std::wstring unreadable = unreadableReason(file);
    if (!unreadable.empty()) {
        m->problem = L"The machine file " + wide(file) + L" cannot be used: " + unreadable + L".";
        return m;
    }
    QSettings ini(QString::fromStdString(file), QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) {
        m->problem = L"The machine file " + wide(file) + L" cannot be used: it is not a settings file.";
        return m;
    }
    QStringList problems;
    m->version = versionFromText(valueOf(ini, "machine/version", "Vista"));
    QString sys = valueOf(ini, "machine/systemDrive");
    m->systemDrive = sys.isEmpty() ? L"c:" : sys.toStdWString();
    m->wow64 = valueOf(ini, "machine/wow64").toLower() == "true";
    m->sysnative = valueOf(ini, "machine/sysnative").toLower() != "false";
    m->grantElevation = valueOf(ini, "machine/elevation", "grant").toLower() != "refuse";
    const QString windows = valueOf(ini, "machine/windows");
    m->windowsFolder = windows.isEmpty() ? QString::fromStdWString(m->systemDrive).toUpper().toStdWString() + L"\\Windows"
                                         : windows.toStdWString();
    m->registryFile = resolve(base, valueOf(ini, "machine/registry", "registry.ini"));
    m->logFile = resolve(base, valueOf(ini, "machine/log", "machine.log"));
    m->appDataDir = resolve(base, valueOf(ini, "machine/appData", "appdata"));
    m->memoryBytes = bytesFromText(valueOf(ini, "machine/memory"));
    m->firmware = valueOf(ini, "machine/firmware").toLower() == "uefi" ? Firmware::Uefi : Firmware::Bios;
    m->secureBoot = m->firmware == Firmware::Uefi && valueOf(ini, "machine/secureBoot").toLower() == "on";
    m->bitLocker = valueOf(ini, "machine/bitlocker").toLower() == "on";
    m->espHostPath = resolve(base, valueOf(ini, "machine/esp"));
    m->espFree = valueOf(ini, "machine/espFree", "-1").toLongLong();
    m->espCluster = valueOf(ini, "machine/espCluster", "4096").toLongLong();
    const QString disk = valueOf(ini, "machine/disk");
    if (!disk.isEmpty())
        m->diskImage = resolve(base, disk);
    m->espPartition = valueOf(ini, "machine/espPartition", "0").toInt();
    const QString signatureDb = valueOf(ini, "machine/signatureDb");
    if (!signatureDb.isEmpty())
        m->signatureDbFile = resolve(base, signatureDb);
    for (const QString& group : ini.childGroups()) {
        if (group.startsWith("drive ", Qt::CaseInsensitive) && group.size() >= 7) {
            wchar_t letter = wchar_t(group.at(6).toUpper().unicode());
            Drive d;
            const QString image = valueOf(ini, group + "/image");
            // An image's volume is mounted beside it unless a folder is named.
            const QString path = valueOf(ini, group + "/path", image.isEmpty() ? QString() : image + ".mnt");
            // Without a folder the drive would be the host's root.
            if (path.isEmpty()) {
                problems << QString("[%1] has no path=").arg(group);
                continue;
            }
            d.hostPath = resolve(base, path);
            d.type = typeFromText(valueOf(ini, group + "/type", "fixed"));
            d.serial = valueOf(ini, group + "/serial").toUInt(nullptr, 16);
            d.ntfsSerial = valueOf(ini, group + "/ntfsSerial", valueOf(ini, group + "/ntfsserial"))
                               .toULongLong(nullptr, 16);
            d.label = valueOf(ini, group + "/label").toStdWString();
            d.fileSystem = valueOf(ini, group + "/filesystem", valueOf(ini, group + "/fileSystem")).toStdWString();
            d.freeBytes = bytesFromText(valueOf(ini, group + "/free"));
            const QString bus = valueOf(ini, group + "/bus").toLower();
            d.usbBus = bus == "usb" || bus == "sd" || bus == "mmc";
            d.model = valueOf(ini, group + "/model").trimmed().toStdWString();
            d.sizeBytes = bytesFromText(valueOf(ini, group + "/size"));
            if (!image.isEmpty()) {
                d.imageFile = resolve(base, image);
                d.realSize = bytesFromText(valueOf(ini, group + "/realSize"));
                std::string why;
                if (!QFileInfo(QString::fromStdString(d.imageFile)).isFile())
                    problems << QString("[%1] names an image that is not there").arg(group);
                else if (!attachImageDrive(d, &why))
                    problems << QString("[%1]: %2").arg(group, QString::fromStdString(why));
            }
            d.partition = valueOf(ini, group + "/partition", "0").toInt();
            m->drives[letter] = d;
        }
    }
    for (const char* section : {"commands", "commands64"}) {
        auto& table = std::string(section) == "commands" ? m->commands : m->commands64;
        ini.beginGroup(section);
        for (const QString& key : ini.childKeys()) {
            QString program = valueOf(ini, key);
            std::string host = program.contains('/') ? resolve(base, program) : program.toStdString();
            table[key.toLower().toStdString()] = host;
        }
        ini.endGroup();
    }
    if (m->firmware == Firmware::Uefi && m->espHostPath.empty())
        problems << "firmware=UEFI needs esp= (the folder of the EFI System Partition)";
    if (problems.isEmpty() && m->drives.empty())
        problems << "it names no drive ([drive C] with path=...)";
    if (!problems.isEmpty()) {
        m->problem = L"The machine file " + wide(file) + L" cannot be used: " +
                     problems.join("; ").toStdWString() + L".";
        m->drives.clear();
        return m;
    }
    if (!m->diskImage.empty()) {
        if (!QFileInfo(QString::fromStdString(m->diskImage)).isFile())
            m->problem = L"The machine file " + wide(file) + L" cannot be used: its disk " +
                         wide(m->diskImage) + L" does not exist.";
        else
            systemdisk::powerOn(*m);
    }
    return m;
}

std::string chooseMachineFile()
{
    // The variable takes precedence and may be a relative path. A file named this way is not
    // created when missing; load reports it instead.
    QByteArray env = qgetenv("LODESTRAP_MACHINE");
    if (!env.isEmpty())
        return QFileInfo(QString::fromLocal8Bit(env)).absoluteFilePath().toStdString();
    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return ensureDefaultMachine((data + "/Lodestrap/machine").toStdString());
}

} // namespace

std::string ensureDefaultMachine(const std::string& dirPath)
{
    QString dir = QString::fromStdString(dirPath);
    QString file = dir + "/machine.ini";
    // An existing file is returned as it stands, so a user's changes survive.
    if (QFileInfo::exists(file))
        return file.toStdString();
    QDir().mkpath(dir + "/drive_c");
    QDir().mkpath(dir + "/usb");
    QFile out(file);
    // If the file can't be written, its path is returned all the same and load then reports why it
    // can't be used.
    if (out.open(QIODevice::WriteOnly | QIODevice::Text)) {
        out.write("; A simulated Windows machine: drive letters are directories here.\n"
                  "[machine]\nversion=Vista\nsystemDrive=C:\nwow64=false\nelevation=grant\n"
                  "registry=registry.ini\nlog=machine.log\n\n"
                  "[drive C]\npath=drive_c\ntype=fixed\nserial=1234ABCD\nntfsSerial=5A3C91E01234ABCD\nlabel=SYSTEM\nfileSystem=NTFS\n\n"
                  "[drive E]\npath=usb\ntype=removable\nserial=0\nlabel=LODESTRAP\n");
        // Hard-disk installations on Vista and later call bcdedit.
        const QString bcdedit = QStringLiteral(LODESTRAP_HOST_TOOLS_DIR "/bcdedit-standin");
        // The section is left out when the program isn't there, so the default file doesn't name a
        // command that can't run.
        if (QFileInfo(bcdedit).isExecutable())
            out.write(("\n[commands]\nbcdedit=" + bcdedit + "\n").toUtf8());
    }
    return file.toStdString();
}

const Machine& machine()
{
    std::lock_guard<std::mutex> lock(machineMutex);
    if (!current)
        current = load(chooseMachineFile());
    return *current;
}

void reloadMachine()
{
    std::lock_guard<std::mutex> lock(machineMutex);
    detachAllImageDrives();
    // The disk of the machine left behind stops with it.
    systemdisk::powerOff();
    current = load(chooseMachineFile());
}

std::string machineFilePath() { return machine().file; }

bool fatSpaceOfDrive(const Drive& drive, std::int64_t* total, std::int64_t* free, std::int64_t* cluster)
{
    const Machine& m = machine();
    if (m.diskImage.empty())
        return false;
    int partition = drive.partition;
    if (!partition && !m.espHostPath.empty() && drive.hostPath == m.espHostPath)
        partition = m.espPartition;
    return partition > 0 && systemdisk::fatSpace(m.diskImage, partition, total, free, cluster);
}

void refreshDiskVolumes()
{
    machine();
    std::lock_guard<std::mutex> lock(machineMutex);
    if (!current->diskImage.empty() && current->problem.empty())
        systemdisk::powerOn(*current);
}

void mountVolume(wchar_t letter, const Drive& drive)
{
    // Makes sure a machine is loaded, and must come before the lock: machine() takes the same
    // mutex and would wait for itself.
    machine();
    std::lock_guard<std::mutex> lock(machineMutex);
    // Replaces a drive that already has this letter; the machine file is not changed.
    current->drives[letter] = drive;
}

bool currentDrive(wchar_t letter, Drive* drive)
{
    machine();
    std::lock_guard<std::mutex> lock(machineMutex);
    auto it = current->drives.find(letter);
    if (it == current->drives.end())
        return false;
    *drive = it->second;
    return true;
}

void unmountVolume(wchar_t letter)
{
    machine();
    std::lock_guard<std::mutex> lock(machineMutex);
    // Erasing a letter that isn't mounted does nothing.
    current->drives.erase(letter);
}

} // namespace platform::hosted

namespace platform {

std::wstring machineProblem() { return hosted::machine().problem; }

std::wstring applicationDataDirectory()
{
    const std::string& dir = hosted::machine().appDataDir;
    return dir.empty() ? std::wstring() : fromHostPath(dir);
}

} // namespace platform

namespace platform::hosted {

void appendMachineLog(const std::string& line)
{
    // A mutex of its own, because machine() below takes machineMutex. It keeps lines from
    // different threads whole.
    static std::mutex logMutex;
    std::lock_guard<std::mutex> lock(logMutex);
    const std::string& log = machine().logFile;
    if (log.empty())
        return;
    // Opened and closed for each line, so earlier lines are in the file even if the run ends
    // abruptly. A log that can't be opened is skipped, and the caller isn't told.
    if (std::FILE* f = std::fopen(log.c_str(), "a")) {
        std::fputs(line.c_str(), f);
        std::fputc('\n', f);
        std::fclose(f);
    }
}

std::string utf8(const std::wstring& text) { return QString::fromStdWString(text).toStdString(); }
// Bytes that are not valid UTF-8 become replacement characters, so such a host name can't be
// turned back by utf8().
std::wstring wide(const std::string& text) { return QString::fromStdString(text).toStdWString(); }

} // namespace platform::hosted
