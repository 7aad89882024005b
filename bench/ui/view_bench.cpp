// Key press to picture on screen: the main window on a folder of two 24-megapixel pictures
// generated into /tmp, stepping with the space bar. "Cached" alternates between pictures that the
// display panel's cache holds; "Uncached" empties the cache before each step, so every step reads,
// decodes (reduced to the screen) and draws the file.
#include "app/main_frame.h"
#include "picture/jpeg_encoder.h"
#include "ui/c_photo_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr unsigned kWidth = 6000;
constexpr unsigned kHeight = 4000;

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
        for (int i = 0; i < 2; ++i)
            writeLargePicture(folder.filePath(QStringLiteral("large%1.jpg").arg(i)), i);
        frame = std::make_unique<orvan::app::CMainFrame>();
        frame->resize(1280, 960);
        frame->show();
        frame->openFolder(folder.path(), false);
        QApplication::processEvents();
    }

    void pressSpace()
    {
        QWidget* view = frame->views().pictureWidget;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(view, &press);
        view->repaint();
    }
};

Window& window()
{
    static Window instance;
    return instance;
}

void KeyToScreenCached(benchmark::State& state)
{
    Window& w = window();
    w.pressSpace();
    w.pressSpace(); // both pictures are in the cache now
    for (auto _ : state)
        w.pressSpace();
}
BENCHMARK(KeyToScreenCached)->Unit(benchmark::kMillisecond);

void KeyToScreenUncached(benchmark::State& state)
{
    Window& w = window();
    for (auto _ : state) {
        w.frame->mutableState().reloadRequested = true;
        w.pressSpace();
    }
}
BENCHMARK(KeyToScreenUncached)->Unit(benchmark::kMillisecond)->Iterations(6);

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
    return 0;
}
