// Download of one file over HTTP, HTTPS or FTP into a local path, with the
// progress page kept up to date while a nested event loop drives libcurl.
#include "engine/installengine.h"

#include "net/curlsetup.h"
#include "net/ldsgetrequestheader.h"
#include "net/randtmpfile.h"
#include "net/resumecheck.h"
#include "platform/platform.h"
#include "run/sizetext.h"
#include "winfs.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimeZone>
#include <QTimer>
#include <QUrl>

#include <curl/curl.h>

#include <functional>
#include <limits>

namespace {

constexpr int maxRedirects = 10;
// A transfer that breaks off is taken up again this many times.
constexpr int maxResumes = 3;
// Slower than this for the stall time counts as stalled: a drip of a few
// bytes would otherwise hold the run for days.
constexpr long slowestRate = 1024; // bytes a second
// More header than any real server sends; a larger one is refused.
constexpr qint64 largestHeader = 64 * 1024;

int stallSeconds()
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("LODESTRAP_STALL_SECONDS", &ok);
    return ok && seconds > 0 ? seconds : 60;
}

// What one request brought back.
struct Response {
    CURLcode code = CURLE_OK;
    bool finished = false;   // the transfer reported its end
    bool stopped = false;    // the run was stopped meanwhile
    bool headerTooLarge = false;
    QByteArray ftpReply;     // the FTP server's last reply line
    qint64 msSinceLastByte = 0;
    long status = 0;
    QByteArray statusText; // "404 Not Found"
    QByteArray location;
    qint64 base = 0;       // where in the file this transfer's bytes began
    qint64 received = 0;   // bytes written to the work file by this transfer
    qint64 total = -1;     // the whole file's length; -1 when none was announced
    bool restarted = false; // the server sent the whole file in place of the rest
    QString mismatch;       // why the answer to a resumed request does not continue the file
    resumecheck::FileIdentity identity; // what the answer said about the file
    char detail[CURL_ERROR_SIZE] = {};
};

// One request on its own easy handle, run to its end in a nested event loop.
class Transfer {
    Q_DISABLE_COPY(Transfer)

public:
    // From `resumeFrom` on, the rest of the file is asked for; when the server
    // sends the whole file instead, `restart` empties the work file first.
    Transfer(const QUrl& url, bool ftp, std::FILE** out, qint64 resumeFrom,
             std::function<bool()> restart, const resumecheck::FileIdentity& first = {})
        : ftp(ftp), out(out), resumeFrom(resumeFrom), restart(std::move(restart)), first(first)
    {
        response.base = resumeFrom;
        sinceLastByte.start();
        easy = curl_easy_init();
        multi = curl_multi_init();
        if (!easy || !multi)
            return;
        const QByteArray target = url.toEncoded(QUrl::RemoveFragment);
        const int stall = stallSeconds();
        curl_easy_setopt(easy, CURLOPT_URL, target.constData());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,ftp");
        // The request goes straight to the server, as the request line names
        // only the path.
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, response.detail);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, slowestRate);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, long(stall));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, long(stall));
        curl_easy_setopt(easy, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(stall));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::onProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curlsetup::trustCertificates(easy);
        if (ftp && resumeFrom > 0)
            curl_easy_setopt(easy, CURLOPT_RESUME_FROM_LARGE, curl_off_t(resumeFrom));
        // MDTM: the file's date, which tells a changed file by its resume.
        if (ftp)
            curl_easy_setopt(easy, CURLOPT_FILETIME, 1L);
        if (!ftp) {
            QByteArray path = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority
                                            | QUrl::RemoveFragment);
            if (path.isEmpty())
                path = "/";
            // The Host line needs the port when the address names one.
            const QString host = url.authority(QUrl::RemoveUserInfo | QUrl::FullyEncoded);
            const ldsgetrequestheader header(host, QString::fromLatin1(path));
            requestTarget = header.path().toLatin1();
            // curl would send its own "Host:" in its own spelling in place of
            // ours; an empty one switches it off so that ours goes as written.
            headers = curl_slist_append(headers, "Host:");
            for (const QString& line : header.headerLines())
                headers = curl_slist_append(headers, line.toLatin1().constData());
            // Our own Range line: curl's resume would refuse a server that
            // ignores it, where we start over with the whole file.
            if (resumeFrom > 0)
                headers = curl_slist_append(
                    headers, QByteArray("Range: bytes=" + QByteArray::number(resumeFrom) + "-").constData());
            // The rest only of the file the first answer described: a server
            // whose file changed sends the whole new one, which the check of
            // the answer sees, also when its 206 would name no date.
            const QByteArray validator = resumecheck::ifRangeValue(first);
            if (resumeFrom > 0 && !validator.isEmpty())
                headers = curl_slist_append(headers, QByteArray("If-Range: " + validator).constData());
            curl_easy_setopt(easy, CURLOPT_REQUEST_TARGET, requestTarget.constData());
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
            // The request line says HTTP/1.1, and Keep-Alive means nothing in HTTP/2.
            curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
        }
        ready = curl_multi_add_handle(multi, easy) == CURLM_OK;
    }

    ~Transfer()
    {
        if (ready)
            curl_multi_remove_handle(multi, easy);
        if (easy)
            curl_easy_cleanup(easy);
        if (multi)
            curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    }

    Response run(InstallEngine* window)
    {
        if (!ready) {
            response.code = CURLE_FAILED_INIT;
            return response;
        }
        QEventLoop loop;
        QTimer pump;
        pump.setInterval(0);
        QObject::connect(&pump, &QTimer::timeout, &loop, [&] {
            if (window->runStopRequested) {
                response.stopped = true;
                pump.stop();
                loop.quit();
                return;
            }
            int running = 0;
            curl_multi_perform(multi, &running);
            report(window);
            if (running == 0) {
                pump.stop();
                loop.quit();
                return;
            }
            // Short waits, so that the window keeps painting between them.
            curl_multi_poll(multi, nullptr, 0, 10, nullptr);
        });
        pump.start();
        loop.exec();

        // The loop also ends when the application quits; only curl's own
        // report of the end makes the transfer complete.
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg == CURLMSG_DONE) {
                response.code = message->data.result;
                response.finished = true;
            }
        }
        response.msSinceLastByte = sinceLastByte.elapsed();
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        curl_off_t length = -1;
        if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK
            && length >= 0)
            response.total = response.base + length;
        else if (announced > 0)
            response.total = response.base + announced;
        return response;
    }

