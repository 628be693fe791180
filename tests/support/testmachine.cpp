#include "testmachine.h"

#include "platform/hosted/machine.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTextStream>

void registerEmbeddedResources()
{
    static bool done = false;
    if (!done) {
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
        QDir(dir.path()).mkpath(sub);
        out << "\n[drive " << d.letter << "]\npath=" << sub << "\ntype=" << d.type
            << "\nserial=" << d.serial << "\nlabel=" << d.label << "\n";
        if (!d.bus.isEmpty())
            out << "bus=" << d.bus << "\n";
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
    qunsetenv("LODESTRAP_MACHINE");
}

QString TestMachine::drivePath(QChar letter) const
{
    return dir.path() + QString("/drive_%1").arg(letter.toLower());
}

QStringList TestMachine::logLines() const
{
    QFile log(dir.path() + "/machine.log");
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
}

void TestMachine::setRegistryValue(const QString& key, const QString& name, const QString& value)
{
    QSettings reg(registryFile(), QSettings::IniFormat);
    QString path = key;
    path.replace('\\', '/');
    reg.setValue(path + "/" + name, value);
    reg.sync();
}
