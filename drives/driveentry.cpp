/*
 * Composes a drive's line for the list: textOf() asks the platform for the details, and text()
 * joins those that are known.
 */
#include "driveentry.h"

#include "platform/platform.h"
#include "run/sizetext.h"
#include "winfs.h"

#include <QStringList>

namespace driveentry {

QString text(const QString& root, const QString& label, qint64 size, const QString& model)
{
    QString entry = root;
    if (!label.trimmed().isEmpty())
        entry += ' ' + label.trimmed();
    QStringList details;
    // A size of 0 is shown; only a negative one means unknown.
    if (size >= 0)
        details << sizetext::size(quint64(size));
    if (!model.trimmed().isEmpty())
        details << model.trimmed();
    if (!details.isEmpty())
        entry += QString(" (%1)").arg(details.join(", "));
    return entry;
}

QString textOf(const QString& root)
{
    std::wstring label;
    // After a failed read, text() gets an empty label and leaves it out.
    if (!platform::volumeLabel(winfs::w(root), &label))
        label.clear();
    return text(root, winfs::q(label), platform::volumeSize(winfs::w(root)),
                winfs::q(platform::diskModel(winfs::w(root))));
}

} // namespace driveentry
