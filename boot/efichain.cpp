/*
 * Chooses between the shim and GRUB found in an image and the embedded pair. The image's pair is
 * taken only if its shim yields certificates, its GRUB passes verification under Secure Boot, and
 * that GRUB would read a menu from its start folder. To find this out, the code pulls named
 * sections out of PE files, reads the certificate and digest lists in them, and walks GRUB's
 * module area for its prefix and built-in scripts. Damaged input mostly ends in empty results,
 * which the choice then treats as a refusal.
 */
#include "boot/efichain.h"

#include <QRegularExpression>

namespace efichain {

namespace {

quint32 le32(const QByteArray& data, qsizetype at)
{
    if (at < 0 || at + 4 > data.size())
        return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint64 le64(const QByteArray& data, qsizetype at) { return le32(data, at) | quint64(le32(data, at + 4)) << 32; }

quint16 le16(const QByteArray& data, qsizetype at)
{
    if (at < 0 || at + 2 > data.size())
        return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData() + at);
    return quint16(p[0] | p[1] << 8);
}

// EFI_CERT_X509_GUID and EFI_CERT_SHA256_GUID as they lie in memory.
const QByteArray x509Type = QByteArray::fromHex("a159c0a5e494a74a87b5ab155c2bf072");
const QByteArray sha256Type = QByteArray::fromHex("2616c4c14c509240aca941f936934328");

// EFI_SIGNATURE_LIST entries: type, list size, header size, entry size,
// header, then entries of an owner GUID and the data.
void readSignatureLists(const QByteArray& data, QList<QByteArray>* certificates, QList<QByteArray>* digests)
{
    // 28 bytes are the fixed list header: a type of 16 and three sizes of 4 each.
    for (qsizetype at = 0; at + 28 <= data.size();) {
        const QByteArray type = data.mid(at, 16);
        const qsizetype listSize = le32(data, at + 16);
        const qsizetype headerSize = le32(data, at + 20);
        const qsizetype entrySize = le32(data, at + 24);
        // An entry has to hold more than its 16-byte owner, and a size of 0 would never advance
        // the inner loop. Lists read before a damaged one are kept.
        if (listSize < 28 || at + listSize > data.size() || entrySize <= 16)
            return;
        // For SHA-256 an entry is 16 + 32 = 48 bytes, so a list of 124 bytes without an extra
        // header holds (124 - 28) / 48 = 2 digests. A null output pointer means that the caller
        // does not want that kind.
        for (qsizetype e = at + 28 + headerSize; e + entrySize <= at + listSize; e += entrySize) {
            const QByteArray value = data.mid(e + 16, entrySize - 16);
            if (type == x509Type && certificates)
                *certificates << value;
            else if (type == sha256Type && entrySize == 16 + 32 && digests)
                *digests << value;
        }
        at += listSize;
    }
}

} // namespace

// Returns the content of the first section with this name; a missing section, a damaged image and
// an empty section all give an empty result.
QByteArray peSection(const QByteArray& image, const QByteArray& name)
{
    if (image.size() < 0x40 || !image.startsWith("MZ"))
        return {};
    const qsizetype pe = le32(image, 0x3C);
    if (pe <= 0 || pe + 24 > image.size() || image.mid(pe, 4) != QByteArray("PE\0\0", 4))
        return {};
    const qsizetype table = pe + 24 + le16(image, pe + 20);
    const int count = le16(image, pe + 6);
    for (int i = 0; i < count; ++i) {
        const qsizetype at = table + 40 * i;
        if (at + 40 > image.size())
            return {};
        QByteArray sectionName = image.mid(at, 8);
        // The name field is padded with zeros, but a name of exactly eight characters has no
        // terminator.
        sectionName.truncate(sectionName.indexOf('\0') < 0 ? 8 : sectionName.indexOf('\0'));
        // Longer names ("/4") are offsets into the COFF string table.
        if (sectionName.startsWith('/')) {
            bool ok = false;
            const qsizetype offset = sectionName.mid(1).toLongLong(&ok);
            // The string table follows the symbol table, whose records are 18 bytes each. With 10
            // symbols at 4096 it starts at 4276, and "/4" names the text at 4280. ".vendor_cert"
            // has more than eight characters and so needs this path.
            const qsizetype strings = qsizetype(le32(image, pe + 12)) + qsizetype(le32(image, pe + 16)) * 18;
            if (ok && le32(image, pe + 12) != 0 && strings + offset < image.size()) {
                const qsizetype nameEnd = image.indexOf('\0', strings + offset);
                sectionName = image.mid(strings + offset, nameEnd < 0 ? -1 : nameEnd - strings - offset);
            }
        }
        if (sectionName != name)
            continue;
        const qsizetype virtualSize = le32(image, at + 8);
        const qsizetype rawSize = le32(image, at + 16);
        const qsizetype offset = le32(image, at + 20);
        if (offset + rawSize > image.size())
            return {};
        // The raw data is padded to the file alignment; the virtual size is the real one.
        return image.mid(offset, virtualSize > 0 ? qMin(virtualSize, rawSize) : rawSize);
    }
    return {};
}

authenticode::TrustAnchors shimAnchors(const QByteArray& shim)
{
    authenticode::TrustAnchors anchors;
    const QByteArray table = peSection(shim, ".vendor_cert");
    if (table.size() < 16)
        return anchors;
    // The section starts with four numbers: the sizes of the allowed and denied data, then their
    // offsets from the start of the section.
    const qsizetype authorizedSize = le32(table, 0), deniedSize = le32(table, 4);
    const qsizetype authorizedAt = le32(table, 8), deniedAt = le32(table, 12);
    if (authorizedAt + authorizedSize <= table.size()) {
        const QByteArray authorized = table.mid(authorizedAt, authorizedSize);
        // 0x30 opens a DER sequence, so the data is one bare certificate; otherwise it is read as
        // signature lists, from which only certificates are taken.
        if (authorized.startsWith('\x30'))
            anchors.certificates << authorized;
        else
            readSignatureLists(authorized, &anchors.certificates, nullptr);
    }
    if (deniedAt + deniedSize <= table.size())
        readSignatureLists(table.mid(deniedAt, deniedSize), nullptr, &anchors.deniedDigests);
    return anchors;
}

// Here digests count as allowed, while the denied list stays empty.
authenticode::TrustAnchors signatureDatabaseAnchors(const QByteArray& lists)
{
    authenticode::TrustAnchors anchors;
    readSignatureLists(lists, &anchors.certificates, &anchors.allowedDigests);
    return anchors;
}

GrubSearch grubSearchOf(const QByteArray& grub)
{
    GrubSearch out;
    // `base` is where the module header starts within `mods`: 0 in a section of its own, otherwise
    // the first match in the whole file, or -1 without one.
    QByteArray mods = peSection(grub, "mods");
    qsizetype base = 0;
    if (!mods.startsWith("mimg")) {
        // Without a section of that name the module area follows the code.
        base = grub.indexOf("mimg");
        mods = grub;
    }
    if (base < 0 || le32(mods, base) != 0x676d696d)
        return out;
    // Both offsets count from the module header, not from the start of the file.
    const qsizetype first = base + qsizetype(le64(mods, base + 8));
    const qsizetype end = base + qsizetype(le64(mods, base + 16));
    if (first <= base || end > mods.size() || first > end)
        return out;
    out.isGrub = true;
    // Matches the variable with and without braces, $cmdpath and ${cmdpath}.
    static const QRegularExpression startFolder("source\\s+\\$\\{?cmdpath\\}?/grub\\.cfg");
    for (qsizetype at = first; at + 8 <= end;) {
        const quint32 type = le32(mods, at);
        const qsizetype size = le32(mods, at + 4);
        // The size includes the module's own 8-byte header; a smaller one would stop the walk from
        // advancing.
        if (size < 8 || at + size > end)
            break;
        const QByteArray body = mods.mid(at + 8, size - 8);
        if (type == 3) // the prefix
            out.prefix = QString::fromUtf8(body.left(body.indexOf('\0') < 0 ? body.size() : body.indexOf('\0')));
        else if ((type == 1 || type == 2) && QString::fromLatin1(body).contains(startFolder))
            out.readsStartFolder = true; // the embedded config or the memdisk holding its script
        at += size;
    }
    return out;
}

// Gives the menu's file name when this GRUB will look in its start folder, and an empty string
// when it looks elsewhere or is no GRUB.
QString menuPlaceOf(const GrubSearch& grub, bool prefixFolderExists)
{
    if (!grub.isGrub)
        return {};
    QString prefix = grub.prefix;
    // Trailing slashes are dropped first, so "/EFI/Morva/" matches as well.
    while (prefix.endsWith('/'))
        prefix.chop(1);
    if (prefix.isEmpty() || prefix.compare("/EFI/Morva", Qt::CaseInsensitive) == 0)
        return "grub.cfg";
    // A prefix in parentheses names a device, so a menu in the start folder would not be found
    // through it.
    if (prefix.startsWith('('))
        return {};
    // The built-in script counts only while the prefix folder is absent from the partition.
    if (grub.readsStartFolder && !prefixFolderExists)
        return "grub.cfg";
    return {};
}

} // namespace efichain

