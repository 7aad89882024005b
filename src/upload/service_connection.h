#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace orvan::upload {

// A failure of the network that the session cannot go on from; its text is logged for the user.
class ServiceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What an upload session needs from the photo service: text answers from its web server and an
// FTP connection into the album folder. Failed directory changes and puts return false; every
// other failure throws ServiceError. Implemented over libcurl; tests script it.
class ServiceConnection {
public:
    virtual ~ServiceConnection() = default;

    virtual void open(const std::string& userAgent) = 0;
    // The answer of a GET on the web server, line by line; empty when there is no answer.
    virtual std::vector<std::string> request(const std::string& pathAndQuery) = 0;
    // The full address of a page on the web server, for the page window.
    virtual std::string pageAddress(const std::string& path) const = 0;

    virtual void connectFtp(bool passive) = 0;
    virtual bool makeDirectory(const std::string& name) = 0;
    virtual bool changeDirectory(const std::string& name) = 0;
    // The names of the files in the folder changed into last.
    virtual std::vector<std::string> listDirectory() = 0;
    virtual bool putFile(const std::string& localPath, const std::string& remoteName) = 0;
    virtual void closeFtp() = 0;
    virtual void close() = 0;
};

} // namespace orvan::upload
