/*
 * Builds the transfer line from parts: progress() joins the results of size(), rate() and
 * timeLeft(), leaving out what is unknown. Scaled sizes follow the given locale, while words go
 * through the translator.
 */
#include "sizetext.h"

#include <QCoreApplication>

#include <cmath>

namespace sizetext {

QString size(quint64 bytes, const QLocale& locale)
{
    if (bytes < 1024)
        return QCoreApplication::translate("lodestrap", "%1 bytes").arg(bytes);
    static const char* const units[] = {"KB", "MB", "GB", "TB", "PB", "EB"};
    // In whole thousandths of the unit, so the cut is exact at any size.
    int unit = 0;
    long double value = (long double)bytes / 1024.0L;
    // Steps up at 1000 although units are 1024 apart, so four digits never show; 5 is the last
    // index of units.
    while (value >= 1000.0L && unit < 5) {
        value /= 1024.0L;
        ++unit;
    }
    // For 14.93 this gives one decimal: the scale is 10, 149.3 is cut to 149, and 14.9 is shown.
    const int decimals = value >= 100.0L ? 0 : value >= 10.0L ? 1 : 2;
    const long double scale = std::pow(10.0L, decimals);
    // A hair above the exact quotient: 1.10 stored as 1.0999... must stay 1.10.
    const double cut = double(std::floor(value * scale + 1e-9L) / scale);
    return QString("%1 %2").arg(locale.toString(cut, 'f', decimals), QLatin1String(units[unit]));
}

QString rate(double bytesPerSecond, const QLocale& locale)
{
    // Clamped first, because converting a negative double to an unsigned type is undefined.
    return QString("%1/s").arg(size(quint64(std::max(0.0, bytesPerSecond)), locale));
}

QString timeLeft(qint64 seconds)
{
    // Rounded up to a multiple of five: 41 gives 45, and 0 still gives 5. From 55 on it reads 1
    // min.
    if (seconds < 55) {
        // Counting down in fives reads calmer than a digit that flickers.
        const qint64 shown = std::max<qint64>(5, (seconds + 4) / 5 * 5);
        return QCoreApplication::translate("lodestrap", "about %1 s left").arg(shown);
    }
    // Rounded up before the split, so 3541 seconds become 60 minutes and read 1 h 0 min.
    const qint64 minutes = (seconds + 59) / 60;
    if (minutes < 60)
        return QCoreApplication::translate("lodestrap", "about %1 min left").arg(minutes);
    return QCoreApplication::translate("lodestrap", "about %1 h %2 min left").arg(minutes / 60).arg(minutes % 60);
}

QString progress(quint64 done, quint64 total, double bytesPerSecond, qint64 secondsLeft,
                 const QLocale& locale)
{
    QString line = total > 0 ? QCoreApplication::translate("lodestrap", "%1 of %2").arg(size(done, locale), size(total, locale))
                             : size(done, locale);
    if (bytesPerSecond >= 0)
        line += QString::fromUtf8(" — ") + rate(bytesPerSecond, locale);
    if (secondsLeft >= 0 && total > 0)
        line += QString::fromUtf8(" — ") + timeLeft(secondsLeft);
    return line;
}

} // namespace sizetext
