// A catalog version whose folder keeps only the current release names its
// file by a pattern ("debian-*-amd64-netinst.iso"); the published checksum
// list says which file that is now, so the version outlives point releases.
#pragma once

#include "catalog/catalogfile.h"

#include <QByteArray>
#include <QString>

namespace releasefile {

// The address of `name` in the folder of `url` (everything up to its last "/").
QString inFolderOf(const QString& url, const QString& name);

// Puts the one file of `list` that matches the version's pattern into its
// checksum file name and its address; false, with why in *problem, when the
// list names none or several.
bool resolve(const QByteArray& list, CatalogVersion* version, QString* problem);

} // namespace releasefile
