// Fresh random file names in a directory: "ld<number>.<ext>".
#pragma once

#include <QFile>
#include <QString>

class randtmpfile : public QFile {
public:
    // The file name is a fresh random name in `directory` (which ends with a
    // separator), already reserved on disk.
    randtmpfile(const QString& directory, const QString& extension);
    // The Windows path of the name (QFile's own name is the host file).
    QString path() const { return windowsPath; }

    // A name that did not exist, created empty and exclusively so that no
    // one else can take it between the choice and its use.
    static QString randomFileName(const QString& directory, const QString& extension);

private:
    QString windowsPath;
};