private:
    bool keepingBody() const { return ftp || (response.status >= 200 && response.status < 300); }

    void report(InstallEngine* window)
    {
        // Unchanged counts are shown again now and then, so the rate falls
        // while nothing arrives.
        const bool unchanged = response.received == shownBytes && announced == shownTotal;
        if (!keepingBody() || (unchanged && sinceShown.isValid() && sinceShown.elapsed() < 500))
            return;
        sinceShown.start();
        shownBytes = response.received;
        shownTotal = announced;
        const qint64 bytes = response.base + shownBytes;
        const qint64 total = shownTotal > 0 ? response.base + shownTotal : 0;
        const qint64 intMax = std::numeric_limits<int>::max();
        window->observer->downloaded(bytes, total, ftp || bytes > intMax || total > intMax);
    }

    static size_t onHeader(char* data, size_t size, size_t count, void* self)
    {
        auto* t = static_cast<Transfer*>(self);
        const size_t bytes = size * count;
        const QByteArray line = QByteArray(data, qsizetype(bytes)).trimmed();
        if (t->ftp) {
            t->response.ftpReply = line;
            return bytes;
        }
        t->headerBytes += qint64(bytes);
        if (t->headerBytes > largestHeader) {
            t->response.headerTooLarge = true;
            return 0; // ends the transfer
        }
        if (line.startsWith("HTTP/")) {
            t->headerBytes = qint64(bytes);
            // A new response begins (after an interim 1xx one).
            const int space = line.indexOf(' ');
            t->response.statusText = space < 0 ? QByteArray() : line.mid(space + 1).trimmed();
            t->response.status = t->response.statusText.left(3).toLong();
            t->response.location.clear();
            t->rangeStart = -1;
            t->response.identity = {};
        } else if (line.toLower().startsWith("location:")) {
            t->response.location = line.mid(9).trimmed();
        } else if (line.toLower().startsWith("content-range:")) {
            resumecheck::readContentRange(line.mid(14), &t->rangeStart, &t->response.identity.total);
        } else if (line.toLower().startsWith("content-length:") && t->response.status == 200) {
            bool ok = false;
            const qint64 length = line.mid(15).trimmed().toLongLong(&ok);
            if (ok)
                t->response.identity.total = length;
        } else if (line.toLower().startsWith("etag:")) {
            t->response.identity.etag = line.mid(5).trimmed();
        } else if (line.toLower().startsWith("last-modified:")) {
            t->response.identity.lastModified = line.mid(14).trimmed();
        }
        return bytes;
    }

    static size_t onBody(char* data, size_t size, size_t count, void* self)
    {
        auto* t = static_cast<Transfer*>(self);
        const size_t bytes = size * count;
        // An error page or a redirect's body is not the file.
        if (!t->keepingBody())
            return bytes;
        if (!t->bodyStarted && t->ftp) {
            // What SIZE and MDTM said, before the first byte is kept.
            t->response.identity = t->ftpIdentity();
            if (t->resumeFrom > 0) {
                t->response.mismatch =
                    resumecheck::mismatch(t->first, 206, t->resumeFrom, t->resumeFrom, t->response.identity);
                if (!t->response.mismatch.isEmpty())
                    return 0; // ends the transfer
            }
        }
        if (!t->bodyStarted && !t->ftp && t->resumeFrom > 0) {
            t->response.mismatch =
                resumecheck::mismatch(t->first, t->response.status, t->resumeFrom, t->rangeStart, t->response.identity);
            if (!t->response.mismatch.isEmpty())
                return 0; // ends the transfer
            if (t->response.status != 206) {
                if (!t->restart())
                    return 0;
                t->response.restarted = true;
                t->response.base = 0;
            }
        }
        t->bodyStarted = true;
        const size_t written = std::fwrite(data, 1, bytes, *t->out);
        t->response.received += qint64(written);
        if (written > 0)
            t->sinceLastByte.restart();
        return written;
    }

    resumecheck::FileIdentity ftpIdentity() const
    {
        resumecheck::FileIdentity identity;
        curl_off_t length = -1;
        if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length >= 0)
            identity.total = resumeFrom + qint64(length);
        curl_off_t time = -1;
        if (curl_easy_getinfo(easy, CURLINFO_FILETIME_T, &time) == CURLE_OK && time >= 0)
            identity.lastModified =
                QDateTime::fromSecsSinceEpoch(qint64(time), QTimeZone::utc()).toString(Qt::ISODate).toLatin1();
        return identity;
    }

    static int onProgress(void* self, curl_off_t dltotal, curl_off_t, curl_off_t, curl_off_t)
    {
        static_cast<Transfer*>(self)->announced = qint64(dltotal);
        return 0;
    }

    CURL* easy = nullptr;
    CURLM* multi = nullptr;
    curl_slist* headers = nullptr;
    QByteArray requestTarget;
    bool ready = false;
    const bool ftp;
    std::FILE** out;
    const qint64 resumeFrom;
    std::function<bool()> restart;
    const resumecheck::FileIdentity first;
    bool bodyStarted = false;
    qint64 rangeStart = -1;
    Response response;
    qint64 announced = 0;
    qint64 headerBytes = 0;
    QElapsedTimer sinceLastByte;
    QElapsedTimer sinceShown;
    qint64 shownBytes = -1;
    qint64 shownTotal = -1;
};

