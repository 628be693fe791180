#include "testmachine.h"

#include "platform/hosted/machine.h"
#include "platform/hosted/imagedrive.h"
#include "platform/hosted/systemdisk.h"

#include <QProcess>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTextStream>

void registerEmbeddedResources()
{
    static bool done = false;
    if (!done) {
        // The macro must be used outside any namespace, which is why this is a global function.
        Q_INIT_RESOURCE(embedded);
        done = true;
    }
}

TestMachine::TestMachine(const QList<TestDrive>& wanted, const QString& version,
                         const QString& extraIni, const QMap<QString, QString>& machineKeys)
    : drives(wanted)
{
    registerEmbeddedResources();
    if (drives.isEmpty())
        drives = {{'C', "fixed", "1234ABCD", "SYSTEM"}, {'E', "removable", "0012ABCD", "LIVE"}};
    QFile ini(dir.path() + "/machine.ini");
    ini.open(QIODevice::WriteOnly | QIODevice::Text);
    QTextStream out(&ini);
    QMap<QString, QString> keys = {{"version", version},         {"systemDrive", "C:"},
                                   {"wow64", "false"},           {"elevation", "grant"},
                                   {"registry", "registry.ini"}, {"log", "machine.log"}};
    for (auto it = machineKeys.begin(); it != machineKeys.end(); ++it)
        keys[it.key()] = it.value();
    out << "[machine]\n";
    for (auto it = keys.begin(); it != keys.end(); ++it)
        out << it.key() << "=" << it.value() << "\n";
    for (const TestDrive& d : drives) {
        QString sub = QString("drive_%1").arg(d.letter.toLower());
        if (d.image.isEmpty())
            QDir(dir.path()).mkpath(sub);
        out << "\n[drive " << d.letter << "]\npath=" << sub << "\ntype=" << d.type
            << "\nserial=" << d.serial << "\nlabel=" << d.label << "\n";
        if (!d.fileSystem.isEmpty())
            out << "filesystem=" << d.fileSystem << "\n";
        if (!d.free.isEmpty())
            out << "free=" << d.free << "\n";
        if (!d.bus.isEmpty())
            out << "bus=" << d.bus << "\n";
        if (!d.ntfsSerial.isEmpty())
            out << "ntfsSerial=" << d.ntfsSerial << "\n";
        if (!d.size.isEmpty())
            out << "size=" << d.size << "\n";
        if (!d.model.isEmpty())
            out << "model=" << d.model << "\n";
        if (!d.image.isEmpty())
            out << "image=" << d.image << "\n";
        if (!d.realSize.isEmpty())
            out << "realSize=" << d.realSize << "\n";
        if (!d.partition.isEmpty())
            out << "partition=" << d.partition << "\n";
    }
    if (!extraIni.isEmpty())
        out << "\n" << extraIni << "\n";
    out.flush();
    ini.close();
    qputenv("LODESTRAP_MACHINE", (dir.path() + "/machine.ini").toLocal8Bit());
    platform::hosted::reloadMachine();
}

TestMachine::~TestMachine()
{
    // The image-backed drives' mounts end before their folders go.
    platform::hosted::detachAllImageDrives();
    // A system disk's mounts end with the machine.
    platform::hosted::systemdisk::powerOff();
    qunsetenv("LODESTRAP_MACHINE");
}

namespace {

QString runFor(const QString& program, const QStringList& args, const QByteArray& input = {})
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted())
        return program + " could not be started";
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(-1);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return program + " failed: " + QString::fromLocal8Bit(p.readAll());
    return QString();
}

} // namespace

QString makeSystemDisk(const QString& image, bool gpt, int diskMib, int espMib)
{
    QFile::remove(image);
    QFile f(image);
    if (!f.open(QIODevice::WriteOnly) || !f.resize(qint64(diskMib) * 1024 * 1024))
        return "the disk image could not be made";
    f.close();
    const QString layout =
        gpt ? QString("label: gpt\nsize=%1MiB, type=C12A7328-F81F-11D2-BA4B-00A0C93EC93B\n"
                      "size=16MiB, type=E3C9E316-0B5C-4DB8-817D-F92DF00215AE\n"
                      "type=EBD0A0A2-B9E5-4433-87C0-68B6B72699C7\n")
                  .arg(espMib)
            : QString("label: dos\ntype=7, bootable\n");
    QString why = runFor("sfdisk", {"-q", image}, layout.toUtf8());
    if (!why.isEmpty())
        return why;
    platform::hosted::systemdisk::Table table;
    std::string error;
    if (!platform::hosted::systemdisk::readTable(image.toStdString(), &table, &error))
        return QString::fromStdString(error);
    if (gpt) {
        const auto* esp = table.partition(1);
        // One sector a cluster, as Windows Setup formats a 100 MiB ESP: mkfs.fat
        // would size the clusters for the whole disk and leave too few for FAT32.
        why = runFor("mkfs.fat", {"-F", "32", "-s", "1", "-n", "ESP", QString("--offset=%1").arg(esp->start / 512),
                                  image, QString::number(esp->size / 1024)});
        if (!why.isEmpty())
            return why;
    }
    const auto* c = table.partition(gpt ? 3 : 1);
    const QString part = image + ".c-part";
    QFile::remove(part);
    QFile p(part);
    if (!p.open(QIODevice::WriteOnly) || !p.resize(c->size))
        return "the NTFS partition could not be made";
    p.close();
    why = runFor("mkntfs", {"-F", "-Q", "-q", "-p", QString::number(c->start / 512), "-H", "255", "-S", "63",
                            "-s", "512", "-L", "SYSTEM", part});
    if (why.isEmpty())
        why = runFor("dd", {"if=" + part, "of=" + image, "bs=1M", QString("seek=%1").arg(c->start / (1024 * 1024)),
                            "conv=notrunc,sparse", "status=none"});
    QFile::remove(part);
    return why;
}

