/*
 * Runs the command-line program's upload subcommand as a child process against a local web service
 * process and FTP server process, both started from Python scripts, with a private settings
 * folder. The fixture creates an FTP root, a settings folder and three small picture files, and it
 * starts the web service so that it records every request it receives. Each test starts its own
 * FTP server through ftp(), and upload() points the program at both hosts and the settings folder
 * through environment variables. The tests then check the program's exit code, its printed output,
 * the album folder stored in the settings file and the number of sign-in requests recorded.
 */
#include "stand_in_process.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using orvan::upload::testing::runProgram;
using orvan::upload::testing::StandInProcess;

namespace {

// The command line's upload against the stand-in service, with its own settings folder.
class UploadCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.valid());
        fs::create_directories(folder_ / "root");
        fs::create_directories(folder_ / "config");
        for (const char* name : { "a.jpg", "b.jpg", "c.jpg" }) {
            // Each file's content includes its own name, so a file that arrives on the server can
            // be matched to its source.
            std::ofstream(folder_ / name, std::ios::binary) << "JPEG " << name;
            files_.push_back((folder_ / name).string());
        }
        web_ = std::make_unique<StandInProcess>("web_service.py",
            std::vector<std::string> {
                "--record", record(), "--account", "anna:geheim", "--album", "alb_9" });
        // A zero port fails the setup, because none of the tests can run without the web service.
        ASSERT_NE(web_->port(), 0);
    }

    // Every call starts a fresh FTP server on the same root folder, so the files from an earlier
    // run are still on the server when the next one starts.
    std::unique_ptr<StandInProcess> ftp(const std::vector<std::string>& options = {})
    {
        std::vector<std::string> arguments { "--root", (folder_ / "root").string() };
        arguments.insert(arguments.end(), options.begin(), options.end());
        auto server = std::make_unique<StandInProcess>("ftp_service.py", arguments);
        EXPECT_NE(server->port(), 0);
        return server;
    }

    // The arguments are taken by value so that inserting the program path and the "upload"
    // subcommand does not change the caller's list. The return value is the program's exit code.
    int upload(const StandInProcess& ftpServer, std::vector<std::string> arguments, std::string& output)
    {
        arguments.insert(arguments.begin(), { ORVAN_CLI, "upload" });
        return runProgram(arguments,
            { "ORVAN_WEB_HOST=" + web_->host(), "ORVAN_FTP_HOST=" + ftpServer.host(),
                "ORVAN_CONFIG_DIR=" + (folder_ / "config").string() },
            output);
    }

    std::string storedAlbum() const
    {
        std::ifstream in(folder_ / "config" / "Orvan.conf");
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("FTPUploadFolder=", 0) == 0)
                return line.substr(16);
        }
        return {};
    }
    int signIns() const
    {
        std::ifstream in(record());
        int count = 0;
        for (std::string line; std::getline(in, line);)
            count += line.rfind("/int/ul.php3?", 0) == 0 ? 1 : 0;
        return count;
    }
    std::string record() const { return (folder_ / "requests.txt").string(); }

    orvan::test_support::TemporaryFolder folder_;
    std::vector<std::string> files_;
    std::unique_ptr<StandInProcess> web_;
};

TEST_F(UploadCommandTest, UnfinishedAlbumIsKeptAndResumed)
{
    std::string output;
    {
        // This server dies during the second picture, and the scope shuts it down before the
        // second run begins.
        const auto dying = ftp({ "--die-during", "2" });
        EXPECT_EQ(upload(*dying,
                      { "--user", "Anna", "--password", "GEHEIM", files_[0], files_[1], files_[2] }, output),
            1);
    }
    EXPECT_NE(output.find("   Das Bild (1/3) \"a.jpg\" wurde übertragen.\n"), std::string::npos) << output;
    EXPECT_NE(
        output.find("   ** Das Bild (2/3) \"b.jpg\" konnte nicht übertragen werden **\n"), std::string::npos);
    // The failed run exits with code 1 and stores its album folder, so that a later run can resume
    // it.
    EXPECT_EQ(storedAlbum(), "alb_9");
    EXPECT_EQ(signIns(), 1);

    output.clear();
    const auto server = ftp();
    // The second run gets only the two pictures that were not sent. It resumes the stored album
    // without signing in again, so the sign-in count stays at 1, and on success it clears the
    // stored folder.
    EXPECT_EQ(upload(*server, { "--passive", "--user", "anna", "--password", "geheim", files_[1], files_[2] },
                  output),
        0);
    EXPECT_NE(
        output.find("Die restlichen Bilder werden in das bestehende Album übertragen.\n"), std::string::npos)
        << output;
    EXPECT_NE(output.find("Übertragung wurde beendet.\n"), std::string::npos);
    EXPECT_EQ(signIns(), 1);
    EXPECT_EQ(storedAlbum(), "");
    // The resumed album goes on after the numbers on the server, the cut-short 0001_b.jpg included,
    // so the confirmed first picture stays as it was sent.
    const fs::path album = folder_ / "root" / "alb_9";
    EXPECT_EQ(orvan::test_support::readFile(album / "0000_a.jpg"), orvan::test_support::readFile(files_[0]));
    EXPECT_EQ(orvan::test_support::readFile(album / "0002_b.jpg"), orvan::test_support::readFile(files_[1]));
    EXPECT_EQ(orvan::test_support::readFile(album / "0003_c.jpg"), orvan::test_support::readFile(files_[2]));
}

TEST_F(UploadCommandTest, BadCommandLinesAreRefused)
{
    const auto server = ftp();
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // Every bad command line makes the program exit with code 2. A missing password, a missing
    // user name or both gets its own message, while a missing picture or an unknown option prints
    // the usage text.
    const Case cases[] = {
        { { "--user", "anna", "x.jpg" }, "Geben Sie Ihr Kennwort ein." },
        { { "--password", "pw", "x.jpg" }, "Geben Sie Ihren Benutzernamen ein." },
        { { "x.jpg" }, "Geben Sie Ihren Benutzernamen und Ihr Kennwort ein." },
        { { "--user", "anna", "--password", "pw" }, "usage:" },
        { { "--fast", "--user", "anna", "--password", "pw", "x.jpg" }, "usage:" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        std::string output;
        EXPECT_EQ(upload(*server, c.arguments, output), 2);
        EXPECT_NE(output.find(c.message), std::string::npos) << output;
    }
    // None of the refused command lines reaches the web service.
    EXPECT_EQ(signIns(), 0);
}

} // namespace
