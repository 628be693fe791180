// Running the boot scripts and reading what the guest reported.
#pragma once

#include <QString>
#include <QStringList>

struct ScriptResult {
    bool finished = false;
    int exitCode = -1;
    QString output;
};

// Runs one of the boot scripts beside this file; a script that overruns is
// ended by its id, first gently so that it can stop its own qemu.
ScriptResult runScript(const QString& name, const QStringList& args, int limitMs,
                       const QStringList& environment = {});
QString readText(const QString& path);
// The guest's /proc/cmdline as its init printed it, split into words.
QStringList guestCommandLine(const QString& serialLog);
