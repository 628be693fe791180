// The "done of total — rate — time left" text of one transfer, timed by a
// steady clock from its start.
#pragma once

#include "run/rateestimator.h"

#include <QElapsedTimer>
#include <QString>

class ProgressLine {
public:
    // A new transfer: the rate of the one before says nothing about it.
    void start();
    // The text for `done` of `total` bytes now (total 0: not known).
    QString text(quint64 done, quint64 total);
    // The same at `nowMs` of the caller's clock.
    QString textAt(qint64 nowMs, quint64 done, quint64 total);

private:
    RateEstimator rate;
    QElapsedTimer clock;
};
