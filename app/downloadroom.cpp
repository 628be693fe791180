// Room for a catalog version, judged on the first page before anything is
// fetched: the target drive against what the image's files will take there,
// the temporary folder against the download.
#include "lodestrap.h"

#include "platform/platform.h"
#include "run/roomestimate.h"
#include "run/sizetext.h"
#include "winfs.h"

const CatalogVersion* lodestrap::chosenCatalogVersion() const
{
    if (run.catalogOrigin == "builtin" || InstallEngine::customCatalogActive())
        return nullptr;
    const CatalogDistribution* distribution = run.catalog.distribution(distroselect->currentText());
    if (!distribution)
        return nullptr;
    for (const CatalogVersion& v : distribution->versions)
        if (InstallEngine::versionText(*distribution, v) == dverselect->currentText())
            return &v;
    return nullptr;
}

QString lodestrap::downloadRoomProblem(const QString& root) const
{
    const CatalogVersion* version = chosenCatalogVersion();
    if (!version || version->size <= 0)
        return QString();
    const qint64 image = version->size;
    std::wstring fileSystem;
    if (!platform::fileSystemName(winfs::w(root), &fileSystem))
        fileSystem.clear();
    const qint64 cluster =
        roomestimate::defaultClusterSize(winfs::q(fileSystem), platform::volumeSize(winfs::w(root)));
    const qint64 onDrive = version->floppy ? image : roomestimate::neededForImage(image, cluster);
    const qint64 needed = onDrive + run.setupFilesSize();
    const qint64 free = platform::freeSpace(winfs::w(root));
    if (free >= 0 && needed > free)
        return tr("%1 needs about %2 on %3 (the image's %4 and what the drive's clusters of %5 add), "
                  "but only %6 are free there. Make room on the drive or choose another one.")
            .arg(version->label, sizetext::size(quint64(needed)), root, sizetext::size(quint64(image)),
                 sizetext::size(quint64(cluster)), sizetext::size(quint64(free)));
    if (run.keptDownloadOf(*version))
        return QString();
    const QString tempRoot = run.tempDir.left(3);
    const qint64 tempFree = platform::freeSpace(winfs::w(tempRoot));
    if (tempFree >= 0 && image > tempFree)
        return tr("The download of %1 needs %2 in the temporary folder %3, but only %4 are free "
                  "there. Make room there and try again.")
            .arg(version->label, sizetext::size(quint64(image)), run.tempDir,
                 sizetext::size(quint64(tempFree)));
    return QString();
}
