// The progress page: the stage labels, which carry their state in their
// own text, the bar and the lines that name the file in hand.
#include "lodestrap.h"

#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QTextDocumentFragment>

void lodestrap::markStageCurrent(QLabel* stage)
{
    if (stage->text().contains("(Current)"))
        return;
    stage->setText(QString("<b>%1 (Current)</b>").arg(stage->text()));
}

void lodestrap::markStageDone(QLabel* stage)
{
    QString text = stage->text();
    if (text.contains("(Done)"))
        return;
    if (text.contains("(Current)")) {
        text.remove("<b>");
        text.replace("(Current)</b>", "(Done)");
    } else {
        text = QString("%1 (Done)").arg(text);
    }
    stage->setText(text);
}

// The bar holds an int: it counts thousandths, so any size has a true range.
int lodestrap::progressPerMille(quint64 done, quint64 total)
{
    if (total == 0)
        return 0;
    if (done >= total)
        return progressBarMaximum;
    // In floating point: a 64-bit count times 1000 would overflow.
    return int(double(done) * progressBarMaximum / double(total));
}

void lodestrap::setProgressBytes(quint64 done, quint64 total)
{
    tprogress->setRange(0, progressBarMaximum);
    tprogress->setValue(progressPerMille(done, total));
}

void lodestrap::setPathLine(QLabel* label, const QString& html, const QString& path)
{
    // The path shares the line with its caption: it gets what the caption
    // leaves, cut in the middle, so the image's name and the file's stay.
    QFont bold = label->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const QString caption = QTextDocumentFragment::fromHtml(QString(html).replace("%1", ""))
                                .toPlainText();
    const int room = label->width() - metrics.horizontalAdvance(caption) - 4;
    const QString shown = metrics.elidedText(path, Qt::ElideMiddle, qMax(room, 0));
    label->setText(QString(html).replace("%1", shown.toHtmlEscaped()));
    label->setToolTip(shown == path ? QString()
                                    : QTextDocumentFragment::fromHtml(
                                          QString(html).replace("%1", path.toHtmlEscaped()))
                                          .toPlainText());
}
