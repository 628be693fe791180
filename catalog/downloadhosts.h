// The hosts of the built-in download table: settings with defaults, which
// LODESTRAP_HOSTS overrides as name=host[:port] pairs joined by commas.
#pragma once

#include <QString>

namespace downloadhosts {

QString host(const QString& name);

} // namespace downloadhosts
