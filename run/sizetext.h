// Sizes, rates and times left as a person reads them on Windows: "14.9 GB",
// "24.5 MB/s", "about 1 min left".
#pragma once

#include <QLocale>
#include <QString>

namespace sizetext {

// Three significant digits in the largest unit that keeps the number below
// 1000, cut rather than rounded, so a drive is never shown bigger than it is
// ("532 bytes", "1.00 KB", "14.9 GB", "0.97 MB" for 1000 KB).
QString size(quint64 bytes, const QLocale& locale = QLocale());
// "24.5 MB/s".
QString rate(double bytesPerSecond, const QLocale& locale = QLocale());
// "about 40 s left", "about 3 min left", "about 1 h 20 min left".
QString timeLeft(qint64 seconds);
// "1.20 GB of 2.60 GB — 24.5 MB/s — about 1 min left"; the rate and the time
// left only when known (negative: not known), the total only when known (0).
QString progress(quint64 done, quint64 total, double bytesPerSecond, qint64 secondsLeft,
                 const QLocale& locale = QLocale());

} // namespace sizetext
