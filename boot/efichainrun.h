// The boot chain a hard-disk run on a UEFI PC puts into \EFI\Morva\: the
// image's own files are taken out of it into the run's private folder while
// the archive tool is there (the system drive never gets an EFI\ folder from
// an image), and the choice is made once the ESP is mounted.
#pragma once

#include "boot/efichain.h"

namespace efichain {

// Takes EFI\BOOT\BOOTX64.EFI and the grubx64.efi and mmx64.efi beside it out
// of an image (`files`: its listing) through `extract(pathInImage, target)`.
void takeImageChain(const QStringList& files, const QString& tempDir,
                    const std::function<bool(const QString&, const QString&)>& extract);

// `espRoot` e.g. "S:\".
Chain chainForRun(const QString& tempDir, const QString& espRoot, bool secureBoot, ChainRefusal* refusal);

} // namespace efichain
