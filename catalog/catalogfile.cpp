/*
 * Turns JSON text into a Catalog. parse() takes the text through three stages, the JSON parser,
 * the schema and a field-by-field copy that also looks for duplicates, and stops at the first
 * problem. The caller's catalog is assigned only after all three have passed. shipped() sends the
 * embedded catalog down the same path, and the schema comes from an embedded resource too.
 */
#include "catalog/catalogfile.h"

#include "catalog/checksumlist.h"
#include "catalog/jsonschema.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

// The pointer leads into `distributions`, so it is good only while this catalog lives and its list
// is unchanged. Names are unique after parse(), so the first match is the only one.
const CatalogDistribution* Catalog::distribution(const QString& name) const
{
    for (const CatalogDistribution& d : distributions)
        if (d.name == name)
            return &d;
    return nullptr;
}

namespace catalogfile {

namespace {

QByteArray resource(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty bytes, which parse() reports as not being JSON.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A value that is not a string becomes an empty text, as toString() has no other default here.
QMap<QString, QString> texts(const QJsonObject& object)
{
    QMap<QString, QString> map;
    for (auto it = object.begin(); it != object.end(); ++it)
        map.insert(it.key(), it.value().toString());
    return map;
}

} // namespace

QJsonObject schema()
{
    // Read and parsed at the first call only; later calls return the same object.
    static const QJsonObject loaded =
        QJsonDocument::fromJson(resource(":/catalog.schema.json")).object();
    return loaded;
}

bool parse(const QByteArray& text, Catalog* catalog, QString* problem)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        // The line of the fault says more than a byte offset.
        const int line = text.left(error.offset).count('\n') + 1;
        *problem = QCoreApplication::translate("lodestrap", "it is not JSON (line %1: %2).").arg(line).arg(error.errorString());
        return false;
    }
    // A top-level array is handed on as an array, because object() would turn it into an empty
    // object and the schema check would describe the wrong fault.
    const QString broken = jsonschema::problem(document.isObject() ? QJsonValue(document.object())
                                                                   : QJsonValue(document.array()),
                                               schema());
    if (!broken.isEmpty()) {
        *problem = broken;
        return false;
    }
    // Filled apart from `*catalog`, so that a duplicate found halfway leaves the caller's catalog
    // as it was.
    Catalog read;
    const QJsonObject top = document.object();
    read.updated = top.value("updated").toString();
    QSet<QString> names;
    const QJsonArray distributions = top.value("distributions").toArray();
    for (int i = 0; i < distributions.size(); ++i) {
        const QJsonObject d = distributions.at(i).toObject();
        CatalogDistribution distribution;
        distribution.name = d.value("name").toString();
        // The run finds its download by the names shown, so they must be unique.
        if (names.contains(distribution.name)) {
            *problem = QCoreApplication::translate("lodestrap", "distributions[%1].name: %2 is there twice.").arg(i).arg(distribution.name);
            return false;
        }
        names.insert(distribution.name);
        distribution.homepage = d.value("homepage").toString();
        distribution.description = texts(d.value("description").toObject());
        distribution.notes = texts(d.value("notes").toObject());
        distribution.logo = d.value("logo").toString();
        distribution.defaultVersion = d.value("default").toString();
        QSet<QString> labels;
        const QJsonArray versions = d.value("versions").toArray();
        for (int j = 0; j < versions.size(); ++j) {
            const QJsonObject v = versions.at(j).toObject();
            CatalogVersion version;
            version.label = v.value("label").toString();
            version.architecture = v.value("architecture").toString();
            // A label may come back with another architecture, such as "12" for amd64 and for
            // i386, but not with the same one. The newline keeps the two parts from running
            // together: "1" with "2a" and "12" with "a" stay different.
            const QString key = version.label + "\n" + version.architecture;
            if (labels.contains(key)) {
                *problem = QCoreApplication::translate("lodestrap", "distributions[%1].versions[%2]: %3 (%4) is there twice.")
                               .arg(i)
                               .arg(j)
                               .arg(version.label, version.architecture);
                return false;
            }
            labels.insert(key);
            // Any other kind, or none, leaves this false.
            version.floppy = v.value("kind").toString() == "floppy";
            version.url = v.value("url").toString();
            // JSON numbers arrive as doubles, which hold whole numbers exactly up to 2^53; a
            // missing size becomes 0.
            version.size = qint64(v.value("size").toDouble());
            // checksumlist::find() lower-cases as well, so a checksum from either source has the
            // same form when a download is compared with it.
            version.sha256 = v.value("sha256").toString().toLower();
            // Without "checksums" this is an empty object and both texts below stay empty, so
            // hasChecksum() then rests on `sha256` alone.
            const QJsonObject list = v.value("checksums").toObject();
            version.checksumList = list.value("url").toString();
            version.checksumFile = list.value("file").toString();
            distribution.versions << version;
        }
        read.distributions << distribution;
    }
    *catalog = read;
    return true;
}

Catalog shipped()
{
    Catalog catalog;
    QString problem;
    // Checked by the tests; a broken shipped catalog leaves the list empty.
    if (!parse(resource(":/catalog.json"), &catalog, &problem))
        qWarning("The shipped catalog is broken: %s", qPrintable(problem));
    return catalog;
}

QString checksumFromList(const QByteArray& list, const QString& fileName)
{
    return checksumlist::find(list, fileName).sha256;
}

} // namespace catalogfile
