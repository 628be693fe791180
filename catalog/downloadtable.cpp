// A catalog choice turned into downloads: a CD image for the disk image
// installation, or for a floppy entry MEMDISK and the image as the initrd.
#include "engine/installengine.h"

#include "catalog/catalogfile.h"
#include "catalog/checksumlist.h"
#include "catalog/releasefile.h"
#include "catalog/customver.h"
#include "catalog/downloadhosts.h"
#include "net/randtmpfile.h"
#include "run/sizetext.h"
#include "winfs.h"

#include <QRegularExpression>

namespace {

// One row of the built-in table; builtInUrl() takes the first row that fits and joins scheme, host
// and path into the URL.
struct DownloadRow {
    const char* distribution;
    const char* versionTest; // nullptr: always
    const char* scheme;
    const char* host;        // name of the host setting
    const char* path;        // %1: the version key
};

// Order matters: a row with a version test must stand before the row without one for the same
// distribution, or it is never reached. "1.0r4" of Musix takes the DVD row, while "2.0" falls
// through to the next and gives "MusixGNU+Linux2.0_Stable.iso". GNUstep Live and UTUTO have no
// general row, so an unlisted version of theirs finds nothing. The tests are compared with a
// lower-cased key and must be written in lower case.
const DownloadRow builtInTable[] = {
    {"BLAG", "90001-i386 (alternative link)", "http", "blag-alt", "/blag/90000/en/iso/BLAG-90001-i386.iso"},
    {"BLAG", nullptr, "ftp", "blag", "/pub/BLAG/linux/90000/en/iso/BLAG-%1.iso"},
    {"Dynebolic", nullptr, "http", "ututo", "/mirrors/dynebolic/dyne-%1.iso"},
    {"gNewSense", nullptr, "http", "gnewsense", "/gnewsense-livecd-%1.iso"},
    {"GNUstep Live", "1.8 (amd64)", "http", "gnustep", "/mirror/gnustep/GNUSTEP-amd64-1.8.iso"},
    {"GNUstep Live", "1.9 (amd64)", "http", "gnustep", "/mirror/gnustep/GNUSTEP-amd64-1.9.iso"},
    {"GNUstep Live", "1.8 (i486)", "http", "gnustep", "/mirror/gnustep/GNUSTEP-i486-1.8.iso"},
    {"GNUstep Live", "1.9 (i486)", "http", "gnustep", "/mirror/gnustep/GNUSTEP-i486-1.9.iso"},
    {"Musix GNU+Linux", "1.0r4", "ftp", "ututo", "/gnu+linux-distros/ututo-e/MusixGNU+Linux1.0R4_DVD_Stable.iso"},
    {"Musix GNU+Linux", nullptr, "ftp", "ututo", "/gnu+linux-distros/ututo-e/MusixGNU+Linux%1_Stable.iso"},
    {"UTUTO", "xs2008_amd32", "ftp", "ututo", "/gnu+linux-distros/ututo-e/UTUTO-XS2008_DVD-amd32.iso"},
    {"UTUTO", "xs2008_amd64", "ftp", "ututo", "/gnu+linux-distros/ututo-e/UTUTO-XS2008_DVD-amd64.iso"},
    {"UTUTO", "xs2008_intel32", "ftp", "ututo", "/gnu+linux-distros/ututo-e/UTUTO-XS2008_DVD-intel32.iso"},
    {"UTUTO", "xs2008_intel64", "ftp", "ututo", "/gnu+linux-distros/ututo-e/UTUTO-XS2008_DVD-intel64.iso"},
};

// A negative size is shown as 0, since the cast to unsigned would make it enormous.
QString catalogSizeText(qint64 size) { return sizetext::size(quint64(qMax<qint64>(size, 0))); }

QString customText(const QString& key) { return customcatalog::text(key); }

} // namespace