// An address as a link's target, with no "%" left that a later fill of the
// line's own %1 could take for its marker.
QString linkTarget(const QString& url)
{
    return url.toHtmlEscaped().replace("%", "&#37;");
}

} // namespace

bool InstallEngine::downloadFile(const QString& url, const QString& destination)
{
    if (url.isEmpty()) {
        lastError = tr("No address was given for the download.");
        return false;
    }
    QString reason;
    auto failed = [&] {
        lastError = tr("The download of %1 failed: %2").arg(url, reason);
        return false;
    };
    if (winfs::exists(destination) && !winfs::remove(destination)) {
        reason = tr("the file %1 that is there already could not be removed.").arg(destination);
        return failed();
    }
    if (!curlsetup::ready()) {
        reason = tr("the network library could not be started.");
        return failed();
    }

    // A file that lands on the drive is the run's to take back.
    noteRunWrittenFile(destination);
    const bool usbTarget = choices.usbDrive();
    // One work file for every request of this download, so that a resumed
    // transfer goes on where the last one broke off, also after a redirect.
    const QString workFile = usbTarget ? randtmpfile::randomFileName(tempDir, "tmp") : destination;
    if (workFile.isEmpty()) {
        reason = tr("no temporary file could be made in %1.").arg(tempDir);
        return failed();
    }
    QUrl current(url);
    QString shownUrl = url;
    bool arrived = false;
    int hops = 0;
    int resumes = 0;
    qint64 resumeFrom = 0;
    QString resumeNote;
    // What the answer that began the file said of it, and how often an
    // answer to a resumed request did not continue it.
    resumecheck::FileIdentity firstIdentity;
    int mismatches = 0;
    for (;;) {
        observer->pathLine(5, "%1", resumeNote);
        observer->line(4, tr("Downloading files, plese wait..."));
        // The link keeps the whole address where the line shows only part of it.
        observer->pathLine(3,
                           tr("<b>Source:</b> <a href=\"%1\">%1</a>")
                               .replace("href=\"%1\"", "href=\"" + linkTarget(shownUrl) + "\""),
                           shownUrl);
        observer->pathLine(2, tr("<b>Destination:</b> %1"), destination);
        observer->line(1, tr("<b>Downloaded:</b> %1").arg(sizetext::size(quint64(resumeFrom))));

        const QString scheme = current.scheme();
        const bool ftp = scheme == QLatin1String("ftp");
        if (!ftp && scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
            reason = tr("%1 is not an HTTP, HTTPS or FTP address.").arg(shownUrl);
            break;
        }
        if (current.host().isEmpty()) {
            reason = tr("%1 names no server.").arg(shownUrl);
            break;
        }

        std::FILE* out = platform::openFile(winfs::w(workFile), resumeFrom > 0 ? "ab" : "wb");
        if (!out) {
            reason = tr("%1 could not be written: %2").arg(workFile, winfs::lastError());
            break;
        }
        auto startOver = [&]() -> bool {
            std::fclose(out);
            out = platform::openFile(winfs::w(workFile), "wb");
            observer->pathLine(5, "%1",
                               tr("The server does not resume downloads; the download starts again "
                                  "from the beginning."));
            return out != nullptr;
        };
        Response response = Transfer(current, ftp, &out, resumeFrom, startOver, firstIdentity).run(this);
        const bool closed = out && std::fclose(out) == 0;
        if (response.stopped || !response.finished) {
            reason = response.stopped ? tr("the installation was stopped.")
                                      : tr("the transfer did not reach its end.");
            break;
        }
        if (response.headerTooLarge) {
            reason = tr("the server's answer began with more than %1 bytes of header lines.")
                         .arg(largestHeader);
            break;
        }

        const bool redirect = !ftp && response.code == CURLE_OK && response.status >= 300
                              && response.status <= 399 && !response.location.isEmpty();
        if (redirect) {
            if (hops == maxRedirects) {
                reason = tr("the server sent it on more than %1 times.").arg(maxRedirects);
                break;
            }
            ++hops;
            current = current.resolved(QUrl::fromEncoded(response.location));
            shownUrl = current.toString();
            continue;
        }

        if (!response.mismatch.isEmpty()) {
            // Bytes of another file, or from another place, would be joined
            // to what is there: the file starts over once, then the server
            // is not trusted with it.
            if (mismatches++ == 0) {
                resumeFrom = 0;
                resumeNote = tr("The server's answer did not continue the download (%1); the download starts "
                                "again from the beginning.")
                                 .arg(response.mismatch);
                continue;
            }
            reason = tr("the server's answer to a resumed request did not continue the file: %1.")
                         .arg(response.mismatch);
            break;
        }
        if ((ftp || (response.status >= 200 && response.status <= 299)) && (resumeFrom == 0 || response.restarted))
            firstIdentity = response.identity;

        const qint64 have = response.base + response.received;
        const QString received = QString::number(have);
        const QString total = QString::number(response.total);
        const bool bodyBegan = ftp || (response.status >= 200 && response.status <= 299);
        const bool brokeOff =
            bodyBegan
            && (response.code == CURLE_PARTIAL_FILE || response.code == CURLE_RECV_ERROR
                || response.code == CURLE_SEND_ERROR || response.code == CURLE_GOT_NOTHING
                || (response.code == CURLE_OPERATION_TIMEDOUT && response.received > 0)
                || (response.code == CURLE_OK && response.total >= 0 && have < response.total));
        // A server that cannot resume at all is asked for the whole file again.
        const bool cannotResume = response.code == CURLE_FTP_COULDNT_USE_REST
                                  || response.code == CURLE_RANGE_ERROR;
        if ((brokeOff || cannotResume) && resumes < maxResumes) {
            ++resumes;
            resumeFrom = cannotResume ? 0 : have;
            resumeNote = cannotResume
                             ? tr("The server does not resume downloads; the download starts "
                                  "again from the beginning.")
                             : tr("The connection broke off after %1; the download goes on "
                                  "from there (attempt %2 of %3).")
                                   .arg(sizetext::size(quint64(have)))
                                   .arg(resumes + 1)
                                   .arg(maxResumes + 1);
            continue;
        }
        switch (response.code) {
        case CURLE_OK:
            if (!ftp && (response.status < 200 || response.status > 299)) {
                const QString answer = response.statusText.isEmpty()
                                           ? QString::number(response.status)
                                           : QString::fromLatin1(response.statusText);
                if (response.status >= 300 && response.status <= 399)
                    reason = tr("the server answered %1 without naming a new address.").arg(answer);
                else
                    reason = tr("the server answered %1.").arg(answer);
            } else if (response.total >= 0 && have < response.total) {
                reason = tr("the connection broke off after %1 of %2 bytes.").arg(received, total);
            } else if (!closed) {
                reason = tr("%1 could not be written (is the drive full?).").arg(workFile);
            } else {
                arrived = true;
            }
            break;
        case CURLE_COULDNT_RESOLVE_HOST:
            reason = tr("the server %1 could not be found.").arg(current.host());
            break;
        case CURLE_COULDNT_CONNECT:
            reason = tr("could not connect to host.");
            break;
        case CURLE_OPERATION_TIMEDOUT:
            // A drip is not silence: say which of the two it was.
            if (response.received > 0 && response.msSinceLastByte < stallSeconds() * 900)
                reason = tr("less than %1 bytes arrived in %2 seconds.")
                             .arg(slowestRate * stallSeconds())
                             .arg(stallSeconds());
            else
                reason = tr("nothing arrived for %1 seconds.").arg(stallSeconds());
            break;
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_GOT_NOTHING:
            reason = response.total > 0
                         ? tr("the connection broke off after %1 of %2 bytes.").arg(received, total)
                         : tr("the connection broke off after %1 bytes.").arg(received);
            break;
        case CURLE_LOGIN_DENIED:
            reason = tr("the server refused the login.");
            break;
        case CURLE_REMOTE_FILE_NOT_FOUND:
            // FTP has one code, 550, for a missing file and a refused one.
            if (response.ftpReply.contains("ermission") || response.ftpReply.contains("denied"))
                reason = tr("the server refused access to the file (%1).")
                             .arg(QString::fromLatin1(response.ftpReply));
            else
                reason = tr("the server has no such file.");
            break;
        case CURLE_REMOTE_ACCESS_DENIED:
            reason = tr("the server refused access to the file.");
            break;
        case CURLE_PEER_FAILED_VERIFICATION:
            reason = tr("the server's certificate could not be verified.");
            break;
        case CURLE_SSL_CACERT_BADFILE:
            reason = tr("the trusted certificates could not be read, so the server's certificate "
                        "could not be verified.");
            break;
        case CURLE_SSL_CONNECT_ERROR:
            reason = tr("no secure connection could be made.");
            break;
        case CURLE_WRITE_ERROR:
            reason = tr("%1 could not be written (is the drive full?).").arg(workFile);
            break;
        default:
            reason = response.detail[0] ? QString::fromLocal8Bit(response.detail)
                                        : QString::fromLatin1(curl_easy_strerror(response.code));
            break;
        }
        if (arrived && usbTarget && !winfs::rename(workFile, destination)) {
            arrived = false;
            reason = tr("the file could not be moved to %1: %2").arg(destination, winfs::lastError());
        }
        break;
    }
    if (!arrived)
        winfs::remove(workFile);

    for (int line = 5; line >= 1; --line)
        observer->clearLine(line);
    observer->progressValue(0);
    return arrived ? true : failed();
}
