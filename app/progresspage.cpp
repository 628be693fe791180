// The progress page as the run's observer: its stage labels, its bar and
// the lines under it.
#include "lodestrap.h"

#include <QLabel>
#include <QProgressBar>

QLabel* lodestrap::stageLabel(Stage stage) const
{
    switch (stage) {
    case Stage::Download:
        return sdesc1;
    case Stage::Copy:
        return sdesc2;
    case Stage::Bootloader:
        return sdesc3;
    case Stage::Complete:
        break;
    }
    return sdesc4;
}

QLabel* lodestrap::lineLabel(int line) const
{
    switch (line) {
    case 1:
        return pdesc1;
    case 2:
        return pdesc2;
    case 3:
        return pdesc3;
    case 4:
        return pdesc4;
    default:
        return pdesc5;
    }
}

void lodestrap::stageCurrent(Stage stage)
{
    // Without a download the extraction is the first stage shown.
    if (stage == Stage::Download && sdesc1->isHidden())
        stage = Stage::Copy;
    markStageCurrent(stageLabel(stage));
}

void lodestrap::stageDone(Stage stage) { markStageDone(stageLabel(stage)); }

void lodestrap::progressValue(int value) { tprogress->setValue(value); }

void lodestrap::progressRange(int maximum) { tprogress->setRange(0, maximum); }

void lodestrap::progressBytes(quint64 done, quint64 total) { setProgressBytes(done, total); }

void lodestrap::busy(bool on)
{
    // The range before the first busy spell comes back after the last.
    if (on && !barBusy)
        barMaximumBeforeBusy = tprogress->maximum();
    barBusy = on;
    tprogress->setRange(0, on ? 0 : barMaximumBeforeBusy);
}

void lodestrap::line(int line, const QString& html) { lineLabel(line)->setText(html); }

void lodestrap::pathLine(int line, const QString& html, const QString& path)
{
    setPathLine(lineLabel(line), html, path);
}

void lodestrap::clearLine(int line)
{
    // A download ends with its lines: the next one's rate starts afresh.
    if (line == 1)
        downloadProgress.start();
    lineLabel(line)->setText(QString());
    lineLabel(line)->setToolTip(QString());
}

void lodestrap::downloaded(qint64 bytes, qint64 total, bool wide)
{
    if (wide)
        dlprogressupdate64(bytes, total);
    else
        dlprogressupdate(int(bytes), int(total));
}

void lodestrap::completed() { showCompletionPage(); }

void lodestrap::failed(const QString& step, const QString& reason) { showFailurePage(step, reason); }

void lodestrap::dlprogressupdate(int dlbytes, int maxbytes)
{
    // The range first: a value above the old maximum would be refused.
    tprogress->setMaximum(maxbytes);
    tprogress->setValue(dlbytes);
    setPathLine(pdesc1, tr("<b>Downloaded:</b> %1"),
                downloadProgress.text(quint64(qMax(dlbytes, 0)), quint64(qMax(maxbytes, 0))));
}

void lodestrap::dlprogressupdate64(qint64 dlbytes, qint64 maxbytes)
{
    if (maxbytes > 0) {
        setProgressBytes(quint64(qMax<qint64>(dlbytes, 0)), quint64(maxbytes));
    } else {
        // No length known: the bar just shows that something happens.
        tprogress->setRange(0, 0);
        tprogress->setValue(0);
    }
    setPathLine(pdesc1, tr("<b>Downloaded:</b> %1"),
                downloadProgress.text(quint64(qMax<qint64>(dlbytes, 0)),
                                      quint64(qMax<qint64>(maxbytes, 0))));
}
