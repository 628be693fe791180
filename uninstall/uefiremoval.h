// Taking a UEFI installation away: the firmware boot entry (its pending
// one-time start, its place in the boot order, the entry itself, each looked
// at again afterwards) and Morva's files on the EFI System Partition. Used by
// the removal and by a run that failed after it made them.
#pragma once

#include <QString>
#include <QStringList>

struct ExternalAppResult;

namespace uefiremoval {

// Runs one command line of Windows' own tools (bcdedit, manage-bde) by a
// batch file in `folder`, its standard output kept in *output.
ExternalAppResult runCommandLine(const QString& folder, const QString& commandLine, QString* output);

// True for an identifier as bcdedit gives it: {8-4-4-4-12 hexadecimal}.
bool isEntryIdentifier(const QString& id);

// Empty when the entry is gone (an entry already gone counts), else why not.
QString removeFirmwareEntry(const QString& folder, const QString& id);

// Removes the named files from \EFI\<folderName>\ on the ESP at `espRoot`,
// and the folder when nothing else is left in it; false when one stays or
// the folder is not one of Morva's names.
bool removeEfiFiles(const QString& espRoot, const QStringList& names, const QString& folderName);

// The recorded UEFI installation's entry and ESP files; empty when they are
// gone (or there were none), else why not. The record's values stay.
QString removeRecordedUefiBoot(const QString& installDirectory);

} // namespace uefiremoval