namespace efichain {

// Each way out adds the firmware's certificates and allowed digests to the chain returned.
// `refusal` may be null; otherwise it tells why the image's own pair was turned down.
Chain chooseChain(const Chain& image, const Chain& embedded, const authenticode::TrustAnchors& firmware,
                  const std::function<QByteArray(const QString&)>& read,
                  const std::function<bool(const QString&)>& espHasFolder, bool secureBoot, ChainRefusal* refusal)
{
    if (refusal)
        *refusal = ChainRefusal::None;
    auto withFirmware = [&firmware](Chain chain) {
        chain.anchors.certificates += firmware.certificates;
        chain.anchors.allowedDigests += firmware.allowedDigests;
        return chain;
    };
    auto refuse = [&](ChainRefusal why) {
        if (refusal)
            *refusal = why;
        return withFirmware(embedded);
    };
    // An image without a shim is no refusal: the embedded pair is used and the reason stays None.
    if (image.shim.isEmpty())
        return withFirmware(embedded);
    if (image.grub.isEmpty())
        return refuse(ChainRefusal::NoGrubBeside);
    Chain own = image;
    own.imageOwn = true;
    own.anchors = shimAnchors(read(image.shim));
    // This has to be tested before the firmware's certificates are added, or a file without any of
    // its own would pass as a shim.
    if (own.anchors.certificates.isEmpty())
        return refuse(ChainRefusal::NotAShim);
    own = withFirmware(own);
    const QByteArray grubBytes = read(image.grub);
    // Without Secure Boot the signature is not checked at all.
    if (secureBoot && authenticode::verify(grubBytes, own.anchors).verdict != authenticode::Verdict::Trusted)
        return refuse(ChainRefusal::GrubNotTrusted);
    const GrubSearch search = grubSearchOf(grubBytes);
    const QString prefix = search.prefix;
    // The folder is looked up only for a plain path; an empty prefix or one with a device never
    // reaches espHasFolder.
    if (menuPlaceOf(search, !prefix.isEmpty() && !prefix.startsWith('(') && espHasFolder(prefix)).isEmpty())
        return refuse(ChainRefusal::MenuElsewhere);
    return own;
}

} // namespace efichain
