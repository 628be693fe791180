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
bool runMachineScript(const QStringList& args, QString* output);
// The Windows name of a host path under Wine (Z: is the host's "/").
QString windowsPathOfHost(const QString& hostPath);
