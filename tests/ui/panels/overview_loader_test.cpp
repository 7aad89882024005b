/*
 * Tests the order in which overview icons are claimed, and the loader that decodes them and hands
 * each icon to a receiver. VisibleFirstOrder is checked on its own: it hands out indices from the
 * current top to the end, then the skipped ones, and it restarts from every new top. The loader
 * fixture writes a folder of flat-coloured 320 x 240 pictures and starts a loader from a chosen
 * top. It records the order and image of every delivery, which only arrives while the window
 * thread processes events.
 */
#include "ui/panels/overview/overview_loader.h"

#include "picture/overview_icon.h"
#include "picture/overview_picture.h"
#include "resources/artwork.h"
#include "ui/panels/overview/overview_model.h"
#include "ui/panels/overview/visible_first_order.h"
#include "ui/support/view_test_support.h"
#include "ui/support/widget_test.h"

#include <QDeadlineTimer>
#include <QFile>

#include <algorithm>
#include <thread>

namespace orvan::ui {
namespace {

TEST(VisibleFirstOrder, GoesFromTheTopToTheEndThenFillsInWhatItPassedAndFollowsEveryNewTop)
{
    struct Step {
        int newTop; // -1: none
        std::vector<std::size_t> claims;
    };
    const Step steps[] = {
        { -1, { 0, 1, 2 } },
        { 6, { 6, 7, 8, 9 } },
        // Everything from the top on is done: the ones passed over come next.
        { -1, { 3, 4 } },
        // Scrolled back above what is done: on from there, skipping the done ones.
        { 1, { 5 } },
        { 42, {} }, // outside the list: ignored
    };
    VisibleFirstOrder order(10);
    for (const Step& step : steps) {
        if (step.newTop >= 0)
            order.setTop(static_cast<std::size_t>(step.newTop));
        for (const std::size_t expected : step.claims)
            EXPECT_EQ(order.claim(), expected) << "top " << step.newTop;
    }
    // All ten have been claimed by now, and an order over zero pictures has nothing to give from
    // the start.
    EXPECT_EQ(order.claim(), std::nullopt);
    EXPECT_EQ(VisibleFirstOrder(0).claim(), std::nullopt);
}

// A folder of flat-coloured pictures loaded into icons by a real loader on every core.
class OverviewLoaderTest : public testing::WidgetTest {
protected:
    // The background colour as 0xRRGGBB; it fills the icon rows the picture's aspect ratio leaves
    // free, and the tests read it back as pure green.
    static constexpr std::uint32_t kGreen = 0x00FF00;

