/*
 * Runs the command-line program's redeye command as a child process on a generated JPEG with a red
 * disc, then checks the exit code, standard output, standard error and the files left behind. A
 * successful run prints the copy's path and writes a copy with the red removed at the disc, and
 * the source bytes stay as they were. A refusal exits with 1 for picture or file problems and 2
 * for usage errors. It also prints a message on standard error and writes nothing.
 */
#include "picture/jpeg_fixture.h"
#include "picture/pixel_rows.h"
#include "picture/red_eye_picture.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace orvan::picture::test;

struct CommandRun {
    int exitCode;
    std::string output;
    std::string errors;
};

CommandRun redEye(const QStringList& arguments)
{
    QProcess process;
    // The command word is added here, so each test passes only the file and options. Output and
    // errors are kept apart so a refusal can be checked to print nothing on standard output.
    process.start(QStringLiteral(ORVAN_CLI), QStringList { QStringLiteral("redeye") } + arguments);
    process.waitForFinished(30000);
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString() };
}

// A picture with a red eye centred at (40, 30) and the copy the command writes beside it.
class RedEyeCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        original_ = makeJpeg(redDiscShape(80, 60, 40, 30, 8));
        writeBytes(source_, original_);
    }
    QString source() const { return QString::fromStdString(source_.string()); }
    int redOfCopyAt(unsigned x, unsigned y) const
    {
        // A copy that cannot be prepared gives -1. Rows are read in the Dib layout, where each
        // pixel is three bytes in blue, green, red order, so offset x * 3 + 2 is the red byte.
        orvan::picture::RedEyePicture copy;
        if (!copy.prepare(copy_.string()))
            return -1;
        const orvan::picture::PixelRows<const std::uint8_t> rows { copy.pixels()->data(), copy.width(),
            copy.height(), orvan::picture::Layout::Dib };
        return rows.row(y)[x * 3 + 2];
    }

    TempFolder folder_;
    fs::path source_ = folder_ / "portrait.jpeg";
    fs::path copy_ = folder_ / "portrait_redeye.jpg";
    std::vector<std::uint8_t> original_;
};

TEST_F(RedEyeCommand, WritesTheCopyAndPrintsItsPath)
{
    // Both runs write to the same copy path, and each check reads the copy that run just wrote.
    // The rectangle from 30,20 to 51,41 encloses the disc centred at (40, 30).
    for (const char* intensity : { "25", "50" }) {
        SCOPED_TRACE(intensity);
        const CommandRun run = redEye({ source(), "--rect", "30,20,51,41", "--intensity", intensity });
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        EXPECT_EQ(run.output, copy_.string() + "\n");
        EXPECT_LT(redOfCopyAt(40, 30), 80);
        EXPECT_GT(redOfCopyAt(5, 5), 190);
        EXPECT_EQ(readBytes(source_), original_);
    }
}

TEST_F(RedEyeCommand, RefusesWithAMessageAndWritesNothing)
{
    struct Case {
        const char* name;
        QStringList arguments;
        int exitCode;
        const char* message;
    };
    // The picture is 80 wide, so a right edge of 81 falls outside it. A rectangle from x 40 to 41
    // is refused with the same message. Intensity 51 is refused, while 25 and 50 are accepted.
    const Case cases[] = {
        { "no red in the rectangle", { source(), "--rect", "0,0,20,20" }, 1, "zu wenige rote Bildpunkte" },
        { "rectangle past the picture", { source(), "--rect", "30,20,81,41" }, 1,
            "liegt nicht ganz im Bild" },
        { "rectangle one pixel wide", { source(), "--rect", "40,20,41,41" }, 1, "liegt nicht ganz im Bild" },
        { "missing file", { source() + "x", "--rect", "30,20,51,41" }, 1, "Fehler beim Lesen" },
        { "not a picture", { QString::fromStdString((folder_ / "notes.jpg").string()), "--rect", "0,0,5,5" },
            1, "Fehler beim Lesen" },
        { "three numbers", { source(), "--rect", "30,20,51" }, 2, "usage" },
        { "five numbers", { source(), "--rect", "30,20,51,41,3" }, 2, "usage" },
        { "no rectangle", { source() }, 2, "usage" },
        { "intensity out of range", { source(), "--rect", "30,20,51,41", "--intensity", "51" }, 2, "usage" },
    };
    writeBytes(folder_ / "notes.jpg", { 'n', 'o', 't', 'e' });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandRun run = redEye(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
        EXPECT_TRUE(run.output.empty());
        EXPECT_FALSE(fs::exists(copy_));
        EXPECT_EQ(readBytes(source_), original_);
    }
}

} // namespace
