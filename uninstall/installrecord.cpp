#include "uninstall/installrecord.h"

#include "app/startup.h"
#include "platform/platform.h"
#include "winfs.h"

#include <QCryptographicHash>

namespace installrecord {

const wchar_t* const fileListDigest = L"FileListDigest";
const wchar_t* const pathListDigest = L"PathListDigest";
const wchar_t* const undoScriptDigest = L"UndoScriptDigest";
const wchar_t* const createdBootIni = L"CreatedBootIni";
const wchar_t* const createdConfigSys = L"CreatedConfigSys";
const wchar_t* const firmwareEntry = L"FirmwareEntry";
const wchar_t* const efiFiles = L"EfiFiles";

const wchar_t* const allValues[] = {L"Location",     L"DisplayName",    L"UninstallString", L"WArch64",
                                    fileListDigest,  pathListDigest,    undoScriptDigest,   createdBootIni,
                                    createdConfigSys, firmwareEntry,    efiFiles};
const int allValueCount = int(sizeof(allValues) / sizeof(allValues[0]));

std::wstring key() { return QString(startup::uninstallKey).toStdWString(); }

QString digestOf(const QString& path)
{
    QByteArray data;
    if (!winfs::read(path, &data))
        return QString();
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

QString value(const wchar_t* name) { return QString::fromStdWString(platform::registryValue(key(), name)); }

bool setValue(const wchar_t* name, const QString& data)
{
    return platform::registrySetValue(key(), name, data.toStdWString());
}

bool putBackBootFile(const QString& backup, const QString& target)
{
    if (!winfs::isFile(backup))
        return false;
    if (!winfs::copy(backup, target)) {
        winfs::remove(target);
        winfs::copy(backup, target);
    }
    platform::setFileAttributes(winfs::w(target), platform::AttrArchive | platform::AttrSystem |
                                                      platform::AttrHidden | platform::AttrReadOnly);
    return true;
}

} // namespace installrecord
