// The UEFI chain's readers and writer: what bcdedit's firmware listing says
// about an entry, the identifier of a copied entry, and the ESP's GRUB menu.
#include "boot/efitexts.h"

#include <QTest>

// Feeds canned text to three text functions in efi and compares the results, so no bcdedit run,
// firmware or ESP is involved. For the two table-driven tests Qt Test calls the slot ending in
// _data first, then the slot of the same name once per row. Each QFETCH must repeat a column's
// name and type.
class TestUefiTexts : public QObject {
    Q_OBJECT
private slots:
    void copiedEntryIdentifier_data();
    void copiedEntryIdentifier();
    void firmwareView_data();
    void firmwareView();
    void grubMenu();
};

void TestUefiTexts::copiedEntryIdentifier_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("id");
    const QString id = "{0b4e5c7a-4c3b-11ef-8f3a-00155d010203}";
    QTest::newRow("English") << "The entry was successfully copied to " + id + ".\r\n" << id;
    // The identifier sits mid-sentence here and before the full stop in English, so neither the
    // wording nor the position can be relied on to find it.
    QTest::newRow("German") << "Der Eintrag wurde erfolgreich in " + id + " kopiert.\r\n" << id;
    // Taking the first pair of braces would yield {bootmgr}; the GUID after it is expected.
    QTest::newRow("a shorter name in braces first") << "{bootmgr} wurde nach " + id + " kopiert." << id;
    QTest::newRow("an error") << QString("An error occurred while attempting the operation.") << QString();
}

void TestUefiTexts::copiedEntryIdentifier()
{
    QFETCH(QString, output);
    QFETCH(QString, id);
    // QCOMPARE treats a null and an empty QString as equal, so the error row accepts either.
    QCOMPARE(efi::copiedEntryIdentifier(output), id);
}

// Both string arguments are complete lines including their \r\n; an empty one leaves that setting
// out of the listing.
static QString firmwareListing(const QString& displayOrder, const QString& bootSequence, bool withEntry)
{
    QString text = "\r\nFirmware Boot Manager\r\n---------------------\r\nidentifier              {fwbootmgr}\r\n" +
                   displayOrder + bootSequence + "timeout                 2\r\n\r\n"
                   "Windows Boot Manager\r\n--------------------\r\nidentifier              {bootmgr}\r\n"
                   "device                  partition=\\Device\\HarddiskVolume1\r\n"
                   "description             Windows Boot Manager\r\n";
    if (withEntry)
        text += "\r\nFirmware Application (101fffff)\r\n-------------------------------\r\n"
                "identifier              {0b4e5c7a-4c3b-11ef-8f3a-00155d010203}\r\n"
                "description             Morva\r\n";
    return text;
}

void TestUefiTexts::firmwareView_data()
{
    QTest::addColumn<QString>("listing");
    QTest::addColumn<bool>("entry");
    QTest::addColumn<bool>("displayOrder");
    QTest::addColumn<bool>("bootSequence");
    const QString id = "{0b4e5c7a-4c3b-11ef-8f3a-00155d010203}";
    const QString other = "{9dea862c-5cdd-4e70-acc1-f32b344d4795}";
    // The identifier stands on a continuation line without a key, so the reader must carry
    // displayorder on past its first line and stop at bootsequence.
    QTest::newRow("after the run") << firmwareListing("displayorder            {bootmgr}\r\n                        " +
                                                          id + "\r\n",
                                                      "bootsequence            " + id + "\r\n", true)
                                   << true << true << true;
    QTest::newRow("started once, BootNext gone")
        << firmwareListing("displayorder            " + id + "\r\n                        {bootmgr}\r\n", "", true)
        << true << true << false;
    // A bootsequence line exists but names another GUID, so the flag must depend on the
    // identifier, not on the line being there.
    QTest::newRow("another entry pending") << firmwareListing("displayorder            {bootmgr}\r\n",
                                                              "bootsequence            " + other + "\r\n", true)
                                           << true << false << false;
    QTest::newRow("gone") << firmwareListing("displayorder            {bootmgr}\r\n", "", false) << false << false
                          << false;
    // The identifier occurs once, in its own block; a search of the whole text would wrongly set
    // the two order flags too.
    QTest::newRow("only its block left") << firmwareListing("displayorder            {bootmgr}\r\n", "", true)
                                         << true << false << false;
}

void TestUefiTexts::firmwareView()
{
    QFETCH(QString, listing);
    QFETCH(bool, entry);
    QFETCH(bool, displayOrder);
    QFETCH(bool, bootSequence);
    // This GUID must match the one in firmwareListing and in the rows, or every true expectation
    // fails.
    const efi::FirmwareView view = efi::firmwareViewOf(listing, "{0b4e5c7a-4c3b-11ef-8f3a-00155d010203}");
    QCOMPARE(view.entryListed, entry);
    QCOMPARE(view.inDisplayOrder, displayOrder);
    QCOMPARE(view.inBootSequence, bootSequence);
}

void TestUefiTexts::grubMenu()
{
    // Quotes and dollars in an image's options reach the kernel as written.
    const QString text = efi::grubConfigText(
        {{"Morva", "ldskern", "ldsinit", "boot=casper  quiet --"},
         {"It's safe", "vmlinuz-2", QString(), "acpi=off x=$y lang=\"de en\""}});
    // The comparison is exact, down to blank lines. Options are split at spaces and each word is
    // single-quoted: the double space after boot=casper adds no empty word, and lang="de en"
    // becomes two words. The apostrophe in It's closes the quotes, is escaped, and reopens them. A
    // null initrd name drops that line. The regexp takes the device from cmdpath, so
    // (hd0,gpt1)/EFI/Morva sets root to hd0,gpt1.
    QCOMPARE(text, QString("set default=0\nset timeout=10\n"
                           "regexp --set=1:root '^\\(([^)]*)\\)' \"$cmdpath\"\n"
                           "\nmenuentry 'Morva' {\n  linux '/EFI/Morva/ldskern' 'boot=casper' 'quiet' '--'\n"
                           "  initrd '/EFI/Morva/ldsinit'\n}\n"
                           "\nmenuentry 'It'\\''s safe' {\n  linux '/EFI/Morva/vmlinuz-2' 'acpi=off' 'x=$y' "
                           "'lang=\"de' 'en\"'\n}\n"));
}

// Q_OBJECT is used in a .cpp, so moc's output has to be included after the class.
QTEST_MAIN(TestUefiTexts)
#include "test_uefi_texts.moc"
