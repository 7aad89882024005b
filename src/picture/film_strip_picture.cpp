/*
 * Draws a film-strip thumbnail by handing its pixels to paintDib with the shown rectangle.
 */
#include "picture/film_strip_picture.h"

#include "picture/dib_painter.h"

#include <QPainter>

namespace orvan::picture {

bool FilmStripPicture::draw()
{
    // With no target or no pixels there is nothing to draw, and false tells the caller so.
    if (!target_ || !pixels_)
        return false;
    // The origin moves the picture inside the shown area, and the offset places that area on the
    // target.
    paintDib(*target_, *pixels_, width_, height_,
        QRect(offsetX_ + originX_, offsetY_ + originY_, shownWidth_, shownHeight_));
    return true;
}

} // namespace orvan::picture
