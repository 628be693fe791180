/*
 * Makes a Wine machine through a script, runs a driver program on it and collects the files that
 * are left. setUpWineMachine and driveWindow both go through runMachineScript, which blocks until
 * the script ends and hands back its merged output. The driver's own result comes back by another
 * way, a report file in the machine's folder.
 */
#include "winefixture.h"

#include "runfixture.h"

#include <QDir>
#include <QFile>
#include <QDirIterator>
#include <QProcess>

QMap<QString, QByteArray> filesBelow(const QString& root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Keys are relative to `root`, so the listings of two trees can be compared: below /m/c
        // the file /m/c/boot/a.cfg becomes "boot/a.cfg".
        const QString name = QDir(root).relativeFilePath(path);
        // The relative name is compared, so just the two files directly in `root` are skipped; one
        // of the same name in a subfolder stays in the result.
        if (name == ".windows-label" || name == ".windows-serial")
            continue;
        files[name] = readHostFile(path);
    }
    return files;
}

bool runMachineScript(const QStringList& args, QString* output, const QString& workingDirectory)
{
    QProcess p;
    if (!workingDirectory.isEmpty())
        p.setWorkingDirectory(workingDirectory);
    p.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM"); // the Windows program uses its own platform plugin
    p.setProcessEnvironment(env);
    p.start(WINE_MACHINE_SCRIPT, args);
    // The limit is in milliseconds: twenty minutes for the script, then thirty seconds more for
    // its cleanup.
    if (!p.waitForFinished(1200000)) {
        // The script ends the Wine machine's processes on TERM.
        p.terminate();
        p.waitForFinished(30000);
    }
    bool ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    *output = QString::fromLocal8Bit(p.readAll());
    return ok;
}

// /tmp/a.iso becomes Z:\tmp\a.iso. The path has to be absolute to name the same file whatever the
// program's current folder is.
QString windowsPathOfHost(const QString& hostPath) { return "Z:" + QString(hostPath).replace('/', '\\'); }

#ifdef WINE_DRIVER
bool setUpWineMachine(const QString& dir, const QString& version)
{
    QDir(dir).removeRecursively();
    QString out;
    if (!runMachineScript({"setup", dir, "--version", version, "--e-label", "LIVE", "--e-serial", "0012ABCD"},
                          &out)) {
        qWarning("%s", qPrintable(out));
        return false;
    }
    writeHostFile(dir + "/prefix/drive_c/.windows-serial", "1234ABCD\n");
    writeHostFile(dir + "/prefix/drive_c/.windows-label", "SYSTEM\n");
    QDir().mkpath(WINE_SHOTS_DIR);
    return true;
}

QString driveWindow(const QString& dir, const QString& mode, const QString& image)
{
    const QString report = dir + "/report.txt";
    // A report left by an earlier run must not be taken for this one's if the driver ends before
    // writing its own.
    QFile::remove(report);
    QString out;
    const bool ran = runMachineScript({"run", dir, "--xvfb", WINE_DRIVER, mode, windowsPathOfHost(image),
                                       windowsPathOfHost(report), windowsPathOfHost(WINE_SHOTS_DIR)},
                                      &out, dir);
    const QString said = QString::fromUtf8(readHostFile(report));
    if (!ran)
        qWarning("%s", qPrintable(out + readHostFile(dir + "/wine.log") + said));
    qInfo("%s", qPrintable(said));
    return ran ? said : QString();
}
#endif
