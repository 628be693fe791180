/*
 * Runs a boot script under bash within a time limit, and reads back the text files and serial log
 * it leaves.
 */
#include "bootscript.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

ScriptResult runScript(const QString& name, const QStringList& args, int limitMs,
                       const QStringList& environment)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    if (!environment.isEmpty()) {
        // setEnvironment replaces everything inherited, so the additions are appended to a full
        // copy.
        QStringList env = QProcess::systemEnvironment();
        env << environment;
        p.setEnvironment(env);
    }
    p.start("/bin/bash", QStringList{QStringLiteral(LDS_BOOT_SCRIPTS) + "/" + name} + args);
    ScriptResult r;
    // A failed start keeps finished false and exitCode -1.
    if (!p.waitForStarted()) {
        r.output = p.errorString();
        return r;
    }
    r.finished = p.waitForFinished(limitMs);
    if (!r.finished) {
        p.terminate();
        if (!p.waitForFinished(15000)) {
            p.kill();
            p.waitForFinished(5000);
        }
    }
    // Meaningful only when finished is true, so callers check both.
    r.exitCode = p.exitCode();
    r.output = QString::fromLocal8Bit(p.readAll());
    return r;
}

QString readText(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLocal8Bit(f.readAll()).remove('\r');
}

QStringList guestCommandLine(const QString& serialLog)
{
    static const QRegularExpression line("^CMDLINE: (.*)$", QRegularExpression::MultilineOption);
    // Only the first such line counts: "CMDLINE: quiet  --" gives "quiet" and "--", no match an
    // empty list.
    QRegularExpressionMatch m = line.match(serialLog);
    if (!m.hasMatch())
        return {};
    return m.captured(1).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
}
