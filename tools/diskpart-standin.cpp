// Plays Windows' diskpart on the simulated machine's system disk image
// ([machine] disk=): "diskpart /s SCRIPT" runs the script's commands in
// order and stops at the first failure, as diskpart does. What it knows:
//   select volume L | select partition N
//   shrink desired=MB          ntfsresize, then the partition entry by sfdisk
//   create partition primary [size=MB]
//                              sfdisk; GPT basic data, or MBR type 0x0C
//   format fs=fat32 quick [label=NAME]   mkfs.fat
//   assign letter=L            the volume appears as drive L: of the machine
//   delete partition           the selected one (never the system drive's)
//   extend                     into the free space after it; ntfsresize grows NTFS
// Every command is logged in the machine's log.
#include "platform/hosted/machine.h"
#include "platform/hosted/systemdisk.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <cstdarg>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What diskpart prints. A file that standard output went to may lie on the
// volume about to be unmounted, so it is let go at the start and written
// at the end.
std::string printed;
std::string outputFile;

void say(const char* format, ...) __attribute__((format(printf, 1, 2)));
void say(const char* format, ...)
{
    char line[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    printed += line;
}

void letGoOfOutputFile()
{
    char target[4096];
    const ssize_t n = ::readlink("/proc/self/fd/1", target, sizeof target - 1);
    struct stat st;
    if (n <= 0 || ::fstat(1, &st) != 0 || !S_ISREG(st.st_mode))
        return;
    outputFile.assign(target, size_t(n));
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::close(null);
}

int finish(int code)
{
    if (outputFile.empty()) {
        std::fputs(printed.c_str(), stdout);
        return code;
    }
    if (std::FILE* f = std::fopen(outputFile.c_str(), "a")) {
        std::fputs(printed.c_str(), f);
        std::fclose(f);
    }
    return code;
}

namespace disk = platform::hosted::systemdisk;
using platform::hosted::machine;

constexpr std::int64_t mib = 1024 * 1024;
const char* const basicDataType = "EBD0A0A2-B9E5-4433-87C0-68B6B72699C7";

struct Session {
    std::string image;
    int partition = 0; // selected
    char letter = 0;   // the selected partition's letter, if it has one
    std::string problem;

    bool fail(const std::string& why)
    {
        problem = why;
        return false;
    }

    char letterOf(int number) const
    {
        for (const disk::Volume& v : disk::volumes(image))
            if (v.partition == number && v.letter != '#')
                return v.letter;
        return 0;
    }

    bool table(disk::Table* t) { return disk::readTable(image, t, &problem); }

    // Runs a tool on a window of the selected partition.
    bool onPartition(const std::vector<std::string>& argvBeforeFile, const std::vector<std::string>& after,
                     std::string* said)
    {
        disk::Table t;
        if (!table(&t))
            return false;
        const disk::Partition* p = t.partition(partition);
        if (!p)
            return fail("There is no partition selected.");
        disk::PartitionFile window(image, *p);
        if (window.path().empty())
            return fail(window.error());
        std::vector<std::string> argv = argvBeforeFile;
        argv.push_back(window.path());
        argv.insert(argv.end(), after.begin(), after.end());
        return disk::runTool(argv, {}, said) == 0;
    }

    bool setPartitionSize(const std::string& sizeField)
    {
        std::string said;
        if (disk::runTool({"sfdisk", "--no-reread", "--no-tell-kernel", "-q", "--wipe", "never",
                           "--wipe-partitions", "never", "-N", std::to_string(partition), image},
                          "," + sizeField + "\n", &said) != 0)
            return fail("The partition table could not be changed: " + said);
        return true;
    }

    bool releaseVolume()
    {
        if (!letter)
            return true;
        std::string why;
        if (!disk::unmount(image, letter, &why))
            return fail("Virtual Disk Service error: The volume is in use (" + why + ").");
        return true;
    }

    bool remount()
    {
        if (!letter)
            return true;
        for (const disk::Volume& v : disk::volumes(image))
            if (v.letter == letter)
                return disk::mount(image, letter, partition, v.folder, &problem);
        return true;
    }

    bool select(const QString& what, const QString& value)
    {
        if (what == "volume") {
            const char l = char(value.at(0).toUpper().toLatin1());
            for (const disk::Volume& v : disk::volumes(image))
                if (v.letter == l) {
                    partition = v.partition;
                    letter = l;
                    say("Volume %c is the selected volume.\n", l);
                    return true;
                }
            return fail("The volume you selected is not valid or does not exist.");
        }
        disk::Table t;
        if (!table(&t))
            return false;
        if (!t.partition(value.toInt()))
            return fail("The partition you selected is not valid or does not exist.");
        partition = value.toInt();
        letter = letterOf(partition);
        say("Partition %d is now the selected partition.\n", partition);
        return true;
    }

    bool shrink(std::int64_t desiredMb)
    {
        disk::Table t;
        if (!table(&t))
            return false;
        const disk::Partition* p = t.partition(partition);
        if (!p || !letter)
            return fail("There is no volume selected.");
        if (disk::filesystemOf(image, *p).name != "NTFS")
            return fail("Virtual Disk Service error: Only volumes with the NTFS file system can be shrunk.");
        const std::int64_t newSize = (p->size / mib - desiredMb) * mib;
        if (desiredMb <= 0 || newSize <= 0)
            return fail("Virtual Disk Service error: The specified shrink size is too big.");
        if (!releaseVolume())
            return false;
        std::string said;
        const bool resized = onPartition({"ntfsresize", "-f", "-f", "-P", "-s", std::to_string(newSize)}, {}, &said);
        if (!resized) {
            remount();
            return fail("Virtual Disk Service error: The specified shrink size is too big and will cause the "
                        "volume to be smaller than the minimum volume size. (ntfsresize: " +
                        said.substr(said.size() > 400 ? said.size() - 400 : 0) + ")");
        }
        if (!setPartitionSize(std::to_string(newSize / t.sectorSize)))
            return false;
        if (!remount())
            return false;
        say("DiskPart successfully shrunk the volume by:  %lld MB\n", (long long)desiredMb);
        return true;
    }

    bool create(std::int64_t sizeMb)
    {
        disk::Table before;
        if (!table(&before))
            return false;
        const std::string type = before.label == "gpt" ? basicDataType : "c";
        std::string line = sizeMb > 0 ? "size=" + std::to_string(sizeMb) + "MiB, " : std::string();
        line += "type=" + type + "\n";
        std::string said;
        if (disk::runTool({"sfdisk", "--no-reread", "--no-tell-kernel", "-q", "--wipe", "never",
                           "--wipe-partitions", "never", "--append", image},
                          line, &said) != 0)
            return fail("Virtual Disk Service error: There is not enough usable space for this operation. (" +
                        said + ")");
        disk::Table after;
        if (!table(&after))
            return false;
        for (const disk::Partition& p : after.partitions)
            if (!before.partition(p.number)) {
                partition = p.number;
                letter = 0;
                // A new partition holds no old file system.
                QFile f(QString::fromStdString(image));
                if (f.open(QIODevice::ReadWrite) && f.seek(p.start))
                    f.write(QByteArray(int(std::min<std::int64_t>(p.size, mib)), '\0'));
                say("DiskPart succeeded in creating the specified partition.\n");
                return true;
            }
        return fail("Virtual Disk Service error: The partition was not created.");
    }

    bool format(const QString& fs, const QString& label)
    {
        if (fs.compare("fat32", Qt::CaseInsensitive) != 0)
            return fail("Virtual Disk Service error: The file system is not supported here.");
        disk::Table t;
        if (!table(&t))
            return false;
        const disk::Partition* p = t.partition(partition);
        if (!p)
            return fail("There is no partition selected.");
        if (!releaseVolume())
            return false;
        std::vector<std::string> argv{"mkfs.fat", "-F", "32", "-h", std::to_string(p->start / t.sectorSize)};
        if (!label.isEmpty()) {
            argv.push_back("-n");
            argv.push_back(label.toUpper().toStdString());
        }
        std::string said;
        if (!onPartition(argv, {}, &said))
            return fail("Virtual Disk Service error: The format failed. (" + said + ")");
        if (!remount())
            return false;
        say("DiskPart successfully formatted the volume.\n");
        return true;
    }

    bool assign(char wanted)
    {
        if (machine().drives.count(wchar_t(wanted)))
            return fail("The assigned drive letter is already in use.");
        for (const disk::Volume& v : disk::volumes(image))
            if (v.letter == wanted)
                return fail("The assigned drive letter is already in use.");
        const std::string folder = image + ".volumes/" + std::string(1, wanted);
        if (!disk::mount(image, wanted, partition, folder, &problem))
            return false;
        letter = wanted;
        say("DiskPart successfully assigned the drive letter or mount point.\n");
        return true;
    }

    bool remove()
    {
        const std::wstring system = machine().systemDrive;
        if (letter && !system.empty() && wchar_t(std::towupper(system[0])) == wchar_t(letter))
            return fail("Virtual Disk Service error: Cannot delete a protected partition.");
        disk::Table t;
        if (!table(&t))
            return false;
        if (!t.partition(partition))
            return fail("There is no partition selected.");
        if (!releaseVolume())
            return false;
        std::string said;
        if (disk::runTool({"sfdisk", "--no-reread", "--no-tell-kernel", "-q", "--delete", image,
                           std::to_string(partition)},
                          {}, &said) != 0)
            return fail("Virtual Disk Service error: The partition could not be deleted. (" + said + ")");
        if (letter) {
            disk::forgetVolume(image, letter);
            QDir(QString::fromStdString(image + ".volumes/" + std::string(1, letter))).removeRecursively();
        }
        partition = 0;
        letter = 0;
        say("DiskPart successfully deleted the selected partition.\n");
        return true;
    }

    bool extend()
    {
        disk::Table t;
        if (!table(&t))
            return false;
        const disk::Partition* p = t.partition(partition);
        if (!p)
            return fail("There is no volume selected.");
        const bool ntfs = disk::filesystemOf(image, *p).name == "NTFS";
        if (!releaseVolume())
            return false;
        // Up to the next partition or the end of the disk, on a MiB as
        // partitions are laid out.
        std::int64_t end = t.lastUsable;
        for (const disk::Partition& other : t.partitions)
            if (other.start > p->start && other.start < end)
                end = other.start;
        end = end / mib * mib;
        if (end <= p->start + p->size) {
            remount();
            return fail("Virtual Disk Service error: There is not enough usable free space on specified disk(s) "
                        "to extend the volume.");
        }
        if (!setPartitionSize(std::to_string((end - p->start) / t.sectorSize))) {
            remount();
            return false;
        }
        std::string said;
        if (ntfs && !onPartition({"ntfsresize", "-f", "-f", "-P"}, {}, &said)) {
            remount();
            return fail("Virtual Disk Service error: The volume could not be extended. (" + said + ")");
        }
        if (!remount())
            return false;
        say("DiskPart successfully extended the volume.\n");
        return true;
    }

    bool run(const QString& rawLine)
    {
        const QString line = rawLine.simplified();
        if (line.isEmpty() || line.startsWith("rem ", Qt::CaseInsensitive) ||
            line.compare("exit", Qt::CaseInsensitive) == 0)
            return true;
        platform::hosted::appendMachineLog("diskpart " + line.toStdString());
        const QStringList words = line.toLower().split(' ');
        auto argument = [&words](const QString& name) {
            for (const QString& w : words)
                if (w.startsWith(name + "="))
                    return w.mid(name.size() + 1);
            return QString();
        };
        if (words[0] == "select" && words.size() >= 2) {
            QString what = words[1], value = words.value(2);
            if (what.contains('=')) {
                value = what.section('=', 1);
                what = what.section('=', 0, 0);
            }
            if ((what == "volume" || what == "partition") && !value.isEmpty())
                return select(what, value);
        } else if (words[0] == "shrink") {
            return shrink(argument("desired").toLongLong());
        } else if (words[0] == "create" && words.value(1) == "partition" && words.value(2) == "primary") {
            return create(argument("size").toLongLong());
        } else if (words[0] == "format") {
            // The label keeps its case only in the original line.
            const QRegularExpressionMatch m =
                QRegularExpression("label=(\"[^\"]*\"|\\S+)", QRegularExpression::CaseInsensitiveOption).match(line);
            QString label = m.hasMatch() ? m.captured(1) : QString();
            label.remove('"');
            return format(argument("fs"), label);
        } else if (words[0] == "assign" && argument("letter").size() == 1) {
            return assign(char(argument("letter").at(0).toUpper().toLatin1()));
        } else if (words[0] == "delete" && words.value(1) == "partition") {
            return remove();
        } else if (words[0] == "extend") {
            return extend();
        }
        return fail("The arguments specified for this command are not valid: " + line.toStdString());
    }
};

} // namespace

int main(int argc, char** argv)
{
    // The current folder may lie on a volume that is about to be unmounted.
    (void)!::chdir("/");
    letGoOfOutputFile();
    QString script;
    for (int i = 1; i + 1 < argc; ++i)
        if (QString(argv[i]).compare("/s", Qt::CaseInsensitive) == 0)
            script = QString::fromLocal8Bit(argv[i + 1]);
    say("Microsoft DiskPart (stand-in of the simulated machine)\n\n");
    Session session;
    session.image = machine().diskImage;
    if (session.image.empty()) {
        say("There are no fixed disks to show.\n");
        return finish(2);
    }
    QFile file(script);
    if (script.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        say("The script file could not be opened: %s\n", qPrintable(script));
        return finish(2);
    }
    const QStringList lines = QString::fromLocal8Bit(file.readAll()).split('\n');
    file.close();
    for (const QString& line : lines) {
        if (!session.run(line.trimmed())) {
            say("\n%s\n", session.problem.c_str());
            platform::hosted::appendMachineLog("diskpart failed: " + session.problem);
            return finish(1);
        }
    }
    return finish(0);
}
