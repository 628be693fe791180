// The archive tool's technical listing as text, and the test that keeps an
// image's paths inside the directory they are copied to.
#pragma once

#include "engine/installengine.h"

#include <QString>
#include <QStringList>

namespace listing {

// A path of an image that may be joined to a base directory and handed to the
// archive tool: relative, without ".." elements, and without the characters
// that would change the tool's command line (quotes, wildcards, a leading
// switch dash) or name a drive or stream (colons).
bool isSafeImagePath(const QString& path);

// A safe path that the archive tool's list file can also name: the tool trims
// every line of it and takes a line starting with ";" for a comment.
bool nameableInListFile(const QString& path);

// The files, sizes and folders of a listing text; paths that fail
// isSafeImagePath go to `refused` instead.
ArchiveListing listingFromText(const QString& text, QStringList* refused = nullptr);
// The same from the tool's own bytes, its paths in UTF-8 or else in the
// 8-bit code page.
ArchiveListing listingFromBytes(const QByteArray& bytes, QStringList* refused, bool utf8);

// The files of `files` whose path contains `name` in any letter case, in
// order. Names that only a possible configuration file can contain are
// looked for among those alone, found once per listing.
QStringList filesContaining(const QString& name, const QStringList& files);

// The "/" form ("/casper/vmlinuz") of every file whose "/" form contains
// `pathText` (either separator), in order; the same lookup of the same
// listing is answered once.
QStringList slashFormsContaining(const QString& pathText, const QStringList& files);

// The files that may be read as configuration, with `alsoTake` (in listing
// order, then those of `alsoTake` not in the listing).
QStringList configurationCandidates(const QStringList& files, const QStringList& alsoTake);

} // namespace listing