QString partitionTableDump(const QString& image)
{
    QProcess p;
    p.start("sfdisk", {"-d", image});
    p.waitForFinished(-1);
    QStringList lines;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (!line.startsWith("device:"))
            lines << line;
    return lines.join('\n');
}

QString TestMachine::drivePath(QChar letter) const
{
    // The lower case must match the folder the constructor made: 'E' leads to drive_e.
    return dir.path() + QString("/drive_%1").arg(letter.toLower());
}

QStringList TestMachine::logLines() const
{
    QFile log(dir.path() + "/machine.log");
    // As long as nothing has been logged there may be no file, which counts as an empty log.
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
}

void TestMachine::setRegistryValue(const QString& key, const QString& name, const QString& value)
{
    QSettings reg(registryFile(), QSettings::IniFormat);
    QString path = key;
    // QSettings separates groups with slashes. The key "Software\Foo" with the name "Bar" becomes
    // "Software/Foo/Bar", stored in section [Software]. The sync() puts it on disk at once for
    // other readers of the file.
    path.replace('\\', '/');
    reg.setValue(path + "/" + name, value);
    reg.sync();
}

void TestMachine::setDriveFileSystem(QChar letter, const QString& fileSystem)
{
    QFile ini(dir.path() + "/machine.ini");
    ini.open(QIODevice::ReadOnly | QIODevice::Text);
    QString text = QString::fromUtf8(ini.readAll());
    ini.close();
    // The header is matched exactly, so the letter must have the case it was created with. The new
    // key goes directly below the header, which keeps it inside this drive's section; for an
    // unknown drive the file stays as it is.
    const QString section = QString("[drive %1]\n").arg(letter);
    const qsizetype at = text.indexOf(section);
    if (at < 0)
        return;
    text.insert(at + section.size(), QString("fileSystem=%1\n").arg(fileSystem));
    ini.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate);
    ini.write(text.toUtf8());
    ini.close();
    // This machine again, whatever another one's end did to the variable.
    qputenv("LODESTRAP_MACHINE", (dir.path() + "/machine.ini").toLocal8Bit());
    platform::hosted::reloadMachine();
}

const char* const stubEntryId = "6a2f0c1e-1b2c-11ee-9f00-00155d000001";

QString writeBcdeditStub(const QString& dir)
{
    const QString path = dir + "/bcdedit";
    QFile stub(path);
    stub.open(QIODevice::WriteOnly | QIODevice::Truncate);
    stub.write(QByteArray(R"SH(#!/bin/sh
here=$(dirname "$0")
echo "$*" >> "$here/bcdedit.log"
id=$(printf '%s' "$2" | tr -d '{}')
# With "hold" naming this command, it waits after its work, once.
if [ -e "$here/hold" ] && [ "$1" = "$(cat "$here/hold")" ]; then
  rm -f "$here/hold"; hold=1
fi
case "$1" in
/create)
  [ -e "$here/nocreate" ] && exit 1
  echo "ID" >> "$here/entries"
  echo 'The entry {ID} was successfully created.';;
/delete)
  [ -e "$here/fail" ] && { echo 'An error occurred while attempting the operation.'; exit 1; }
  grep -qix "$id" "$here/entries" 2>/dev/null || { echo 'The specified entry was not found.'; exit 1; }
  grep -vix "$id" "$here/entries" > "$here/entries.new"; mv "$here/entries.new" "$here/entries"
  echo 'The operation completed successfully.';;
/enum)
  [ -e "$here/unreadable" ] && { echo 'The boot configuration data store could not be opened.'; exit 1; }
  if [ "$id" = bootmgr ]; then
    echo 'Windows Boot Manager'; echo '--------------------'; echo 'identifier              {bootmgr}'
    echo "timeout                 $(cat "$here/timeout" 2>/dev/null || echo 30)"
  elif grep -qix "$id" "$here/entries" 2>/dev/null; then
    echo 'Real-mode Boot Sector'; echo '---------------------'; echo "identifier              {$id}"
  else
    echo 'The specified entry was not found.'; exit 1
  fi;;
/timeout) echo "$2" > "$here/timeout"; echo 'The operation completed successfully.';;
/set) [ -e "$here/noset" ] && exit 1; echo 'The operation completed successfully.';;
*) echo 'The operation completed successfully.';;
esac
# Held until the test removes "holding" (or its folder goes), if no stop
# of the run has ended it before.
[ -n "$hold" ] && { touch "$here/holding"; while [ -e "$here/holding" ]; do sleep 0.1; done; }
exit 0
)SH").replace("ID", stubEntryId));
    stub.close();
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    return path;
}
