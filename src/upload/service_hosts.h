#pragma once

#include <string>

namespace orvan::upload {

class ValueStore;

// Where the photo service lives, each as host[:port]. The environment (ORVAN_WEB_HOST,
// ORVAN_FTP_HOST) comes first, then the settings (ServiceWebHost, ServiceFtpHost), then names
// under the reserved ".example" domain, which never reach a real server.
struct ServiceHosts {
    std::string web;
    std::string ftp;
};

ServiceHosts serviceHosts(const ValueStore& settings);

} // namespace orvan::upload
