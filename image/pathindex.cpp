// Lookups over the paths of one listing. The menu readers ask about the same
// listing many times (nine names for the options, nine for the entries, two
// paths per entry); what each question needs of every path is found once for
// the listing and kept while the same list is asked about.
#include "image/configparse.h"
#include "image/listing.h"

#include <QHash>
#include <QMutex>

#include <algorithm>

namespace {

struct PathIndex {
    // Holding the list keeps its data alive: while it is held, no other
    // list can have the same data, so the same data means the same paths.
    QStringList files;
    QList<qsizetype> candidates; // files that may be configuration
    bool slashFree = true;       // no path holds a "/" of its own
    QHash<QString, QStringList> slashForms;
};

QMutex indexMutex;
PathIndex* lastIndex = nullptr;

// The index of `files`, made when the list is another than the last one.
PathIndex& indexOf(const QStringList& files)
{
    if (lastIndex && lastIndex->files.constData() == files.constData() &&
        lastIndex->files.size() == files.size())
        return *lastIndex;
    delete lastIndex;
    lastIndex = new PathIndex;
    lastIndex->files = files;
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (configparse::mayBeConfiguration(files.at(i)))
            lastIndex->candidates << i;
        if (lastIndex->slashFree && files.at(i).contains('/'))
            lastIndex->slashFree = false;
    }
    return *lastIndex;
}

QString slashForm(const QString& file)
{
    QString slashed = QString(file).replace('\\', '/');
    if (!slashed.startsWith('/'))
        slashed.prepend('/');
    return slashed;
}

} // namespace

namespace listing {

QStringList filesContaining(const QString& name, const QStringList& files)
{
    QStringList selected;
    // A file holding a name that holds "cfg" or a GRUB name holds it too.
    if (!configparse::mayBeConfiguration(name)) {
        for (const QString& file : files)
            if (file.contains(name, Qt::CaseInsensitive))
                selected << file;
        return selected;
    }
    QMutexLocker lock(&indexMutex);
    const PathIndex& found = indexOf(files);
    for (const qsizetype i : found.candidates)
        if (files.at(i).contains(name, Qt::CaseInsensitive))
            selected << files.at(i);
    return selected;
}

QStringList slashFormsContaining(const QString& pathText, const QStringList& files)
{
    const QString wanted = QString(pathText).replace('\\', '/');
    QMutexLocker lock(&indexMutex);
    PathIndex& found = indexOf(files);
    const auto known = found.slashForms.constFind(wanted);
    if (known != found.slashForms.cend())
        return known.value();
    QStringList matching;
    if (found.slashFree) {
        // Compared in the listing's own form: "/" + the path contains the
        // wanted text where the path does, or at its very start.
        const QString backslashed = QString(wanted).replace('/', '\\');
        const QStringView rest = QStringView(backslashed).mid(1);
        const bool rooted = backslashed.startsWith('\\');
        for (const QString& file : files)
            if (file.contains(backslashed) || (rooted && file.startsWith(rest)))
                matching << slashForm(file);
    } else {
        for (const QString& file : files) {
            const QString slashed = slashForm(file);
            if (slashed.contains(wanted))
                matching << slashed;
        }
    }
    found.slashForms.insert(wanted, matching);
    return matching;
}

QStringList configurationCandidates(const QStringList& files, const QStringList& alsoTake)
{
    QList<qsizetype> chosen;
    {
        QMutexLocker lock(&indexMutex);
        chosen = indexOf(files).candidates;
    }
    if (!alsoTake.isEmpty()) {
        for (qsizetype i = 0; i < files.size(); ++i)
            if (alsoTake.contains(files.at(i)))
                chosen << i;
        std::sort(chosen.begin(), chosen.end());
        chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    }
    QStringList wanted;
    wanted.reserve(chosen.size());
    for (const qsizetype i : std::as_const(chosen))
        wanted << files.at(i);
    for (const QString& file : alsoTake)
        if (!wanted.contains(file))
            wanted << file;
    return wanted;
}

} // namespace listing
