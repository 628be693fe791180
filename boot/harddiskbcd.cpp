// The bcdedit scripts and what is read from their output.
#include "boot/bcdscripts.h"

#include "platform/platform.h"
#include "winfs.h"

#include <QRegularExpression>

namespace bcd {

QString bcdeditPath(bool throughLauncher)
{
    QString windows = winfs::q(platform::windowsFolder());
    while (windows.endsWith('\\'))
        windows.chop(1);
    const bool redirected = !throughLauncher && platform::runsInWow64();
    return windows + (redirected ? "\\Sysnative\\bcdedit.exe" : "\\System32\\bcdedit.exe");
}

QString scriptText(const QStringList& commands, bool throughLauncher, bool stopAtFailure)
{
    const QString program = "\"" + bcdeditPath(throughLauncher) + "\" ";
    QString text;
    for (const QString& command : commands) {
        text += program + command + '\n';
        if (stopAtFailure)
            text += "if errorlevel 1 exit /b 1\n";
    }
    return text;
}

ExternalAppResult runScript(const QString& folder, const QString& name, const QStringList& commands,
                            bool throughLauncher, bool stopAtFailure)
{
    const QString script = folder + name;
    winfs::remove(script);
    if (!winfs::writeText(script, scriptText(commands, throughLauncher, stopAtFailure))) {
        ExternalAppResult unwritten;
        unwritten.error = InstallEngine::tr("%1 could not be written: %2").arg(script, winfs::lastError());
        return unwritten;
    }
    platform::restrictChangeToAdministrators(winfs::w(script));
    // The script's own protected folder is its current one: cmd.exe looks
    // for a command there first, never in the folder Morva was started from.
    if (throughLauncher)
        return runExternalApp(folder + "emtxfile.exe", QString("%1 runas").arg(script), QString(), false,
                              false, folder);
    return runExternalApp(script, QString(), QString(), false, false, folder);
}

QString identifierIn(const QString& output)
{
    // The sentence around it is translated (and may hold a hyphen of its own).
    static const QRegularExpression guid(
        QStringLiteral("\\{([0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12})\\}"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = guid.match(output);
    if (m.hasMatch())
        return m.captured(1);
    QString text = output;
    text.replace('{', '\n').replace('}', '\n');
    for (const QString& piece : text.split('\n'))
        if (piece.contains('-'))
            return piece;
    return QString();
}

bool showsEntry(const QString& output, const QString& id)
{
    return !id.isEmpty() && output.contains("{" + id + "}", Qt::CaseInsensitive);
}

int timeoutIn(const QString& output)
{
    // The element's name is the same in every language of Windows.
    static const QRegularExpression line(QStringLiteral("^\\s*timeout\\s+(\\d+)\\s*$"),
                                         QRegularExpression::MultilineOption |
                                             QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = line.match(QString(output).remove('\r'));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QStringList deletedEntries(const QStringList& undoLines)
{
    // Only an entry of our own kind: a GUID, never {current} or {bootmgr}.
    static const QRegularExpression deletion(
        QStringLiteral("/delete\\s+\\{([0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12})\\}"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList ids;
    for (const QString& line : undoLines) {
        const QRegularExpressionMatch m = deletion.match(line);
        if (m.hasMatch() && !ids.contains(m.captured(1), Qt::CaseInsensitive))
            ids << m.captured(1);
    }
    return ids;
}

QString deleteCommand(const QString& id) { return QString("/delete {%1}").arg(id); }

} // namespace bcd
