// Images downloaded and checked in this session, kept in the temporary
// folder so that another try onto another drive does not fetch them again.
#include "engine/installengine.h"

#include "winfs.h"

const InstallEngine::KeptDownload* InstallEngine::keptDownloadOf(const CatalogVersion& version) const
{
    auto it = keptDownloads.constFind(version.url);
    if (it == keptDownloads.constEnd() || !winfs::isFile(it->file))
        return nullptr;
    // A catalog that names another checksum by now wants another image.
    if (!version.sha256.isEmpty() && version.sha256.compare(it->sha256, Qt::CaseInsensitive) != 0)
        return nullptr;
    return &*it;
}
