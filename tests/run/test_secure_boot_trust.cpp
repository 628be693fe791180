// Which signed UEFI images a shim would start, and where a GRUB core image
// reads its menu. Keys and certificates are made at test time; Debian's own
// shim, MokManager and GRUBs are the real ones of the build.
#include "boot/authenticode.h"
#include "boot/efichain.h"
#include "signingfixture.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QTest>

// Tests two decisions about UEFI boot files: whether an image's signature leads to what a shim
// trusts, and which grub.cfg a GRUB will read. initTestCase() prepares what the tests share,
// namely an unsigned PE, two families of keys and the anchors of Debian's shim; if it fails, Qt
// Test runs none of the others. The data function of verdicts() signs that PE in different ways,
// and the test passes each result to authenticode::verify() with the row's anchors. The tests only
// read the shared members, so their order does not matter. This macro lets a Verdict travel in a
// data column.
Q_DECLARE_METATYPE(authenticode::Verdict)

namespace {

const char* const debianShim = "/usr/lib/shim/shimx64.efi.signed";
const char* const debianMokManager = "/usr/lib/shim/mmx64.efi.signed";
// The GRUB for CDs and, below it, the one for installed systems; they differ in the built-in
// prefix, which debianGrubs() checks.
const char* const debianCdGrub = "/usr/lib/grub/x86_64-efi-signed/gcdx64.efi.signed";
const char* const debianGrub = "/usr/lib/grub/x86_64-efi-signed/grubx64.efi.signed";
// Sixteen bytes that tell, in a UEFI signature list, what its entries hold. shimAnchors() uses
// this one with a certificate and the next one with a SHA-256 digest.
const QByteArray x509Type = QByteArray::fromHex("a159c0a5e494a74a87b5ab155c2bf072");
const QByteArray sha256Type = QByteArray::fromHex("2616c4c14c509240aca941f936934328");

} // namespace

class TestSecureBootTrust : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void verdicts_data();
    void verdicts();
    void shimAnchors();
    void grubMenuPlace_data();
    void grubMenuPlace();
    void debianGrubs();

private:
    QTemporaryDir dir;
    QByteArray plain; // an unsigned PE (Debian's MokManager without its signature)
    // Three chains: fakeDebianCa issues fakeDebianSigner, vendorCa issues vendorSigner, and
    // vendorCa issues intermediate, which issues leafOfIntermediate.
    TestKey fakeDebianCa, fakeDebianSigner, vendorCa, vendorSigner, intermediate, leafOfIntermediate;
    authenticode::TrustAnchors debian;
};

void TestSecureBootTrust::initTestCase()
{
    QVERIFY(dir.isValid());
    plain = unsignedCopy(dir.path(), readAllOf(debianMokManager));
    QVERIFY(plain.startsWith("MZ"));
    debian = efichain::shimAnchors(readAllOf(debianShim));
    QVERIFY(!debian.certificates.isEmpty());
    // The shim holds its certificate in DER form; the PEM copy is what verdicts_data() later has
    // carried along in a signature.
    writeAllTo(dir.path() + "/debianca.der", debian.certificates.value(0));
    QVERIFY(runTool("openssl", {"x509", "-inform", "der", "-in", dir.path() + "/debianca.der", "-out",
                                dir.path() + "/debianca.pem"}));
    // Named exactly like Debian's, made here: only the names are Debian's.
    fakeDebianCa = makeTestKey(dir.path(), "fakeca", "Debian Secure Boot CA");
    fakeDebianSigner = makeTestKey(dir.path(), "fakesigner", "Debian Secure Boot Signer 2022 - linux", fakeDebianCa,
                                   false);
    vendorCa = makeTestKey(dir.path(), "vendorca", "Test Vendor Secure Boot CA");
    vendorSigner = makeTestKey(dir.path(), "vendorsigner", "Test Vendor Secure Boot Signer", vendorCa, false);
    // An issuer has to be made before what it signs. This one gets true where the signers get
    // false, as it goes on to issue the leaf.
    intermediate = makeTestKey(dir.path(), "intermediate", "Test Vendor Intermediate", vendorCa, true);
    leafOfIntermediate = makeTestKey(dir.path(), "leaf", "Test Vendor Leaf", intermediate, false);
    for (const TestKey* k : {&fakeDebianCa, &fakeDebianSigner, &vendorCa, &vendorSigner, &intermediate,
                             &leafOfIntermediate})
        QVERIFY2(!k->key.isEmpty(), "openssl could not make the test keys");
    // The self-made CA's name is Debian's, byte for byte: only the keys tell them apart.
    const QByteArray debianName = QByteArray("\x13\x15") + "Debian Secure Boot CA";
    // In front of the name stand its DER tag, 0x13 for a PrintableString, and its length, 0x15,
    // which is 21 characters. They are a literal of their own because the D, e and b of Debian are
    // hex digits and would be read as part of the escape.
    QVERIFY(debian.certificates.value(0).contains(debianName));
    // The signer's own name is a different one, so the match is the issuer field that fakeDebianCa
    // left in it.
    QVERIFY(readAllOf(fakeDebianSigner.der).contains(debianName));
}

