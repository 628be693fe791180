/*
 * Recovers the block inside an RSA signature and strips its padding, using Montgomery arithmetic
 * on 32-bit limbs. publicOperation brings signature and modulus to one common limb count, raises
 * the signature to the exponent bit by bit, and turns the result back into bytes. The limb helpers
 * check nothing themselves and rely on those equal lengths. digestInfoOfBlock then takes such a
 * block apart; comparing the digest is left to the caller.
 */
#include "boot/rsaverify.h"

#include <cstdint>
#include <vector>

namespace rsa {

namespace {

using Limbs = std::vector<std::uint32_t>; // least significant first

Limbs fromBigEndian(const QByteArray& bytes, size_t limbs)
{
    Limbs out(limbs, 0);
    size_t bit = 0;
    // Bytes beyond the given limb count are dropped, so callers size it first. 01 02 03 04 05 in
    // two limbs gives {0x02030405, 0x00000001}.
    for (qsizetype i = bytes.size() - 1; i >= 0; --i, bit += 8)
        if (bit / 32 < limbs)
            out[bit / 32] |= std::uint32_t(std::uint8_t(bytes[i])) << (bit % 32);
    return out;
}

QByteArray toBigEndian(const Limbs& value, qsizetype length)
{
    QByteArray out(length, '\0');
    for (qsizetype i = 0; i < length; ++i) {
        const size_t bit = size_t(i) * 8;
        const std::uint32_t limb = bit / 32 < value.size() ? value[bit / 32] : 0;
        out[length - 1 - i] = char((limb >> (bit % 32)) & 0xFF);
    }
    return out;
}

bool notBelow(const Limbs& a, const Limbs& b)
{
    for (size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i])
            return a[i] > b[i];
    return true;
}

void subtract(Limbs& a, const Limbs& b)
{
    std::uint64_t borrow = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        // A negative difference wraps and sets bit 63, which becomes the next borrow: 0 - 1 leaves
        // 0xFFFFFFFF and borrows 1. The last borrow is dropped, as it cancels the carry above the
        // top limb when there was one.
        const std::uint64_t d = std::uint64_t(a[i]) - b[i] - borrow;
        a[i] = std::uint32_t(d);
        borrow = (d >> 63) & 1;
    }
}

// Montgomery multiplication: a * b / 2^(32k) mod n.
Limbs montgomery(const Limbs& a, const Limbs& b, const Limbs& n, std::uint32_t n0inv)
{
    const size_t k = n.size();
    std::vector<std::uint64_t> t(k + 2, 0);
    for (size_t i = 0; i < k; ++i) {
        std::uint64_t carry = 0;
        for (size_t j = 0; j < k; ++j) {
            // This cannot overflow: (2^32-1) + (2^32-1)^2 + (2^32-1) is exactly 2^64-1.
            const std::uint64_t s = t[j] + std::uint64_t(a[j]) * b[i] + carry;
            t[j] = s & 0xFFFFFFFFu;
            carry = s >> 32;
        }
        std::uint64_t s = t[k] + carry;
        t[k] = s & 0xFFFFFFFFu;
        t[k + 1] = s >> 32;
        // m makes the lowest limb of t + m*n zero, so the loop below can drop that limb and shift
        // the rest down by one.
        const std::uint32_t m = std::uint32_t(t[0]) * n0inv;
        carry = (t[0] + std::uint64_t(m) * n[0]) >> 32;
        for (size_t j = 1; j < k; ++j) {
            s = t[j] + std::uint64_t(m) * n[j] + carry;
            t[j - 1] = s & 0xFFFFFFFFu;
            carry = s >> 32;
        }
        s = t[k] + carry;
        t[k - 1] = s & 0xFFFFFFFFu;
        t[k] = t[k + 1] + (s >> 32);
    }
    Limbs out(k);
    for (size_t i = 0; i < k; ++i)
        out[i] = std::uint32_t(t[i]);
    // With both factors below n the result is below 2n, so one subtraction is enough.
    if (t[k] != 0 || notBelow(out, n))
        subtract(out, n);
    return out;
}

} // namespace

QByteArray publicOperation(const QByteArray& signature, const QByteArray& exponent, const QByteArray& modulus)
{
    QByteArray mod = modulus;
    while (mod.startsWith('\0'))
        mod.remove(0, 1);
    // An even modulus has no inverse modulo 2^32, which the reduction needs.
    if (mod.isEmpty() || !(std::uint8_t(mod.back()) & 1) || exponent.isEmpty())
        return {};
    QByteArray sig = signature;
    while (sig.size() > mod.size() && sig.startsWith('\0'))
        sig.remove(0, 1);
    if (sig.size() > mod.size())
        return {};
    const size_t k = size_t(mod.size() + 3) / 4;
    const Limbs n = fromBigEndian(mod, k);
    const Limbs s = fromBigEndian(sig, k);
    if (notBelow(s, n))
        return {};
    // -n^-1 mod 2^32 by Newton's iteration.
    std::uint32_t inv = 1;
    // For an odd n[0] the start value 1 is right in one bit and each round doubles that: 2, 4, 8,
    // 16, 32.
    for (int i = 0; i < 5; ++i)
        inv *= 2 - n[0] * inv;
    const std::uint32_t n0inv = std::uint32_t(0) - inv;
    // R^2 mod n by doubling, R = 2^(32k).
    Limbs r2(k, 0);
    r2[0] = 1;
    for (size_t i = 0; i < 2 * 32 * k; ++i) {
        std::uint32_t carry = 0;
        for (size_t j = 0; j < k; ++j) {
            const std::uint32_t next = r2[j] >> 31;
            r2[j] = (r2[j] << 1) | carry;
            carry = next;
        }
        if (carry || notBelow(r2, n))
            subtract(r2, n);
    }
    Limbs one(k, 0);
    one[0] = 1;
    const Limbs base = montgomery(s, r2, n, n0inv);
    Limbs acc = montgomery(one, r2, n, n0inv);
    bool started = false;
    for (const char c : exponent)
        for (int bit = 7; bit >= 0; --bit) {
            // Squaring starts after the first set bit, so leading zeros cost nothing: 01 00 01
            // takes 16 squarings and 2 multiplications.
            if (started)
                acc = montgomery(acc, acc, n, n0inv);
            if ((std::uint8_t(c) >> bit) & 1) {
                acc = montgomery(acc, base, n, n0inv);
                started = true;
            }
        }
    // Multiplying by a plain 1 takes the factor R out again.
    return toBigEndian(montgomery(acc, one, n, n0inv), mod.size());
}

QByteArray digestInfoOfBlock(const QByteArray& block)
{
    if (block.size() < 11 || block[0] != '\0' || block[1] != '\x01')
        return {};
    qsizetype i = 2;
    while (i < block.size() && block[i] == '\xFF')
        ++i;
    // Counting starts at index 2, so i >= 10 means at least eight FF bytes.
    if (i < 10 || i >= block.size() || block[i] != '\0')
        return {};
    return block.mid(i + 1);
}

} // namespace rsa
