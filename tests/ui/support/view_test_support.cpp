/*
 * Sets up the widget test program and implements the picture helpers and the recording frame. A
 * global gtest environment makes one offscreen QApplication and points the configuration and data
 * folders at a temporary directory before any test runs. PictureFolder writes flat-colour JPEGs
 * into its own temporary folder. RecordingFrame's setViewMode and showPictureAt log each call and
 * then run the test's hooks.
 */
#include "ui/support/view_test_support.h"

#include "operations/folder_scan.h"
#include "picture/jpeg_encoder.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace orvan::ui::testing {

namespace {

// Widgets need one QApplication for the whole test program (offscreen platform); it goes before
// the program's static objects are torn down.
class WidgetEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Must be set before the QApplication is built, because Qt picks the platform then.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        settings_ = std::make_unique<QTemporaryDir>();
        qputenv("ORVAN_CONFIG_DIR", settings_->path().toUtf8());
        // The transfer list too, or it would land beside the test program, shared by every test.
        qputenv("ORVAN_DATA_DIR", settings_->path().toUtf8());
        app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    void TearDown() override
    {
        // Application first, then the folder that the environment variables point to.
        app_.reset();
        settings_.reset();
    }

private:
    int argc_ = 1;
    // QApplication keeps argc by reference and uses argv, so both are members that outlive app_.
    char name_[10] = "view_test";
    char* argv_[2] = { name_, nullptr };
    std::unique_ptr<QTemporaryDir> settings_;
    std::unique_ptr<QApplication> app_;
};

// The namespace-scope initialiser registers the environment before the tests run; gtest then owns
// it.
const auto* const registered = ::testing::AddGlobalTestEnvironment(new WidgetEnvironment);

} // namespace

PictureFolder::PictureFolder() = default;

QString PictureFolder::add(const QString& name, int width, int height, QColor colour)
{
    // Three bytes per pixel (red, green, blue); size_t arithmetic avoids int overflow, e.g. 120 x
    // 80 gives 28800 bytes.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    for (std::size_t i = 0; i < pixels.size(); i += 3) {
        pixels[i] = static_cast<std::uint8_t>(colour.red());
        pixels[i + 1] = static_cast<std::uint8_t>(colour.green());
        pixels[i + 2] = static_cast<std::uint8_t>(colour.blue());
    }
    const QString file = dir_.filePath(name);
    // Quality 90; a failed write counts as a test failure, but the path is still returned.
    EXPECT_TRUE(picture::encodeJpeg(file.toStdString(), pixels.data(), static_cast<unsigned>(width),
        static_cast<unsigned>(height), 90, std::string()));
    return file;
}

QStringList PictureFolder::addSeries(int count, int width, int height)
{
    QStringList files;
    for (int i = 0; i < count; ++i) {
        // Hue steps of 37 degrees wrap at 360, so neighbouring pictures differ: 0, 37, 74, and
        // picture 10 gets 10.
        const QColor colour = QColor::fromHsv((i * 37) % 360, 200, 220);
        files.push_back(
            add(QStringLiteral("pic%1.jpg").arg(i, 2, 10, QLatin1Char('0')), width, height, colour));
    }
    return files;
}

void RecordingFrame::setPictures(const QStringList& pictures)
{
    state_.pictures = pictures;
    state_.pictureTexts = QStringList(pictures.size(), QString());
    // Always back to the first picture, as after opening.
    state_.currentIndex = 0;
}

void RecordingFrame::setViewMode(int mode)
{
    state_.viewMode = mode;
    modes.push_back(mode);
    if (onMode)
        onMode(mode);
}

// The subfolder flag is ignored; the pictures come from FolderScan.
void RecordingFrame::openFolder(const QString& path, bool)
{
    state_.folderPath = path;
    setPictures(operations::FolderScan::pictures(path));
}

void RecordingFrame::showPictureAt(int index)
{
    state_.currentIndex = index;
    shown.push_back(index);
    if (onShow)
        onShow();
}

} // namespace orvan::ui::testing
