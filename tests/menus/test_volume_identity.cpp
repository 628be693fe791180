// The identity Linux gives a volume, from what Windows tells of it.
#include "drives/volumeidentity.h"

#include <QTest>

class TestVolumeIdentity : public QObject {
    Q_OBJECT
private slots:
    void identities_data();
    void identities();
};

// A serial of 0 stands for one that is not known. The rows go from the best source of a name to
// the last resort.
void TestVolumeIdentity::identities_data()
{
    QTest::addColumn<QString>("fileSystem");
    QTest::addColumn<quint32>("serial");
    QTest::addColumn<quint64>("ntfsSerial");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("identity");
    // The serial is written as two groups of four hex digits, high half first. The label is not
    // used while a serial is there.
    QTest::newRow("FAT32, eight digits") << "FAT32" << 0x1234ABCDu << quint64(0) << "STICK" << "UUID=1234-ABCD";
    // blkid names mkfs.fat -i 0012ABCD "0012-ABCD".
    QTest::newRow("FAT32, leading zeros kept") << "FAT32" << 0x0012ABCDu << quint64(0) << "" << "UUID=0012-ABCD";
    // Any serial but 0 counts, and it is padded to eight digits: 1 becomes 0000-0001.
    QTest::newRow("FAT, all but one digit zero") << "FAT" << 0x00000001u << quint64(0) << "" << "UUID=0000-0001";
    QTest::newRow("exFAT like FAT") << "exFAT" << 0xC0FFEE00u << quint64(0) << "" << "UUID=C0FF-EE00";
    QTest::newRow("file system not known: FAT form") << "" << 0x0000ABCDu << quint64(0) << "" << "UUID=0000-ABCD";
    // Here the 32-bit serial is the low half of the 64-bit one. NTFS is named by all sixteen
    // digits, without a dash.
    QTest::newRow("NTFS, 64-bit serial") << "NTFS" << 0x4126D0FEu << quint64(0x242A3B764126D0FEull) << "SYSTEM"
                                         << "UUID=242A3B764126D0FE";
    // The 32-bit serial deliberately differs from the low half, 000ABCDE, so the result shows that
    // the 64-bit one is used, with its zeros kept.
    QTest::newRow("NTFS, 64-bit serial with leading zeros") << "NTFS" << 0x00ABCDEFu << quint64(0x00000012000ABCDEull)
                                                            << "" << "UUID=00000012000ABCDE";
    // Its low half names no device: the label does.
    QTest::newRow("NTFS, only the 32-bit serial known") << "NTFS" << 0x5A3C91E0u << quint64(0) << "SYSTEM"
                                                        << "LABEL=SYSTEM";
    // With no label to fall back on, the 32-bit serial is still used, in the FAT form.
    QTest::newRow("NTFS, only the 32-bit serial known, no label") << "NTFS" << 0x5A3C91E0u << quint64(0) << ""
                                                                  << "UUID=5A3C-91E0";
    QTest::newRow("no serial, a label") << "FAT32" << 0u << quint64(0) << "LIVE" << "LABEL=LIVE";
    // The quotes keep the label one word when the identity is put among boot options, which are
    // split at blanks.
    QTest::newRow("no serial, a label with a blank") << "FAT32" << 0u << quint64(0) << "MY STICK"
                                                     << "LABEL=\"MY STICK\"";
    // Even with nothing known the result is a complete LABEL= term, not an empty text.
    QTest::newRow("neither") << "FAT32" << 0u << quint64(0) << "" << "LABEL=None";
}

void TestVolumeIdentity::identities()
{
    QFETCH(QString, fileSystem);
    QFETCH(quint32, serial);
    QFETCH(quint64, ntfsSerial);
    QFETCH(QString, label);
    QFETCH(QString, identity);
    volumeidentity::Volume volume{fileSystem, serial, ntfsSerial, label};
    QCOMPARE(volumeidentity::identityText(volume), identity);
}

QTEST_APPLESS_MAIN(TestVolumeIdentity)
#include "test_volume_identity.moc"
