#include "catalog/downloadhosts.h"

#include <QMap>

namespace downloadhosts {

static const QMap<QString, QString>& defaults()
{
    static const QMap<QString, QString> table = {
        {"blag-alt", "mirrors.kernel.org"},       // HTTP mirror of BLAG's alternative link
        {"blag", "ftp.blagblagblag.org"},         // BLAG's own FTP server
        {"gnewsense", "cdimage.gnewsense.org"},   // gNewSense's CD image server
        {"gnustep", "ftp.gnustep.org"},           // HTTP mirror of the GNUstep images
        {"ututo", "ftp.gnu.org"},                 // Musix and UTUTO over FTP, Dynebolic over HTTP
    };
    return table;
}

QString host(const QString& name)
{
    const QString overrides = qEnvironmentVariable("LODESTRAP_HOSTS");
    for (const QString& pair : overrides.split(',', Qt::SkipEmptyParts)) {
        const int eq = pair.indexOf('=');
        if (eq > 0 && pair.left(eq).trimmed() == name)
            return pair.mid(eq + 1).trimmed();
    }
    return defaults().value(name);
}

} // namespace downloadhosts
