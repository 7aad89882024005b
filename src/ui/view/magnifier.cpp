/*
 * Holds the magnifier's level and offsets and turns them into source and target spans and
 * navigator rectangles. The offsets are the enlarged picture's position in the view: zero or
 * negative while the picture covers the view, zero or positive while it is smaller. move and
 * setOffset do not clamp; clamp() must follow before drawing.
 */
#include "ui/view/magnifier.h"

#include <algorithm>

namespace orvan::ui {

namespace {
constexpr int kNavigatorSide = 150;
constexpr int kDefaultDivisor = 10;
} // namespace

int Magnifier::navigatorDivisor(int pictureWidth, int pictureHeight)
{
    // Worked example: 3000x2000 gives max(3000/150, 2000/150) = max(20, 13) = 20, a 150x100
    // navigator; 1200x800 keeps the divisor at 10. The divisor is never below 10, so it is never
    // zero.
    const int byWidth = pictureWidth > 1500 ? pictureWidth / kNavigatorSide : kDefaultDivisor;
    const int byHeight = pictureHeight > 1000 ? pictureHeight / kNavigatorSide : kDefaultDivisor;
    return std::max(byWidth, byHeight);
}

void Magnifier::setPicture(int width, int height)
{
    pictureWidth_ = std::max(width, 0);
    pictureHeight_ = std::max(height, 0);
    divisor_ = navigatorDivisor(pictureWidth_, pictureHeight_);
}

void Magnifier::setView(int width, int height)
{
    viewWidth_ = std::max(width, 0);
    viewHeight_ = std::max(height, 0);
}

bool Magnifier::zoomIn()
{
    if (level_ >= kMaxLevel)
        return false;
    const int z = level_;
    const auto keepMiddle = [z](int offset, int picture, int view) {
        // If the next level covers the view, the offset is rescaled about the view's middle; for
        // example, level 1, offset 0 and view 1000 give -500, and at level 2 picture pixel 500
        // stays at view pixel 500. Otherwise the still-centered picture grows by one picture
        // width, so half of it is taken off.
        return (z + 1) * picture >= view ? offset + offset / z - view / (2 * z) : offset - picture / 2;
    };
    x_ = keepMiddle(x_, pictureWidth_, viewWidth_);
    y_ = keepMiddle(y_, pictureHeight_, viewHeight_);
    ++level_;
    return true;
}

bool Magnifier::zoomOut()
{
    if (level_ <= kMinLevel)
        return false;
    const int z = level_;
    const auto keepMiddle = [z](int offset, int picture, int view) {
        // The reverse of zoomIn's rescaling; z is at least 2 here, so z - 1 never reaches zero.
        return (z - 1) * picture >= view ? offset - offset / z + view / (2 * z) : offset + picture / 2;
    };
    x_ = keepMiddle(x_, pictureWidth_, viewWidth_);
    y_ = keepMiddle(y_, pictureHeight_, viewHeight_);
    --level_;
    return true;
}

void Magnifier::move(int dx, int dy)
{
    x_ += dx;
    y_ += dy;
}

void Magnifier::setOffset(int x, int y)
{
    x_ = x;
    y_ = y;
}

int Magnifier::clampOffset(int offset, int level, int picture, int view)
{
    const int enlarged = level * picture;
    if (enlarged >= view)
        return std::clamp(offset, view - enlarged, 0);
    return std::clamp(offset, 0, view - enlarged);
}

void Magnifier::clamp()
{
    x_ = clampOffset(x_, level_, pictureWidth_, viewWidth_);
    y_ = clampOffset(y_, level_, pictureHeight_, viewHeight_);
}

Magnifier::Span Magnifier::span(int offset, int level, int picture, int view)
{
    if (level * picture >= view)
        return { -offset / level, view / level, 0, view };
    return { 0, picture, offset, level * picture };
}

Magnifier::Span Magnifier::horizontal() const
{
    return span(x_, level_, pictureWidth_, viewWidth_);
}

Magnifier::Span Magnifier::vertical() const
{
    return span(y_, level_, pictureHeight_, viewHeight_);
}

QRect Magnifier::navigatorArea() const
{
    return QRect(0, 0, pictureWidth_ / divisor_, pictureHeight_ / divisor_);
}

QRect Magnifier::visibleFrame() const
{
    // The visible part is converted to picture pixels by the level, then to navigator pixels by
    // the divisor.
    return QRect((-x_ / level_) / divisor_, (-y_ / level_) / divisor_, (viewWidth_ / level_) / divisor_,
        (viewHeight_ / level_) / divisor_);
}

bool Magnifier::inNavigator(int x, int y) const
{
    return x < pictureWidth_ / divisor_ && y < pictureHeight_ / divisor_;
}

} // namespace orvan::ui
