// The stage labels carry their state in their own text.
#include "lodestrap.h"

#include <QLabel>

void lodestrap::markStageCurrent(QLabel* stage)
{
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
