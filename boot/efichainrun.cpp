/*
 * Collects two candidate boot chains, the image's own and the one built into the program, and
 * hands them to chooseChain with the firmware's db. takeImageChain has to run first: it fills a
 * folder below the run's private one, and chainForRun later looks at which files lie there. That
 * folder is the sole link between the two, so a file that was not extracted becomes an empty path.
 */
#include "boot/efichainrun.h"

#include "platform/platform.h"
#include "winfs.h"

#include <QFile>

namespace efichain {

namespace {

const char* const chainFolder = "efichain\\";
const char* const shimName = "bootx64.efi";
const char* const grubName = "grubx64.efi";
const char* const mokName = "mmx64.efi";

} // namespace

void takeImageChain(const QStringList& files, const QString& tempDir,
                    const std::function<bool(const QString&, const QString&)>& extract)
{
    const QString folder = tempDir + chainFolder;
    // Files left by an earlier call would otherwise pass for this image's chain in chainForRun.
    for (const char* name : {shimName, grubName, mokName})
        winfs::remove(folder + name);
    for (const QString& file : files)
        if (file.compare("EFI\\BOOT\\BOOTX64.EFI", Qt::CaseInsensitive) == 0)
            for (const QString& beside : files) {
                // Lower case makes the name match the constants, so GRUBX64.EFI in the listing is
                // still written as grubx64.efi.
                const QString name = winfs::fileNameOf(beside).toLower();
                if (winfs::directoryOf(beside).compare(winfs::directoryOf(file), Qt::CaseInsensitive) == 0 &&
                    (name == shimName || name == grubName || name == mokName))
                    extract(beside, folder + name);
            }
}

Chain chainForRun(const QString& tempDir, const QString& espRoot, bool secureBoot, ChainRefusal* refusal)
{
    auto read = [](const QString& path) {
        QByteArray bytes;
        if (path.startsWith(':')) {
            // Qt resource paths need ":/", so ":efi/shimx64.efi" is opened as ":/efi/shimx64.efi".
            QFile f(path.startsWith(":/") ? path : ":/" + path.mid(1));
            if (f.open(QIODevice::ReadOnly))
                bytes = f.readAll();
        } else {
            winfs::read(path, &bytes);
        }
        return bytes;
    };
    Chain embedded;
    embedded.shim = ":efi/shimx64.efi";
    embedded.grub = ":efi/grubx64.efi";
    embedded.mokManager = ":efi/mmx64.efi";
    embedded.anchors = shimAnchors(read(embedded.shim));
    const QString folder = tempDir + chainFolder;
    auto taken = [&folder](const char* name) {
        return winfs::isFile(folder + name) ? folder + name : QString();
    };
    Chain image;
    image.shim = taken(shimName);
    image.grub = taken(grubName);
    image.mokManager = taken(mokName);
    auto espHasFolder = [&espRoot](const QString& prefix) {
        QString relative = prefix;
        // `espRoot` ends in a separator already: "S:\" and "/EFI/debian" give "S:\EFI\debian".
        while (relative.startsWith('/'))
            relative.remove(0, 1);
        return winfs::isDirectory(winfs::nativeSeparators(espRoot + relative));
    };
    const std::string db = platform::firmwareSignatureDatabase();
    const authenticode::TrustAnchors firmware = signatureDatabaseAnchors(QByteArray(db.data(), qsizetype(db.size())));
    return chooseChain(image, embedded, firmware, read, espHasFolder, secureBoot, refusal);
}

} // namespace efichain
