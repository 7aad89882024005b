/*
 * Tests UploadWorker::Run against a scripted connection that records every call it receives and
 * answers web requests from a table keyed by path. One session runs through these steps: open,
 * sign in with a GET, choose the FTP mode, create and enter the album folder, send each pending
 * picture under a numbered name, confirm each picture with a GET, and send a final GET marked
 * c_end=1. A sink records every event. The returned outcome lists the unsent paths, the album
 * folder to keep, the dialog size and whether a stop ended the run. The fixture's job, connection,
 * sink and stop flag are shared by run(), and most cases copy or replace them so that each case
 * starts from the same answers.
 */
#include "upload/upload_worker.h"

#include "scripted_connection.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace orvan::upload;
using orvan::upload::testing::RecordingSink;
using orvan::upload::testing::ScriptedConnection;

namespace {

// These are the exact user and password values that the requests must carry. They are compared as
// text only.
const std::string kUser = "010f0a38ffa75afaa9ab9eacabee2e13"; // digest of "anna"
const std::string kPassword = "e6425badc7ec78dac83e8afac6c20bc4"; // digest of "geheim"
const std::string kSignIn = "/int/ul.php3?u=" + kUser + "&p=" + kPassword + "&v=0110";
const std::string kConfirm = "/int/ul2.php3?u=" + kUser + "&n=alb42&v=0101";

class UploadWorkerTest : public ::testing::Test {
protected:
    UploadWorkerTest()
    {
        job.userName = "anna";
        job.password = "geheim";
        job.pending = { "/fotos/a.jpg", "/fotos/b.jpg" };
        // The sign-in answer lines are: the status "1", the album folder, the start page, then a
        // width and height that come back in the outcome as the dialog size. The "end" key answers
        // the final confirmation call.
        connection.answers["/int/ul.php3"] = { "1", "alb42", "http://web/start", "640", "480" };
        connection.answers["/int/ul2.php3"] = { "1", "ok" };
        connection.answers["/int/ul2.php3 end"] = { "1", "http://web/fertig" };
    }

    // Builds a new worker for every call, so each run starts its own session while using the
    // fixture's connection and sink.
    TransferOutcome run() { return UploadWorker(job, connection, sink, stop).Run(); }

    bool logged(const std::string& text) const
    {
        return std::find(sink.events.begin(), sink.events.end(), text) != sink.events.end();
    }
    // Checks whether any recorded call starts with the given prefix.
    bool called(const std::string& prefix) const
    {
        return std::any_of(connection.calls.begin(), connection.calls.end(),
            [&](const std::string& call) { return call.rfind(prefix, 0) == 0; });
    }

