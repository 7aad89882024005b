/*
 * Drives one upload session as a chain of steps run in a fixed order (sign-in, entering the album,
 * sending, closing), each returning Go to go on, Cleanup to end or Abandon after a stop. The stop
 * flag is checked after each call a stop can cut short, and endsForStop() posts finished() before
 * a step abandons. Confirmed pictures leave job_.pending, so what is left there, with the folder,
 * becomes the returned outcome.
 */
#include "upload/upload_worker.h"

#include "resources/strings.h"
#include "upload/message_format.h"
#include "upload/service_connection.h"
#include "upload/service_digest.h"
#include "upload/upload_event_sink.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <limits>
#include <optional>
#include <string_view>

namespace orvan::upload {

namespace {

enum Text {
    kPreparing = 33087,
    kResuming = 33088,
    kSending = 33089,
    kSent = 33090,
    kNotSent = 33091,
    kPleaseWait = 33092,
    kDone = 33093,
    kFolderRefused = 33094,
    kSignInRefused = 33095,
    kFailed = 33098,
};

const std::string kSuccess = "1";
const std::string kAlbumAccepted = "0";
const std::string kResumePage = "/int/ul_info1.php3";
constexpr size_t kLongestErrorText = 1024;

// An answer line by position, or an empty string when the answer is shorter, so a short or empty
// reply reads as no status, no folder and no page.
std::string line(const std::vector<std::string>& lines, size_t index)
{
    return index < lines.size() ? lines[index] : std::string();
}

// A decimal number at the start of the text, 0 when there is none.
int leadingNumber(const std::string& text)
{
    // Leading spaces and tabs are skipped; from_chars leaves value at 0 when no digits follow, so
    // "  640px" gives 640 and "auto" gives 0.
    const size_t start = text.find_first_not_of(" \t");
    int value = 0;
    if (start != std::string::npos)
        std::from_chars(text.data() + start, text.data() + text.size(), value);
    return value;
}

std::string fileName(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string numberedName(int number, const std::string& name)
{
    // %04d pads to four digits: 7 and "a.jpg" give "0007_a.jpg", while 12345 gives "12345_a.jpg";
    // 16 bytes hold any int with the underscore.
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%04d_", number);
    return prefix + name;
}

// The number of a stored name "NNNN_…" (four digits or more, then "_"), or nothing.
std::optional<int> storedNumber(const std::string& listed)
{
    const size_t slash = listed.find_last_of('/');
    const std::string_view name = std::string_view(listed).substr(slash == std::string::npos ? 0 : slash + 1);
    const size_t digits = name.find_first_not_of("0123456789");
    // "dir/0012_a.jpg" gives name "0012_a.jpg", digits 4 and name[4] '_', so 12; "12_a.jpg" and a
    // name of digits only are refused.
    if (digits < 4 || digits == std::string_view::npos || name[digits] != '_')
        return std::nullopt;
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + digits, number);
    // A number too large for int, or exactly INT_MAX, is skipped so that the +1 in nextFreeNumber
    // cannot overflow.
    if (error != std::errc() || number == std::numeric_limits<int>::max())
        return std::nullopt;
    return number;
}

// The folder goes into the query as the server gave it; every character but letters, digits and
// "-._~" is written as %XX, so that neither "&", "+", "?" nor "%" change what the server reads back.
std::string addressText(const std::string& text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~';
        // Bytes from 0x80 up are escaped even where the locale's isalnum accepts them; "a b&c"
        // becomes "a%20b%26c".
        if (!unreserved || byte >= 0x80) {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

UploadWorker::UploadWorker(
    UploadJob job, ServiceConnection& connection, UploadEventSink& sink, const std::atomic<bool>& stop)
    : job_(std::move(job))
    , connection_(connection)
    , sink_(sink)
    , stop_(stop)
{
}

bool UploadWorker::isSafeAlbumFolder(const std::string& folder)
{
    // Refuses an empty name, any slash or "..", and control characters, which include CR and LF.
    if (folder.empty() || folder.find('/') != std::string::npos || folder.find("..") != std::string::npos)
        return false;
    for (const char c : folder) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    }
    return true;
}

bool UploadWorker::endsForStop()
{
    if (!stopped())
        return false;
    sink_.finished();
    return true;
}

void UploadWorker::log(int textId, const std::vector<std::string>& arguments)
{
    sink_.logLine(formatText(resources::text(textId), arguments));
}

TransferOutcome UploadWorker::Run()
{
    log(kPreparing);
    Step step = Step::Go;
    try {
        connection_.open(kUserAgent);
        if (endsForStop())
            return abandon();
        // Each step runs only after the previous one returned Go; the first other result ends the
        // chain and picks abandon() or cleanup() below.
        for (Step (UploadWorker::*next)() : { &UploadWorker::signIn, &UploadWorker::enterAlbum,
                 &UploadWorker::sendPictures, &UploadWorker::closeAlbum }) {
            step = (this->*next)();
            if (step != Step::Go)
                break;
        }
    } catch (const std::exception& error) {
        // Any exception ends the session as a failure: the log gets the failure text and at most
        // kLongestErrorText characters of the message, finished() is posted and cleanup() settles
        // the outcome.
        log(kFailed);
        sink_.logLine(std::string(error.what()).substr(0, kLongestErrorText));
        sink_.finished();
        step = Step::Cleanup;
    }
    return step == Step::Abandon ? abandon() : cleanup();
}

UploadWorker::Step UploadWorker::signIn()
{
    std::string status = kSuccess;
    std::string page;
    // A job that already names a folder resumes: no sign-in request is sent, the status stays
    // kSuccess and the page stays empty, so the resume page is shown.
    resumed_ = !job_.albumFolder.empty();
    if (!resumed_) {
        const auto answer = connection_.request("/int/ul.php3?u=" + ServiceDigest(job_.userName)
            + "&p=" + ServiceDigest(job_.password) + "&v=0110");
        // The sign-in answer is read as lines: status, album folder, page address, dialog width,
        // dialog height.
        status = line(answer, 0);
        job_.albumFolder = line(answer, 1);
        page = line(answer, 2);
        outcome_.dialogWidth = leadingNumber(line(answer, 3));
        outcome_.dialogHeight = leadingNumber(line(answer, 4));
        sink_.dialogSize(outcome_.dialogWidth, outcome_.dialogHeight);
    }
    if (endsForStop())
        return Step::Abandon;
    if (page.empty()) {
        log(kResuming);
        sink_.showPage(connection_.pageAddress(kResumePage));
    } else {
        sink_.showPage(page);
    }
    if (endsForStop())
        return Step::Abandon;
    // The page is shown before the status is checked; a refused sign-in then clears the folder so
    // the outcome offers nothing to resume.
    if (status != kSuccess) {
        log(kSignInRefused);
        job_.albumFolder.clear();
        return Step::Cleanup;
    }
    return Step::Go;
}

UploadWorker::Step UploadWorker::enterAlbum()
{
    if (!isSafeAlbumFolder(job_.albumFolder)) {
        log(kFolderRefused);
        job_.albumFolder.clear();
        return Step::Cleanup;
    }
    connection_.connectFtp(job_.passive);
    connection_.makeDirectory(job_.albumFolder);
    // A change cut short by a stop is no refusal: the album stays for the user to resume.
    const bool entered = connection_.changeDirectory(job_.albumFolder);
    if (!entered && !stopped()) {
        log(kFolderRefused);
        job_.albumFolder.clear();
        return Step::Cleanup;
    }
    if (endsForStop())
        return Step::Abandon;
    // A fresh album numbers from 0; a resumed one continues after the pictures already on the
    // server.
    if (resumed_)
        firstNumber_ = nextFreeNumber();
    if (endsForStop())
        return Step::Abandon;
    return Step::Go;
}

int UploadWorker::nextFreeNumber()
{
    int next = 0;
    for (const std::string& name : connection_.listDirectory()) {
        if (const std::optional<int> number = storedNumber(name))
            next = std::max(next, *number + 1);
    }
    return next;
}

UploadWorker::Step UploadWorker::sendPictures()
{
    const int total = static_cast<int>(job_.pending.size());
    // attempt counts every try, failed ones included, so no two pictures of one session get the
    // same remote number.
    int attempt = 0;
    size_t index = 0;
    while (index < job_.pending.size()) {
        sink_.currentPicture(attempt);
        const std::string path = job_.pending[index];
        const std::string name = fileName(path);
        const std::string counter = "(" + std::to_string(attempt + 1) + "/" + std::to_string(total) + ")";
        const std::string remote = numberedName(firstNumber_ + attempt++, name);
        log(kSending, { name });
        const bool put = connection_.putFile(path, remote);
        if (endsForStop())
            return Step::Abandon;
        bool confirmed = false;
        if (put)
            confirmed = line(connection_.request(confirmationAddress()), 0) == kSuccess;
        // A stop cuts the confirmation short: a missing answer then says nothing about the picture.
        if (!confirmed && endsForStop())
            return Step::Abandon;
        if (confirmed) {
            // A confirmed picture is erased, which moves the next one into index; only a failed
            // one advances index and stays pending for the outcome.
            job_.pending.erase(job_.pending.begin() + static_cast<std::ptrdiff_t>(index));
            log(kSent, { counter, name });
        } else {
            ++index;
            log(kNotSent, { counter, name });
        }
        if (index < job_.pending.size() && endsForStop())
            return Step::Abandon;
    }
    log(kPleaseWait);
    connection_.closeFtp();
    sink_.finished();
    if (endsForStop())
        return Step::Abandon;
    return Step::Go;
}

UploadWorker::Step UploadWorker::closeAlbum()
{
    // The confirmation address with c_end=1 closes the album.
    const auto answer = connection_.request(confirmationAddress() + "&c_end=1");
    if (endsForStop())
        return Step::Abandon;
    const std::string status = line(answer, 0);
    // Status "1" or "0" shows the closing page at the address in the second line; any other status
    // skips it, and the session still ends through cleanup().
    if (status == kSuccess || status == kAlbumAccepted) {
        sink_.showResultPage(line(answer, 1));
        log(kDone);
    }
    return Step::Go;
}

std::string UploadWorker::confirmationAddress() const
{
    return "/int/ul2.php3?u=" + ServiceDigest(job_.userName) + "&n=" + addressText(job_.albumFolder)
        + "&v=0101";
}

TransferOutcome UploadWorker::abandon()
{
    connection_.closeFtp();
    connection_.close();
    // A stop keeps the folder and the pictures not yet confirmed so the user can resume.
    outcome_.unsent = job_.pending;
    outcome_.albumFolder = job_.albumFolder;
    outcome_.stopped = true;
    return outcome_;
}

TransferOutcome UploadWorker::cleanup()
{
    connection_.closeFtp();
    connection_.close();
    outcome_.stopped = stopped();
    // Only a session that was not stopped and left nothing pending drops the folder; refusals
    // cleared it earlier, and unsent pictures keep it for resuming.
    if (!outcome_.stopped && job_.pending.empty())
        job_.albumFolder.clear();
    outcome_.unsent = job_.pending;
    outcome_.albumFolder = job_.albumFolder;
    return outcome_;
}

} // namespace orvan::upload
