// Whether a UEFI image's Authenticode signature is one that a shim accepts:
// the signature matches the file, and its signer's certificate is one of the
// trusted certificates or chains to one of them through certificates the
// signature carries, each link checked by its RSA signature (names alone
// prove nothing: anyone can make a certificate called like a vendor's).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace authenticode {

enum class Verdict {
    NotAnEfiImage, // no PE image, or its certificate table lies outside it
    Unsigned,      // no PKCS#7 signature in the certificate table
    Mismatch,      // a signature whose digest is not the file's (changed after signing)
    Untrusted,     // signed, but no signature leads to a trusted certificate
    Revoked,       // the file's digest is on the deny list
    Trusted,
};

struct Result {
    Verdict verdict = Verdict::NotAnEfiImage;
    QString signer; // the common name of the (first) signing certificate, for messages
};

struct TrustAnchors {
    QList<QByteArray> certificates; // DER X.509
    QList<QByteArray> deniedDigests; // SHA-256 Authenticode digests
    QList<QByteArray> allowedDigests; // images allowed by digest alone
};

Result verify(const QByteArray& image, const TrustAnchors& anchors);

// The Authenticode digest of a PE image (SHA-256), or empty when it is none.
QByteArray imageDigest(const QByteArray& image);

} // namespace authenticode
