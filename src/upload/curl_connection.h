#pragma once

#include "upload/service_connection.h"
#include "upload/service_hosts.h"

#include <atomic>
#include <memory>

typedef void CURL;
typedef void CURLM;

namespace orvan::upload {

// The service connection over libcurl: plain HTTP GETs to the web server (following a few
// redirects), and one FTP login with the fixed upload account that the album folder's MKD, CWD,
// NLST and the binary STORs reuse. A raised stop flag cuts a running transfer short, so stopping
// never waits for a large picture.
class CurlConnection : public ServiceConnection {
public:
    struct Timeouts {
        long connectMs = 15000;
        long stallSeconds = 30; // a transfer that moves no byte this long has failed
    };

    CurlConnection(ServiceHosts hosts, const std::atomic<bool>& stop, Timeouts timeouts);
    CurlConnection(ServiceHosts hosts, const std::atomic<bool>& stop);
    ~CurlConnection() override;

    void open(const std::string& userAgent) override;
    std::vector<std::string> request(const std::string& pathAndQuery) override;
    std::string pageAddress(const std::string& path) const override;

    void connectFtp(bool passive) override;
    bool makeDirectory(const std::string& name) override;
    bool changeDirectory(const std::string& name) override;
    std::vector<std::string> listDirectory() override;
    bool putFile(const std::string& localPath, const std::string& remoteName) override;
    void closeFtp() override;
    void close() override;

private:
    struct Cleanup {
        void operator()(CURL* handle) const;
    };
    struct MultiCleanup {
        void operator()(CURLM* handle) const;
    };
    using Handle = std::unique_ptr<CURL, Cleanup>;

    Handle makeHandle() const;
    std::string ftpAddress(const std::string& path) const;
    std::string escaped(const std::string& text) const;
    // Runs one transfer, looking at the stop flag between short waits.
    int perform(CURL* handle, std::string& errorText);

    ServiceHosts hosts_;
    const std::atomic<bool>& stop_;
    Timeouts timeouts_;
    std::string userAgent_;
    // Keeps the connections between transfers (the FTP login) and lets a stop end a transfer.
    std::unique_ptr<CURLM, MultiCleanup> multi_;
    Handle http_;
    Handle ftp_;
    std::string folder_;
};

} // namespace orvan::upload
