/*
 * Runs UploadThread with a real CurlConnection against two Python server processes on loopback,
 * one for the web requests and one for FTP. Each test then checks four things: the files that
 * arrive under the FTP root, the request lines the web server appends to requests.txt, the events
 * the RecordingSink collects, and the TransferOutcome. Several tests also settle that outcome in a
 * TransferList. SetUp writes the pictures. startServers must run before hosts(), and a test
 * replaces sink_ before each further run so that logged() sees only that run's events.
 */
#include "map_value_store.h"
#include "scripted_connection.h"
#include "stand_in_process.h"
#include "support/temporary_folder.h"
#include "upload/credentials.h"
#include "upload/curl_connection.h"
#include "upload/password_scrambler.h"
#include "upload/service_digest.h"
#include "upload/transfer_list.h"
#include "upload/upload_thread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;
using namespace orvan::upload;
using namespace std::chrono_literals;
using orvan::test_support::readFile;
using orvan::upload::testing::RecordingSink;
using orvan::upload::testing::StandInProcess;

namespace {

// The album name the web server is started with. The FTP server stores the pictures under root/ in
// a folder of this name, which album() points at.
const std::string kAlbum = "alb_0007";

// A temporary folder with three pictures and the two stand-in servers of the photo service.
class ServiceSessionTest : public ::testing::Test {
protected:
    // "root" becomes the FTP server's root and "fotos" holds the source pictures. The fixed seed
    // makes the random bytes the same on every run. The sizes range from a single byte to 300000
    // bytes, and one name holds spaces.
    void SetUp() override
    {
        ASSERT_TRUE(folder_.valid());
        fs::create_directories(folder_ / "root");
        fs::create_directories(folder_ / "fotos");
        std::mt19937 random(42);
        const std::pair<const char*, size_t> pictures[]
            = { { "IMG_0001.JPG", 300000 }, { "b.jpg", 1 }, { "Urlaub am See.jpg", 70000 } };
        for (const auto& [name, size] : pictures) {
            std::string bytes(size, '\0');
            for (char& byte : bytes)
                byte = static_cast<char>(random());
            std::ofstream(folder_ / "fotos" / name, std::ios::binary) << bytes;
            // pictures_ keeps the order of the table, which is the order the tests expect the
            // files to be numbered in on the server.
            pictures_.push_back((folder_ / "fotos" / name).string());
        }
    }

    // The web server logs each request to record() and knows two accounts. Extra options are
    // appended after the defaults, so a test can add server behaviour. A port of 0 means the
    // process did not report a port within StandInProcess's wait.
    void startServers(
        const std::vector<std::string>& ftpOptions = {}, const std::vector<std::string>& webOptions = {})
    {
        std::vector<std::string> webArguments { "--record", record(), "--account", "Anna:Geheim", "--account",
            "M\xc3\xbcller:Geheim", "--album", kAlbum };
        // Calling this again replaces web_ and ftp_; destroying the old objects ends the previous
        // processes.
        webArguments.insert(webArguments.end(), webOptions.begin(), webOptions.end());
        web_ = std::make_unique<StandInProcess>("web_service.py", webArguments);
        std::vector<std::string> ftpArguments { "--root", (folder_ / "root").string() };
        ftpArguments.insert(ftpArguments.end(), ftpOptions.begin(), ftpOptions.end());
        ftp_ = std::make_unique<StandInProcess>("ftp_service.py", ftpArguments);
        ASSERT_NE(web_->port(), 0);
        ASSERT_NE(ftp_->port(), 0);
    }

    // The job as the transfer panel builds it from what the user typed.
    UploadJob job(const std::string& user, const std::string& password) const
    {
        // A MapValueStore keeps the save away from the real settings. The job takes the saved
        // values, so any change SaveCredentials makes to the name or password also reaches the
        // upload.
        orvan::upload::testing::MapValueStore settings;
        PasswordScrambler scrambler;
        const Credentials saved
            = SaveCredentials(settings, Credentials { user, password, false, false }, scrambler);
        UploadJob job;
        job.userName = saved.userName;
        job.password = saved.password;
        job.pending = pictures_;
        return job;
    }

