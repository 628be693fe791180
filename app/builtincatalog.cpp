// The original built-in distribution catalog (catalog=builtin), and the
// custom catalog that a translation file puts in place of any catalog.
#include "lodestrap.h"

#include "catalog/customver.h"

namespace {


// Builds the distribution list from texts in the code and, when customCatalogActive() holds,
// replaces it with up to nine entries read from the translation. Each item carries a string list
// that on_distroselect_currentIndexChanged reads by position: the default version, the description
// page, then the versions on offer. The fixed list goes in first either way, so the custom branch
// has to clear it before adding its own.
QString customText(const QString& key) { return customcatalog::text(key); }

} // namespace

// Each description is one translated text, its labels included, so that a
// translation can order and word it as the language needs; only the logo and
// the link to the home page are filled in.
static QString description(const QString& logo, const QString& homepage, const QString& text)
{
    // The logo and the link are filled in separately, so the text's own %1 is left for the link
    // alone. Both %1 marks in the link take the home page, once as target and once as visible
    // text.
    return QString("<img src=\"%1\" /><br/>").arg(logo) +
           QString(text).arg(QString("<a href=\"%1\">%1</a>").arg(homepage));
}

// Serves as the description page of the heading row, here and in showCatalogFile, so the page
// opens alike with either kind of list.
QString lodestrap::welcomeText()
{
    return tr("Welcome to <a href=\"https://morva.example.org/\">Morva</a>, the Morva Live System "
              "Boot Installer. Usage:<ol><li>Select a distribution and version to download from the "
              "list above, or manually specify files to load below.</li><li>Select an installation "
              "type, and press OK to begin installing.</li></ol>");
}

void lodestrap::fillBuiltInCatalog()
{
    auto add = [this](const QString& name, const QString& defaultVersion,
                      const QString& descriptionText, const QStringList& versions) {
        distroselect->addItem(name, QStringList{defaultVersion, descriptionText} + versions);
    };

    add(tr("== Select Distribution =="), tr("== Select Version =="), welcomeText(), {tr("== Select Version ==")});
    add("BLAG", "90001-i386",
        description(":/blag.png", "http://www.blagblagblag.org/",
                    tr("<b>Homepage:</b> %1<br/><b>Description:</b> BLAG Linux And GNU is a free "
                       "distribution based on Fedora, with a desktop made of free software only."
                       "<br/><b>Install Notes:</b> This image is for installation only; it does "
                       "not run as a live system.")),
        {"90001-i386", "90001-i386 (alternative link)"});
    add("Dynebolic", "2.5.2",
        description(":/dynebolic.png", "http://www.dynebolic.org/",
                    tr("<b>Homepage:</b> %1<br/><b>Description:</b> dyne:bolic is a live system "
                       "for artists and activists, with software for sound, video and streaming "
                       "that runs straight from the drive.<br/>")),
        {"2.5.2"});
    add("gNewSense", "deltah-2.1",
        description(":/gnewsense.png", "http://www.gnewsense.org/",
                    tr("<b>Homepage:</b> %1<br/><b>Description:</b> gNewSense is a free "
                       "distribution based on Debian and Ubuntu, with every non-free component "
                       "removed.<br/><b>Install Notes:</b> This is a live CD with common "
                       "utilities; it can also install the system onto the hard disk.")),
        {"deltah-2.1"});
    add("GNUstep Live", "1.9 (i486)",
        description(":/GNUstep.png", "http://livecd.gnustep.org/",
                    tr("<b>Homepage:</b> %1<br/><b>Description:</b> GNUstep Live is a live system "
                       "that shows the GNUstep desktop and its development tools.<br/>")),
        {"1.8 (amd64)", "1.9 (amd64)", "1.8 (i486)", "1.9 (i486)"});
    add("Musix GNU+Linux", "1.0r4 (DVD)",
        description(":/musix.png", "http://www.musix.org.ar/",
                    tr("<b>Homepage:</b> %1<br/><b>Description:</b> Musix GNU+Linux is a live "
                       "system for musicians, with software for recording, editing and composing "
                       "music.<br/><b>Install Notes:</b> For the 1.0R4 DVD release the USB drive "
                       "needs at least 2 GB.")),
        {"1.0r2", "1.0r3", "1.0r4 (DVD)"});
    add("UTUTO", "XS2008_intel32 (DVD)",
        description(":/ututo.png", "http://www.ututo.org/",
                    tr("<b>Homepage:</b> %1<br/><b>Description:</b> UTUTO is a free distribution "
                       "built from source for each processor family, made in Argentina.<br/>"
                       "<b>Install Notes:</b> The USB drive needs at least 2 GB.")),
        {"XS2008_amd32 (DVD)", "XS2008_amd64 (DVD)", "XS2008_intel32 (DVD)",
         "XS2008_intel64 (DVD)"});

    if (!InstallEngine::customCatalogActive())
        return;
    const QString title = customText("Custom Lodestrap Build");
    if (title != "Custom Lodestrap Build")
        setWindowTitle(title);
    distroselect->clear();
    auto addCustom = [&](int n) {
        QStringList versions{customText(customcatalog::firstVersionKey(n))};
        for (const QString& key : customcatalog::furtherVersionKeys(n))
            versions << customText(key);
        add(customText(customcatalog::nameKey(n)), customText(customcatalog::defaultVersionKey(n)),
            customText(customcatalog::descriptionKey(n)), versions);
    };
    addCustom(1);
    for (int n = 2; n <= 9; ++n) {
        const QString name = customText(customcatalog::nameKey(n));
        if (name != customcatalog::nameKey(n) && !name.isEmpty())
            addCustom(n);
    }
}
