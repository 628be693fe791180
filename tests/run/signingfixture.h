// Key pairs, certificates and Authenticode signatures made at test time with
// openssl and sbsigntool, and a shim-like PE whose `.vendor_cert` table
// holds a chosen certificate (binutils' objcopy).
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtEndian>

struct TestKey {
    QString key;  // PEM private key
    QString cert; // PEM certificate
    QString der;  // the certificate as DER
};

inline bool runTool(const QString& program, const QStringList& args, QString* output = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted() || !p.waitForFinished(60000))
        return false;
    if (output)
        *output = QString::fromLocal8Bit(p.readAll());
    else
        p.readAll();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

inline QByteArray readAllOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeAllTo(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// A certificate named `commonName` in `dir`: self-signed when `issuer` has no
// key, else issued by it (as a CA when `ca`).
inline TestKey makeTestKey(const QString& dir, const QString& file, const QString& commonName,
                           const TestKey& issuer = {}, bool ca = true)
{
    TestKey k{dir + "/" + file + ".key", dir + "/" + file + ".pem", dir + "/" + file + ".der"};
    const QString ext = dir + "/" + file + ".ext";
    writeAllTo(ext, ca ? "basicConstraints=critical,CA:TRUE\nkeyUsage=keyCertSign,digitalSignature\n"
                       : "basicConstraints=CA:FALSE\nkeyUsage=digitalSignature\nextendedKeyUsage=codeSigning\n");
    // PrintableString where the name allows it, as the vendors' own names
    // are encoded: a name then matches theirs byte for byte.
    const QString config = dir + "/req.cnf";
    writeAllTo(config, "[req]\ndistinguished_name=dn\nstring_mask=default\n[dn]\n");
    bool ok;
    if (issuer.key.isEmpty()) {
        ok = runTool("openssl", {"req", "-config", config, "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", k.key,
                                 "-out", k.cert, "-days", "3650", "-subj", "/CN=" + commonName, "-addext",
                                 "basicConstraints=critical,CA:TRUE"});
    } else {
        const QString request = dir + "/" + file + ".csr";
        ok = runTool("openssl", {"req", "-config", config, "-newkey", "rsa:2048", "-nodes", "-keyout", k.key, "-out",
                                 request, "-subj", "/CN=" + commonName}) &&
             runTool("openssl", {"x509", "-req", "-in", request, "-CA", issuer.cert, "-CAkey", issuer.key,
                                 "-CAcreateserial", "-out", k.cert, "-days", "3650", "-extfile", ext});
    }
    ok = ok && runTool("openssl", {"x509", "-in", k.cert, "-outform", "der", "-out", k.der});
    return ok ? k : TestKey{};
}

// `image` without its signatures.
inline QByteArray unsignedCopy(const QString& dir, const QByteArray& image)
{
    const QString path = dir + "/unsigned.efi";
    writeAllTo(path, image);
    runTool("sbattach", {"--remove", path}); // fails on a file that has no signature: nothing to remove
    return readAllOf(path);
}

// `image` (unsigned) signed by `key`; `extra` certificates go into the signature.
inline QByteArray signedCopy(const QString& dir, const QByteArray& image, const TestKey& key,
                             const QString& extra = QString())
{
    const QString in = dir + "/tosign.efi", out = dir + "/signed.efi";
    writeAllTo(in, image);
    QFile::remove(out);
    QStringList args{"--key", key.key, "--cert", key.cert, "--output", out};
    if (!extra.isEmpty())
        args << "--addcert" << extra;
    if (!runTool("sbsign", args << in))
        return {};
    return readAllOf(out);
}

// A PE (a copy of `base`) with a shim's `.vendor_cert` table holding `vendor`
// (DER, or an EFI signature list) and an optional deny list.
inline QByteArray shimLike(const QString& dir, const QByteArray& base, const QByteArray& vendor,
                           const QByteArray& denied = QByteArray())
{
    QByteArray table(16, '\0');
    qToLittleEndian(quint32(vendor.size()), table.data());
    qToLittleEndian(quint32(denied.size()), table.data() + 4);
    qToLittleEndian(quint32(16), table.data() + 8);
    qToLittleEndian(quint32(16 + vendor.size()), table.data() + 12);
    table += vendor + denied;
    writeAllTo(dir + "/vendor_cert.bin", table);
    writeAllTo(dir + "/shimbase.efi", base);
    QFile::remove(dir + "/shim.efi");
    if (!runTool("objcopy", {"--add-section", ".vendor_cert=" + dir + "/vendor_cert.bin", "--set-section-flags",
                             ".vendor_cert=contents,alloc,load,readonly,data", dir + "/shimbase.efi",
                             dir + "/shim.efi"}))
        return {};
    return readAllOf(dir + "/shim.efi");
}

// An EFI_SIGNATURE_LIST of one entry of `type` (the GUID's bytes as stored).
inline QByteArray signatureList(const QByteArray& type, const QByteArray& value)
{
    QByteArray list = type;
    list += QByteArray(12, '\0');
    qToLittleEndian(quint32(28 + 16 + value.size()), list.data() + 16);
    qToLittleEndian(quint32(0), list.data() + 20);
    qToLittleEndian(quint32(16 + value.size()), list.data() + 24);
    return list + QByteArray(16, '\x11') + value;
}
