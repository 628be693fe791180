#include "boot/efitexts.h"
#include "boot/menuwriters.h"

#include <QRegularExpression>

namespace efi {

namespace {

// GRUB's single quotes take everything literally; a quote inside is closed,
// escaped and reopened.
QString quoted(const QString& word)
{
    // The word it's becomes 'it'\''s'.
    return "'" + QString(word).replace("'", "'\\''") + "'";
}

} // namespace

QString copiedEntryIdentifier(const QString& output)
{
    // 36 characters is the length of a GUID with its hyphens, so short names such as {bootmgr} do
    // not match.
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
        // Kept from line to line, so that an indented line adds its value to the element named
        // above it; a displayorder of three entries spans three lines this way.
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

namespace {

QString menuText(const QList<MenuEntry>& entries, const QString& rootLine, const QString& below)
{
    QString text = "set default=0\nset timeout=10\n" + rootLine + "\n";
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

} // namespace

QString grubConfigText(const QList<MenuEntry>& entries, const QString& folder)
{
    return menuText(entries, "regexp --set=1:root '^\\(([^)]*)\\)' \"$cmdpath\"", "/EFI/" + folder + "/");
}

QString grubConfigTextOnVolume(const QList<MenuEntry>& entries, const QString& volumeUuid)
{
    return menuText(entries, "search --no-floppy --fs-uuid --set=root " + quoted(volumeUuid), QString());
}

} // namespace efi
