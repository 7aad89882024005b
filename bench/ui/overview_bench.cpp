// The overview page of a folder of 12-megapixel pictures (every second one with a 160 x 120
// camera thumbnail in its EXIF block; generated into /tmp) in the real main window: the time from
// the overview command until the visible page shows thumbnails and until every icon does, and the
// process's peak memory from the command on. In the same run `vipsthumbnail` makes 80 x 80
// thumbnails of the same files, once as one process over all files and once with one process per
// core. The files are hard links to two pictures, so both read them from the page cache.
//
// Usage: orvan_overview_bench [COUNT]   (default 1000; vipsthumbnail from libvips-tools)
#include "app/main_frame.h"
#include "bench_pictures.h"
#include "ui/panels/overview/overview_list.h"
#include "ui/panels/overview/overview_model.h"
#include "ui/panels/overview/overview_panel.h"
#include "ui/view/c_photo_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;

constexpr int kOverviewCommand = 40156;

// The first `count` pictures of the set in a folder of their own.
QString folderOf(int count)
{
    const fs::path folder = fs::temp_directory_path() / ("orvan-overview-bench-" + std::to_string(count));
    fs::create_directories(folder);
    for (const std::string& source : orvan::bench::twelveMegapixelSet(count)) {
        const fs::path link = folder / fs::path(source).filename();
        if (!fs::exists(link))
            fs::create_hard_link(source, link);
    }
    return QString::fromStdString(folder.string());
}

// Processor time of this process (all threads) or of its finished children, in milliseconds.
double processorMilliseconds(int who = RUSAGE_SELF)
{
    rusage usage {};
    getrusage(who, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

long statusKilobytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::atol(line.c_str() + std::char_traits<char>::length(field));
    }
    return -1;
}

// Lets the peak resident size start again from the present one.
void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

std::vector<std::size_t> visibleRows(const orvan::ui::OverviewList& list, const orvan::ui::OverviewModel& model)
{
    std::vector<std::size_t> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        if (list.visualRect(model.index(row)).intersects(list.viewport()->rect()))
            rows.push_back(static_cast<std::size_t>(row));
    }
    return rows;
}

struct Timing {
    double wall = -1;
    double processor = -1;
};

// Milliseconds for `vipsthumbnail` over `files` split among `processes` processes.
Timing vipsTiming(const QStringList& files, int processes, const QString& output)
{
    QElapsedTimer clock;
    const double processorAtStart = processorMilliseconds(RUSAGE_CHILDREN);
    clock.start();
    std::vector<std::unique_ptr<QProcess>> running;
    for (int part = 0; part < processes; ++part) {
        QStringList arguments { QStringLiteral("--size"), QStringLiteral("80x80"), QStringLiteral("-o"),
            output + QStringLiteral("/%s.jpg") };
        for (int i = part; i < files.size(); i += processes)
            arguments.push_back(files.at(i));
        auto process = std::make_unique<QProcess>();
        process->start(QStringLiteral("vipsthumbnail"), arguments);
        running.push_back(std::move(process));
    }
    for (const auto& process : running) {
        if (!process->waitForFinished(-1) || process->exitCode() != 0) {
            std::fprintf(stderr, "vipsthumbnail failed: %s\n", process->readAllStandardError().constData());
            return {};
        }
    }
    return { clock.nsecsElapsed() / 1e6, processorMilliseconds(RUSAGE_CHILDREN) - processorAtStart };
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 1000;
    const QString folder = folderOf(count);
    QTemporaryDir settings;
    qputenv("ORVAN_CONFIG_DIR", settings.filePath(QStringLiteral("config")).toUtf8());
    qputenv("ORVAN_DATA_DIR", settings.filePath(QStringLiteral("data")).toUtf8());

    orvan::app::CMainFrame frame;
    frame.resize(1024, 768);
    frame.show();
    frame.openFolder(folder, false);
    QApplication::processEvents();
    const QStringList files = frame.state().pictures;
    const long before = statusKilobytes("VmRSS:");
    resetPeakMemory();

    QElapsedTimer clock;
    const double processorAtStart = processorMilliseconds();
    clock.start();
    frame.command(kOverviewCommand);
    const double built = clock.nsecsElapsed() / 1e6;
    auto* view = static_cast<orvan::ui::CPhotoView*>(frame.views().pictureWidget);
    auto* panel = dynamic_cast<orvan::ui::OverviewPanel*>(view->currentPanel());
    if (!panel || !panel->model()) {
        std::fputs("the overview did not open\n", stderr);
        return 1;
    }
    const std::vector<std::size_t> page = visibleRows(*panel->list(), *panel->model());
    double firstPage = -1;
    double firstPageProcessor = -1;
    double all = -1;
    QEventLoop loop;
    const auto check = [&] {
        if (firstPage < 0
            && std::all_of(page.begin(), page.end(), [&](std::size_t row) { return panel->model()->isLoaded(row); }))
        {
            firstPage = clock.nsecsElapsed() / 1e6;
            firstPageProcessor = processorMilliseconds() - processorAtStart;
        }
        if (panel->model()->loadedCount() == panel->model()->rowCount()) {
            all = clock.nsecsElapsed() / 1e6;
            loop.quit();
        }
    };
    QObject::connect(panel->model(), &QAbstractItemModel::dataChanged, &loop, check);
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    check();
    if (all < 0)
        loop.exec();
    const long peak = statusKilobytes("VmHWM:");
    const double allProcessor = processorMilliseconds() - processorAtStart;

    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::printf("pictures: %d (12 MP, %d with an embedded thumbnail), %d cores\n", count, (count + 1) / 2, cores);
    std::printf("overview: window %d x %d, page with placeholders %.0f ms, first visible page (%zu icons) %.0f ms, "
                "all %.0f ms\n",
        frame.width(), frame.height(), built, page.size(), firstPage, all);
    std::printf("processor time (all threads): first visible page %.0f ms, all %.0f ms\n", firstPageProcessor,
        allProcessor);
    std::printf("memory: resident %.1f MB before the command, peak %.1f MB after it\n", before / 1024.0,
        peak / 1024.0);
    std::fflush(stdout);
    QTemporaryDir output(QStringLiteral("/tmp/orvan-overview-vips-XXXXXX"));
    const Timing one = vipsTiming(files, 1, output.path());
    const Timing parallel = vipsTiming(files, cores, output.path());
    std::printf("vipsthumbnail: one process %.0f ms (processor %.0f ms), %d processes %.0f ms (processor %.0f ms)\n",
        one.wall, one.processor, cores, parallel.wall, parallel.processor);
    return all >= 0 ? 0 : 1;
}
