/*
 * Wraps libcurl for the upload service. It keeps one easy handle for HTTP page requests and one
 * for an FTP session, and runs both through a shared multi handle so the caller's stop flag is
 * checked every 50 ms. makeHandle applies the common timeouts, proxy exclusion and stop callback,
 * and perform runs one request and returns its result code and error text. The FTP calls need
 * connectFtp first, and changeDirectory sets the folder that listDirectory and putFile use; each
 * call resets the options it set. request, connectFtp and listDirectory throw ServiceError on
 * failure, the other FTP calls return false, and a stop gives empty results instead of throwing.
 */
#include "upload/curl_connection.h"

#include <curl/curl.h>

#include <cstdio>

namespace orvan::upload {

namespace {

// The one account through which every user's pictures reach the service.
constexpr const char* kFtpUser = "upload";
constexpr const char* kFtpPassword = "/qzvtmk47";
// An answer of the web server is a few short lines, an album folder a few hundred names; more
// than this is neither.
constexpr size_t kLargestAnswer = 1 << 20;
// A moved service is followed this far; a longer chain is a loop.
constexpr long kMostRedirects = 5;

// These deleters let the unique_ptrs below close the upload file and free the quote list on every
// path out of the function.
struct FileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

struct ListFree {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// A write callback that accepts and drops whatever arrives. It is put back after a listing so that
// later transfers on the handle no longer write into a string that has gone.
size_t discard(char*, size_t size, size_t count, void*)
{
    return size * count;
}

size_t collect(char* data, size_t size, size_t count, void* target)
{
    auto& body = *static_cast<std::string*>(target);
    const size_t bytes = size * count;
    // Returning fewer bytes than given makes libcurl end the transfer with a write error, so an
    // answer over 1 MiB fails instead of growing without bound.
    if (body.size() + bytes > kLargestAnswer)
        return 0;
    body.append(data, bytes);
    return bytes;
}

// How long one wait for network activity lasts before the stop flag is looked at again.
constexpr int kStopLatencyMs = 50;
// Waits after a stop before a transfer that has not ended by itself is dropped.
constexpr int kStopGraceWaits = 10;

// Ending a transfer through the progress callback lets libcurl close the connection at once
// instead of waiting for the server's answer to an interrupted transfer.
int watchStop(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A nonzero return makes libcurl abort with CURLE_ABORTED_BY_CALLBACK, which the callers treat
    // as a stop rather than a failure.
    return static_cast<const std::atomic<bool>*>(stop)->load() ? 1 : 0;
}

std::vector<std::string> lines(const std::string& body)
{
    std::vector<std::string> result;
    size_t start = 0;
    while (start < body.size()) {
        // Splits at each newline and strips a trailing carriage return, so "a\r\nb\n" gives a and
        // b. A final newline adds no empty line, but a blank line in the middle is kept.
        size_t end = body.find('\n', start);
        if (end == std::string::npos)
            end = body.size();
        std::string line = body.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        result.push_back(std::move(line));
        start = end + 1;
    }
    return result;
}

[[noreturn]] void fail(const std::string& what, const std::string& errorText)
{
    throw ServiceError(what + ": " + errorText);
}

bool initialiseOnce()
{
    // The function-local static makes curl_global_init run only once, even across threads, and its
    // failure is remembered for every later handle.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return initialised;
}

} // namespace

void CurlConnection::Cleanup::operator()(CURL* handle) const
{
    curl_easy_cleanup(handle);
}

void CurlConnection::MultiCleanup::operator()(CURLM* handle) const
{
    curl_multi_cleanup(handle);
}

CurlConnection::CurlConnection(ServiceHosts hosts, const std::atomic<bool>& stop, Timeouts timeouts)
    : hosts_(std::move(hosts))
    , stop_(stop)
    , timeouts_(timeouts)
{
}

CurlConnection::CurlConnection(ServiceHosts hosts, const std::atomic<bool>& stop)
    : CurlConnection(std::move(hosts), stop, Timeouts {})
{
}

CurlConnection::~CurlConnection() = default;

CurlConnection::Handle CurlConnection::makeHandle() const
{
    if (!initialiseOnce())
        return nullptr;
    Handle handle(curl_easy_init());
    if (!handle)
        return nullptr;
    CURL* h = handle.get();
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, timeouts_.connectMs);
    // A speed below 1 byte per second for stallSeconds ends the transfer, so a silent server
    // counts as a timeout instead of a hang.
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, timeouts_.stallSeconds);
    curl_easy_setopt(h, CURLOPT_FTP_RESPONSE_TIMEOUT, timeouts_.stallSeconds);
    // The system's proxy settings apply, but never to the loopback interface.
    curl_easy_setopt(h, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // The progress callback is off by default; turning it on is what lets watchStop see the stop
    // flag during a transfer.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &watchStop);
    // stop_ is a reference, so this passes the address of the caller's flag, which has to outlive
    // the handle.
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &stop_);
    return handle;
}

