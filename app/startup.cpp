#include "startup.h"

#include "lodestrap.h"
#include "platform/platform.h"
#include "winfs.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QMap>
#include <QMessageBox>

#include <QFileInfo>
#include <QRegularExpression>
#include <QTranslator>

namespace startup {


QString languageCode(const QStringList& arguments, const QString& localeName)
{
    // At least two word characters must follow, so "lang=p" is passed over and the locale decides.
    static const QRegularExpression langArgument("lang=\\w{2,}");
    for (const QString& argument : arguments) {
        if (langArgument.match(argument).hasMatch()) {
            QString code = argument.simplified();
            code.remove("lang=");
            return code.left(2);
        }
    }
    QString code = localeName;
    // Cuts from the underscore on; a name without one, such as "C", stays whole.
    code.remove(QRegularExpression("_\\S{0,}"));
    return code.simplified();
}

// Narrows the choice step by step and keeps the last step that found something. From "a.qm",
// "lodestrap_it.qm" and "lodestrap_fr.qm", the code "fr" gives the third; "pl" matches none and
// gives the second, the first with the program's name.
QString sideTranslationFile(const QStringList& qmFiles, const QString& languageCode)
{
    if (qmFiles.isEmpty())
        return QString();
    QString candidate = qmFiles.first();
    QStringList named = qmFiles.filter("lodestrap", Qt::CaseSensitive);
    if (!named.isEmpty()) {
        candidate = named.first();
        QStringList ofLanguage = named.filter(languageCode, Qt::CaseSensitive);
        if (!ofLanguage.isEmpty())
            candidate = ofLanguage.first();
    }
    return candidate;
}

bool loadLanguageTranslation(QTranslator* translator, const QString& programDir,
                             const QString& code)
{
    const QStringList places = {
        QString("%1/lodestrap_%2.qm").arg(programDir, code),
        QString(":/lodestrap_%1.qm").arg(code),
        QString("/usr/share/lodestrap/lodestrap_%1.qm").arg(code),
    };
    // A file that exists but does not load is no end: the next place gets its turn, from the
    // program's folder to the built-in resource to the system folder.
    for (const QString& place : places)
        if (QFileInfo::exists(place) && translator->load(place))
            return true;
    return false;
}

// An argument beats the environment, and the last "catalog=" beats earlier ones. A bare "catalog="
// therefore clears what LODESTRAP_CATALOG named.
QString catalogArgument(const QStringList& arguments)
{
    QString value = qEnvironmentVariable("LODESTRAP_CATALOG");
    for (const QString& argument : arguments.mid(1))
        if (argument.startsWith("catalog="))
            value = argument.mid(8);
    // These two are not paths and must come back unchanged, before the conversion to Windows form.
    if (value == "builtin" || value.isEmpty())
        return value;
    return winfs::nativeSeparators(winfs::fromHostPath(value));
}

bool loadQtTranslation(QTranslator* translator, const QString& code)
{
    // Qt names two of its files by country; Belarusian and Vietnamese it lacks.
    static const QMap<QString, QString> byCountry = {{"pt", "pt_BR"}, {"zh", "zh_CN"}};
    // Codes outside the map stand for themselves: "pt" asks for qtbase_pt_BR.qm, "fr" for
    // qtbase_fr.qm.
    const QString resource = QString(":/qtbase_%1.qm").arg(byCountry.value(code, code));
    return QFileInfo::exists(resource) && translator->load(resource);
}

int run(QApplication& app)
{
    QTranslator sideTranslator;
    QTranslator languageTranslator;

    const QString code = startup::languageCode(app.arguments(), QLocale::system().name());
    const QString programDir = QCoreApplication::applicationDirPath();

    QStringList qmFiles = QDir(programDir).entryList({"*.qm"}, QDir::Files, QDir::Unsorted);
    QString side = startup::sideTranslationFile(qmFiles, code);
    if (!side.isEmpty() && sideTranslator.load(side, programDir))
        app.installTranslator(&sideTranslator);
    startup::loadLanguageTranslation(&languageTranslator, programDir, code);
    app.installTranslator(&languageTranslator);
    // The toolkit's own words (standard buttons, the file dialog) in the same
    // language; where it has none, they stay English.
    QTranslator qtTranslator;
    if (loadQtTranslation(&qtTranslator, code))
        app.installTranslator(&qtTranslator);

    // The machine the program runs on must be sound before anything reads it.
    const QString machineProblem = winfs::q(platform::machineProblem());
    if (!machineProblem.isEmpty()) {
        QMessageBox box(QMessageBox::Critical, "Morva", machineProblem, QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return 1;
    }

    // Two Morvas would write to the same drive or boot menu at once.
    if (!platform::claimSingleInstance(L"Morva")) {
        QMessageBox box(QMessageBox::Information, "Morva",
                        QCoreApplication::translate("lodestrap", "Morva is already running."), QMessageBox::Ok);
        box.exec();
        return 1;
    }

    if (startup::installationRegistered()) {
        QMessageBox box(QMessageBox::Information,
                        QCoreApplication::translate("uninstaller", "%1 Uninstaller").arg("Morva"),
                        QCoreApplication::translate("uninstaller",
                                                    "%1 is currently installed. Remove the existing version?")
                            .arg("Morva"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        box.setTextFormat(Qt::PlainText);
        if (box.exec() == QMessageBox::Ok)
            removeInstallation([](bool warning, const QString& title, const QString& text) {
                QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::Information, title, text,
                                QMessageBox::Ok);
                box.setTextFormat(Qt::PlainText); // paths and bcdedit's words are no markup
                box.exec();
            });
        return 0;
    }

    auto* window = new lodestrap(nullptr);
    window->run.programFilePath = winfs::fromHostPath(QCoreApplication::applicationFilePath());
    window->run.catalogChoice = startup::catalogArgument(app.arguments());
    window->prepareWindow();
    window->show();
    window->renewCatalog();
    int exitCode = app.exec();
    delete window;
    return exitCode;
}

} // namespace startup
