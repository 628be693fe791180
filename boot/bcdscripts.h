// The boot configuration store through bcdedit: the command scripts the
// hard-disk setup, the undo of a failed run and the removal run, and the
// readings of what bcdedit printed that do not depend on the Windows
// language (identifiers in braces, the timeout's number).
#pragma once

#include "engine/installengine.h"

#include <QString>
#include <QStringList>

namespace bcd {

// bcdedit by its full path: the Windows folder's System32, or Sysnative for
// a script that a 32-bit program on 64-bit Windows runs directly (its
// System32 is the 32-bit folder, without bcdedit).
QString bcdeditPath(bool throughLauncher);
// One bcdedit command per line, each named by that full path; with
// `stopAtFailure` the script ends with bcdedit's code at the first failure.
QString scriptText(const QStringList& commands, bool throughLauncher, bool stopAtFailure);
// Writes `folder` + `name` and runs it with `folder` as its current
// directory, directly or through the 64-bit launcher in `folder`.
ExternalAppResult runScript(const QString& folder, const QString& name, const QStringList& commands,
                            bool throughLauncher, bool stopAtFailure);

// The identifier bcdedit names in braces, without them; empty when none.
QString identifierIn(const QString& output);
// Whether an output of "bcdedit /enum {id}" shows that entry.
bool showsEntry(const QString& output, const QString& id);
// The boot menu's timeout in an output of "bcdedit /enum {bootmgr}"; -1
// when it shows none.
int timeoutIn(const QString& output);
// The entries an undo script deletes, in its order.
QStringList deletedEntries(const QStringList& undoLines);
QString deleteCommand(const QString& id);

} // namespace bcd
