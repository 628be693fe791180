// What every curl transfer of the program shares: the library's one-time
// start and the certificates it trusts.
#pragma once

#include <curl/curl.h>

namespace curlsetup {

bool ready();
// LODESTRAP_CA_FILE names a file of trusted certificates (PEM) in place of
// the system's, for a private mirror's own authority (and for tests).
void trustCertificates(CURL* easy);

} // namespace curlsetup
