#include "image/optionrewrite.h"

#include <QRegularExpression>

#include <functional>

namespace optionrewrite {

namespace {

// `text` with every match of `found` replaced by what `replacement` makes
// of it; spliced by hand, as an identity is data, not a replacement pattern.
QString spliced(const QString& text, const QRegularExpression& found,
                const std::function<QString(const QRegularExpressionMatch&)>& replacement)
{
    QString rewritten;
    qsizetype from = 0;
    for (auto it = found.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        rewritten += QStringView(text).mid(from, m.capturedStart() - from);
        rewritten += replacement(m);
        from = m.capturedEnd();
    }
    rewritten += QStringView(text).mid(from);
    return rewritten;
}

} // namespace

QString devicePath(const QString& identity)
{
    if (identity.startsWith("UUID="))
        return "/dev/disk/by-uuid/" + identity.mid(5);
    if (identity.startsWith("LABEL=")) {
        QString label = identity.mid(6);
        if (label.size() >= 2 && label.startsWith('"') && label.endsWith('"'))
            label = label.mid(1, label.size() - 2);
        return "/dev/disk/by-label/" + label.replace(" ", "\\x20");
    }
    return QString();
}

QString rewritten(const QString& options, const QString& identity)
{
    // Each form names the image's own volume where the initramfs also takes
    // the drive's identity: the value goes, the keyword before it stays.
    static const QRegularExpression cdLabel("root=CDLABEL=\\S{0,}");
    static const QRegularExpression liveLabel(
        "(?<!\\S)(root=live:)(CDLABEL=|LABEL=|/dev/disk/by-label/)\\S{0,}");
    static const QRegularExpression installerLabel(
        "(?<!\\S)((?:inst\\.)?(?:stage2|repo)=hd:)(?:CDLABEL=|LABEL=)[^\\s:]{0,}");
    static const QRegularExpression archisoLabel("(?<!\\S)archisolabel=\\S{0,}");
    static const QRegularExpression liveMedia("(?<!\\S)(live-media=)/dev/disk/by-label/\\S{0,}");
    QString text = options;
    text.replace("rootfstype=iso9660", "rootfstype=auto", Qt::CaseSensitive);
    text = spliced(text, cdLabel, [&](const QRegularExpressionMatch&) {
        return "root=" + identity;
    });
    auto keywordAndIdentity = [&](const QRegularExpressionMatch& m) {
        return m.captured(1) + identity;
    };
    text = spliced(text, liveLabel, keywordAndIdentity);
    text = spliced(text, installerLabel, keywordAndIdentity);
    const QString device = devicePath(identity);
    if (!device.isEmpty()) {
        text = spliced(text, archisoLabel, [&](const QRegularExpressionMatch&) {
            return "archisodevice=" + device;
        });
        text = spliced(text, liveMedia, [&](const QRegularExpressionMatch& m) {
            return m.captured(1) + device;
        });
    }
    return text.trimmed();
}

QString ownLabelRewritten(const QString& options, const QString& identity,
                          const QString& imageLabel)
{
    if (imageLabel.isEmpty() || identity.isEmpty())
        return options;
    const QString label = QRegularExpression::escape(imageLabel);
    // udev writes a blank of a label as \x20 in its by-label names.
    const QString udevLabel = QRegularExpression::escape(QString(imageLabel).replace(" ", "\\x20"));
    // The label must end where the option (or a ":path" after it) ends, so
    // that LIVE does not take LIVE2 for itself.
    const QRegularExpression byLabel(QString("(?<![^\\s=:])(CD)?LABEL=(%1|\"%1\")(?=[\\s:,]|$)").arg(label));
    const QRegularExpression byLabelPath(
        QString("/dev/disk/by-label/(%1|%2)(?=[\\s:,]|$)").arg(label, udevLabel));
    QString text = spliced(options, byLabel, [&](const QRegularExpressionMatch&) { return identity; });
    const QString device = devicePath(identity);
    if (!device.isEmpty())
        text = spliced(text, byLabelPath, [&](const QRegularExpressionMatch&) { return device; });
    return text;
}

} // namespace optionrewrite
