// The Wine machine of a test, and the files a run leaves on a drive.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// Relative path -> content of every file below `root`, the Wine drive's own
// label and serial files left out.
QMap<QString, QByteArray> filesBelow(const QString& root);
// tools/windows/wine-machine.sh with these arguments; its output in `output`.
// `workingDirectory` (empty: the test's own) becomes the Windows program's
// current folder, the folder it was started from.
bool runMachineScript(const QStringList& args, QString* output, const QString& workingDirectory = QString());
// The Windows name of a host path under Wine (Z: is the host's "/").
QString windowsPathOfHost(const QString& hostPath);

#ifdef WINE_DRIVER
// Makes the Wine machine DIR afresh as Windows VERSION (wine-machine.sh's
// names), E: labelled LIVE, C: given the hosted C:'s serial and label, which
// go into the menu's root=UUID=.
bool setUpWineMachine(const QString& dir, const QString& version);
// Runs the window's driver in MODE on the Wine machine DIR with IMAGE (a host
// path); what it reported, empty when it failed.
QString driveWindow(const QString& dir, const QString& mode, const QString& image);
#endif