void TestSecureBootTrust::verdicts_data()
{
    using V = authenticode::Verdict;
    // Signed copies are made here, which works because Qt Test calls initTestCase() before any
    // data function.
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QString>("trusts"); // "debian", "vendor", "vendor-signer", "intermediate"
    QTest::addColumn<V>("verdict");
    QTest::addColumn<QString>("signer");

    const QString d = dir.path();
    const QByteArray debianSigned = readAllOf(debianMokManager);
    const QByteArray fake = signedCopy(d, plain, fakeDebianSigner);
    const QByteArray vendor = signedCopy(d, plain, vendorSigner);
    QVERIFY(!fake.isEmpty() && !vendor.isEmpty());
    QTest::newRow("Debian's own signature, Debian's shim")
        << debianSigned << "debian" << V::Trusted << "Debian Secure Boot Signer 2022 - shim";
    QTest::newRow("Debian's real GRUB, Debian's shim")
        << readAllOf(debianCdGrub) << "debian" << V::Trusted << "Debian Secure Boot Signer 2022 - grub2";
    // The signer's name is still reported for an untrusted image, so these rows also show that a
    // matching name does not lead to trust.
    QTest::newRow("a self-made certificate named like Debian's signer")
        << fake << "debian" << V::Untrusted << "Debian Secure Boot Signer 2022 - linux";
    // Debian's real CA certificate carried along proves nothing: it did not sign the signer.
    QTest::newRow("the same, with Debian's real CA certificate carried along")
        << signedCopy(d, plain, fakeDebianSigner, d + "/debianca.pem") << "debian" << V::Untrusted
        << "Debian Secure Boot Signer 2022 - linux";
    // An empty signer means that the test does not compare the name.
    QTest::newRow("unsigned") << plain << "debian" << V::Unsigned << "";
    QTest::newRow("the image's own vendor key, its shim")
        << vendor << "vendor" << V::Trusted << "Test Vendor Secure Boot Signer";
    // Here the anchor is the signing certificate itself, with no CA above it in the list.
    QTest::newRow("the vendor certificate is the signer's own")
        << vendor << "vendor-signer" << V::Trusted << "Test Vendor Secure Boot Signer";
    QTest::newRow("Debian's signature, another vendor's shim")
        << debianSigned << "vendor" << V::Untrusted << "Debian Secure Boot Signer 2022 - shim";
    QTest::newRow("the vendor's key, Debian's shim")
        << vendor << "debian" << V::Untrusted << "Test Vendor Secure Boot Signer";
    // The leaf was issued by the intermediate, which the anchors do not hold. Only with its
    // certificate in the signature can the chain be followed from leaf to intermediate to
    // vendorCa; the next row leaves it out.
    QTest::newRow("through an intermediate carried in the signature")
        << signedCopy(d, plain, leafOfIntermediate, intermediate.cert) << "vendor" << V::Trusted << "Test Vendor Leaf";
    QTest::newRow("through an intermediate that is missing")
        << signedCopy(d, plain, leafOfIntermediate) << "vendor" << V::Untrusted << "Test Vendor Leaf";
    QByteArray changed = vendor;
    // Flips the lowest bit of byte 1041. The certificates are untouched, so the signer is still
    // known, but the digest no longer fits: Mismatch and not Untrusted.
    changed[0x400 + 17] = char(changed[0x400 + 17] ^ 0x01); // in the first section
    QTest::newRow("a byte changed after signing") << changed << "vendor" << V::Mismatch << "Test Vendor Secure Boot Signer";
    // The same image that is Trusted two columns of anchors earlier: the deny list wins over a
    // good chain.
    QTest::newRow("on the deny list") << vendor << "vendor+deny" << V::Revoked << "";
    QTest::newRow("not a PE image") << QByteArray(4096, 'x') << "vendor" << V::NotAnEfiImage << "";
    QByteArray cut = vendor;
    // The signature table lies at the end of the file, so the header now announces more than there
    // is. That must not pass for an unsigned image.
    cut.chop(100);
    QTest::newRow("signature table past the end") << cut << "vendor" << V::NotAnEfiImage << "";
}

void TestSecureBootTrust::verdicts()
{
    QFETCH(QByteArray, image);
    QFETCH(QString, trusts);
    QFETCH(authenticode::Verdict, verdict);
    QFETCH(QString, signer);
    authenticode::TrustAnchors anchors;
    if (trusts == "debian")
        anchors = debian;
    else if (trusts == "vendor-signer")
        anchors.certificates << readAllOf(vendorSigner.der);
    else
        anchors.certificates << readAllOf(vendorCa.der);
    // Denies the digest of the very image under test, computed as the signature check sees it.
    if (trusts == "vendor+deny")
        anchors.deniedDigests << authenticode::imageDigest(image);
    const authenticode::Result r = authenticode::verify(image, anchors);
    QCOMPARE(r.verdict, verdict);
    if (!signer.isEmpty())
        QCOMPARE(r.signer, signer);
}

