/*
 * Decides whether a PE image carries a signature that leads to one of the given anchors. The image
 * is first mapped by its headers, then hashed without the parts that signing changes, and that
 * digest is looked up in the deny and allow lists. If neither settles it, each PKCS#7 entry of the
 * certificate table is parsed, its digest compared with the file's, its RSA signature checked and
 * its signer followed up to an anchor. The parsers return plain structures whose valid flag is set
 * last, so a structure without it may be partly filled and has to be treated as unusable.
 */
#include "boot/authenticode.h"

#include "boot/rsaverify.h"

#include <QCryptographicHash>

#include <algorithm>
#include <optional>

namespace authenticode {

namespace {

// One DER element inside `data`: tag, the span of its content, and the whole.
struct Element {
    unsigned char tag = 0;
    qsizetype start = 0;   // of the tag
    qsizetype content = 0; // of the content
    qsizetype end = 0;     // one past the content
    bool valid = false;
};

// Reads the header at `at`; `limit` is one past the last byte the parent allows, and an element
// reaching beyond it stays invalid. For 30 82 01 0A the byte 82 announces two length bytes, so the
// length is 0x010A = 266, the content starts at at + 4 and ends at at + 270.
Element elementAt(const QByteArray& data, qsizetype at, qsizetype limit)
{
    Element e;
    if (at < 0 || at + 2 > limit)
        return e;
    e.tag = static_cast<unsigned char>(data[at]);
    if ((e.tag & 0x1F) == 0x1F) // multi-byte tags occur in none of these structures
        return e;
    qsizetype p = at + 1;
    qsizetype length = static_cast<unsigned char>(data[p++]);
    if (length & 0x80) {
        const int bytes = int(length & 0x7F);
        if (bytes == 0 || bytes > 4 || p + bytes > limit) // indefinite lengths are no DER
            return e;
        length = 0;
        for (int i = 0; i < bytes; ++i)
            length = (length << 8) | static_cast<unsigned char>(data[p++]);
    }
    // The length can turn negative only where qsizetype has 32 bits, when four length bytes have
    // the top bit set.
    if (length < 0 || p + length > limit)
        return e;
    e.start = at;
    e.content = p;
    e.end = p + length;
    e.valid = true;
    return e;
}

// All or nothing: one malformed child empties the whole list, so callers that test the number of
// children also reject damaged data. An invalid parent spans nothing and gives an empty list too.
QList<Element> childrenOf(const QByteArray& data, const Element& parent)
{
    QList<Element> out;
    for (qsizetype at = parent.content; at < parent.end;) {
        const Element e = elementAt(data, at, parent.end);
        if (!e.valid)
            return {};
        out << e;
        // A valid element is at least two bytes long, so the loop moves forward on each round.
        at = e.end;
    }
    return out;
}

// Names, serials and signed parts are taken whole, with tag and length, because they are compared
// or hashed that way; values such as digests and OIDs are taken as content only.
QByteArray whole(const QByteArray& data, const Element& e) { return data.mid(e.start, e.end - e.start); }
QByteArray contentOf(const QByteArray& data, const Element& e) { return data.mid(e.content, e.end - e.content); }

// These are content bytes without tag and length, to be compared with what contentOf() returns.
const QByteArray oidSignedData = QByteArray::fromHex("2a864886f70d010702");
const QByteArray oidMessageDigest = QByteArray::fromHex("2a864886f70d010904");
const QByteArray oidCommonName = QByteArray::fromHex("550403");

// An algorithm outside the table gives nullopt, and a signature that depends on it does not hold.
std::optional<QCryptographicHash::Algorithm> hashOfOid(const QByteArray& oid)
{
    static const struct {
        const char* hex;
        QCryptographicHash::Algorithm algorithm;
    } table[] = {{"2b0e03021a", QCryptographicHash::Sha1},
                 {"608648016503040201", QCryptographicHash::Sha256},
                 {"608648016503040202", QCryptographicHash::Sha384},
                 {"608648016503040203", QCryptographicHash::Sha512}};
    for (const auto& row : table)
        if (oid == QByteArray::fromHex(row.hex))
            return row.algorithm;
    return std::nullopt;
}

// AlgorithmIdentifier → its OID's content bytes.
QByteArray algorithmOid(const QByteArray& data, const Element& algorithm)
{
    const QList<Element> parts = childrenOf(data, algorithm);
    return !parts.isEmpty() && parts[0].tag == 0x06 ? contentOf(data, parts[0]) : QByteArray();
}

// DigestInfo ::= SEQUENCE { AlgorithmIdentifier, OCTET STRING }
struct DigestInfo {
    std::optional<QCryptographicHash::Algorithm> algorithm;
    QByteArray digest;
};

// Serves both the file digest inside the signed content and the block recovered from an RSA
// signature. A wrong shape leaves both fields empty; an unknown algorithm still fills the digest,
// so callers have to test the algorithm as well.
DigestInfo digestInfoOf(const QByteArray& data, const Element& info)
{
    DigestInfo out;
    const QList<Element> parts = childrenOf(data, info);
    if (info.tag != 0x30 || parts.size() != 2 || parts[0].tag != 0x30 || parts[1].tag != 0x04)
        return out;
    out.algorithm = hashOfOid(algorithmOid(data, parts[0]));
    out.digest = contentOf(data, parts[1]);
    return out;
}

// The parts of an X.509 certificate as byte copies, so that issuer and subject can be compared
// byte for byte. `der` is filled even when parsing fails, which lets chainsToAnchor() still match
// an identical certificate.
struct Certificate {
    QByteArray der;
    QByteArray tbs;       // the signed part, whole
    QByteArray signature; // the issuer's signature over tbs
    QByteArray serial;    // INTEGER, whole
    QByteArray issuer;    // Name, whole
    QByteArray subject;   // Name, whole
    QByteArray publicKeyInfo;
    QByteArray modulus;
    QByteArray exponent;
    bool valid = false;
};

// A Name is a sequence of sets of type and value pairs, hence the three levels; the first common
// name found wins, and without one the result is empty.
QString commonNameIn(const QByteArray& data, const Element& name)
{
    for (const Element& rdn : childrenOf(data, name))
        for (const Element& pair : childrenOf(data, rdn)) {
            const QList<Element> kv = childrenOf(data, pair);
            if (kv.size() == 2 && kv[0].tag == 0x06 && contentOf(data, kv[0]) == oidCommonName)
                return QString::fromUtf8(contentOf(data, kv[1]));
        }
    return {};
}

QString commonNameOf(const QByteArray& nameDer)
{
    return commonNameIn(nameDer, elementAt(nameDer, 0, nameDer.size()));
}

Certificate certificateOf(const QByteArray& der)
{
    Certificate c;
    c.der = der;
    const Element top = elementAt(der, 0, der.size());
    const QList<Element> parts = childrenOf(der, top);
    if (!top.valid || top.tag != 0x30 || parts.size() != 3 || parts[0].tag != 0x30 || parts[2].tag != 0x03)
        return c;
    c.tbs = whole(der, parts[0]);
    const QByteArray bits = contentOf(der, parts[2]);
    // The first content byte of a BIT STRING counts the unused bits at its end. Signatures and
    // keys are whole bytes, so it has to be 0, and it is cut off before use.
    if (bits.isEmpty() || bits[0] != '\0')
        return c;
    c.signature = bits.mid(1);
    QList<Element> fields = childrenOf(der, parts[0]);
    // The version field is optional. Removing it keeps the positions below fixed: serial 0, issuer
    // 2, subject 4, key 5.
    if (!fields.isEmpty() && fields[0].tag == 0xA0)
        fields.removeFirst();
    // serial, signature algorithm, issuer, validity, subject, key
    if (fields.size() < 6 || fields[0].tag != 0x02 || fields[2].tag != 0x30 || fields[4].tag != 0x30 ||
        fields[5].tag != 0x30)
        return c;
    c.serial = whole(der, fields[0]);
    c.issuer = whole(der, fields[2]);
    c.subject = whole(der, fields[4]);
    c.publicKeyInfo = whole(der, fields[5]);
    const QList<Element> key = childrenOf(der, fields[5]);
    if (key.size() != 2 || key[1].tag != 0x03)
        return c;
    const QByteArray keyBits = contentOf(der, key[1]);
    if (keyBits.isEmpty() || keyBits[0] != '\0')
        return c;
    const QByteArray rsaKey = keyBits.mid(1);
    // The bit string wraps a DER structure of its own, so from here on the offsets count from the
    // start of rsaKey, not of der.
    const Element rsaTop = elementAt(rsaKey, 0, rsaKey.size());
    const QList<Element> numbers = childrenOf(rsaKey, rsaTop);
    if (!rsaTop.valid || numbers.size() != 2 || numbers[0].tag != 0x02 || numbers[1].tag != 0x02)
        return c; // not an RSA key: nothing these chains use
    c.modulus = contentOf(rsaKey, numbers[0]);
    c.exponent = contentOf(rsaKey, numbers[1]);
    c.valid = true;
    return c;
}

// Whether `signature` over `message` was made with the key of `signer`.
bool rsaSigned(const Certificate& signer, const QByteArray& message, const QByteArray& signature)
{
    if (!signer.valid)
        return false;
    // The public key turns the signature back into the DigestInfo the signer put in; the message
    // is then hashed with the algorithm named there.
    const QByteArray info = rsa::digestInfoOfBlock(rsa::publicOperation(signature, signer.exponent, signer.modulus));
    const Element e = elementAt(info, 0, info.size());
    // The DigestInfo has to fill the recovered block exactly; trailing bytes make the signature
    // fail.
    if (!e.valid || e.end != info.size())
        return false;
    const DigestInfo d = digestInfoOf(info, e);
    return d.algorithm && !d.digest.isEmpty() && QCryptographicHash::hash(message, *d.algorithm) == d.digest;
}

// The names only pick the candidate; the RSA check over tbs, tag and length included, decides.
bool issuedBy(const Certificate& child, const Certificate& issuer)
{
    return child.valid && issuer.valid && child.issuer == issuer.subject && rsaSigned(issuer, child.tbs, child.signature);
}

// Depth-first search from `cert` upwards through the carried certificates; verify() starts it with
// depth 0.
bool chainsToAnchor(const Certificate& cert, const QList<Certificate>& carried, const QList<Certificate>& anchors,
                    int depth)
{
    // An anchor ends the search when it is this very certificate, has the same key, or issued it.
    // The key comparison requires a valid anchor, because two unparsed certificates would both
    // have an empty key and so look equal.
    for (const Certificate& a : anchors)
        if (a.der == cert.der || (a.valid && a.publicKeyInfo == cert.publicKeyInfo) || issuedBy(cert, a))
            return true;
    // Certificates that issued each other would otherwise send the recursion round in circles. The
    // anchors are still tried at depth 8 before the search gives up.
    if (depth >= 8)
        return false;
    for (const Certificate& next : carried)
        if (next.der != cert.der && issuedBy(cert, next) && chainsToAnchor(next, carried, anchors, depth + 1))
            return true;
    return false;
}

// Reads outside the data give 0 instead of failing, so callers have to rule out 0 or check the
// range wherever that matters.
quint32 le32(const QByteArray& data, qsizetype at)
{
    if (at < 0 || at + 4 > data.size())
        return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData() + at);
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 le16(const QByteArray& data, qsizetype at)
{
    if (at < 0 || at + 2 > data.size())
        return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData() + at);
    return quint16(p[0] | p[1] << 8);
}

// File offsets and sizes that digestOf() needs to leave out the right bytes; they may be used only
// when `valid` is set.
struct PeLayout {
    qsizetype checksum = 0;
    qsizetype certificateEntry = -1; // the data directory entry; -1: none
    qsizetype headersSize = 0;
    qsizetype tableOffset = 0;
    qsizetype tableSize = 0;
    QList<QPair<qsizetype, qsizetype>> sections; // file offset, raw size
    bool valid = false;
};

PeLayout layoutOf(const QByteArray& image)
{
    PeLayout l;
    if (image.size() < 0x40 || !image.startsWith("MZ"))
        return l;
    const qsizetype pe = le32(image, 0x3C);
    // 24 bytes are the four of the PE signature and the 20 of the COFF header; the optional header
    // follows them.
    if (pe <= 0 || pe + 24 > image.size() || image.mid(pe, 4) != QByteArray("PE\0\0", 4))
        return l;
    const qsizetype optional = pe + 24;
    const quint16 magic = le16(image, optional);
    // PE32+ has its data directories 112 bytes into the optional header, PE32 96 bytes. With pe =
    // 128 a PE32+ image has its optional header at 152, the directories at 264 and the certificate
    // entry at 264 + 32 = 296.
    const qsizetype directories = magic == 0x20B ? optional + 112 : magic == 0x10B ? optional + 96 : -1;
    if (directories < 0 || directories > image.size())
        return l;
    l.checksum = optional + 64;
    l.headersSize = le32(image, optional + 60);
    // The number of directories stands in the four bytes before them. The certificate table is the
    // fifth, so a smaller number means that there is no entry to skip or read.
    if (le32(image, directories - 4) >= 5) {
        l.certificateEntry = directories + 4 * 8;
        // Unlike the other directories, this one holds a file offset and not a memory address, so
        // it needs no translation through the sections.
        l.tableOffset = le32(image, l.certificateEntry);
        l.tableSize = le32(image, l.certificateEntry + 4);
        if (l.tableSize > 0 && (l.tableOffset <= 0 || l.tableOffset + l.tableSize > image.size()))
            return l;
    }
    const qsizetype sectionTable = optional + le16(image, pe + 20);
    const int sectionCount = le16(image, pe + 6);
    // The headers have to reach past the certificate entry, or digestOf() could not cut it out of
    // them.
    if (l.headersSize <= l.certificateEntry + 8 || l.headersSize > image.size() ||
        sectionTable + 40 * sectionCount > image.size())
        return l;
    for (int i = 0; i < sectionCount; ++i) {
        const qsizetype at = sectionTable + 40 * i;
        const qsizetype size = le32(image, at + 16);
        const qsizetype offset = le32(image, at + 20);
        // Sections without raw data, such as uninitialised memory, occupy nothing in the file;
        // their offset means nothing and is not checked.
        if (size == 0)
            continue;
        if (offset + size > image.size())
            return l;
        l.sections << qMakePair(offset, size);
    }
    // Authenticode hashes the sections by their position in the file, which need not be the order
    // of the section table.
    std::sort(l.sections.begin(), l.sections.end());
    l.valid = true;
    return l;
}

// Hashes the image without the checksum field, the certificate directory entry and the certificate
// table: all three change when a signature is added, so the digest stays the same before and after
// signing.
QByteArray digestOf(const QByteArray& image, const PeLayout& l, QCryptographicHash::Algorithm algorithm)
{
    QCryptographicHash hash(algorithm);
    auto add = [&](qsizetype from, qsizetype to) {
        if (to > from)
            hash.addData(QByteArrayView(image.constData() + from, to - from));
    };
    if (l.certificateEntry < 0) {
        add(0, l.checksum);
        add(l.checksum + 4, l.headersSize);
    } else {
        add(0, l.checksum);
        add(l.checksum + 4, l.certificateEntry);
        add(l.certificateEntry + 8, l.headersSize);
    }
    // Counts how far the hash has come, to find data after the last section. With headers of 1024
    // and sections of 4096 and 512 bytes it reaches 5632; in a file of 7680 bytes with a table of
    // 1536, the bytes from 5632 to 6144 are hashed as well.
    qsizetype hashed = l.headersSize;
    for (const auto& s : l.sections) {
        add(s.first, s.first + s.second);
        hashed += s.second;
    }
    add(hashed, image.size() - l.tableSize);
    return hash.result();
}

// One PKCS#7 SignedData of the certificate table.
struct Signature {
    std::optional<QCryptographicHash::Algorithm> imageAlgorithm;
    QByteArray imageDigest;    // what the signer says the file's digest is
    QByteArray signedContent;  // SpcIndirectDataContent's content octets
    QList<Certificate> certificates;
    QByteArray signerIssuer, signerSerial;
    // Hashes the signed content for the messageDigest attribute; the file itself is hashed with
    // imageAlgorithm, which may differ.
    std::optional<QCryptographicHash::Algorithm> signerAlgorithm;
    QByteArray signedAttributes; // re-tagged as a SET; empty: none
    QByteArray attributeDigest;  // messageDigest attribute
    QByteArray encryptedDigest;
    bool valid = false;
};

// Walks down from the outer ContentInfo and returns at the first part of the wrong shape. What was
// read until then stays, so verify() may still learn the signer's name from a signature that is
// not valid.
Signature signatureOf(const QByteArray& d)
{
    Signature s;
    const Element top = elementAt(d, 0, d.size());
    QList<Element> info = childrenOf(d, top);
    if (!top.valid || info.size() != 2 || info[0].tag != 0x06 || contentOf(d, info[0]) != oidSignedData ||
        info[1].tag != 0xA0)
        return s;
    const QList<Element> explicitData = childrenOf(d, info[1]);
    if (explicitData.size() != 1 || explicitData[0].tag != 0x30)
        return s;
    const QList<Element> fields = childrenOf(d, explicitData[0]);
    // version, digestAlgorithms, contentInfo, [0] certificates, [1] crls, signerInfos
    if (fields.size() < 4 || fields[2].tag != 0x30 || fields.last().tag != 0x31)
        return s;
    const QList<Element> content = childrenOf(d, fields[2]);
    if (content.size() != 2 || content[1].tag != 0xA0)
        return s;
    const QList<Element> indirect = childrenOf(d, content[1]);
    if (indirect.size() != 1 || indirect[0].tag != 0x30)
        return s;
    // The signature covers the content octets without their tag and length.
    s.signedContent = contentOf(d, indirect[0]);
    const QList<Element> indirectParts = childrenOf(d, indirect[0]);
    if (indirectParts.size() != 2)
        return s;
    const DigestInfo image = digestInfoOf(d, indirectParts[1]);
    s.imageAlgorithm = image.algorithm;
    s.imageDigest = image.digest;
    // Certificates that could not be parsed are kept too; their valid flag keeps them from being
    // taken as signer or issuer.
    for (const Element& f : fields)
        if (f.tag == 0xA0)
            for (const Element& c : childrenOf(d, f))
                if (c.tag == 0x30)
                    s.certificates << certificateOf(whole(d, c));
    const QList<Element> signers = childrenOf(d, fields.last());
    // Only the first signer is read.
    if (signers.isEmpty())
        return s;
    QList<Element> signer = childrenOf(d, signers[0]);
    // version, issuerAndSerialNumber, digestAlgorithm, [0] attributes, encryption algorithm, digest
    if (signer.size() < 5 || signer[1].tag != 0x30)
        return s;
    const QList<Element> issuerAndSerial = childrenOf(d, signer[1]);
    if (issuerAndSerial.size() != 2)
        return s;
    s.signerIssuer = whole(d, issuerAndSerial[0]);
    s.signerSerial = whole(d, issuerAndSerial[1]);
    s.signerAlgorithm = hashOfOid(algorithmOid(d, signer[2]));
    // Index of the encryption algorithm: 3 without signed attributes, 4 with them; the encrypted
    // digest comes right after it.
    qsizetype next = 3;
    if (signer[3].tag == 0xA0) {
        QByteArray attributes = whole(d, signer[3]);
        // The attributes are stored under the tag [0] but signed as a SET. Only the tag byte
        // differs, so replacing it restores the bytes that the signer hashed.
        attributes[0] = char(0x31);
        s.signedAttributes = attributes;
        for (const Element& attribute : childrenOf(d, signer[3])) {
            const QList<Element> kv = childrenOf(d, attribute);
            if (kv.size() == 2 && kv[0].tag == 0x06 && contentOf(d, kv[0]) == oidMessageDigest) {
                const QList<Element> values = childrenOf(d, kv[1]);
                if (values.size() == 1 && values[0].tag == 0x04)
                    s.attributeDigest = contentOf(d, values[0]);
            }
        }
        ++next;
    }
    if (signer.size() < next + 2 || signer[next + 1].tag != 0x04)
        return s;
    s.encryptedDigest = contentOf(d, signer[next + 1]);
    s.valid = true;
    return s;
}

} // namespace

