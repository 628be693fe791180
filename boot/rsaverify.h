// RSA's public operation, enough to check a PKCS#1 v1.5 signature against a
// certificate's key. Public data only, so no constant time is needed.
#pragma once

#include <QByteArray>

namespace rsa {

// signature^exponent mod modulus, all big-endian without sign; the result
// has the modulus's length. Empty when the input is unusable (signature not
// below the modulus, an even or empty modulus).
QByteArray publicOperation(const QByteArray& signature, const QByteArray& exponent, const QByteArray& modulus);

// The DigestInfo that an EMSA-PKCS1-v1_5 block carries (the bytes after the
// 00 01 FF..FF 00 padding); empty when the block is not padded that way.
QByteArray digestInfoOfBlock(const QByteArray& block);

} // namespace rsa
