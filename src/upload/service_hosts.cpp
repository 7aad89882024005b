/*
 * Resolves the web and FTP host names by checking an environment variable first, then a stored
 * setting, then a built-in default.
 */
#include "upload/service_hosts.h"

#include "upload/value_store.h"

#include <cstdlib>

namespace orvan::upload {

namespace {

std::string configured(
    const char* variable, const ValueStore& settings, const std::string& name, const std::string& fallback)
{
    // An empty variable counts as unset, so it falls through to the settings, just as an empty
    // stored value falls through to the default.
    if (const char* value = std::getenv(variable); value && *value)
        return value;
    std::string stored = settings.readString(name);
    return stored.empty() ? fallback : stored;
}

} // namespace

ServiceHosts serviceHosts(const ValueStore& settings)
{
    return {
        configured("ORVAN_WEB_HOST", settings, "ServiceWebHost", "www.orvan.example"),
        configured("ORVAN_FTP_HOST", settings, "ServiceFtpHost", "ftp.orvan.example"),
    };
}

} // namespace orvan::upload
