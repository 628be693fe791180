// The catalog file: distributions and their downloadable versions, read from
// JSON and checked against the schema in resources/catalog/.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

struct CatalogVersion {
    QString label;
    QString architecture;
    bool floppy = false;   // kind "floppy": booted through MEMDISK
    QString url;
    qint64 size = 0;
    QString sha256;        // lower-case hex; empty when none is given
    QString checksumList;  // URL of a SHA256SUMS-style list
    QString checksumFile;  // the file's name in that list
    bool hasChecksum() const { return !sha256.isEmpty() || !checksumList.isEmpty(); }
};

struct CatalogDistribution {
    QString name;
    QString homepage;
    QMap<QString, QString> description; // language code -> plain text; "en" always
    QMap<QString, QString> notes;       // install notes, optional
    QString logo;                        // an embedded resource path, optional
    QString defaultVersion;              // a label; empty: the first version
    QList<CatalogVersion> versions;
};

struct Catalog {
    QString updated; // YYYY-MM-DD, or with a time: which of two catalogs is newer
    QList<CatalogDistribution> distributions;
    bool isEmpty() const { return distributions.isEmpty(); }
    const CatalogDistribution* distribution(const QString& name) const;
};

namespace catalogfile {

// The schema that every catalog is checked against (embedded).
QJsonObject schema();
// Reads and checks a catalog; on failure `problem` says where and why.
bool parse(const QByteArray& text, Catalog* catalog, QString* problem);
// The catalog Morva carries.
Catalog shipped();
// The SHA-256 of `fileName` in a checksum list (GNU "HEX  name", "HEX *name",
// or BSD "SHA256 (name) = HEX", signed or not); empty when the list has
// none for it (checksumlist::find says which files it names instead).
QString checksumFromList(const QByteArray& list, const QString& fileName);

} // namespace catalogfile
