// Options that name the CD's own volume name the drive instead; a label of
// another volume stays.
#include "image/optionrewrite.h"

#include <QTest>

class TestOptionRewrite : public QObject {
    Q_OBJECT
private slots:
    void labelForms_data();
    void labelForms();
};

void TestOptionRewrite::labelForms_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("identity");
    QTest::addColumn<QString>("rewritten");
    // labelForms passes the same text as the image's own label. Changing it in one place only
    // makes the rows for the own label fail.
    const QString own = "nixos-minimal-23.11-x86_64";
    const QString uuid = "UUID=0012-ABCD";
    // Forms that can only mean the CD, whatever label they carry.
    QTest::newRow("root=CDLABEL=") << "root=CDLABEL=OTHER quiet" << uuid << "root=UUID=0012-ABCD quiet";
    // Only the part from CDLABEL= to the end of the word is exchanged; the "live:" before it
    // stays, and so do the options after it.
    QTest::newRow("dracut live root") << "root=live:CDLABEL=Fedora-WS-Live-41-1-4 rd.live.image" << uuid
                                      << "root=live:UUID=0012-ABCD rd.live.image";
    QTest::newRow("dracut installer") << "inst.stage2=hd:LABEL=Fedora-E-dvd-x86_64-42 quiet" << uuid
                                      << "inst.stage2=hd:UUID=0012-ABCD quiet";
    // This option takes a bare label, so its value cannot become a UUID. The option itself changes
    // to archisodevice, with the identity turned into a device path.
    QTest::newRow("archisolabel") << "archisolabel=ARCH_202604" << uuid
                                  << "archisodevice=/dev/disk/by-uuid/0012-ABCD";
    // Forms rewritten only with the image's own label.
    QTest::newRow("own root=LABEL=") << "init=/x/init root=LABEL=" + own + " loglevel=4" << uuid
                                     << "init=/x/init root=UUID=0012-ABCD loglevel=4";
    // This may name a data partition of the user's machine, which the rewritten drive is not.
    QTest::newRow("foreign root=LABEL=") << "root=LABEL=nixos-data loglevel=4" << uuid
                                         << "root=LABEL=nixos-data loglevel=4";
    // The label has to match up to its end: this one begins with the own label but names another
    // volume.
    QTest::newRow("own label, longer foreign one") << "root=LABEL=" + own + "-2" << uuid << "root=LABEL=" + own + "-2";
    QTest::newRow("own by-label path anywhere") << "img_dev=/dev/disk/by-label/" + own + " quiet" << uuid
                                                << "img_dev=/dev/disk/by-uuid/0012-ABCD quiet";
    // The path ends at the colon, so the directory behind it is carried over unchanged.
    QTest::newRow("own by-label path with a :path") << "rd.live.dir=x root=/dev/disk/by-label/" + own + ":/LiveOS"
                                                    << uuid << "rd.live.dir=x root=/dev/disk/by-uuid/0012-ABCD:/LiveOS";
    QTest::newRow("foreign by-label path") << "resume=/dev/disk/by-label/swap" << uuid << "resume=/dev/disk/by-label/swap";
    // Outside the root option, CDLABEL= is held to the own label, unlike root=CDLABEL= in the
    // first row.
    QTest::newRow("own CDLABEL= in another option") << "rd.live.image live=CDLABEL=" + own << uuid
                                                    << "rd.live.image live=UUID=0012-ABCD";
    QTest::newRow("foreign CDLABEL= in another option") << "live=CDLABEL=OTHER" << uuid << "live=CDLABEL=OTHER";
    // The identity already carries its quotes and goes in as it is.
    QTest::newRow("own label, drive named by label") << "root=LABEL=" + own << "LABEL=\"MY STICK\""
                                                     << "root=LABEL=\"MY STICK\"";
    // Names below by-label are written the way udev escapes them: the quotes go and the blank
    // becomes \x20.
    QTest::newRow("own by-label path, drive named by label") << "x=/dev/disk/by-label/" + own << "LABEL=\"MY STICK\""
                                                             << "x=/dev/disk/by-label/MY\\x20STICK";
    // No LABEL= and no by-label path stands before the text, so it is no reference to a volume.
    QTest::newRow("text that only contains the label") << "title=mynixos-minimal-23.11-x86_64" << uuid
                                                       << "title=mynixos-minimal-23.11-x86_64";
}

void TestOptionRewrite::labelForms()
{
    QFETCH(QString, options);
    QFETCH(QString, identity);
    QFETCH(QString, rewritten);
    const QString own = "nixos-minimal-23.11-x86_64";
    // The pass for forms that can only mean the CD runs first and its result goes through the
    // own-label pass. Each row states the outcome of both, so a foreign label has to survive the
    // two of them.
    const QString both = optionrewrite::ownLabelRewritten(optionrewrite::rewritten(options, identity), identity, own);
    QCOMPARE(both, rewritten);
}

QTEST_APPLESS_MAIN(TestOptionRewrite)
#include "test_option_rewrite.moc"
