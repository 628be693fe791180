// Which catalog the first page shows: the original built-in list
// (catalog=builtin), a file named with catalog=FILE, or the newer of the
// cached and the shipped catalog file, renewed in the background from the
// catalog's address.
#include "lodestrap.h"

#include "catalog/catalogdate.h"
#include "catalog/catalogrenewal.h"
#include "catalog/releaselabels.h"
#include "platform/platform.h"
#include "startup.h"
#include "winfs.h"

#include <QDateTime>
#include <QRadioButton>
#include <QLocale>
#include <QMessageBox>

namespace {

const char* const defaultCatalogUrl = "https://morva.example.org/catalog/catalog.json";

QString cacheFile() { return lodestrap::catalogCacheDirectory() + "catalog.json"; }

// The description page of a catalog file's entry, as the built-in list has it.
QString descriptionOf(const CatalogDistribution& d, const QString& language)
{
    auto inLanguage = [&](const QMap<QString, QString>& texts) {
        return texts.value(language, texts.value("en")).toHtmlEscaped();
    };
    QString page;
    if (!d.logo.isEmpty())
        page += QString("<img src=\"%1\" /><br/>").arg(d.logo);
    const QString link = QString("<a href=\"%1\">%1</a>").arg(d.homepage.toHtmlEscaped());
    page += lodestrap::tr("<b>Homepage:</b> %1<br/><b>Description:</b> %2<br/>")
                .arg(link, inLanguage(d.description));
    if (!d.notes.isEmpty())
        page += lodestrap::tr("<b>Install Notes:</b> %1").arg(inLanguage(d.notes));
    return page;
}

} // namespace

QString lodestrap::catalogCacheDirectory()
{
    const QString base = winfs::q(platform::applicationDataDirectory());
    if (base.isEmpty())
        return QString();
    return winfs::nativeSeparators(base.endsWith('\\') ? base : base + "\\") + "Lodestrap\\";
}

QString lodestrap::catalogUrl()
{
    if (qEnvironmentVariableIsSet("LODESTRAP_CATALOG_URL"))
        return qEnvironmentVariable("LODESTRAP_CATALOG_URL").trimmed();
    const QString settings = catalogCacheDirectory() + "settings.ini";
    if (!catalogCacheDirectory().isEmpty() && winfs::isFile(settings)) {
        for (const QString& line : winfs::readLines(settings)) {
            const QString trimmed = line.trimmed();
            if (trimmed.startsWith("catalogUrl=", Qt::CaseInsensitive))
                return trimmed.mid(11).trimmed();
        }
    }
    return QString::fromLatin1(defaultCatalogUrl);
}

void lodestrap::fillCatalog()
{
    run.catalogProblem.clear();
    if (run.catalogChoice == "builtin" || InstallEngine::customCatalogActive()) {
        run.catalogOrigin = "builtin";
        fillBuiltInCatalog();
        return;
    }
    run.catalog = catalogfile::shipped();
    run.catalogOrigin = "shipped";
    Catalog read;
    QString problem;
    QByteArray text;
    if (!run.catalogChoice.isEmpty()) {
        if (!winfs::read(run.catalogChoice, &text))
            problem = tr("it cannot be read: %1").arg(winfs::lastError());
        else if (catalogfile::parse(text, &read, &problem)) {
            run.catalog = read;
            run.catalogOrigin = "file";
        }
        if (run.catalogOrigin != "file") {
            run.catalogProblem = tr("The catalog %1 cannot be used: %2\nMorva shows its own catalog instead.")
                                 .arg(run.catalogChoice, problem);
            QMessageBox box(QMessageBox::Warning, "Morva", run.catalogProblem, QMessageBox::Ok);
            box.exec();
        }
    } else if (!catalogCacheDirectory().isEmpty() && winfs::read(cacheFile(), &text)) {
        // A cache older than the program's own catalog has been overtaken.
        if (catalogfile::parse(text, &read, &problem) && !catalogdate::isLater(run.catalog.updated, read.updated)) {
            run.catalog = read;
            run.catalogOrigin = "cached";
        }
    }
    showCatalogFile();
}