    // The factory receives the thread's stop flag and hands it to each CurlConnection it builds,
    // so Stop can reach a running libcurl call. If the thread produces no outcome, a default one
    // is returned, and the expectations that follow then fail.
    TransferOutcome run(UploadJob job, ServiceHosts hosts)
    {
        UploadThread thread;
        thread.Start(
            std::move(job),
            [hosts](const std::atomic<bool>& stop) {
                return std::make_unique<CurlConnection>(hosts, stop, CurlConnection::Timeouts { 3000, 5 });
            },
            sink_);
        EXPECT_TRUE(thread.Wait(60s));
        return thread.outcome().value_or(TransferOutcome {});
    }

    ServiceHosts hosts() const { return { web_->host(), ftp_->host() }; }
    std::string record() const { return (folder_ / "requests.txt").string(); }
    fs::path album() const { return folder_ / "root" / kAlbum; }
    // An event has to match the text exactly; part of a line is not enough.
    bool logged(const std::string& text) const
    {
        return std::find(sink_->events.begin(), sink_->events.end(), text) != sink_->events.end();
    }
    // The file is read anew on each call, so it holds every request the web server has answered up
    // to that moment.
    std::vector<std::string> requests() const
    {
        std::vector<std::string> lines;
        std::ifstream in(record());
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    orvan::test_support::TemporaryFolder folder_;
    std::vector<std::string> pictures_;
    std::unique_ptr<StandInProcess> web_;
    std::unique_ptr<StandInProcess> ftp_;
    // Shared with the upload thread, which reports into it while the test reads it afterwards.
    std::shared_ptr<RecordingSink> sink_ = std::make_shared<RecordingSink>();
};

TEST_F(ServiceSessionTest, PicturesArriveUnchangedInPassiveAndActiveMode)
{
    // Each mode gets freshly started servers. The album and the request record are removed at the
    // end of the loop, so the second pass starts with neither.
    for (const bool passive : { true, false }) {
        SCOPED_TRACE(passive ? "passive" : "active");
        startServers();
        sink_ = std::make_shared<RecordingSink>();
        UploadJob upload = job("Anna", "GeHeim");
        upload.passive = passive;
        const TransferOutcome outcome = run(upload, hosts());

        EXPECT_TRUE(outcome.unsent.empty());
        EXPECT_EQ(outcome.albumFolder, "");
        EXPECT_EQ(outcome.dialogWidth, 640);
        EXPECT_TRUE(logged("Übertragung wurde beendet."));
        // Each stored name is the picture's zero-based position in four digits, an underscore,
        // then the original name; the third picture becomes "0002_Urlaub am See.jpg".
        const char* stored[] = { "0000_IMG_0001.JPG", "0001_b.jpg", "0002_Urlaub am See.jpg" };
        for (size_t i = 0; i < pictures_.size(); ++i) {
            SCOPED_TRACE(stored[i]);
            ASSERT_TRUE(fs::exists(album() / stored[i]));
            EXPECT_EQ(readFile(album() / stored[i]), readFile(pictures_[i]));
        }

        // The password typed with capitals travels as the digest of its lower-case form.
        const std::string user = ServiceDigest("anna");
        const std::string agent = "\tOrvan/1.1 client";
        // One confirming request per picture with the same album, three in all, then a closing one
        // that adds &c_end=1. The web server records each line with a tab and the client's user
        // agent after the query.
        const std::string confirm = "/int/ul2.php3?u=" + user + "&n=" + kAlbum + "&v=0101" + agent;
        const std::vector<std::string> expected {
            "/int/ul.php3?u=" + user + "&p=" + ServiceDigest("geheim") + "&v=0110" + agent,
            confirm,
            confirm,
            confirm,
            "/int/ul2.php3?u=" + user + "&n=" + kAlbum + "&v=0101&c_end=1" + agent,
        };
        EXPECT_EQ(requests(), expected);
        fs::remove_all(album());
        fs::remove(record());
    }
}

// closedPort() gives a loopback port with no listener. In the first case nothing past the web
// sign-in can happen. In the second, the album is already known, so the sign-in is skipped and
// only the closed FTP port is tried.
TEST_F(ServiceSessionTest, RefusedConnectionKeepsEveryPictureAndTheAlbum)
{
    startServers();
    struct Case {
        const char* name;
        bool webUp;
        std::string album; // a resumed album skips the web server's sign-in
    };
    const Case cases[] = {
        { "web server refuses", false, "" },
        { "FTP server refuses", true, kAlbum },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sink_ = std::make_shared<RecordingSink>();
        const std::string closed = "127.0.0.1:" + std::to_string(orvan::upload::testing::closedPort());
        UploadJob upload = job("anna", "geheim");
        upload.albumFolder = c.album;
        const TransferOutcome outcome = run(upload, { c.webUp ? web_->host() : closed, closed });

        EXPECT_TRUE(logged("Ein Fehler ist aufgetreten."));
        // The query carries the digests of the name and password, so no log line may contain a
        // '?'.
        for (const std::string& line : sink_->events)
            EXPECT_EQ(line.find('?'), std::string::npos)
                << "the query with the password digest stays out of the log: " << line;
        EXPECT_EQ(outcome.unsent, pictures_);
        EXPECT_EQ(outcome.albumFolder, c.album);
        // Settling a failed run with KeepUnsent has to leave the list exactly as it was, album
        // folder included.
        TransferList list;
        list.Add(pictures_);
        list.setAlbumFolder(c.album);
        list.BeginTransfer();
        list.Settle(outcome, SettleChoice::KeepUnsent);
        EXPECT_EQ(list.entries(), pictures_);
        EXPECT_EQ(list.albumFolder(), c.album);
    }
}

TEST_F(ServiceSessionTest, FtpServerDyingMidTransferLeavesTheUnsentPictures)
{
    // The test expects the first picture to arrive whole and the second and third to fail once the
    // FTP server dies. The outcome keeps the album so a later run can resume it.
    startServers({ "--die-during", "2" });
    const TransferOutcome outcome = run(job("anna", "geheim"), hosts());

    EXPECT_EQ(readFile(album() / "0000_IMG_0001.JPG"), readFile(pictures_[0]));
    EXPECT_EQ(outcome.unsent, std::vector<std::string>(pictures_.begin() + 1, pictures_.end()));
    EXPECT_EQ(outcome.albumFolder, kAlbum);
    // stopped is reserved for a user's Stop; a server failure leaves it false.
    EXPECT_FALSE(outcome.stopped);
    EXPECT_TRUE(logged("   ** Das Bild (2/3) \"b.jpg\" konnte nicht übertragen werden **"));
    EXPECT_TRUE(logged("   ** Das Bild (3/3) \"Urlaub am See.jpg\" konnte nicht übertragen werden **"));

    // Settling removes only the picture that was sent and keeps the album for resuming.
    TransferList list;
    list.Add(pictures_);
    list.BeginTransfer();
    list.Settle(outcome, SettleChoice::KeepUnsent);
    EXPECT_EQ(list.entries(), outcome.unsent);
    EXPECT_FALSE(list.IsMember(pictures_[0]));
    EXPECT_EQ(list.albumFolder(), kAlbum);
}

// The first run fills 0000 to 0002. The resumed run sends a picture with the same name as the
// first one. The expectations require the existing 0000 file to stay untouched and the numbering
// to go on at 0003.
TEST_F(ServiceSessionTest, ResumedAlbumGoesOnAfterThePicturesAlreadyThere)
{
    startServers();
    ASSERT_TRUE(run(job("anna", "geheim"), hosts()).unsent.empty());
    const std::string first = readFile(album() / "0000_IMG_0001.JPG");

    // Another folder's picture of the same name, sent into the same album later.
    fs::create_directories(folder_ / "andere");
    const std::string other = (folder_ / "andere" / "IMG_0001.JPG").string();
    std::ofstream(other, std::ios::binary) << "ein anderes Bild";
    UploadJob resumed = job("anna", "geheim");
    resumed.albumFolder = kAlbum;
    resumed.pending = { other };
    sink_ = std::make_shared<RecordingSink>();
    EXPECT_TRUE(run(resumed, hosts()).unsent.empty());

    EXPECT_EQ(readFile(album() / "0000_IMG_0001.JPG"), first);
    EXPECT_EQ(readFile(album() / "0003_IMG_0001.JPG"), "ein anderes Bild");
}

TEST_F(ServiceSessionTest, MovedServiceIsFollowedAndAnUmlautAccountSignsIn)
{
    // With --moved-to, the first sign-in request goes to /int/ul.php3 and the second to
    // /neu/int/ul.php3. The client has to repeat the sign-in under the new prefix rather than give
    // up. The account name also holds a non-ASCII letter.
    startServers({}, { "--moved-to", "/neu" });
    const TransferOutcome outcome = run(job("M\xc3\xbcller", "Geheim"), hosts());

    EXPECT_TRUE(outcome.unsent.empty());
    EXPECT_TRUE(logged("Übertragung wurde beendet."));
    EXPECT_EQ(readFile(album() / "0001_b.jpg"), readFile(pictures_[1]));
    const std::vector<std::string> lines = requests();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("/int/ul.php3?", 0), 0u);
    EXPECT_EQ(lines[1].rfind("/neu/int/ul.php3?", 0), 0u);
}

TEST_F(ServiceSessionTest, UnusableAnswerIsLoggedAsAnInterfaceError)
{
    struct Case {
        const char* name;
        std::vector<std::string> webOptions;
        std::string errorText; // a part of the line after the error message
        // The highest number of requests the web server may record: one for the status errors, so
        // no second attempt is made; up to six for the redirect loop.
        size_t mostRequests;
    };
    const Case cases[] = {
        { "server error", { "--status", "503" }, "HTTP-Status 503", 1 },
        { "page not found", { "--status", "404" }, "HTTP-Status 404", 1 },
        { "redirect loop", { "--redirect-loop" }, "redirect", 6 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startServers({}, c.webOptions);
        sink_ = std::make_shared<RecordingSink>();
        const TransferOutcome outcome = run(job("anna", "geheim"), hosts());

        EXPECT_EQ(outcome.unsent, pictures_);
        const auto& events = sink_->events;
        const auto failed = std::find(events.begin(), events.end(), "Ein Fehler ist aufgetreten.");
        ASSERT_NE(failed, events.end());
        ASSERT_NE(failed + 1, events.end());
        // The line right after the general error message carries the cause, and it must still hold
        // no query.
        EXPECT_NE(failed[1].find(c.errorText), std::string::npos) << failed[1];
        EXPECT_EQ(failed[1].find('?'), std::string::npos) << "no query with the digests in the log";
        // An unusable answer must not be reported as a failed sign-in.
        EXPECT_FALSE(logged("** Sie konnten nicht bei Orvan angemeldet werden **"));
        EXPECT_LE(requests().size(), c.mostRequests);
        fs::remove(record());
    }
}

TEST_F(ServiceSessionTest, StopCutsARunningTransferShort)
{
    // The read limit slows the FTP upload so the first picture is still in transit when Stop is
    // called.
    startServers({ "--read-limit", "10000" }); // the first picture would take thirty seconds
    UploadThread thread;
    const ServiceHosts where = hosts();
    thread.Start(
        job("anna", "geheim"),
        [where](const std::atomic<bool>& stop) {
            return std::make_unique<CurlConnection>(where, stop, CurlConnection::Timeouts { 3000, 5 });
        },
        sink_);
    // Waits up to 200 × 25 ms = 5 s for the first file to appear on the server, which shows the
    // transfer has begun.
    for (int i = 0; i < 200 && !fs::exists(album() / "0000_IMG_0001.JPG"); ++i)
        std::this_thread::sleep_for(25ms);
    ASSERT_TRUE(fs::exists(album() / "0000_IMG_0001.JPG"));

    // The window waits one second at most; libcurl may take about that long to notice the flag
    // while it awaits the server's answer, so only an end long before the transfer's is required.
    thread.Stop();
    ASSERT_TRUE(thread.Wait(5s));
    const auto outcome = thread.outcome();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(outcome->stopped);
    // The picture that was only partly written still counts as unsent, so every picture stays
    // unsent and the album is kept for resuming.
    EXPECT_EQ(outcome->unsent, pictures_);
    EXPECT_EQ(outcome->albumFolder, kAlbum);
    // The finished event must come last, after any log lines about the stop.
    EXPECT_EQ(sink_->events.back(), "[finished]");
}

} // namespace
