// Key press to picture on screen: the main window on a folder of six 24-megapixel pictures
// generated into /tmp, stepping with the space bar. "Cached" goes back and forth between two
// pictures that the display panel's cache holds; "Uncached" empties the caches before each step,
// so every step reads, decodes (reduced to the screen) and draws the file; "DecodedAhead" steps
// forward through more pictures than the cache holds, giving the background decode of the next
// picture the time a viewer looks at the current one (not timed).
#include "app/main_frame.h"
#include "picture/jpeg_encoder.h"
#include "ui/view/c_photo_view.h"
#include "ui/view/picture_display_panel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr unsigned kWidth = 6000;
constexpr unsigned kHeight = 4000;
constexpr int kPictures = 6;

// A picture with detail everywhere, so the decoder has real work to do.
bool writeLargePicture(const QString& path, int seed)
{
    std::vector<std::uint8_t> pixels(std::size_t { kWidth } * kHeight * 3);
    std::uint32_t noise = 2463534242u + static_cast<std::uint32_t>(seed);
    for (unsigned y = 0; y < kHeight; ++y) {
        for (unsigned x = 0; x < kWidth; ++x) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            std::uint8_t* p = &pixels[(std::size_t { y } * kWidth + x) * 3];
            p[0] = static_cast<std::uint8_t>(x / 24 + (noise & 15));
            p[1] = static_cast<std::uint8_t>(y / 16 + seed * 60);
            p[2] = static_cast<std::uint8_t>((x + y) / 40 + ((noise >> 8) & 15));
        }
    }
    return orvan::picture::encodeJpeg(path.toStdString(), pixels.data(), kWidth, kHeight, 90, {});
}

struct Window {
    QTemporaryDir folder { QStringLiteral("/tmp/orvan-view-bench-XXXXXX") };
    QTemporaryDir settings;
    std::unique_ptr<orvan::app::CMainFrame> frame;

    Window()
    {
        qputenv("ORVAN_CONFIG_DIR", settings.path().toUtf8());
        for (int i = 0; i < kPictures; ++i)
            writeLargePicture(folder.filePath(QStringLiteral("large%1.jpg").arg(i)), i);
        frame = std::make_unique<orvan::app::CMainFrame>();
        frame->resize(1280, 960);
        frame->show();
        frame->openFolder(folder.path(), false);
        QApplication::processEvents();
    }

    void press(Qt::Key key)
    {
        QWidget* view = frame->views().pictureWidget;
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(view, &event);
        view->repaint();
    }

    bool waitForTheNextDecodedAhead()
    {
        const orvan::ui::FrameState& state = frame->state();
        const std::string next = state.pictures.at((state.currentIndex + 1) % state.count()).toStdString();
        const auto& panel = static_cast<orvan::ui::CPhotoView*>(frame->views().pictureWidget)->displayPanel();
        return QTest::qWaitFor([&] { return panel.decodeAhead().isDecoded(next); }, 10000);
    }
};

// Made on first use and gone before the application object: widgets and the generated folder
// must not outlive it.
std::unique_ptr<Window> theWindow;

Window& window()
{
    if (!theWindow)
        theWindow = std::make_unique<Window>();
    return *theWindow;
}

void KeyToScreenCached(benchmark::State& state)
{
    Window& w = window();
    w.press(Qt::Key_Space);
    w.press(Qt::Key_Backspace); // both pictures are in the cache now
    bool forward = true;
    for (auto _ : state) {
        w.press(forward ? Qt::Key_Space : Qt::Key_Backspace);
        forward = !forward;
    }
}
BENCHMARK(KeyToScreenCached)->Unit(benchmark::kMillisecond);

void KeyToScreenUncached(benchmark::State& state)
{
    Window& w = window();
    for (auto _ : state) {
        w.frame->mutableState().reloadRequested = true;
        w.press(Qt::Key_Space);
    }
}
BENCHMARK(KeyToScreenUncached)->Unit(benchmark::kMillisecond)->Iterations(6);

void KeyToScreenDecodedAhead(benchmark::State& state)
{
    Window& w = window();
    for (auto _ : state) {
        state.PauseTiming();
        if (!w.waitForTheNextDecodedAhead()) {
            state.SkipWithError("the next picture was not decoded ahead");
            break;
        }
        state.ResumeTiming();
        w.press(Qt::Key_Space);
    }
}
BENCHMARK(KeyToScreenDecodedAhead)->Unit(benchmark::kMillisecond)->Iterations(12);

} // namespace

int main(int argc, char** argv)
{
    // Offscreen unless the caller chose a platform; a configured offscreen screen of another size
    // changes how far the decoder reduces.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theWindow.reset();
    return 0;
}