// Gives the same digest that verify() looks up in the lists of TrustAnchors.
QByteArray imageDigest(const QByteArray& image)
{
    const PeLayout l = layoutOf(image);
    return l.valid ? digestOf(image, l, QCryptographicHash::Sha256) : QByteArray();
}

Result verify(const QByteArray& image, const TrustAnchors& anchors)
{
    Result result;
    const PeLayout l = layoutOf(image);
    if (!l.valid)
        return result;
    const QByteArray sha256 = digestOf(image, l, QCryptographicHash::Sha256);
    // The deny list comes first, so a digest on both lists is Revoked.
    if (anchors.deniedDigests.contains(sha256)) {
        result.verdict = Verdict::Revoked;
        return result;
    }
    if (anchors.allowedDigests.contains(sha256)) {
        result.verdict = Verdict::Trusted;
        return result;
    }
    QList<Certificate> trusted;
    for (const QByteArray& der : anchors.certificates)
        trusted << certificateOf(der);
    // A readable image counts as unsigned until the table shows a PKCS#7 entry.
    result.verdict = Verdict::Unsigned;
    bool sawSignature = false, sawMatch = false;
    // WIN_CERTIFICATE entries, each 8-byte aligned: length, revision, type.
    for (qsizetype at = l.tableOffset; l.tableSize > 0 && at + 8 <= l.tableOffset + l.tableSize;) {
        const qsizetype length = le32(image, at);
        // An entry shorter than its own header would keep the loop from advancing. A bad length
        // ends the walk, and the entries before it still decide the verdict.
        if (length < 8 || at + length > l.tableOffset + l.tableSize)
            break;
        if (le16(image, at + 6) == 0x0002) {
            sawSignature = true;
            const Signature s = signatureOf(image.mid(at + 8, length - 8));
            // Points into s.certificates and so lives only as long as this entry's signature.
            const Certificate* signer = nullptr;
            for (const Certificate& c : s.certificates)
                if (c.valid && c.issuer == s.signerIssuer && c.serial == s.signerSerial)
                    signer = &c;
            if (result.signer.isEmpty() && signer)
                result.signer = commonNameOf(signer->subject);
            // The file is hashed again with the algorithm this signature names, which need not be
            // SHA-256.
            const bool matchesFile = s.valid && s.imageAlgorithm && signer &&
                                     digestOf(image, l, *s.imageAlgorithm) == s.imageDigest;
            // Without attributes the RSA signature covers the content directly. With them it takes
            // two steps: the content's hash has to equal the messageDigest attribute, and the RSA
            // signature has to cover the attributes.
            bool signatureHolds = false;
            if (matchesFile && s.signedAttributes.isEmpty())
                signatureHolds = rsaSigned(*signer, s.signedContent, s.encryptedDigest);
            else if (matchesFile && s.signerAlgorithm)
                signatureHolds = QCryptographicHash::hash(s.signedContent, *s.signerAlgorithm) == s.attributeDigest &&
                                 rsaSigned(*signer, s.signedAttributes, s.encryptedDigest);
            if (signatureHolds) {
                sawMatch = true;
                // An image may carry several signatures and one that leads to an anchor is enough,
                // so a failure here only moves on to the next entry.
                if (chainsToAnchor(*signer, s.certificates, trusted, 0)) {
                    result.verdict = Verdict::Trusted;
                    result.signer = commonNameOf(signer->subject);
                    return result;
                }
            }
        }
        // Rounds up to the next multiple of 8: a length of 1501 moves on by 1504.
        at += (length + 7) & ~qsizetype(7);
    }
    // Mismatch also stands for signatures that could not be read or whose RSA check failed;
    // Untrusted needs at least one that holds.
    if (sawSignature)
        result.verdict = sawMatch ? Verdict::Untrusted : Verdict::Mismatch;
    return result;
}

} // namespace authenticode
