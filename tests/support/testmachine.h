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
    QString bus = QString();    // "usb": a fixed disk on the USB bus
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

private:
    QTemporaryDir dir;
    QList<TestDrive> drives;
};

// The embedded resources, registered once per test program.
void registerEmbeddedResources();
