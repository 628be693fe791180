#include "winefixture.h"

#include "runfixture.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>

QMap<QString, QByteArray> filesBelow(const QString& root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(root).relativeFilePath(path);
        if (name == ".windows-label" || name == ".windows-serial")
            continue;
        files[name] = readHostFile(path);
    }
    return files;
}

bool runMachineScript(const QStringList& args, QString* output)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM"); // the Windows program uses its own platform plugin
    p.setProcessEnvironment(env);
    p.start(WINE_MACHINE_SCRIPT, args);
    if (!p.waitForFinished(400000)) {
        // The script ends the Wine machine's processes on TERM.
        p.terminate();
        p.waitForFinished(30000);
    }
    bool ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    *output = QString::fromLocal8Bit(p.readAll());
    return ok;
}

QString windowsPathOfHost(const QString& hostPath) { return "Z:" + QString(hostPath).replace('/', '\\'); }
