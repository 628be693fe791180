// The keys of the custom catalog that a translation file puts in place of
// any catalog.
#include "engine/installengine.h"

#include "catalog/customver.h"

namespace customcatalog {

QString text(const QString& key)
{
    // An untranslated key comes back as it is, so callers see the key itself and not an empty
    // text.
    return QCoreApplication::translate("customver", key.toUtf8().constData());
}

QString nameKey(int n) { return QString("Distro Name %1").arg(n); }
QString defaultVersionKey(int n) { return QString("default-distro%1version-1.0").arg(n); }
QString descriptionKey(int n)
{
    return QString("<b>Homepage:</b> distro%1-homepage<br/><b>Description:</b> distro%1-description"
                   "<br/><b>Install Notes:</b> distro%1-installnotes")
        .arg(n);
}
QString firstVersionKey(int n) { return QString("distro%1version-1.0").arg(n); }
QStringList furtherVersionKeys(int n)
{
    // Four keys for each m: n = 2 and m = 3 give "someotherversion2-3" plus its "_x64", "_Live"
    // and "_Live_x64" forms, 36 keys in all for one entry.
    QStringList keys;
    for (int m = 1; m <= 9; ++m) {
        const QString base = QString("someotherversion%1-%2").arg(n).arg(m);
        keys << base << base + "_x64" << base + "_Live" << base + "_Live_x64";
    }
    return keys;
}
QString formatKey(int n) { return QString("distro%1format-iso").arg(n); }
QString urlTemplateKey(int n)
{
    // The result is a template again: n takes %1, then the two-argument arg() turns %2 and %3 into
    // literal "%1" and "%2" in one pass. Chained calls would replace the "%1" just put in.
    return QString("http://distro%1.example.invalid/distro-release-%2/distro-architecture%3.iso")
        .arg(n)
        .arg("%1", "%2");
}

} // namespace customcatalog

bool InstallEngine::customCatalogActive()
{
    // Without a translation text() gives back "iscustomver-no", so the answer is false until a
    // translation file says otherwise.
    return customcatalog::text("iscustomver-no") == "iscustomver-yes";
}
