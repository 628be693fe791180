// A simulated Windows machine in a temporary directory, for one test.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct TestDrive {
    QChar letter;
    QString type = "removable"; // removable fixed cdrom remote ramdisk
    QString serial;             // hexadecimal; empty: none
    QString label;
    QString fileSystem = QString(); // filesystem=; empty: the machine's default
    QString free = QString();       // free=; empty: the folder's
    QString bus = QString();        // "usb": a fixed disk on the USB bus
    QString size = QString();       // size=: the volume's size, K/M/G allowed
    QString model = QString();      // model=: the disk's own name
    QString ntfsSerial = QString(); // ntfsSerial=: the 64-bit serial of an NTFS volume
    QString partition = QString();  // partition=: the system disk's partition on this drive
    QString image = QString();      // image=: a disk image (host path) that is the drive's disk
    QString realSize = QString();   // realSize=: its flash when smaller (a counterfeit stick)
};

class TestMachine {
public:
    // Without drives: C: fixed system drive (serial 1234ABCD) and E:
    // removable (serial 0012ABCD, label LIVE).
    // `machineKeys` replace keys of [machine] (version, wow64, elevation...);
    // `extraIni` is appended as further sections ([commands], ...).
    explicit TestMachine(const QList<TestDrive>& drives = {}, const QString& version = "Vista",
                         const QString& extraIni = QString(),
                         const QMap<QString, QString>& machineKeys = {});
    ~TestMachine();

    QString root() const { return dir.path(); }
    // Host directory behind a drive letter.
    QString drivePath(QChar letter) const;
    QString registryFile() const { return dir.path() + "/registry.ini"; }
    QStringList logLines() const;
    // Writes a registry value below HKEY_LOCAL_MACHINE ("Software\\...").
    void setRegistryValue(const QString& key, const QString& name, const QString& value);
    // Names the file system a drive reports ("NTFS"), from now on.
    void setDriveFileSystem(QChar letter, const QString& fileSystem);

private:
    QTemporaryDir dir;
    QList<TestDrive> drives;
};

// A bcdedit in `dir` (a host folder) that keeps its store there: the
// entries it made in "entries", the boot menu's timeout in "timeout" (30
// when absent), each call in "bcdedit.log". A file beside it makes one
// kind of call fail with code 1: "nocreate" (/create), "noset" (/set),
// "fail" (/delete), "unreadable" (every /enum: the store cannot be opened).
// "hold" naming a command (/set) makes its next call wait after its work,
// with "holding" beside it, until that file is removed (or a stop of the
// run ends the call).
// Returns the stub's host path.
QString writeBcdeditStub(const QString& dir);
// The entry the stub creates.
extern const char* const stubEntryId;

// A system disk image for [machine] disk=: GPT with an ESP of `espMib`
// (FAT32), a 16 MiB MSR and C: (NTFS, label SYSTEM) over the rest, or with
// `gpt` false an MBR disk whose one active partition is C:. C: is partition
// 3 on GPT and 1 on MBR. Empty, or why it failed.
QString makeSystemDisk(const QString& image, bool gpt, int diskMib, int espMib = 100);
// sfdisk's dump of a disk image, without its "device:" line.
QString partitionTableDump(const QString& image);

// The embedded resources, registered once per test program.
void registerEmbeddedResources();