// The URL of the built-in table for a distribution and version key; empty
// when no row fits.
static QString builtInUrl(const QString& distribution, const QString& versionKey)
{
    for (const DownloadRow& row : builtInTable) {
        if (distribution != row.distribution)
            continue;
        // The key only has to contain the test, so text around it does no harm.
        if (row.versionTest && !versionKey.contains(row.versionTest))
            continue;
        QString path = row.path;
        // Rows for a fixed image have no marker, and arg() prints a warning when it finds none to
        // replace.
        if (path.contains("%1"))
            path = path.arg(versionKey);
        // One call with three arguments, so that a percent sign in the host or path is not taken
        // for a marker.
        return QString("%1://%2%3").arg(row.scheme, downloadhosts::host(row.host), path);
    }
    return QString();
}

// The version of the catalog file whose text in the versions list, cut as
// the run cuts it, is `version`.
static const CatalogVersion* versionNamed(const CatalogDistribution& distribution,
                                          const QString& version)
{
    // The comparison covers the whole text with its size and architecture, not just the label. A
    // change to versionText() therefore changes what `version` has to look like.
    for (const CatalogVersion& v : distribution.versions) {
        QString shown = InstallEngine::versionText(distribution, v);
        shown.remove("_Live");
        shown.remove("_NetInstall");
        shown.remove("_x64");
        if (shown == version)
            return &v;
    }
    return nullptr;
}

QString InstallEngine::versionText(const CatalogDistribution& distribution, const CatalogVersion& version)
{
    // One differing architecture puts the architecture into the text of every version of the
    // distribution: with amd64 and i386 in the list, "12" starts as "12 (amd64, " and with amd64
    // alone the size follows at once.
    for (const CatalogVersion& other : distribution.versions)
        if (other.architecture != version.architecture)
            return QString("%1 (%2, %3)").arg(version.label, version.architecture, catalogSizeText(version.size));
    return QString("%1 (%2)").arg(version.label, catalogSizeText(version.size));
}

// The image of `listed` downloaded into the temporary folder and checked
// against its published checksum; empty on a failure (lastError says why).
QString InstallEngine::fetchCatalogVersion(const CatalogVersion& listed)
{
    // A version that names its file by a pattern gets the name from the list.
    CatalogVersion version = listed;
    const bool byPattern = version.checksumFile.contains(QRegularExpression("[*?[]"));
    QString expected = byPattern ? QString() : version.sha256;
    QString source = tr("the catalog");
    if (expected.isEmpty() && !version.checksumList.isEmpty()) {
        // Before the image: a list that is gone spares a long download.
        const QString list = randtmpfile::randomFileName(tempDir, "txt");
        if (list.isEmpty()) {
            lastError = tr("No temporary file could be made in %1.").arg(tempDir);
            return QString();
        }
        if (!downloadFile(version.checksumList, list)) {
            lastError = tr("The checksum list could not be fetched. %1").arg(lastError);
            return QString();
        }
        QByteArray text;
        winfs::read(list, &text);
        winfs::remove(list);
        if (byPattern && !releasefile::resolve(text, &version, &lastError))
            return QString();
        const checksumlist::Lookup lookup = checksumlist::find(text, version.checksumFile);
        expected = lookup.sha256;
        if (expected.isEmpty() && !lookup.otherNames.isEmpty()) {
            lastError = tr("The checksum list %1 does not list %2; it names %3.")
                            .arg(version.checksumList, version.checksumFile, lookup.otherNames.mid(0, 3).join(", "));
            return QString();
        }
        if (expected.isEmpty()) {
            lastError = tr("The checksum list %1 holds no SHA-256 for %2.")
                            .arg(version.checksumList, version.checksumFile);
            return QString();
        }
        source = version.checksumList;
    }
    const QString image = randtmpfile::randomFileName(tempDir, version.floppy ? "img" : "iso");
    if (image.isEmpty()) {
        lastError = tr("No temporary file could be made in %1.").arg(tempDir);
        return QString();
    }
    if (!downloadFile(version.url, image) || runStopRequested)
        return QString();
    if (expected.isEmpty()) {
        runFinalNotes << tr("The download of %1 was not checked: the catalog gives no checksum for it.")
                             .arg(version.url);
    } else {
        const DownloadCheck check = checkDownload(image);
        const QString actual = check.sha256;
        if (actual.isEmpty()) {
            winfs::remove(image);
            if (!check.problem.isEmpty())
                lastError = check.problem;
            return QString();
        }
        if (actual != expected) {
            winfs::remove(image);
            lastError = tr("The download of %1 is not the published image: its SHA-256 is %2, but %3 "
                           "gives %4. The file was removed.")
                            .arg(version.url, actual, source, expected);
            return QString();
        }
        // Kept under the catalog's own address, by which a retry asks for it.
        keptDownloads.insert(listed.url, {image, expected});
    }
    return image;
}

