/*
 * Serves the program's images and cursors by numeric id from the Qt resource tree under
 * :/artwork/, through two fixed tables of id and file name. Bitmaps decode once per id into a
 * mutex-guarded map. image returns a whole bitmap or cuts one square from a toolbar strip. Cursors
 * read their pixmap on each call and take their hot spot from the table.
 */
#include "resources/artwork.h"

#include <QFile>

#include <algorithm>
#include <iterator>
#include <map>
#include <mutex>

// The resources of a static library are registered only when something asks for them.
static void registerArtwork()
{
    // A function-local static runs Q_INIT_RESOURCE once, and its initialisation is thread-safe in
    // C++11 and later.
    static const bool registered = [] {
        Q_INIT_RESOURCE(artwork);
        return true;
    }();
    (void)registered;
}

namespace orvan::resources {

namespace {

struct Bitmap {
    int id;
    const char* file;
};

// Ids are found by a linear scan, so order does not matter; an id absent here gives an empty path
// and a null image.
constexpr Bitmap kBitmaps[] = {
    { 128, "program_icon.png" },
    { 138, "film_band_top.png" },
    { 139, "film_band_bottom.png" },
    { 167, "splash.png" },
    { 176, "toolbar_hot.png" },
    { 177, "toolbar_normal.png" },
    { 182, "button_rotate_right.png" },
    { 185, "button_rotate_left.png" },
    { 219, "button_magnifier.png" },
    { 222, "button_zoom_in.png" },
    { 223, "button_zoom_out.png" },
    { 224, "button_move_down.png" },
    { 225, "button_move_up.png" },
    { 226, "button_move_left.png" },
    { 227, "button_move_right.png" },
    { 253, "overview_placeholder.png" },
    { 256, "overview_unreadable.png" },
    { 266, "transfer_badge.png" },
    { 268, "info_picture.png" },
    { 273, "toolbar_disabled.png" },
    { 277, "button_normal_view.png" },
    { 278, "button_stop_slide_show.png" },
    { 280, "index_logo.png" },
    { 281, "button_save_lossless.png" },
};

struct Cursor {
    int id;
    const char* file;
    QPoint hotSpot;
};

const Cursor kCursors[] = {
    { 106, "cursor_no_drop.png", { 16, 16 } },
    { 146, "cursor_move.png", { 1, 1 } },
    { 153, "cursor_copy.png", { 1, 1 } },
    { 174, "cursor_hand.png", { 11, 2 } },
    { 220, "cursor_grab.png", { 16, 16 } },
    { 229, "cursor_navigator.png", { 16, 16 } },
};

bool isToolbarStrip(int id)
{
    // The hot, normal and disabled toolbar strips are the only bitmaps an index may cut.
    return id == 176 || id == 177 || id == 273;
}

QString resourcePath(const char* file)
{
    return QStringLiteral(":/artwork/") + QLatin1String(file);
}

template <typename Table> auto findEntry(const Table& table, int id)
{
    return std::find_if(
        std::begin(table), std::end(table), [id](const auto& entry) { return entry.id == id; });
}

const Cursor* findCursor(int id)
{
    const auto found = findEntry(kCursors, id);
    return found == std::end(kCursors) ? nullptr : &*found;
}

} // namespace

QString bitmapPath(int id)
{
    const auto found = findEntry(kBitmaps, id);
    return found == std::end(kBitmaps) ? QString() : resourcePath(found->file);
}

namespace {

// Each bitmap is inflated once per run: the toolbar alone cuts some sixty icons out of its three
// strips, and decoding a strip for each of them was most of the start-up time.
QImage decodedOnce(int id)
{
    static std::mutex mutex;
    static std::map<int, QImage> decoded;
    const std::lock_guard lock(mutex);
    // A failed decode is cached too, as a null image, so a missing file is not retried.
    const auto found = decoded.find(id);
    if (found != decoded.end())
        return found->second;
    registerArtwork();
    const QString path = bitmapPath(id);
    QImage whole = path.isEmpty() ? QImage() : QImage(path);
    decoded.emplace(id, whole);
    // QImage is implicitly shared, so handing out the cached image does not copy its pixels.
    return whole;
}

} // namespace

QImage image(int id, int index)
{
    const QImage whole = decodedOnce(id);
    if (whole.isNull())
        return {};
    if (index == -1)
        return whole;
    // Any index other than -1 on a non-strip bitmap, or outside the strip's count, gives a null
    // image.
    if (!isToolbarStrip(id) || index < 0 || index >= kToolbarImageCount)
        return {};
    // Strip images sit side by side in one row: index 2 starts at x = 2 × kToolbarImageSize.
    return whole.copy(index * kToolbarImageSize, 0, kToolbarImageSize, kToolbarImageSize);
}

QPixmap bitmap(int id, int index)
{
    return QPixmap::fromImage(image(id, index));
}

QPixmap cursorPixmap(int id)
{
    registerArtwork();
    const Cursor* cursor = findCursor(id);
    return cursor ? QPixmap(resourcePath(cursor->file)) : QPixmap();
}

QPoint cursorHotSpot(int id)
{
    const Cursor* cursor = findCursor(id);
    return cursor ? cursor->hotSpot : QPoint();
}

QCursor cursor(int id)
{
    const QPixmap picture = cursorPixmap(id);
    // An unknown id or an unreadable file gives the standard arrow rather than an empty cursor.
    if (picture.isNull())
        return QCursor(Qt::ArrowCursor);
    const QPoint hotSpot = cursorHotSpot(id);
    return QCursor(picture, hotSpot.x(), hotSpot.y());
}

} // namespace orvan::resources
