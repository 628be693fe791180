// The start-up decisions that are functions of text, kept apart so that they
// can be tested without starting the program.
#pragma once

#include "uninstall/registrykeys.h"

#include <QString>
#include <QStringList>

class QApplication;
class QTranslator;

namespace startup {

// The language code from the arguments ("lang=pt_BR" gives "pt"), or else from
// the system locale's name ("zh_CN" gives "zh").
QString languageCode(const QStringList& arguments, const QString& localeName);
// Which of the .qm files beside the program is the side translation.
QString sideTranslationFile(const QStringList& qmFiles, const QString& languageCode);
// Loads the language translation from the first place that has it.
bool loadLanguageTranslation(QTranslator* translator, const QString& programDir,
                             const QString& languageCode);
// The catalog named by "catalog=" or else by LODESTRAP_CATALOG ("builtin",
// or a file in Windows form); empty when neither names one.
QString catalogArgument(const QStringList& arguments);
// Loads the toolkit's own translation for a language code (its standard
// buttons and dialogs); false when the toolkit has none for it.
bool loadQtTranslation(QTranslator* translator, const QString& languageCode);

// Start-up from the application object to the exit code: translations, the
// removal offer for a registered installation, or the window and its loop.
int run(QApplication& app);

} // namespace startup
