// What a UEFI boot chain's own files say about themselves: the certificates
// a shim trusts (its embedded vendor certificate or database, and its deny
// list), and where a GRUB core image reads its menu.
#pragma once

#include "boot/authenticode.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace efichain {

// The raw content of a PE section by name; empty when there is none.
QByteArray peSection(const QByteArray& image, const QByteArray& name);

// The `.vendor_cert` table of a shim: an X.509 certificate (DER) or an
// EFI signature list of certificates and SHA-256 digests; the deny list
// beside it holds digests (and certificates, which are left out of the
// anchors). No certificates: this is no shim.
authenticode::TrustAnchors shimAnchors(const QByteArray& shim);

// The GRUB core image's configuration search, as its embedded objects give
// it: the prefix (a path on its boot device, or "(dev)/path") and whether
// its embedded script falls back to the folder it was started from.
struct GrubSearch {
    bool isGrub = false;
    QString prefix;
    bool readsStartFolder = false;
};
GrubSearch grubSearchOf(const QByteArray& grub);

// The firmware's db (EFI signature lists): its certificates and the digests
// of images it allows; shim trusts both beside its own.
authenticode::TrustAnchors signatureDatabaseAnchors(const QByteArray& lists);

// Where that GRUB reads Morva's menu when it is started from \EFI\Morva\ of
// an ESP on which `prefixFolderExists` tells whether its prefix folder is
// there: "grub.cfg" beside it, or empty when it would read another menu
// (an installed system's) or one outside Morva's folder.
QString menuPlaceOf(const GrubSearch& grub, bool prefixFolderExists);

} // namespace efichain

namespace efichain {

// The shim, GRUB and MokManager that go into \EFI\Morva\: the image's own
// (`image`, paths empty where the image has none) when it carries a shim
// with GRUB beside it whose menu place is Morva's folder, else `embedded`.
// `read` gives a file's bytes and `espHasFolder` whether a folder
// ("/EFI/debian") exists on the ESP. `firmware` (the db) is trusted beside
// whichever shim is chosen, as shim itself trusts it.
struct Chain {
    QString shim, grub, mokManager; // mokManager empty: none
    bool imageOwn = false;
    authenticode::TrustAnchors anchors;
};
// Why an image's chain was not taken (None: it was, or the image has none).
enum class ChainRefusal { None, NoGrubBeside, NotAShim, GrubNotTrusted, MenuElsewhere };
Chain chooseChain(const Chain& image, const Chain& embedded, const authenticode::TrustAnchors& firmware,
                  const std::function<QByteArray(const QString&)>& read,
                  const std::function<bool(const QString&)>& espHasFolder, bool secureBoot,
                  ChainRefusal* refusal = nullptr);

} // namespace efichain
