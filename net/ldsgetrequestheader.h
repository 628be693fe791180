// The HTTP request the program sends for a download: GET on HTTP/1.1 with
// the program's fixed header lines.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class ldsgetrequestheader {
public:
    // `host` is what the Host line carries: the host name, with ":port" when
    // the address names a port of its own.
    ldsgetrequestheader(const QString& host, const QString& path);

    QString method() const { return QStringLiteral("GET"); }
    QString path() const { return requestPath; }
    int majorVersion() const { return 1; }
    int minorVersion() const { return 1; }
    // "GET /dir/file.iso HTTP/1.1"
    QString requestLine() const;
    // Name and value of each header line, in sending order.
    QList<QPair<QString, QString>> values() const { return fields; }
    // "Name: value" for each header line, in sending order.
    QStringList headerLines() const;
    // The whole header as sent: request line, header lines, CRLF after each
    // and an empty line at the end.
    QString toString() const;

private:
    QString requestPath;
    QList<QPair<QString, QString>> fields;
};
