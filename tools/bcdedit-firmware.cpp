// The firmware side of the bcdedit stand-in: the firmware boot manager's
// displayorder and bootsequence and the firmware applications, in
// firmware.txt beside the machine file, one line each:
//   displayorder {id} {id}
//   bootsequence {id}
//   entry {id} description|path
#include "tools/bcdedit-firmware.h"

#include "platform/hosted/machine.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cstdio>

namespace {

// ids, descriptions and paths run in parallel: index i in each of them belongs to one firmware
// entry, so adding or removing an entry must touch all three at the same position.
struct Store {
    QStringList displayOrder;
    QStringList bootSequence;
    QStringList ids;
    QStringList descriptions;
    QStringList paths;
};

QString storePath()
{
    return QFileInfo(QString::fromStdString(platform::hosted::machineFilePath())).absolutePath() +
           "/firmware.txt";
}

// A file that cannot be opened gives an empty store, so the first write starts a new one. Lines of
// an unknown kind are dropped here and are gone after the next writeStore.
Store readStore()
{
    Store s;
    QFile f(storePath());
    if (!f.open(QIODevice::ReadOnly))
        return s;
    for (const QString& line : QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)) {
        QStringList words = line.split(' ', Qt::SkipEmptyParts);
        const QString kind = words.value(0);
        if (kind == "displayorder")
            s.displayOrder = words.mid(1);
        else if (kind == "bootsequence")
            s.bootSequence = words.mid(1);
        else if (kind == "entry" && words.size() >= 2) {
            // Taken from the line itself rather than from `words`, to keep the spaces in the
            // description. "entry {a} My Menu|\EFI\m.efi" leaves "My Menu|\EFI\m.efi", which gives
            // the description "My Menu" and the path "\EFI\m.efi". The first bar is the border, so
            // a description cannot hold one, while a path may.
            const QString rest = line.section(' ', 2);
            s.ids << words[1];
            s.descriptions << rest.section('|', 0, 0);
            s.paths << rest.section('|', 1);
        }
    }
    return s;
}

// Rewrites the whole file from `s`. Both order lines are written even when their lists are empty;
// a bare "displayorder" reads back as an empty list.
bool writeStore(const Store& s)
{
    QString text = QStringList(QStringList{"displayorder"} + s.displayOrder).join(' ') + "\n" +
                   QStringList(QStringList{"bootsequence"} + s.bootSequence).join(' ') + "\n";
    // The three texts go in with a single arg call, which fills the markers in one pass, so a "%1"
    // inside a description stays as it is.
    for (int i = 0; i < s.ids.size(); ++i)
        text += QString("entry %1 %2|%3\n").arg(s.ids[i], s.descriptions[i], s.paths[i]);
    QFile f(storePath());
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text.toUtf8()) == text.toUtf8().size();
}

int failed(const char* message)
{
    std::printf("An error occurred while attempting the operation: %s\n", message);
    return 1;
}

// Common end of the commands that change the store: the change reaches the file here, and success
// is printed only after the write went through.
int done(const Store& s)
{
    if (!writeStore(s))
        return failed("The boot configuration data store could not be opened.");
    std::printf("The operation completed successfully.\n");
    return 0;
}

void printEnum(const Store& s)
{
    std::printf("\nFirmware Boot Manager\n---------------------\nidentifier              {fwbootmgr}\n");
    // Only the first row carries the label; the following ids stand under the first one, behind 24
    // blanks.
    for (int i = 0; i < s.displayOrder.size(); ++i)
        std::printf("%-24s%s\n", i == 0 ? "displayorder" : "", qPrintable(s.displayOrder[i]));
    for (int i = 0; i < s.bootSequence.size(); ++i)
        std::printf("%-24s%s\n", i == 0 ? "bootsequence" : "", qPrintable(s.bootSequence[i]));
    std::printf("timeout                 2\n");
    for (int i = 0; i < s.ids.size(); ++i) {
        const QString title = s.ids[i] == "{bootmgr}" ? "Windows Boot Manager" : "Firmware Application (101fffff)";
        std::printf("\n%s\n%s\nidentifier              %s\npath                    %s\ndescription             %s\n",
                    qPrintable(title), qPrintable(QString(title.size(), '-')), qPrintable(s.ids[i]),
                    qPrintable(s.paths[i]), qPrintable(s.descriptions[i]));
    }
}

} // namespace