void TestSecureBootTrust::shimAnchors()
{
    // Debian's shim: its CA as a certificate (a long section name, kept in the
    // COFF string table) and a deny list of digests.
    QCOMPARE(debian.certificates.size(), 1);
    // One certificate and no more, so index 0 is all there is to look at.
    QVERIFY(debian.certificates[0].contains("Debian Secure Boot CA"));
    QVERIFY(debian.deniedDigests.size() > 10);
    for (const QByteArray& digest : std::as_const(debian.deniedDigests))
        QCOMPARE(digest.size(), 32);

    const QByteArray ca = readAllOf(vendorCa.der);
    // The shim-like image carries the bare certificate here and, further down, the same one
    // wrapped in a signature list; both forms have to give the same anchor.
    const QByteArray asCertificate = shimLike(dir.path(), plain, ca);
    QVERIFY(!asCertificate.isEmpty());
    QCOMPARE(efichain::shimAnchors(asCertificate).certificates, QList<QByteArray>{ca});

    // Any 32 bytes would do as an entry for the deny list.
    const QByteArray digest = QCryptographicHash::hash("revoked", QCryptographicHash::Sha256);
    const QByteArray asList =
        shimLike(dir.path(), plain, signatureList(x509Type, ca), signatureList(sha256Type, digest));
    const authenticode::TrustAnchors fromList = efichain::shimAnchors(asList);
    QCOMPARE(fromList.certificates, QList<QByteArray>{ca});
    QCOMPARE(fromList.deniedDigests, QList<QByteArray>{digest});

    // Images without a shim's certificate section give an empty list, whether they are signed or
    // not.
    QVERIFY(efichain::shimAnchors(plain).certificates.isEmpty());
    QVERIFY(efichain::shimAnchors(readAllOf(debianCdGrub)).certificates.isEmpty());
}

// An empty place means that no grub.cfg beside the loader would be read. An existing prefix folder
// goes first: /EFI/debian gives "" when the folder is there and grub.cfg when it is not, provided
// that the GRUB also looks in its start folder.
void TestSecureBootTrust::grubMenuPlace_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("readsStartFolder");
    QTest::addColumn<bool>("prefixFolderExists");
    QTest::addColumn<QString>("place");
    QTest::newRow("no prefix: the folder it starts from") << "" << false << false << "grub.cfg";
    QTest::newRow("Morva's own folder") << "/EFI/Morva" << false << true << "grub.cfg";
    QTest::newRow("CD GRUB, no /boot/grub on the ESP") << "/boot/grub" << true << false << "grub.cfg";
    QTest::newRow("an installed Debian's folder is there") << "/EFI/debian" << true << true << "";
    QTest::newRow("no installed Debian") << "/EFI/debian" << true << false << "grub.cfg";
    QTest::newRow("only its prefix, another folder") << "/EFI/fedora" << false << false << "";
    // The prefix names a disk and partition, so the start folder does not help even though this
    // GRUB reads it.
    QTest::newRow("a prefix on a named device") << "(hd0,gpt2)/boot/grub" << true << false << "";
}

void TestSecureBootTrust::grubMenuPlace()
{
    QFETCH(QString, prefix);
    QFETCH(bool, readsStartFolder);
    QFETCH(bool, prefixFolderExists);
    QFETCH(QString, place);
    // Filled in by hand, so the rule is tested without a GRUB image for each case.
    efichain::GrubSearch grub;
    grub.isGrub = true;
    grub.prefix = prefix;
    grub.readsStartFolder = readsStartFolder;
    QCOMPARE(efichain::menuPlaceOf(grub, prefixFolderExists), place);
}

void TestSecureBootTrust::debianGrubs()
{
    // What Debian's two signed GRUBs carry.
    const efichain::GrubSearch cd = efichain::grubSearchOf(readAllOf(debianCdGrub));
    QVERIFY(cd.isGrub);
    // The same prefix and start folder setting as in the CD row of grubMenuPlace_data(), here read
    // from the real file.
    QCOMPARE(cd.prefix, QString("/boot/grub"));
    QVERIFY(cd.readsStartFolder);
    const efichain::GrubSearch installed = efichain::grubSearchOf(readAllOf(debianGrub));
    QCOMPARE(installed.prefix, QString("/EFI/debian"));
    // A PE that is no GRUB has to be told apart, or its missing prefix would look like a GRUB
    // without one.
    QVERIFY(!efichain::grubSearchOf(plain).isGrub);
}

QTEST_MAIN(TestSecureBootTrust)
#include "test_secure_boot_trust.moc"