bool InstallEngine::installCatalogVersion(const CatalogVersion& version)
{
    const KeptDownload* kept = keptDownloadOf(version);
    const QString image = kept ? kept->file : fetchCatalogVersion(version);
    if (image.isEmpty() || runStopRequested)
        return false;
    if (!version.floppy)
        return installDiskImage(image, installDir);
    const QString kernelFile = installDir + "ldskern";
    const QString initrdFile = installDir + "ldsinit";
    if (!formatBeforeWriting() || !installResource("memdisk", kernelFile))
        return false;
    // A floppy image the user chose to keep is not copied over.
    if (winfs::exists(initrdFile))
        return true;
    noteRunWrittenFile(initrdFile);
    if (!winfs::copy(image, initrdFile) || winfs::size(initrdFile) != winfs::size(image)) {
        lastError = tr("%1 could not be copied to %2: %3").arg(image, initrdFile, winfs::lastError());
        return false;
    }
    return true;
}

bool InstallEngine::installCatalogDistribution()
{
    if (catalogOrigin != "builtin" && !customCatalogActive()) {
        const CatalogDistribution* distribution = catalog.distribution(distroName);
        const CatalogVersion* version = distribution ? versionNamed(*distribution, distroVersion) : nullptr;
        if (!version) {
            lastError = tr("Morva has no download for %1 %2.").arg(distroName, distroVersion);
            return false;
        }
        return installCatalogVersion(*version);
    }
    const QString versionKey = distroVersion.toLower();
    const QString isoTempFile = randtmpfile::randomFileName(tempDir, "iso");
    const QString kernelFile = installDir + "ldskern";
    const QString initrdFile = installDir + "ldsinit";
    const QString nothing = tr("Morva has no download for %1 %2.").arg(distroName, distroVersion);
    // These lists carry no checksums.
    const QString unchecked =
        tr("The download of %1 %2 was not checked: the catalog gives no checksum for it.")
            .arg(distroName, distroVersion);

    auto installImage = [&](const QString& url) {
        if (isoTempFile.isEmpty()) {
            lastError = tr("No temporary file could be made in %1.").arg(tempDir);
            return false;
        }
        if (!downloadFile(url, isoTempFile))
            return false;
        runFinalNotes << unchecked;
        return installDiskImage(isoTempFile, installDir);
    };

    if (customCatalogActive()) {
        QString arch;
        if (is64Bit) {
            arch = customText("amd64");
            if (arch.isEmpty())
                arch = "amd64";
        } else {
            arch = customText("i386");
            if (arch.isEmpty())
                arch = "i386";
        }
        bool matched = false;
        for (int n = 1; n <= 9; ++n) {
            if (distroName != customText(customcatalog::nameKey(n)))
                continue;
            matched = true;
            const QString format = customText(customcatalog::formatKey(n));
            const QString url = customText(customcatalog::urlTemplateKey(n)).arg(versionKey).arg(arch);
            if (format.contains("img")) {
                if (!formatBeforeWriting() || !installResource("memdisk", kernelFile))
                    return false;
                // A floppy image the user chose to keep is not downloaded over.
                if (!winfs::exists(initrdFile)) {
                    if (!downloadFile(url, initrdFile))
                        return false;
                    runFinalNotes << unchecked;
                }
            } else if (!installImage(url)) {
                return false;
            }
        }
        if (!matched)
            lastError = nothing;
        return matched;
    }

    const QString url = builtInUrl(distroName, versionKey);
    if (url.isEmpty()) {
        lastError = nothing;
        return false;
    }
    return installImage(url);
}