// True means the command was dealt with here and `exitCode` is set, for refused commands as well.
// False leaves `exitCode` alone, and the caller goes on with its own store. The file is read anew
// on each call, so a change lasts only once it has been written.
bool firmwareCommand(const QStringList& args, int* exitCode)
{
    const QString command = args.value(0).toLower();
    const QString target = args.value(1).toLower();
    Store s = readStore();
    // Keywords are compared in lower case, but an id is looked up as it was typed. The result is
    // -1 for an id that is not a firmware entry, and the branches for single entries then let the
    // command pass.
    const int entry = s.ids.indexOf(args.value(1));
    if (command == "/enum" && target == "firmware") {
        printEnum(s);
        *exitCode = 0;
        return true;
    }
    if (command == "/copy" && entry >= 0) {
        if (args.value(2).toLower() != "/d" || args.size() < 4) {
            *exitCode = failed("The /d option is required.");
            return true;
        }
        const QString id = QUuid::createUuid().toString(QUuid::WithBraces);
        s.ids << id;
        // The words from the fourth on form the description: "/copy {bootmgr} /d My Menu" gives
        // "My Menu". The copy shares its source's path until a "/set" with "path" changes it, and
        // it joins neither order list by itself.
        s.descriptions << args.mid(3).join(' ');
        s.paths << s.paths[entry];
        if (!writeStore(s)) {
            *exitCode = failed("The boot configuration data store could not be opened.");
            return true;
        }
        std::printf("The entry was successfully copied to %s.\n", qPrintable(id));
        *exitCode = 0;
        return true;
    }
    if (target == "{fwbootmgr}") {
        const QString element = args.value(2).toLower();
        const QString id = args.value(3);
        if (command == "/deletevalue" && element == "bootsequence") {
            s.bootSequence.clear();
            *exitCode = done(s);
        } else if (command == "/set" && (element == "displayorder" || element == "bootsequence")) {
            // Only ids of entries in this store may enter or leave an order list, so an unknown id
            // ends the command before anything is written.
            if (!s.ids.contains(id)) {
                *exitCode = failed("The specified entry identifier is not valid.");
                return true;
            }
            // With "{a} {b}" in the list and {a} as the id, "/addlast" gives "{b} {a}", "/remove"
            // gives "{b}", and no switch, or another one, leaves {a} alone. "/addlast" takes the
            // id out first so that it cannot stand there twice.
            QStringList& list = element == "displayorder" ? s.displayOrder : s.bootSequence;
            const QString how = args.value(4).toLower();
            if (how == "/remove")
                list.removeAll(id);
            else if (how == "/addlast") {
                list.removeAll(id);
                list << id;
            } else
                list = QStringList{id};
            *exitCode = done(s);
        } else {
            *exitCode = failed("The element is not known to this stand-in.");
        }
        return true;
    }
    if (entry >= 0 && command == "/set" && args.value(2).toLower() == "path") {
        // The hosted layer hands a Windows path over with "/"; the store keeps Windows' form.
        s.paths[entry] = QString(args.value(3)).replace('/', '\\');
        *exitCode = done(s);
        return true;
    }
    if (entry >= 0 && command == "/delete") {
        // As bcdedit's default cleanup does, the entry leaves the display order too.
        s.displayOrder.removeAll(s.ids[entry]);
        // Both order lists are searched for the id's text, which is read from `ids`, so this has
        // to happen before the entry itself goes.
        s.bootSequence.removeAll(s.ids[entry]);
        // The same index is taken out of all three lists, or the later entries would get each
        // other's descriptions and paths.
        s.ids.removeAt(entry);
        s.descriptions.removeAt(entry);
        s.paths.removeAt(entry);
        *exitCode = done(s);
        return true;
    }
    // Reached also by "/set" or "/delete" with an id that is not a firmware entry; it may belong
    // to the caller's store.
    return false;
}
