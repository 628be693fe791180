// The translation contexts of the custom catalog and of the uninstaller.
#pragma once

#include <QCoreApplication>
#include <QString>

class customver {
    Q_DECLARE_TR_FUNCTIONS(customver)
};

class uninstaller {
    Q_DECLARE_TR_FUNCTIONS(uninstaller)
};

namespace customcatalog {

// The translation of a key in the context customver; the key itself when none.
QString text(const QString& key);

// The fixed keys of custom entry n (1 to 9); a translation gives them text.
QString nameKey(int n);
QString defaultVersionKey(int n);
QString descriptionKey(int n);
QString firstVersionKey(int n);
QStringList furtherVersionKeys(int n);
QString formatKey(int n);
QString urlTemplateKey(int n);

} // namespace customcatalog
