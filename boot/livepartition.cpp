#include "boot/livepartition.h"

#include "engine/installengine.h"
#include "image/livesystem.h"
#include "platform/platform.h"
#include "uninstall/uefiremoval.h"
#include "winfs.h"

namespace livepartition {

namespace {

constexpr qint64 mib = 1024 * 1024;

} // namespace

bool isLiveImage(const QStringList& files)
{
    if (livesystem::kindOfImage(files, {}) != livesystem::Kind::None)
        return true;
    // archiso: arch/<arch>/airootfs.sfs, found by its label or UUID.
    for (const QString& file : files) {
        const QString p = QString(file).replace('\\', '/').toLower();
        if (p.startsWith("arch/") && p.endsWith("/airootfs.sfs"))
            return true;
    }
    return false;
}

qint64 sizeFor(qint64 bytes)
{
    const qint64 wanted = bytes + bytes / 10 + 32 * mib;
    const qint64 whole = (wanted + mib - 1) / mib * mib;
    return qMax(whole, 64 * mib);
}

qint64 roomToGive(qint64 freeBytes, qint64 volumeBytes)
{
    const qint64 kept = qMax(volumeBytes / 20, 256 * mib);
    return qMax<qint64>(0, freeBytes - kept);
}

QChar freeLetter(const QStringList& usedRoots)
{
    for (char letter = 'D'; letter <= 'Z'; ++letter) {
        bool used = false;
        for (const QString& root : usedRoots)
            if (!root.isEmpty() && root.at(0).toUpper() == QChar(letter))
                used = true;
        if (!used)
            return QChar(letter);
    }
    return QChar();
}

QStringList makeScript(QChar system, qint64 bytes, QChar letter)
{
    return {QString("select volume %1").arg(system), QString("shrink desired=%1").arg(bytes / mib),
            "create partition primary", "format fs=fat32 quick label=MORVA",
            QString("assign letter=%1").arg(letter)};
}

QStringList giveBackScript(QChar letter, QChar system)
{
    QStringList commands;
    if (!letter.isNull())
        commands << QString("select volume %1").arg(letter) << "delete partition";
    commands << QString("select volume %1").arg(system) << "extend";
    return commands;
}

QString serialOf(const QString& drive)
{
    std::uint32_t serial = 0;
    if (!platform::volumeSerial(winfs::w(drive + "\\"), &serial) || serial == 0)
        return QString();
    return QString("%1").arg(serial, 8, 16, QChar('0')).toUpper();
}

QString driveOfSerial(const QString& serial)
{
    if (serial.isEmpty())
        return QString();
    for (const std::wstring& root : platform::logicalDrives()) {
        const QString drive = winfs::q(root).left(2).toUpper();
        if (serialOf(drive).compare(serial, Qt::CaseInsensitive) == 0)
            return drive;
    }
    return QString();
}

QString runDiskpart(const QString& folder, const QStringList& commands)
{
    const QString script = folder + "vdiskprt.txt";
    winfs::remove(script);
    if (!winfs::writeText(script, commands.join("\r\n") + "\r\n"))
        return InstallEngine::tr("%1 could not be written.").arg(script);
    platform::restrictChangeToAdministrators(winfs::w(script));
    QString output;
    const ExternalAppResult r = uefiremoval::runCommandLine(folder, QString("diskpart /s \"%1\"").arg(script), &output);
    winfs::remove(script);
    if (!r.started)
        return r.error.isEmpty() ? InstallEngine::tr("diskpart could not be started.") : r.error;
    if (r.cancelled)
        return InstallEngine::tr("The installation was stopped.");
    if (r.exitCode == 0)
        return QString();
    // diskpart names the failure in its last lines.
    QStringList said = output.split('\n', Qt::SkipEmptyParts);
    for (QString& line : said)
        line = line.trimmed();
    said.removeAll(QString());
    return InstallEngine::tr("diskpart ended with code %1: %2")
        .arg(r.exitCode)
        .arg(said.isEmpty() ? QString("-") : said.last());
}

} // namespace livepartition
