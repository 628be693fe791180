#include "net/curlsetup.h"

#include <QByteArray>
#include <QtGlobal>

namespace curlsetup {

bool ready()
{
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return started;
}

void trustCertificates(CURL* easy)
{
    // A name as the system gives it to curl, which opens the file itself
    // (and keeps its own copy of the text).
    const QByteArray file = qgetenv("LODESTRAP_CA_FILE");
    if (!file.isEmpty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, file.constData());
}

} // namespace curlsetup
