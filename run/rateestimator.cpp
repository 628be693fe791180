/*
 * Keeps samples in time order and takes the rate from the two ends of the queue; secondsLeft()
 * builds on that rate.
 */
#include "rateestimator.h"

#include <cmath>

RateEstimator::RateEstimator(qint64 windowMs, qint64 settleMs)
    : windowMs(windowMs), settleMs(settleMs)
{
}

void RateEstimator::reset() { samples.clear(); }

void RateEstimator::sample(qint64 nowMs, quint64 done)
{
    // Starting over here also keeps the unsigned subtraction in bytesPerSecond() from wrapping.
    if (!samples.empty() && (done < samples.back().done || nowMs < samples.back().ms))
        samples.clear();
    // Merging equal times keeps the span between two samples above zero, so the rate never divides
    // by zero.
    if (!samples.empty() && samples.back().ms == nowMs) {
        samples.back().done = done;
    } else {
        samples.push_back({nowMs, done});
    }
    // One sample older than the window stays, so the window is always spanned.
    while (samples.size() > 2 && samples[1].ms <= nowMs - windowMs)
        samples.pop_front();
}

double RateEstimator::bytesPerSecond() const
{
    if (samples.size() < 2)
        return -1;
    const Sample& first = samples.front();
    const Sample& last = samples.back();
    const qint64 span = last.ms - first.ms;
    if (span < settleMs)
        return -1;
    return double(last.done - first.done) * 1000.0 / double(span);
}

qint64 RateEstimator::secondsLeft(quint64 total) const
{
    const double rate = bytesPerSecond();
    if (rate <= 0 || samples.empty())
        return -1;
    const quint64 done = samples.back().done;
    if (done >= total)
        return 0;
    // Rounded up: 1500 bytes at 1000 a second give 2, which leaves 0 for a finished transfer.
    return qint64(std::ceil(double(total - done) / rate));
}
