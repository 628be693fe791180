/*
 * Keeps a request's path and header fields, both set once by the constructor, and turns them into
 * text on demand, as single lines for curl's header list or as one whole block.
 */
#include "net/ldsgetrequestheader.h"

ldsgetrequestheader::ldsgetrequestheader(const QString& host, const QString& path)
    : requestPath(path)
{
    fields << qMakePair(QStringLiteral("HOST"), host)
           << qMakePair(QStringLiteral("User-Agent"), QStringLiteral("Morva/1.1.1"))
           << qMakePair(QStringLiteral("Accept"), QStringLiteral("*/*"))
           << qMakePair(QStringLiteral("Connection"), QStringLiteral("Keep-Alive"));
}

QString ldsgetrequestheader::requestLine() const
{
    // One arg() call with all four values fills the markers in a single pass, so the "%2" in a
    // path such as "/a%2Fb" is not taken for a marker.
    return QStringLiteral("%1 %2 HTTP/%3.%4")
        .arg(method(), requestPath, QString::number(majorVersion()),
             QString::number(minorVersion()));
}

QStringList ldsgetrequestheader::headerLines() const
{
    QStringList lines;
    for (const auto& field : fields)
        lines << field.first + QStringLiteral(": ") + field.second;
    return lines;
}

QString ldsgetrequestheader::toString() const
{
    QString text = requestLine() + QStringLiteral("\r\n");
    for (const QString& line : headerLines())
        text += line + QStringLiteral("\r\n");
    return text + QStringLiteral("\r\n");
}
