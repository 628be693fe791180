// The versions list names the release a pattern version stands for now: the
// checksum list of its folder says which file that is ("13 netinst" becomes
// "13.8.0 netinst" when the list names debian-13.8.0-amd64-netinst.iso).
#pragma once

#include "catalog/catalogfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace releaselabels {

// True for a version whose file is a pattern to look up in its list.
bool byPattern(const CatalogVersion& version);

// The checksum lists the catalog's pattern versions need, each once.
QStringList listsToLookUp(const Catalog& catalog);

// `label` with its leading release number replaced by the longer one in
// `fileName` that begins with it ("13 netinst", "debian-13.8.0-…" →
// "13.8.0 netinst"); `label` itself when the name holds none.
QString labelFor(const QString& label, const QString& fileName);

// Gives every pattern version that `listUrl` serves the label of the release
// the list names (the distribution's default follows); true when a label changed.
bool apply(Catalog* catalog, const QString& listUrl, const QByteArray& list);

} // namespace releaselabels
