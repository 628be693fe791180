#include "boot/efitexts.h"
#include "boot/menuwriters.h"

#include <QRegularExpression>

#include <cstring>

namespace efi {

namespace {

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

// GRUB's single quotes take everything literally; a quote inside is closed,
// escaped and reopened.
QString quoted(const QString& word)
{
    return "'" + QString(word).replace("'", "'\\''") + "'";
}

} // namespace

KernelSigner kernelSigner(const QByteArray& kernel)
{
    if (kernel.size() < 0x40 || !kernel.startsWith("MZ"))
        return KernelSigner::NotAnEfiKernel;
    const qsizetype pe = le32(kernel, 0x3C);
    if (pe <= 0 || pe + 24 > kernel.size() || std::memcmp(kernel.constData() + pe, "PE\0\0", 4) != 0)
        return KernelSigner::NotAnEfiKernel;
    const qsizetype optional = pe + 24;
    const quint16 magic = le16(kernel, optional);
    // The certificate table is data directory 4; its address is a file offset.
    qsizetype directories = 0;
    if (magic == 0x20B)
        directories = optional + 112;
    else if (magic == 0x10B)
        directories = optional + 96;
    else
        return KernelSigner::NotAnEfiKernel;
    const quint32 count = le32(kernel, directories - 4);
    if (count < 5)
        return KernelSigner::Unsigned;
    const qsizetype table = le32(kernel, directories + 4 * 8);
    const qsizetype tableSize = le32(kernel, directories + 4 * 8 + 4);
    if (table == 0 || tableSize == 0)
        return KernelSigner::Unsigned;
    if (table + tableSize > kernel.size())
        return KernelSigner::NotAnEfiKernel;
    bool signedAtAll = false;
    // WIN_CERTIFICATE entries, each 8-byte aligned: length, revision, type.
    for (qsizetype at = table; at + 8 <= table + tableSize;) {
        const qsizetype length = le32(kernel, at);
        if (length < 8 || at + length > table + tableSize)
            break;
        if (le16(kernel, at + 6) == 0x0002) { // PKCS#7 signed data
            signedAtAll = true;
            // Debian's signing certificates name themselves and their CA
            // "Debian Secure Boot ..."; shim trusts those.
            if (QByteArray::fromRawData(kernel.constData() + at + 8, length - 8).contains("Debian Secure Boot"))
                return KernelSigner::Debian;
        }
        at += (length + 7) & ~qsizetype(7);
    }
    return signedAtAll ? KernelSigner::OtherKey : KernelSigner::Unsigned;
}

QString copiedEntryIdentifier(const QString& output)
{
    static const QRegularExpression braces("\\{([^{}]{36})\\}");
    const QRegularExpressionMatch m = braces.match(output);
    return m.hasMatch() ? m.captured(0) : QString();
}

FirmwareView firmwareViewOf(const QString& enumOutput, const QString& identifier)
{
    FirmwareView view;
    QString text = enumOutput;
    text.replace("\r\n", "\n");
    // Blocks are separated by empty lines; an element's further values are
    // lines that start with blanks.
    for (const QString& block : text.split(QRegularExpression("\n\\s*\n"))) {
        QString blockId;
        QString element;
        QStringList displayOrder, bootSequence;
        for (const QString& line : block.split('\n')) {
            if (line.trimmed().isEmpty() || line.trimmed().startsWith("---"))
                continue;
            QString value;
            if (line.at(0).isSpace()) {
                value = line.trimmed();
            } else {
                const QStringList words = line.trimmed().split(QRegularExpression("\\s+"));
                element = words.value(0).toLower();
                value = words.size() > 1 ? words.mid(1).join(' ') : QString();
            }
            if (element == "identifier" && blockId.isEmpty())
                blockId = value;
            else if (element == "displayorder")
                displayOrder << value;
            else if (element == "bootsequence")
                bootSequence << value;
        }
        if (blockId.compare(identifier, Qt::CaseInsensitive) == 0)
            view.entryListed = true;
        if (blockId.compare("{fwbootmgr}", Qt::CaseInsensitive) == 0) {
            view.inDisplayOrder = displayOrder.contains(identifier, Qt::CaseInsensitive);
            view.inBootSequence = bootSequence.contains(identifier, Qt::CaseInsensitive);
        }
    }
    return view;
}

QString grubConfigText(const QList<MenuEntry>& entries, const QString& folder)
{
    const QString below = "/EFI/" + folder + "/";
    QString text = "set default=0\nset timeout=10\n"
                   "regexp --set=1:root '^\\(([^)]*)\\)' \"$cmdpath\"\n";
    for (const MenuEntry& e : entries) {
        // Quoted, a line break would still be a line of the file: blanks instead.
        QStringList kernelLine{"linux", quoted(below + menuwriters::labelLine(e.kernel))};
        for (const QString& word : menuwriters::optionsLine(e.options)
                                       .split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
            kernelLine << quoted(word);
        text += QString("\nmenuentry %1 {\n  %2\n")
                    .arg(quoted(menuwriters::labelLine(e.label)), kernelLine.join(' '));
        if (!e.initrd.isEmpty())
            text += QString("  initrd %1\n").arg(quoted(below + menuwriters::labelLine(e.initrd)));
        text += "}\n";
    }
    return text;
}

} // namespace efi
