// A small EFI kernel image: an MZ/PE32+ header whose certificate table holds
// one PKCS#7 entry naming `signer` (none when empty), padded to `size`.
#pragma once

#include <QByteArray>
#include <QtEndian>

inline QByteArray peKernel(const QByteArray& signer, int size = 700 * 1024)
{
    QByteArray pe(size, '\0');
    auto put32 = [&pe](int at, quint32 v) { qToLittleEndian(v, pe.data() + at); };
    auto put16 = [&pe](int at, quint16 v) { qToLittleEndian(v, pe.data() + at); };
    pe[0] = 'M';
    pe[1] = 'Z';
    put32(0x3C, 0x80);
    pe.replace(0x80, 4, QByteArray("PE\0\0", 4));
    const int optional = 0x80 + 24;
    put16(optional, 0x20B);
    put32(optional + 108, 16); // data directories
    if (!signer.isEmpty()) {
        const int table = 0x400;
        const QByteArray body = "0\x82 fake signed data: CN=" + signer + " issuer";
        const int length = 8 + int(body.size());
        put32(optional + 112 + 4 * 8, table);
        put32(optional + 112 + 4 * 8 + 4, quint32((length + 7) & ~7));
        put32(table, quint32(length));
        put16(table + 4, 0x0200);
        put16(table + 6, 0x0002);
        pe.replace(table + 8, int(body.size()), body);
    }
    return pe;
}
