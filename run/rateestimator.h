// The rate of a transfer over its last few seconds, and the time it still
// needs at that rate. Time comes from the caller (milliseconds of any steady
// clock), so the estimate is a function of what it was fed.
#pragma once

#include <QtGlobal>

#include <deque>

class RateEstimator {
public:
    // `windowMs`: how far back the rate looks; `settleMs`: how much of a
    // transfer must be seen before any rate is given.
    explicit RateEstimator(qint64 windowMs = 5000, qint64 settleMs = 1000);

    // `done` bytes at `nowMs`. A count that goes back (a download started
    // over) begins a new estimate.
    void sample(qint64 nowMs, quint64 done);
    void reset();
    // Bytes a second, or -1 while too little has been seen.
    double bytesPerSecond() const;
    // Seconds until `total`, or -1 when no rate is known yet or nothing
    // moves.
    qint64 secondsLeft(quint64 total) const;

private:
    struct Sample {
        qint64 ms;
        quint64 done;
    };
    std::deque<Sample> samples;
    qint64 windowMs;
    qint64 settleMs;
};