void lodestrap::showCatalogFile()
{
    const QString language = startup::languageCode(QCoreApplication::arguments(), QLocale::system().name());
    // What the user has chosen stays chosen when the list is made again.
    const QString chosenName = distroselect->currentText();
    const QString chosenVersion = dverselect->currentText();
    QRadioButton* source = nullptr;
    for (QRadioButton* r : {radioDistro, radioFloppy, radioManual})
        if (r->isChecked())
            source = r;
    distroselect->blockSignals(true);
    distroselect->clear();
    const QString noVersion = tr("== Select Version ==");
    distroselect->addItem(tr("== Select Distribution =="),
                          QStringList{noVersion, welcomeText(), noVersion});
    for (const CatalogDistribution& d : run.catalog.distributions) {
        QStringList entry{QString(), descriptionOf(d, language)};
        for (const CatalogVersion& v : d.versions) {
            entry << InstallEngine::versionText(d, v);
            if (v.label == d.defaultVersion)
                entry[0] = InstallEngine::versionText(d, v);
        }
        if (entry.at(0).isEmpty())
            entry[0] = entry.at(2);
        distroselect->addItem(d.name, entry);
    }
    const int again = distroselect->findText(chosenName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    distroselect->setCurrentIndex(qMax(0, again));
    distroselect->blockSignals(false);
    on_distroselect_currentIndexChanged(distroselect->currentIndex());
    if (again > 0) {
        const int version = dverselect->findText(chosenVersion, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (version >= 0)
            dverselect->setCurrentIndex(version);
    }
    // Filling the lists again must not change the source the user has picked.
    if (!chosenName.isEmpty() && source)
        source->setChecked(true);
}

void lodestrap::renewCatalog()
{
    if (!run.catalogChoice.isEmpty() || InstallEngine::customCatalogActive())
        return;
    const QString url = catalogUrl();
    if (url.isEmpty())
        return;
    renewal = std::make_shared<catalogrenewal>(
        url, [this](const QByteArray& text, const QString& failure) { catalogFetched(text, failure); });
    lookUpReleases();
}

void lodestrap::lookUpReleases()
{
    releaseLookups.clear();
    for (const QString& list : releaselabels::listsToLookUp(run.catalog))
        releaseLookups.push_back(std::make_shared<catalogrenewal>(
            list, [this, list](const QByteArray& text, const QString& failure) {
                // Without the list the version keeps its catalog label.
                if (!failure.isEmpty() || !releaselabels::apply(&run.catalog, list, text))
                    return;
                if (!run.runActive && firstlayer->isVisibleTo(this))
                    showCatalogFile();
            }));
}

bool lodestrap::catalogRenewalRunning() const { return renewal && renewal->running(); }

void lodestrap::catalogFetched(const QByteArray& text, const QString& failure)
{
    const QString url = catalogUrl();
    // Deleted from the event loop: this call comes from inside it.
    std::shared_ptr<catalogrenewal> finished = std::move(renewal);
    QTimer::singleShot(0, this, [finished] {});
    Catalog fetched;
    QString problem = failure;
    if (problem.isEmpty() && !catalogfile::parse(text, &fetched, &problem))
        problem = tr("the catalog from %1 is broken: %2").arg(url, problem);
    else if (!problem.isEmpty())
        problem = tr("the catalog could not be fetched from %1: %2").arg(url, problem);
    if (!problem.isEmpty()) {
        run.catalogProblem = problem;
        return;
    }
    // The cache only moves forward: an older answer (a stale mirror, a
    // replayed file) never takes the place of what is in use.
    if (!catalogdate::isLater(fetched.updated, run.catalog.updated)) {
        run.catalogProblem = tr("the catalog from %1 (of %2) is not newer than the one in use (of %3).")
                             .arg(url, fetched.updated, run.catalog.updated);
        return;
    }
    const QString dir = catalogCacheDirectory();
    if (!dir.isEmpty() && (winfs::isDirectory(dir) || winfs::makePath(dir))) {
        // Written beside and renamed, so a cut-off write never leaves half a catalog.
        const QString fresh = dir + "catalog.json.new";
        winfs::remove(fresh);
        if (winfs::write(fresh, text)) {
            winfs::remove(cacheFile());
            winfs::rename(fresh, cacheFile());
        }
        winfs::writeText(dir + "catalog-fetched.txt",
                         QDateTime::currentDateTimeUtc().toString(Qt::ISODate) + " " + url);
    }
    // The page is shown again only while the user is still choosing.
    if (run.runActive || !firstlayer->isVisibleTo(this))
        return;
    run.catalog = fetched;
    run.catalogOrigin = "fetched";
    showCatalogFile();
    lookUpReleases();
}