    UploadJob job;
    ScriptedConnection connection;
    RecordingSink sink;
    std::atomic<bool> stop { false };
};

TEST_F(UploadWorkerTest, CompleteSessionReportsEveryStep)
{
    const TransferOutcome outcome = run();

    // "[page ...]" shows the start page from the sign-in answer, and "[current n]" appears before
    // each picture with its index counted from zero.
    const std::vector<std::string> expected {
        "Die Übertragung wird vorbereitet...\r\n",
        "[page http://web/start]",
        "[current 0]",
        "Übertragen von \"a.jpg\"",
        "   Das Bild (1/2) \"a.jpg\" wurde übertragen.",
        "[current 1]",
        "Übertragen von \"b.jpg\"",
        "   Das Bild (2/2) \"b.jpg\" wurde übertragen.",
        "Bitte warten...",
        "[finished]",
        "[result http://web/fertig]",
        "Übertragung wurde beendet.",
    };
    EXPECT_EQ(sink.events, expected);
    // Remote names are the four-digit index, an underscore and the local file name, so a.jpg is
    // sent as 0000_a.jpg. Each picture's confirmation comes right after its PUT.
    const std::vector<std::string> calls {
        "open Orvan/1.1 client",
        "GET " + kSignIn,
        "FTP active",
        "MKD alb42",
        "CWD alb42",
        "PUT /fotos/a.jpg 0000_a.jpg",
        "GET " + kConfirm,
        "PUT /fotos/b.jpg 0001_b.jpg",
        "GET " + kConfirm,
        "GET " + kConfirm + "&c_end=1",
    };
    EXPECT_EQ(connection.calls, calls);
    EXPECT_TRUE(outcome.unsent.empty());
    // A complete session keeps no album folder, so nothing is left to resume.
    EXPECT_EQ(outcome.albumFolder, "");
    EXPECT_EQ(outcome.dialogWidth, 640);
    EXPECT_EQ(outcome.dialogHeight, 480);
    EXPECT_FALSE(outcome.stopped);
    EXPECT_EQ(connection.closes.back(), 's');
}

TEST_F(UploadWorkerTest, RefusedSignInKeepsTheList)
{
    struct Case {
        const char* name;
        std::vector<std::string> answer;
    };
    // A status of "0", an empty status and no answer at all are each treated as a refused sign-in.
    const Case cases[] = {
        { "status 0", { "0", "alb42", "http://web/nein" } },
        { "empty first line", { "", "alb42", "http://web/start" } },
        { "no answer at all", {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedConnection fresh;
        fresh.answers["/int/ul.php3"] = c.answer;
        RecordingSink events;
        const TransferOutcome outcome = UploadWorker(job, fresh, events, stop).Run();
        EXPECT_NE(std::find(events.events.begin(), events.events.end(),
                      "** Sie konnten nicht bei Orvan angemeldet werden **"),
            events.events.end());
        // After a refused sign-in no FTP call follows, all pending paths come back as unsent and
        // no album is kept.
        EXPECT_EQ(fresh.calls.size(), 2u); // open and the sign-in, no FTP
        EXPECT_EQ(outcome.unsent, job.pending);
        EXPECT_EQ(outcome.albumFolder, "");
        EXPECT_FALSE(outcome.stopped);
    }
}

TEST_F(UploadWorkerTest, RefusedOrUnsafeAlbumFolderIsGivenUp)
{
    struct Case {
        const char* name;
        std::string folder;
        bool cwd;
        bool ftpUsed;
    };
    // If the server refuses the directory change, the FTP connection has already been used. Folder
    // names that leave the album with "..", name a sub-folder, carry CR LF or are empty are
    // rejected before any FTP call, so the directory-change result is never reached.
    const Case cases[] = {
        { "directory change refused", "alb42", false, true },
        { "leaves the album", "../andere", true, false },
        { "sub-folder", "a/b", true, false },
        { "carries a command", "alb\r\nDELE x", true, false },
        { "empty", "", true, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedConnection fresh;
        fresh.answers["/int/ul.php3"] = { "1", c.folder, "http://web/start" };
        fresh.changeDirectoryResult = c.cwd;
        RecordingSink events;
        const TransferOutcome outcome = UploadWorker(job, fresh, events, stop).Run();
        EXPECT_EQ(events.events.back(),
            "** Ein Fehler beim Wechsel zum ihrem Bildverzeichnis auf dem Server ist aufgetreten **");
        EXPECT_EQ(std::count_if(fresh.calls.begin(), fresh.calls.end(),
                      [](const std::string& call) { return call.rfind("FTP", 0) == 0; }),
            c.ftpUsed ? 1 : 0);
        EXPECT_EQ(outcome.unsent, job.pending);
        EXPECT_EQ(outcome.albumFolder, "");
    }
}

TEST_F(UploadWorkerTest, FailedPictureKeepsItsNumberAndStaysPending)
{
    struct Case {
        const char* name;
        bool putFails; // else the confirmation says no
    };
    // Whether a picture fails at its PUT or is not confirmed, it keeps its number 0000 and the
    // next picture is still sent as 0001.
    for (const Case c : { Case { "put failed", true }, Case { "not confirmed", false } }) {
        SCOPED_TRACE(c.name);
        ScriptedConnection fresh = connection;
        if (c.putFails) {
            fresh.putResults["0000_a.jpg"] = false;
        } else {
            // The first confirmation says no, the second yes.
            fresh.before = [confirmations = 0, &fresh](const std::string& call) mutable {
                if (call == "GET " + kConfirm)
                    fresh.answers["/int/ul2.php3"] = ++confirmations == 1
                        ? std::vector<std::string> { "0", "nein" }
                        : std::vector<std::string> { "1", "ok" };
            };
        }
        RecordingSink events;
        const TransferOutcome outcome = UploadWorker(job, fresh, events, stop).Run();
        EXPECT_NE(std::find(fresh.calls.begin(), fresh.calls.end(), "PUT /fotos/b.jpg 0001_b.jpg"),
            fresh.calls.end());
        // The first three events (preparation, start page and the first "[current 0]") are
        // skipped.
        const std::vector<std::string> lines(events.events.begin() + 3, events.events.begin() + 9);
        const std::vector<std::string> expected {
            "Übertragen von \"a.jpg\"",
            "   ** Das Bild (1/2) \"a.jpg\" konnte nicht übertragen werden **",
            "[current 1]",
            "Übertragen von \"b.jpg\"",
            "   Das Bild (2/2) \"b.jpg\" wurde übertragen.",
            "Bitte warten...",
        };
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(outcome.unsent, std::vector<std::string> { "/fotos/a.jpg" });
        // The album folder is kept along with the one failed path, so a later run can resume that
        // album.
        EXPECT_EQ(outcome.albumFolder, "alb42");
        EXPECT_FALSE(outcome.stopped);
    }
}

TEST_F(UploadWorkerTest, ResumedAlbumSkipsSignIn)
{
    // A job that already has an album folder skips the sign-in. The passive flag selects passive
    // FTP, and the first web request is a picture confirmation.
    job.albumFolder = "alb42";
    job.passive = true;
    run();
    EXPECT_FALSE(called("GET /int/ul.php3"));
    EXPECT_TRUE(called("FTP passive"));
    EXPECT_EQ(sink.events[1], "Die restlichen Bilder werden in das bestehende Album übertragen.");
    EXPECT_EQ(sink.events[2], "[page http://web/int/ul_info1.php3]");
    EXPECT_EQ(connection.requests().front(), kConfirm);
}

TEST_F(UploadWorkerTest, ResumedAlbumNumbersOnFromTheHighestStoredPicture)
{
    struct Case {
        const char* name;
        std::string album; // empty: a new album, which is never listed
        std::vector<std::string> listing;
        std::string firstRemote;
    };
    // Only a resumed album is listed. The next number is the highest number found plus one,
    // wherever it appears in the listing. "12_x.jpg", "abcd_y.jpg" and "0003x.jpg" are ignored, so
    // 0001_z.jpg gives 0002. A folder prefix is stripped, so 0041 gives 0042. Numbers longer than
    // four digits still count, so 12345 gives 12346.
    const Case cases[] = {
        { "new album", "", { "0004_x.jpg" }, "0000_a.jpg" },
        { "empty album", "alb42", {}, "0000_a.jpg" },
        { "highest, not last", "alb42", { "0000_a.jpg", "0007_c.jpg", "0002_b.jpg" }, "0008_a.jpg" },
        { "other names ignored", "alb42", { "12_x.jpg", "abcd_y.jpg", "0003x.jpg", "info.txt", "0001_z.jpg" },
            "0002_a.jpg" },
        { "listed with the folder", "alb42", { "alb42/0041_a.jpg" }, "0042_a.jpg" },
        { "past four digits", "alb42", { "12345_a.jpg" }, "12346_a.jpg" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case replaces the connection and the sink, because run() uses the fixture's members
        // and they would otherwise keep the previous case's calls.
        connection = ScriptedConnection();
        connection.answers["/int/ul.php3"] = { "1", "alb42", "http://web/start", "640", "480" };
        connection.answers["/int/ul2.php3"] = { "1", "ok" };
        connection.listing = c.listing;
        job.albumFolder = c.album;
        sink = RecordingSink();
        run();
        EXPECT_EQ(called("NLST"), !c.album.empty());
        EXPECT_TRUE(called("PUT /fotos/a.jpg " + c.firstRemote));
        // The "(1/2)" counter in the message counts within this session, not from the remote
        // number.
        EXPECT_TRUE(logged("   Das Bild (1/2) \"a.jpg\" wurde übertragen.")) << "counters stay per session";
    }
}

TEST_F(UploadWorkerTest, AlbumEndAnswers)
{
    struct Case {
        std::string status;
        bool dialog;
    };
    // An end status of "1" or "0" shows the result page and the final message, while "2" or an
    // empty status shows neither. In every case, nothing is unsent and no album is kept.
    for (const Case& c :
        { Case { "1", true }, Case { "0", true }, Case { "2", false }, Case { "", false } }) {
        SCOPED_TRACE(c.status);
        ScriptedConnection fresh = connection;
        fresh.answers["/int/ul2.php3 end"] = { c.status, "http://web/fertig" };
        RecordingSink events;
        const TransferOutcome outcome = UploadWorker(job, fresh, events, stop).Run();
        const bool shown = std::find(events.events.begin(), events.events.end(), "[result http://web/fertig]")
            != events.events.end();
        EXPECT_EQ(shown, c.dialog);
        EXPECT_EQ(events.events.back() == "Übertragung wurde beendet.", c.dialog);
        EXPECT_TRUE(outcome.unsent.empty());
        EXPECT_EQ(outcome.albumFolder, "");
        EXPECT_FALSE(outcome.stopped);
    }
}

TEST_F(UploadWorkerTest, InterfaceErrorIsLoggedWithItsText)
{
    struct Case {
        const char* failingCall;
        std::vector<std::string> unsent;
        std::string album;
    };
    const Case cases[] = {
        { "GET /int/ul.php3", { "/fotos/a.jpg", "/fotos/b.jpg" }, "" },
        { "FTP", { "/fotos/a.jpg", "/fotos/b.jpg" }, "alb42" },
        { "PUT /fotos/b.jpg", { "/fotos/b.jpg" }, "alb42" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failingCall);
        ScriptedConnection fresh = connection;
        // The hook runs before each recorded call and throws the service error at the first call
        // that matches the prefix.
        fresh.before = [&](const std::string& call) {
            if (call.rfind(c.failingCall, 0) == 0)
                throw ServiceError("Verbindung abgelehnt");
        };
        RecordingSink events;
        const TransferOutcome outcome = UploadWorker(job, fresh, events, stop).Run();
        // An error always ends with the generic message, the error's own text and "[finished]".
        const std::vector<std::string> tail(events.events.end() - 3, events.events.end());
        EXPECT_EQ(tail,
            (std::vector<std::string> {
                "Ein Fehler ist aufgetreten.", "Verbindung abgelehnt", "[finished]" }));
        // A failure at sign-in leaves no album to keep. A failure after the album is entered keeps
        // it, and only the pictures that were not yet confirmed are unsent.
        EXPECT_EQ(outcome.unsent, c.unsent);
        EXPECT_EQ(outcome.albumFolder, c.album);
        EXPECT_FALSE(outcome.stopped);
        EXPECT_EQ(fresh.closes.back(), 's');
    }
}

TEST_F(UploadWorkerTest, LongErrorTextIsCut)
{
    // Every GET fails, so the sign-in throws the 5000-character text.
    connection.before = [](const std::string& call) {
        if (call.rfind("GET", 0) == 0)
            throw ServiceError(std::string(5000, 'e'));
    };
    run();
    // The error text is the second-to-last event, just before "[finished]", and it is cut to 1024
    // characters.
    EXPECT_EQ(sink.events[sink.events.size() - 2].size(), 1024u);
}

TEST_F(UploadWorkerTest, StopEndsTheSessionWhereItIs)
{
    struct Case {
        std::string stopAt; // the call during which the stop arrives
        std::vector<std::string> unsent;
        const char* lastCall;
    };
    // The stop takes effect once the current call returns: that call is the last one made, and no
    // later call starts. Stopping during the first PUT leaves both pictures unsent, and stopping
    // during the end call leaves none unsent.
    const Case cases[] = {
        { "open", { "/fotos/a.jpg", "/fotos/b.jpg" }, "open Orvan/1.1 client" },
        { "GET /int/ul.php3", { "/fotos/a.jpg", "/fotos/b.jpg" }, "GET /int/ul.php3" },
        { "CWD", { "/fotos/a.jpg", "/fotos/b.jpg" }, "CWD alb42" },
        { "PUT /fotos/a.jpg", { "/fotos/a.jpg", "/fotos/b.jpg" }, "PUT /fotos/a.jpg" },
        { "PUT /fotos/b.jpg", { "/fotos/b.jpg" }, "PUT /fotos/b.jpg" },
        // The confirmation still arrives: the picture is sent, the next one is not started.
        { "GET /int/ul2.php3?u=" + kUser + "&n=alb42&v=0101", { "/fotos/b.jpg" }, "GET /int/ul2.php3" },
        { "GET /int/ul2.php3?u=" + kUser + "&n=alb42&v=0101&c_end=1", {}, "GET /int/ul2.php3" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stopAt);
        ScriptedConnection fresh = connection;
        std::atomic<bool> stopFlag { false };
        fresh.before = [&](const std::string& call) {
            if (call.rfind(c.stopAt, 0) == 0)
                stopFlag = true;
        };
        RecordingSink events;
        const TransferOutcome outcome = UploadWorker(job, fresh, events, stopFlag).Run();
        // The last call starts with the expected prefix, which shows that the session made no call
        // after the one during which the stop arrived.
        EXPECT_EQ(fresh.calls.back().rfind(c.lastCall, 0), 0u) << fresh.calls.back();
        EXPECT_EQ(events.events.back(), "[finished]");
        EXPECT_EQ(outcome.unsent, c.unsent);
        EXPECT_TRUE(outcome.stopped);
        EXPECT_EQ(fresh.closes.back(), 's');
        const bool resultShown = std::any_of(events.events.begin(), events.events.end(),
            [](const std::string& e) { return e.rfind("[result", 0) == 0; });
        // A stopped session never shows the result page, even when the stop arrives during the end
        // call.
        EXPECT_FALSE(resultShown);
    }
}

TEST_F(UploadWorkerTest, AlbumFolderReachesTheAddressReadably)
{
    // The folder name is used as it is in the directory change but is percent-escaped in the
    // confirmation query, for example a space as %20 and "%" as %25.
    connection.answers["/int/ul.php3"] = { "1", "Mein Album 100%", "http://web/start" };
    run();
    EXPECT_TRUE(called("CWD Mein Album 100%"));
    EXPECT_EQ(connection.requests()[1], "/int/ul2.php3?u=" + kUser + "&n=Mein%20Album%20100%25&v=0101");

    // The same connection is reused, so its requests now hold both runs, and the expected request
    // is searched for in the whole list. Here "&", "+", "?" and "=" become %26, %2B, %3F and %3D.
    connection.answers["/int/ul.php3"] = { "1", "a&b+c?d=e", "http://web/start" };
    run();
    const std::vector<std::string> requests = connection.requests();
    EXPECT_NE(std::find(requests.begin(), requests.end(),
                  "/int/ul2.php3?u=" + kUser + "&n=a%26b%2Bc%3Fd%3De&v=0101"),
        requests.end())
        << "characters that split a query are escaped too";
}

} // namespace
