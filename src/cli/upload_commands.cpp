/*
 * Runs an upload from the command line. parse collects the passive flag, user, password and file
 * list, and runUpload lowercases and checks the credentials. It then fills an UploadJob with them
 * and with the album folder stored in the settings, and runs an UploadWorker over a CurlConnection
 * whose hosts also come from the settings. PrintingSink receives the worker's events and prints
 * only the log lines. After the run the album folder is kept in the settings while pictures remain
 * unsent, and cleared otherwise.
 */
#include "cli/cli_commands.h"

#include "app/registry_value_store.h"
#include "resources/strings.h"
#include "upload/credentials.h"
#include "upload/curl_connection.h"
#include "upload/service_hosts.h"
#include "upload/upload_event_sink.h"
#include "upload/upload_worker.h"
#include "upload/utf8_text.h"

#include <atomic>
#include <cstdio>
#include <optional>
#include <string_view>

namespace orvan::cli {

namespace {

// Settings key read into the job before the run and written back after it.
const std::string kAlbumSetting = "FTPUploadFolder";

// Prints the session's log; pages have no place on a terminal.
class PrintingSink : public upload::UploadEventSink {
public:
    void logLine(const std::string& text) override
    {
        std::string line = text;
        // Erasing the '\r' leaves the '\n' at the same index, so the next search starts there:
        // "a\r\nb" prints as "a\nb".
        for (size_t at = line.find("\r\n"); at != std::string::npos; at = line.find("\r\n", at))
            line.erase(at, 1);
        std::printf("%s\n", line.c_str());
        // Flushed so that each line shows while the transfer is still running.
        std::fflush(stdout);
    }
    void showPage(const std::string&) override { }
    void currentPicture(int) override { }
    void finished() override { }
    void showResultPage(const std::string&) override { }
    void ended(const upload::TransferOutcome&) override { }
};

struct UploadArguments {
    bool passive = false;
    std::string user;
    std::string password;
    std::vector<std::string> files;
};

// Any word not starting with "--" is a file. --user or --password as the last word falls through
// to the "--" branch and fails. Repeated options keep the last value, and at least one file is
// required.
std::optional<UploadArguments> parse(const Arguments& args)
{
    UploadArguments parsed;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view word = args[i];
        if (word == "--passive") {
            parsed.passive = true;
        } else if ((word == "--user" || word == "--password") && i + 1 < args.size()) {
            (word == "--user" ? parsed.user : parsed.password) = args[++i];
        } else if (word.rfind("--", 0) == 0) {
            return std::nullopt;
        } else {
            parsed.files.push_back(args[i]);
        }
    }
    if (parsed.files.empty())
        return std::nullopt;
    return parsed;
}

} // namespace

// Sends the given pictures like the transfer panel does. An album left unfinished by an earlier
// run is resumed, and an unfinished one is kept in the settings for the next run.
int runUpload(const Arguments& args)
{
    const auto parsed = parse(args);
    if (!parsed) {
        std::fputs("usage: orvan-cli upload [--passive] --user U --password P FILE...\n", stderr);
        return 2;
    }
    upload::Credentials credentials;
    // Both are lowercased before the check, so mixed-case input is checked and sent in lower case.
    credentials.userName = upload::lowerCaseUtf8(parsed->user);
    credentials.password = upload::lowerCaseUtf8(parsed->password);
    if (const auto problem = upload::checkCredentials(credentials)) {
        std::fprintf(stderr, "%s\n", std::string(resources::text(problem->message)).c_str());
        return 2;
    }

    app::RegistryValueStore settings;
    upload::UploadJob job;
    job.userName = credentials.userName;
    job.password = credentials.password;
    job.pending = parsed->files;
    job.albumFolder = settings.readString(kAlbumSetting);
    job.passive = parsed->passive;

    // The flag is const and is never set here, so the run lasts until the worker ends by itself.
    const std::atomic<bool> stop { false };
    upload::CurlConnection connection(upload::serviceHosts(settings), stop);
    PrintingSink sink;
    const upload::TransferOutcome outcome = upload::UploadWorker(job, connection, sink, stop).Run();
    settings.writeString(kAlbumSetting, outcome.unsent.empty() ? std::string() : outcome.albumFolder);
    // The exit code is 1 when any picture stayed unsent, 0 otherwise.
    return outcome.unsent.empty() ? 0 : 1;
}

} // namespace orvan::cli
