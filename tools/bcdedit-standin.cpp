// Plays the Windows bcdedit command on the simulated machine: entries live in
// a small store file beside the machine file, and every call is logged.
#include "platform/hosted/machine.h"
#include "tools/bcdedit-firmware.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>
#include <QRegularExpression>
#include <QUuid>

#include <cstdio>

static QString storePath()
{
    return QFileInfo(QString::fromStdString(platform::hosted::machineFilePath())).absolutePath() +
           "/bcdstore.txt";
}

// One entry per line: the id without braces, a space, then the words it was created with. A file
// that cannot be opened counts as an empty store, which is how the first "/create" gets along
// without one.
static QStringList readStore()
{
    QFile f(storePath());
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

static bool writeStore(const QStringList& lines)
{
    QFile f(storePath());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    // The last line is closed too, while an empty list leaves an empty file rather than a lone
    // line end.
    f.write((lines.join('\n') + (lines.isEmpty() ? "" : "\n")).toUtf8());
    return true;
}

static int fail(const char* message)
{
    std::printf("An error occurred while attempting the operation: %s\n", message);
    return 1;
}

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // Logged before anything is decided, so refused and unknown commands show up in the log as
    // well.
    platform::hosted::appendMachineLog(("bcdedit " + args.join(' ')).toStdString());
    // The firmware side is asked first; `code` counts only when it took the command. A "/set" for
    // an id it does not hold comes through to the store below.
    if (int code = 0; firmwareCommand(args, &code))
        return code;
    QStringList store = readStore();
    const QString command = args.value(0).toLower();
    if (command == "/create") {
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        // "/create /d Menu" is stored as the new id followed by "/d Menu". The id is kept without
        // braces and gets them back only in the printed message.
        store << id + " " + args.mid(1).join(' ');
        if (!writeStore(store))
            return fail("The boot configuration data store could not be opened.");
        std::printf("The entry {%s} was successfully created.\n", qPrintable(id));
        return 0;
    }
    // The boot manager's timeout lives beside the entries; 30 as Windows sets it.
    const QString timeoutFile = QFileInfo(storePath()).absolutePath() + "/bcdtimeout.txt";
    if (command == "/timeout") {
        QFile f(timeoutFile);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return fail("The boot configuration data store could not be opened.");
        f.write(args.value(1).toUtf8());
        std::printf("The operation completed successfully.\n");
        return 0;
    }
    // Has to stand before the general "/enum" below, which would search the entries for "bootmgr"
    // and refuse it. The file holds what "/timeout" was given: after "/timeout 5" this prints 5.
    if (command == "/enum" && args.value(1).compare("{bootmgr}", Qt::CaseInsensitive) == 0) {
        QFile f(timeoutFile);
        const QString timeout = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : "30";
        std::printf("Windows Boot Manager\n--------------------\nidentifier              {bootmgr}\n"
                    "timeout                 %s\n",
                    qPrintable(timeout));
        return 0;
    }
    // These commands need an entry that exists. "/set" and "/displayorder" check just that and
    // change nothing in the store; their arguments are found in the log.
    if (command == "/set" || command == "/displayorder" || command == "/delete" || command == "/enum") {
        QString id = args.value(1);
        id.remove('{').remove('}');
        // The space after the id makes the match end at the whole id: "ab12" finds "ab12 /d Menu"
        // but not "ab123 /d Menu". The trailing ".*" takes in the rest of the line.
        const int at = store.indexOf(QRegularExpression("^" + QRegularExpression::escape(id) + " .*"));
        if (id.isEmpty() || at < 0)
            return fail("The specified entry identifier is not valid.");
        if (command == "/enum") {
            std::printf("Real-mode Boot Sector\n---------------------\nidentifier              {%s}\n",
                        qPrintable(id));
            return 0;
        }
        if (command == "/delete") {
            store.removeAt(at);
            if (!writeStore(store))
                return fail("The boot configuration data store could not be opened.");
        }
    }
    // Commands that no branch above names end here too and report success.
    std::printf("The operation completed successfully.\n");
    return 0;
}
