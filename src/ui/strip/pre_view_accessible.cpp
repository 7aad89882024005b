/*
 * Presents the heading strip to accessibility tools as a list whose items are the film strip's
 * picture frames. The base class asks the callback for the item in each slot. The callback reads
 * the strip's current page, the film page's frame layout and the frame state at each query, so the
 * items always match what is drawn. The name and description come from UI texts, and any other
 * text kind is left to the base.
 */
#include "ui/strip/pre_view_accessible.h"

#include "ui/common/frame_state.h"
#include "ui/common/ui_text.h"
#include "ui/strip/c_pre_view.h"
#include "ui/strip/film_strip_page.h"

#include <QFileInfo>

namespace orvan::ui {

namespace {

constexpr int kStripName = 34000;
constexpr int kStripDescription = 34001;

// The picture in frame `slot` of the film strip, while the strip shows the film.
std::optional<DrawnItem> frameItem(const CPreView& strip, int slot)
{
    const FilmStripPage& film = strip.filmStrip();
    // No item exists while another page is current, or for a slot outside the frames that show a
    // picture now.
    if (strip.currentPage() != &film || slot < 0 || slot >= film.shownFrames())
        return std::nullopt;
    const FrameState& state = strip.frameState();
    const int index = film.pictureInFrame(slot);
    // The picture index is checked against the state's picture count before pictures.at is used.
    if (index < 0 || index >= state.count())
        return std::nullopt;
    // The item is named by the file name alone, placed at the frame's rectangle, and selected only
    // for the current picture.
    return DrawnItem { QFileInfo(state.pictures.at(index)).fileName(), film.frameRect(slot),
        index == state.currentIndex };
}

} // namespace

PreViewAccessible::PreViewAccessible(CPreView* strip)
    : WidgetWithDrawnItemsAccessible(
        strip, QAccessible::List, QAccessible::ListItem, [strip](int slot) { return frameItem(*strip, slot); })
{
}

QString PreViewAccessible::text(QAccessible::Text kind) const
{
    switch (kind) {
    case QAccessible::Name:
        return uiText(kStripName);
    case QAccessible::Description:
        return uiText(kStripDescription);
    default:
        return WidgetWithDrawnItemsAccessible::text(kind);
    }
}

QAccessibleInterface* PreViewAccessible::create(QObject* object)
{
    auto* strip = qobject_cast<CPreView*>(object);
    // Objects that are not a CPreView get nullptr, so the factory leaves them to other interfaces.
    return strip ? new PreViewAccessible(strip) : nullptr;
}

} // namespace orvan::ui
