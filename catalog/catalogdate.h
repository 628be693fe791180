// Which of two catalogs is the later one, by their "updated" dates
// (YYYY-MM-DD, or YYYY-MM-DDTHH:MMZ; a date alone is the start of its day).
#pragma once

#include <QDateTime>
#include <QString>

namespace catalogdate {

// Invalid when the text is neither form.
QDateTime moment(const QString& updated);
// True only when `candidate` is strictly later than `inUse`; a date that
// cannot be read is never later.
bool isLater(const QString& candidate, const QString& inUse);

} // namespace catalogdate