int CurlConnection::perform(CURL* handle, std::string& errorText)
{
    // The multi handle is made on first use and kept for every later request on either easy
    // handle.
    if (!multi_)
        multi_.reset(curl_multi_init());
    if (!multi_ || curl_multi_add_handle(multi_.get(), handle) != CURLM_OK) {
        errorText = curl_easy_strerror(CURLE_OUT_OF_MEMORY);
        return CURLE_OUT_OF_MEMORY;
    }
    // The buffer lives on this stack frame, which is why the option is cleared again before
    // returning.
    char buffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, buffer);
    CURLcode code = CURLE_OK;
    int running = 1;
    int graceLeft = kStopGraceWaits;
    while (running != 0 && code == CURLE_OK) {
        // Once the flag is set, ten more rounds of up to 50 ms each give watchStop the chance to
        // end the transfer through libcurl. The eleventh check forces CURLE_ABORTED_BY_CALLBACK.
        if (stop_ && graceLeft-- == 0)
            code = CURLE_ABORTED_BY_CALLBACK;
        else if (curl_multi_perform(multi_.get(), &running) != CURLM_OK)
            code = CURLE_OUT_OF_MEMORY;
        else if (running != 0)
            curl_multi_poll(multi_.get(), nullptr, 0, kStopLatencyMs, nullptr);
    }
    int left = 0;
    // Drains every queued message and takes the result of this handle's completion, unless the
    // loop already set an abort or a multi error.
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
        if (message->msg == CURLMSG_DONE && message->easy_handle == handle && code == CURLE_OK)
            code = message->data.result;
    }
    curl_multi_remove_handle(multi_.get(), handle);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, nullptr);
    // The buffer's detailed text is preferred; when libcurl left it empty, the generic text for
    // the code fills in.
    errorText = buffer[0] ? buffer : curl_easy_strerror(code);
    return code;
}

void CurlConnection::open(const std::string& userAgent)
{
    http_ = makeHandle();
    // fail throws, so the user agent is kept only when a handle was made.
    if (!http_)
        fail("Internet-Sitzung", curl_easy_strerror(CURLE_FAILED_INIT));
    userAgent_ = userAgent;
}

std::vector<std::string> CurlConnection::request(const std::string& pathAndQuery)
{
    // Opens on demand with the last user agent given, which is empty if open was never called.
    if (!http_)
        open(userAgent_);
    CURL* h = http_.get();
    std::string body;
    const std::string address = pageAddress(pathAndQuery);
    curl_easy_setopt(h, CURLOPT_URL, address.c_str());
    curl_easy_setopt(h, CURLOPT_USERAGENT, userAgent_.c_str());
    curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, kMostRedirects);
    // Redirects may lead only to http or https and take at most five hops.
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &body);
    std::string errorText;
    const int code = perform(h, errorText);
    // A stop gives an empty answer instead of an error.
    if (code == CURLE_ABORTED_BY_CALLBACK)
        return {};
    // Only the host: the query carries the user's name and password digest, and the error text
    // goes into the log for everyone to read.
    if (code != CURLE_OK)
        fail(pageAddress(""), errorText);
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    // Any status outside 200..299, 404 for example, is an error even though the transfer itself
    // succeeded.
    if (status < 200 || status > 299)
        fail(pageAddress(""), "HTTP-Status " + std::to_string(status));
    return lines(body);
}

std::string CurlConnection::pageAddress(const std::string& path) const
{
    return "http://" + hosts_.web + path;
}

std::string CurlConnection::escaped(const std::string& text) const
{
    std::string result;
    // Percent-encodes a name for the URL, so a space becomes %20; a failed escape gives an empty
    // string.
    if (char* escapedText = curl_easy_escape(ftp_.get(), text.data(), static_cast<int>(text.size()))) {
        result = escapedText;
        curl_free(escapedText);
    }
    return result;
}

std::string CurlConnection::ftpAddress(const std::string& path) const
{
    return "ftp://" + hosts_.ftp + "/" + path;
}

