#pragma once

#include "upload/service_connection.h"
#include "upload/transfer_outcome.h"
#include "upload/upload_event_sink.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace orvan::upload::testing {

// A service connection that answers from a script and records every call as one text.
class ScriptedConnection : public ServiceConnection {
public:
    // Answers by the request's path (the part before "?"); the album end is "ul2.php3 end".
    std::map<std::string, std::vector<std::string>> answers;
    std::map<std::string, bool> putResults; // by remote name; missing means success
    bool changeDirectoryResult = true;
    std::vector<std::string> listing; // the album folder's names on the server
    // Runs before each recorded call; may throw ServiceError or raise the stop flag.
    std::function<void(const std::string& call)> before;
    std::vector<std::string> calls;

    void open(const std::string& userAgent) override { record("open " + userAgent); }
    std::vector<std::string> request(const std::string& pathAndQuery) override
    {
        record("GET " + pathAndQuery);
        std::string key = pathAndQuery.substr(0, pathAndQuery.find('?'));
        if (pathAndQuery.find("&c_end=1") != std::string::npos)
            key += " end";
        const auto found = answers.find(key);
        return found == answers.end() ? std::vector<std::string>() : found->second;
    }
    std::string pageAddress(const std::string& path) const override { return "http://web" + path; }
    void connectFtp(bool passive) override { record(passive ? "FTP passive" : "FTP active"); }
    bool makeDirectory(const std::string& name) override
    {
        record("MKD " + name);
        return false;
    }
    bool changeDirectory(const std::string& name) override
    {
        record("CWD " + name);
        return changeDirectoryResult;
    }
    std::vector<std::string> listDirectory() override
    {
        record("NLST");
        return listing;
    }
    bool putFile(const std::string& localPath, const std::string& remoteName) override
    {
        record("PUT " + localPath + " " + remoteName);
        const auto found = putResults.find(remoteName);
        return found == putResults.end() || found->second;
    }
    void closeFtp() override { closes += "f"; }
    void close() override { closes += "s"; }

    std::string closes; // "f" per FTP close, "s" per session close

    std::vector<std::string> requests() const
    {
        std::vector<std::string> result;
        for (const std::string& call : calls) {
            if (call.rfind("GET ", 0) == 0)
                result.push_back(call.substr(4));
        }
        return result;
    }

private:
    void record(const std::string& call)
    {
        if (before)
            before(call);
        calls.push_back(call);
    }
};

// Records what a session reports, one text per event.
class RecordingSink : public UploadEventSink {
public:
    std::vector<std::string> events;
    std::vector<TransferOutcome> outcomes;
    std::function<void()> onResultPage;

    void logLine(const std::string& text) override { events.push_back(text); }
    void showPage(const std::string& address) override { events.push_back("[page " + address + "]"); }
    void currentPicture(int index) override { events.push_back("[current " + std::to_string(index) + "]"); }
    void finished() override { events.push_back("[finished]"); }
    void showResultPage(const std::string& address) override
    {
        events.push_back("[result " + address + "]");
        if (onResultPage)
            onResultPage();
    }
    void ended(const TransferOutcome& outcome) override { outcomes.push_back(outcome); }
};

} // namespace orvan::upload::testing
