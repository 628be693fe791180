#include "uninstall/installrecord.h"

#include "uninstall/registrykeys.h"
#include "platform/platform.h"
#include "winfs.h"

#include <QCryptographicHash>

namespace installrecord {

const wchar_t* const fileListDigest = L"FileListDigest";
const wchar_t* const pathListDigest = L"PathListDigest";
const wchar_t* const undoScriptDigest = L"UndoScriptDigest";
const wchar_t* const fileSumsDigest = L"FileSumsDigest";
const wchar_t* const createdBootIni = L"CreatedBootIni";
const wchar_t* const createdConfigSys = L"CreatedConfigSys";
const wchar_t* const firmwareEntry = L"FirmwareEntry";
const wchar_t* const efiFiles = L"EfiFiles";
const wchar_t* const efiFolder = L"EfiFolder";
const wchar_t* const livePartition = L"LivePartition";
const wchar_t* const systemSizeBefore = L"SystemSizeBefore";
const wchar_t* const livePartitionSerial = L"LivePartitionSerial";
const wchar_t* const livePartitionSize = L"LivePartitionSize";

const wchar_t* const bootTimeout = L"BootTimeout";
const wchar_t* const bootIniTimeout = L"BootIniTimeout";
const wchar_t* const bootIniDigest = L"BootIniDigest";
const wchar_t* const configSysDigest = L"ConfigSysDigest";

const wchar_t* const allValues[] = {L"Location",     L"DisplayName",    L"UninstallString", L"WArch64",
                                    fileListDigest,  pathListDigest,    undoScriptDigest,   createdBootIni,
                                    createdConfigSys, firmwareEntry,    efiFiles,           bootTimeout,
                                    bootIniTimeout,   bootIniDigest,    configSysDigest, efiFolder,
                                    fileSumsDigest, livePartition, systemSizeBefore, livePartitionSerial,
                                    livePartitionSize};
const int allValueCount = int(sizeof(allValues) / sizeof(allValues[0]));

std::wstring key() { return QString(startup::uninstallKey).toStdWString(); }

// An unreadable file gives an empty string, while an empty file still gives 64 hex digits, so the
// two can be told apart.
QString digestOf(const QString& path)
{
    QByteArray data;
    if (!winfs::read(path, &data))
        return QString();
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// The result changes with the file's bytes, with `created`, and with the backup's content or
// absence. When `created` is true the backup is not looked at. Altering one of the fixed texts
// changes the result for the same files, so it would no longer match one kept from before.
QString bootFileCheck(const QByteArray& file, bool created, const QString& backupPath)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(file);
    // Marks where the file's bytes end and the text about its backup begins.
    hash.addData(QByteArray(1, '\0'));
    QByteArray backup;
    if (created)
        hash.addData(QByteArrayLiteral("created"));
    else if (winfs::read(backupPath, &backup))
        hash.addData("backup " + QCryptographicHash::hash(backup, QCryptographicHash::Sha256).toHex());
    else
        hash.addData(QByteArrayLiteral("no backup"));
    return QString::fromLatin1(hash.result().toHex());
}

QString value(const wchar_t* name) { return QString::fromStdWString(platform::registryValue(key(), name)); }

bool setValue(const wchar_t* name, const QString& data)
{
    return platform::registrySetValue(key(), name, data.toStdWString());
}

// Without a backup it returns false before the target is touched.
bool putBackBootFile(const QString& backup, const QString& target)
{
    if (!winfs::isFile(backup))
        return false;
    // A target that is already there can block the copy, for instance when it is read-only, so it
    // is removed before the second try.
    if (!winfs::copy(backup, target)) {
        winfs::remove(target);
        winfs::copy(backup, target);
    }
    // Set after the copying, since removing the target would lose them.
    platform::setFileAttributes(winfs::w(target), platform::AttrArchive | platform::AttrSystem |
                                                      platform::AttrHidden | platform::AttrReadOnly);
    return true;
}

} // namespace installrecord