void CurlConnection::connectFtp(bool passive)
{
    // A new login replaces any earlier FTP handle, which the unique_ptr cleans up.
    ftp_ = makeHandle();
    if (!ftp_)
        fail("FTP", curl_easy_strerror(CURLE_FAILED_INIT));
    CURL* h = ftp_.get();
    curl_easy_setopt(h, CURLOPT_USERNAME, kFtpUser);
    curl_easy_setopt(h, CURLOPT_PASSWORD, kFtpPassword);
    // "-" makes the server connect back to the address of the control connection.
    curl_easy_setopt(h, CURLOPT_FTPPORT, passive ? nullptr : "-");
    // Binary mode, so pictures arrive byte for byte.
    curl_easy_setopt(h, CURLOPT_TRANSFERTEXT, 0L);
    const std::string root = ftpAddress("");
    curl_easy_setopt(h, CURLOPT_URL, root.c_str());
    // NOBODY on the root only logs in and reaches the root without transferring anything, which
    // checks the account before any upload.
    curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    std::string errorText;
    const int code = perform(h, errorText);
    // A stop during login is not an error, and the function returns as though it had connected.
    if (code != CURLE_OK && code != CURLE_ABORTED_BY_CALLBACK)
        fail(root, errorText);
}

bool CurlConnection::makeDirectory(const std::string& name)
{
    if (!ftp_)
        return false;
    CURL* h = ftp_.get();
    // "*" lets the login go on when the folder exists already.
    std::unique_ptr<curl_slist, ListFree> commands(curl_slist_append(nullptr, ("*MKD " + name).c_str()));
    const std::string root = ftpAddress("");
    curl_easy_setopt(h, CURLOPT_URL, root.c_str());
    curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(h, CURLOPT_QUOTE, commands.get());
    std::string errorText;
    const int code = perform(h, errorText);
    // Clearing the quote list keeps MKD from being sent again with every later request on this
    // handle.
    curl_easy_setopt(h, CURLOPT_QUOTE, nullptr);
    return code == CURLE_OK;
}

bool CurlConnection::changeDirectory(const std::string& name)
{
    if (!ftp_)
        return false;
    CURL* h = ftp_.get();
    // The trailing slash makes libcurl treat the path as a folder, so this only changes into it.
    // folder_ changes only on success, so later listings and uploads keep the last folder reached.
    const std::string folder = ftpAddress(escaped(name) + "/");
    curl_easy_setopt(h, CURLOPT_URL, folder.c_str());
    curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    std::string errorText;
    if (perform(h, errorText) != CURLE_OK)
        return false;
    folder_ = name;
    return true;
}

std::vector<std::string> CurlConnection::listDirectory()
{
    if (!ftp_)
        fail("FTP", curl_easy_strerror(CURLE_FAILED_INIT));
    CURL* h = ftp_.get();
    const std::string folder = ftpAddress(escaped(folder_) + "/");
    std::string body;
    curl_easy_setopt(h, CURLOPT_URL, folder.c_str());
    curl_easy_setopt(h, CURLOPT_NOBODY, 0L);
    // Asks for names only, one per line, which lines() splits into the result.
    curl_easy_setopt(h, CURLOPT_DIRLISTONLY, 1L);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &body);
    std::string errorText;
    const int code = perform(h, errorText);
    curl_easy_setopt(h, CURLOPT_DIRLISTONLY, 0L);
    // body dies at return, so the callback and data must be reset; otherwise a later request on
    // this handle would write into it.
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &discard);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, nullptr);
    if (code == CURLE_ABORTED_BY_CALLBACK)
        return {};
    if (code != CURLE_OK)
        fail(folder, errorText);
    return lines(body);
}

bool CurlConnection::putFile(const std::string& localPath, const std::string& remoteName)
{
    if (!ftp_)
        return false;
    // Opened in binary mode; libcurl's default read callback reads from this FILE* given as
    // READDATA.
    std::unique_ptr<std::FILE, FileClose> file(std::fopen(localPath.c_str(), "rb"));
    if (!file)
        return false;
    CURL* h = ftp_.get();
    // Both the folder and the file name are escaped, so the target stays one valid URL whatever
    // characters the names hold.
    const std::string target = ftpAddress(escaped(folder_) + "/" + escaped(remoteName));
    curl_easy_setopt(h, CURLOPT_URL, target.c_str());
    curl_easy_setopt(h, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h, CURLOPT_READDATA, file.get());
    std::string errorText;
    const int code = perform(h, errorText);
    // Turning upload off and dropping the read data keeps later requests from uploading or reading
    // the closed file.
    curl_easy_setopt(h, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(h, CURLOPT_READDATA, nullptr);
    return code == CURLE_OK;
}

void CurlConnection::closeFtp()
{
    // Dropping the handle ends the FTP session, and the folder is forgotten, so a new session must
    // change directory again.
    ftp_.reset();
    folder_.clear();
}

void CurlConnection::close()
{
    closeFtp();
    // Closes the FTP side first, then the HTTP handle; request reopens HTTP on demand afterwards.
    http_.reset();
}

} // namespace orvan::upload
