/*
 * Builds tool paths from the Windows folder the platform reports; withFullPath passes a line's
 * bare first word through toolPath and keeps the rest.
 */
#include "boot/systemtools.h"

#include "platform/platform.h"
#include "winfs.h"

namespace systemtools {

QString toolPath(const QString& name)
{
    QString windows = winfs::q(platform::windowsFolder());
    while (windows.endsWith('\\'))
        windows.chop(1);
    QString file = name;
    if (!file.endsWith(".exe", Qt::CaseInsensitive))
        file += ".exe";
    return windows + (platform::runsInWow64() ? "\\Sysnative\\" : "\\System32\\") + file;
}

QString withFullPath(const QString& commandLine)
{
    const QString line = commandLine.trimmed();
    const qsizetype blank = line.indexOf(' ');
    const QString first = blank < 0 ? line : line.left(blank);
    if (first.isEmpty() || first.contains('\\') || first.contains('/') || first.contains(':') ||
        first.startsWith('"'))
        return line;
    // The remainder still begins with its blank, so "bcdedit /enum" becomes the quoted path
    // followed by " /enum".
    return "\"" + toolPath(first) + "\"" + (blank < 0 ? QString() : line.mid(blank));
}

} // namespace systemtools
