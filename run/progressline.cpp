/*
 * Feeds each count to the estimator before asking for the rate, so the text reflects the newest
 * sample.
 */
#include "progressline.h"

#include "run/sizetext.h"

void ProgressLine::start()
{
    rate.reset();
    clock.start();
}

QString ProgressLine::text(quint64 done, quint64 total)
{
    // Without start(), the first call becomes time zero.
    if (!clock.isValid())
        clock.start();
    return textAt(clock.elapsed(), done, total);
}

QString ProgressLine::textAt(qint64 nowMs, quint64 done, quint64 total)
{
    rate.sample(nowMs, done);
    return sizetext::progress(done, total, rate.bytesPerSecond(), rate.secondsLeft(total));
}
