/*
 * Turns "updated" texts into UTC moments and compares those, so that a bare date and a date with a
 * time can be ranked together.
 */
#include "catalog/catalogdate.h"

#include <QRegularExpression>

namespace catalogdate {

QDateTime moment(const QString& updated)
{
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern("(\\d{4})-(\\d{2})-(\\d{2})(?:T(\\d{2}):(\\d{2})Z)?"));
    const QRegularExpressionMatch m = form.match(updated.trimmed());
    if (!m.hasMatch())
        return QDateTime();
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime time = m.captured(4).isEmpty() ? QTime(0, 0) : QTime(m.captured(4).toInt(), m.captured(5).toInt());
    // The pattern only counts digits, so 2026-02-30 or 25:00 gets this far and is turned down
    // here.
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}

bool isLater(const QString& candidate, const QString& inUse)
{
    const QDateTime a = moment(candidate);
    if (!a.isValid())
        return false;
    const QDateTime b = moment(inUse);
    // An unreadable date in use gives way to any candidate that can be read.
    return !b.isValid() || a > b;
}

} // namespace catalogdate