    void SetUp() override
    {
        // Thumbnails are reduced to fit the square icon size, and the reduction is asked for
        // during decoding.
        thumbnails.setReductionTarget(picture::kOverviewIconSize, picture::kOverviewIconSize);
        thumbnails.setReduceWhenDecoding(true);
    }
    void addPictures(int count)
    {
        for (int i = 0; i < count; ++i)
            paths.push_back(
                folder.add(QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0')), 320, 240, colourOf(i))
                    .toStdString());
    }
    // Hue steps of 37 degrees keep neighbouring pictures apart in colour, so a mix-up of indices
    // shows in the pixels.
    static QColor colourOf(int i) { return QColor::fromHsv((i * 37) % 360, 255, 200); }
    std::unique_ptr<OverviewLoader> start(std::size_t top, QObject& receiver, OverviewLoader::Delivery delivery)
    {
        return std::make_unique<OverviewLoader>(paths, top, thumbnails, kGreen, receiver, std::move(delivery));
    }
    std::unique_ptr<OverviewLoader> startRecording(std::size_t top)
    {
        // The deliveries reach the receiver only while events are processed, which is why waitFor
        // must pump events for anything to arrive.
        return start(top, receiver, [this](std::size_t index, const QImage& icon) {
            delivered.push_back(index);
            icons[index] = icon;
        });
    }
    // Lets the window thread take the icons until `count` have come.
    bool waitFor(std::size_t count)
    {
        // Twenty seconds at most, so a stuck loader fails the wait instead of hanging the run.
        const QDeadlineTimer deadline(20000);
        while (delivered.size() < count && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return delivered.size() >= count;
    }
    std::ptrdiff_t position(std::size_t index) const
    {
        // The place of the index in arrival order, or delivered.size() if it never came.
        return std::find(delivered.begin(), delivered.end(), index) - delivered.begin();
    }

    testing::PictureFolder folder;
    std::vector<std::string> paths;
    picture::OverviewPicture thumbnails;
    QObject receiver;
    std::vector<std::size_t> delivered;
    std::map<std::size_t, QImage> icons;
};

TEST_F(OverviewLoaderTest, EveryPictureBecomesItsThumbnailCentredOnTheBackground)
{
    addPictures(12);
    const auto loader = startRecording(0);
    ASSERT_TRUE(waitFor(paths.size()));
    loader->stop();
    EXPECT_TRUE(loader->finished());
    // Twelve decodes for twelve pictures: none is decoded twice.
    EXPECT_EQ(loader->decodeCount(), 12);
    std::vector<std::size_t> sorted = delivered;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < sorted.size(); ++i)
        ASSERT_EQ(sorted[i], i) << "each picture once";
    for (const auto& [index, icon] : icons) {
        ASSERT_EQ(icon.size(), QSize(80, 80));
        // 320 x 240 becomes 80 x 60: ten rows of background above and below.
        const QColor inside = icon.pixelColor(40, 40);
        const QColor expected = colourOf(static_cast<int>(index));
        EXPECT_NEAR(inside.red(), expected.red(), 6) << index;
        EXPECT_NEAR(inside.green(), expected.green(), 6) << index;
        EXPECT_NEAR(inside.blue(), expected.blue(), 6) << index;
        // With 80 x 60 centred in 80 x 80, rows 0 to 9 and 70 to 79 are background, so rows 9 and
        // 70 are its innermost rows.
        EXPECT_EQ(icon.pixelColor(40, 9), QColor(0, 255, 0));
        EXPECT_EQ(icon.pixelColor(40, 70), QColor(0, 255, 0));
    }
}

TEST_F(OverviewLoaderTest, FillsTheVisiblePageFirstAndFollowsAScrollToTheNewTop)
{
    addPictures(60);
    {
        // Shown from picture 25 on: 25 to 59 come before the ones above.
        const auto loader = startRecording(25);
        ASSERT_TRUE(waitFor(paths.size()));
        // The first icon comes from the visible page, not from above it.
        EXPECT_EQ(delivered.front() >= 25, true);
        EXPECT_LT(position(25), position(0));
        EXPECT_LT(position(59), position(24));
    }
    delivered.clear();
    {
        // Scrolled down to 40 at once: 40 to 59 come before what lies between.
        const auto loader = startRecording(0);
        loader->setTop(40);
        ASSERT_TRUE(waitFor(paths.size()));
        // Picture 30 lies between the old top and the new one, so it is passed over and only
        // filled in after the end.
        EXPECT_LT(position(40), position(30));
        EXPECT_LT(position(59), position(39));
    }
}

TEST_F(OverviewLoaderTest, AStopEndsTheLoaderWithinOnePicturePerCore)
{
    addPictures(60);
    const auto loader = startRecording(0);
    // As the panel is left right after it was shown.
    loader->stop();
    // hardware_concurrency may report 0, which counts as one core here.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    EXPECT_LE(loader->decodeCount(), cores);
    QCoreApplication::processEvents();
    // Each decode that finished before the stop still reaches the receiver once events run.
    EXPECT_EQ(delivered.size(), static_cast<std::size_t>(loader->decodeCount()));
}

TEST_F(OverviewLoaderTest, AnUndecodableFileShowsTheFailureBitmapAndTheOthersTheirThumbnails)
{
    addPictures(2);
    const QString broken = folder.path() + QStringLiteral("/kaputt.jpg");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A JPEG start marker followed by text, so the file begins like a JPEG but cannot be decoded.
    file.write("\xFF\xD8 this is no picture");
    file.close();
    paths.insert(paths.begin() + 1, broken.toStdString());

    QStringList pictures;
    for (const std::string& path : paths)
        pictures.push_back(QString::fromStdString(path));
    OverviewModel model(pictures, {}, nullptr);
    // Before any loading, a row shows this resource image.
    const QImage placeholder = resources::image(253);
    const auto icon = [&](int row) { return model.data(model.index(row), Qt::DecorationRole).value<QImage>(); };
    EXPECT_EQ(icon(1), placeholder);
    const auto loader = start(0, model, [&model](std::size_t row, const QImage& made) { model.setIcon(row, made); });
    const QDeadlineTimer deadline(20000);
    // Three icons: the two pictures and the broken file, which counts as loaded once it gets its
    // failure image.
    while (model.loadedCount() < 3 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(model.loadedCount(), 3);
    EXPECT_EQ(icon(1), resources::image(256));
    EXPECT_NE(icon(0), placeholder);
    EXPECT_NE(icon(0), resources::image(256));
    // The broken file keeps its file name as its text.
    EXPECT_EQ(model.data(model.index(1), Qt::DisplayRole).toString(), QStringLiteral("kaputt.jpg"));
}

} // namespace
} // namespace orvan::ui
