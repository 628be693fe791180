/*
 * Fetches one text with curl, without a thread of its own. The constructor puts an easy handle
 * into a multi handle and starts a timer; each tick calls poll(), which moves the transfer on
 * while onBody() gathers the answer in `body`. Once the transfer has ended, poll() passes the text
 * or a reason to finish(), which stops the timer and calls back. An event loop must be running for
 * any of this to happen.
 */
#include "catalog/catalogrenewal.h"

#include "net/curlsetup.h"

#include <QCoreApplication>

namespace {

// The fetch at start must be short: a slow catalog server only means the
// catalog Morva already has stays in use.
constexpr long connectSeconds = 5;
constexpr long wholeSeconds = 20;

} // namespace

catalogrenewal::catalogrenewal(const QString& address,
                               std::function<void(const QByteArray&, const QString&)> whenDone)
    : url(address.toUtf8()), done(std::move(whenDone))
{
    timer.setInterval(25);
    QObject::connect(&timer, &QTimer::timeout, [this] { poll(); });
    // The timer is not started on this path, so running() is false although the callback is still
    // to come. Having `timer` as its context, the call is dropped if the object is destroyed
    // first.
    if (!curlsetup::ready() || !(easy = curl_easy_init()) || !(multi = curl_multi_init())) {
        // Reported from the event loop, as a fetch would be.
        QTimer::singleShot(0, &timer, [this] { finish({}, QCoreApplication::translate("lodestrap", "the network library could not be started.")); });
        return;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url.constData());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,ftp");
    // Redirects have their own list of protocols, so a redirect cannot lead to another kind of
    // address, such as a local file.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https,ftp");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, connectSeconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, wholeSeconds);
    // An HTTP status of 400 or more becomes an error; otherwise the server's error page would be
    // handed on as the catalog.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Morva/1.1.1");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &catalogrenewal::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curlsetup::trustCertificates(easy);
    curl_multi_add_handle(multi, easy);
    timer.start();
}

catalogrenewal::~catalogrenewal()
{
    // A handle must leave the multi handle before it is cleaned up, and the multi handle goes
    // last. Either may be null when the constructor gave up early.
    timer.stop();
    if (multi && easy)
        curl_multi_remove_handle(multi, easy);
    if (easy)
        curl_easy_cleanup(easy);
    if (multi)
        curl_multi_cleanup(multi);
}

size_t catalogrenewal::onBody(char* data, size_t size, size_t count, void* self)
{
    auto* r = static_cast<catalogrenewal*>(self);
    const size_t bytes = size * count;
    // Tested before appending, so `body` never grows past the limit. Returning 0 makes curl end
    // the transfer with a write error, and `tooLarge` lets poll() give the real reason instead.
    if (r->body.size() + qint64(bytes) > largestCatalog) {
        r->tooLarge = true;
        return 0;
    }
    r->body.append(data, qsizetype(bytes));
    return bytes;
}

void catalogrenewal::poll()
{
    int running = 0;
    // Does what can be done now and returns without waiting; `running` falls to 0 when the
    // transfer has ended, well or badly.
    curl_multi_perform(multi, &running);
    if (running > 0)
        return;
    // Stands when no finished message turns up, so that case counts as a failure.
    CURLcode code = CURLE_FAILED_INIT;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left))
        if (message->msg == CURLMSG_DONE)
            code = message->data.result;
    if (tooLarge)
        finish({}, QCoreApplication::translate("lodestrap", "the answer is larger than %1 bytes.").arg(largestCatalog));
    else if (code != CURLE_OK)
        finish({}, QString::fromLatin1(curl_easy_strerror(code)));
    else
        finish(body, QString());
}

void catalogrenewal::finish(const QByteArray& text, const QString& failure)
{
    timer.stop();
    // The callback may delete this object; nothing of it is used afterwards.
    auto callback = done;
    callback(text, failure);
}
