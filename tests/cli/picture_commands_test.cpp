/*
 * Runs the built command-line program as a child process on a generated JPEG whose pixels are
 * stored turned, with orientation 6, and checks picture sizes read back from PPM headers. Decoding
 * keeps the stored pixel order unless --upright is given. The rotate command writes a new file
 * beside the source and prints its path. That file states orientation 1 and holds the turned
 * picture in its shown order.
 */
#include "picture/jpeg_fixture.h"
#include "picture/picture_exif.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace orvan::picture::test;

// Waits up to 30 seconds and returns the exit code, or -1 when the process did not exit normally,
// so a crash never passes as code 0. Standard output is read only when a string is given.
int run(const QStringList& arguments, std::string* output = nullptr)
{
    QProcess process;
    process.start(QStringLiteral(ORVAN_CLI), arguments);
    process.waitForFinished(30000);
    if (output)
        *output = process.readAllStandardOutput().toStdString();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Width and height from the header of a binary PPM file.
std::pair<unsigned, unsigned> ppmSize(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::string magic;
    unsigned width = 0;
    unsigned height = 0;
    file >> magic >> width >> height;
    return { width, height };
}

// An upright 64 × 48 picture that the camera stored turned left, with orientation 6.
class SidewaysPicture : public ::testing::Test {
protected:
    void SetUp() override { writeBytes(source_, storedWithOrientation({ .width = 64, .height = 48 }, 6)); }
    QString source() const { return QString::fromStdString(source_.string()); }

    TempFolder folder_;
    // Declared after folder_, so the folder exists when this path is built from it.
    fs::path source_ = folder_ / "IMG_0007.JPG";
};

TEST_F(SidewaysPicture, DecodeKeepsTheStoredOrderUnlessAskedForTheShownPicture)
{
    const fs::path stored = folder_ / "stored.ppm";
    const fs::path upright = folder_ / "upright.ppm";
    ASSERT_EQ(run({ "decode", source(), QString::fromStdString(stored.string()) }), 0);
    ASSERT_EQ(run({ "decode", "--upright", source(), QString::fromStdString(upright.string()) }), 0);
    // The stored pixels are 48 wide and 64 high; only --upright gives back the 64 × 48 picture as
    // shown.
    EXPECT_EQ(ppmSize(stored), std::make_pair(48u, 64u));
    EXPECT_EQ(ppmSize(upright), std::make_pair(64u, 48u));
}

TEST_F(SidewaysPicture, RotateTurnsThePictureAsShownAndWritesItUpright)
{
    std::string printed;
    ASSERT_EQ(run({ "rotate", source(), "90" }, &printed), 0);
    const fs::path written = folder_ / "IMG_0007_rotate.jpg";
    EXPECT_EQ(printed, written.string() + "\n");
    EXPECT_EQ(orvan::picture::storedOrientation(readBytes(written)), 1);
    const fs::path decoded = folder_ / "turned.ppm";
    ASSERT_EQ(
        run({ "decode", QString::fromStdString(written.string()), QString::fromStdString(decoded.string()) }),
        0);
    EXPECT_EQ(ppmSize(decoded), std::make_pair(48u, 64u)) << "upright 64 × 48 turned right";
}

} // namespace
