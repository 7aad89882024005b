/*
 * Builds a toolbar icon from image `index` of three artwork strips, one per icon mode. A strip
 * without that image adds nothing for its mode. When no strip has the image, the icon stays null.
 */
#include "app/toolbar_icon.h"

#include "resources/artwork.h"

namespace orvan::app {

namespace {

constexpr int kNormalStrip = 177;
constexpr int kDisabledStrip = 273;
constexpr int kHotStrip = 176;

} // namespace

QIcon toolbarIcon(int index)
{
    QIcon icon;
    const struct {
        int strip;
        QIcon::Mode mode;
    } strips[] = { { kNormalStrip, QIcon::Normal }, { kDisabledStrip, QIcon::Disabled },
        { kHotStrip, QIcon::Active } };
    for (const auto& s : strips) {
        const QPixmap picture = resources::bitmap(s.strip, index);
        if (!picture.isNull())
            icon.addPixmap(picture, s.mode);
    }
    return icon;
}

} // namespace orvan::app
