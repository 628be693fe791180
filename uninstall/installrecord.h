// What the registry record of a hard-disk installation holds beside the
// values everyone knows (Location, DisplayName, UninstallString, WArch64):
// digests of the files the removal trusts, and which Windows boot files the
// installation created. Shared by the setup, which writes them, and the
// removal, which reads them.
#pragma once

#include <QString>

#include <string>

namespace installrecord {

// The uninstall key, as the platform layer's registry calls take it.
std::wstring key();

// SHA-256 of the installation's file list, folder list and undo script, in
// lower-case hexadecimal.
extern const wchar_t* const fileListDigest;
extern const wchar_t* const pathListDigest;
extern const wchar_t* const undoScriptDigest;
// SHA-256 of the file that holds each written file's size and digest
// (filesums.h); absent in records of older versions.
extern const wchar_t* const fileSumsDigest;
// "true" when C:\boot.ini or C:\config.sys did not exist before.
extern const wchar_t* const createdBootIni;
extern const wchar_t* const createdConfigSys;
// On UEFI PCs: the firmware boot entry's identifier ({...}), the files of
// the installation's folder below \EFI\ on the EFI System Partition, joined
// by "|", and that folder's name (absent: Morva).
extern const wchar_t* const firmwareEntry;
extern const wchar_t* const efiFiles;
extern const wchar_t* const efiFolder;

// Morva's FAT32 partition for a live system, taken from the system drive:
// its drive letter ("M:"), and the system drive's size before, in bytes.
extern const wchar_t* const livePartition;
extern const wchar_t* const systemSizeBefore;
// Its volume serial (8 hex digits) and size in bytes: the removal deletes
// only the volume of that serial, wherever its letter is now.
extern const wchar_t* const livePartitionSerial;
extern const wchar_t* const livePartitionSize;

// The boot menu's timeout before the first installation (Vista and later),
// and boot.ini's first timeout line before it.
extern const wchar_t* const bootTimeout;
extern const wchar_t* const bootIniTimeout;
// boot.ini and config.sys as the installation left them, together with
// whether it created them and the digest of their backups: the removal
// deletes a created file or puts its backup back only while this holds.
extern const wchar_t* const bootIniDigest;
extern const wchar_t* const configSysDigest;

// Every value name the record may hold, for its removal.
extern const wchar_t* const allValues[];
extern const int allValueCount;

// The digest of a file's bytes; empty when it cannot be read.
QString digestOf(const QString& path);

// The check value of a boot file's state: its bytes, and either that it was
// created or its backup's bytes (a missing backup counts as none).
QString bootFileCheck(const QByteArray& file, bool created, const QString& backupPath);

// Puts a Windows boot file (boot.ini, config.sys) back from its backup, with
// the attributes Windows gives it; false without a backup.
bool putBackBootFile(const QString& backup, const QString& target);

QString value(const wchar_t* name);
bool setValue(const wchar_t* name, const QString& data);

} // namespace installrecord
