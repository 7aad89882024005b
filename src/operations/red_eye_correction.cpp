#include "operations/red_eye_correction.h"

#include <algorithm>

namespace orvan::operations {

namespace {

// Products of squared half-axes outgrow 64 bits for rectangles wider than 2^16 pixels.
using Wide = __int128;

// The ellipse inscribed in the selection, tested in whole numbers.
class InscribedEllipse {
public:
    explicit InscribedEllipse(const RedEyeSelection& s)
        : left_(s.left)
        , mirror_(std::int64_t { s.right } + s.left)
        , cx_(mirror_ / 2)
        , cy_((std::int64_t { s.bottom } + s.top) / 2)
    {
        const std::int64_t a = (std::int64_t { s.right } - s.left) / 2;
        const std::int64_t b = (std::int64_t { s.bottom } - s.top) / 2;
        a2_ = a * a;
        b2_ = b * b;
    }

    // The columns [first, end) of row y inside the ellipse; empty when the row misses it. The
    // span runs from the first column inside to its mirror image about the centre.
    std::pair<std::int64_t, std::int64_t> span(std::int64_t y) const
    {
        if (!contains(cx_, y))
            return { 0, 0 };
        std::int64_t low = left_;
        std::int64_t high = cx_;
        while (low < high) { // left of the centre the test only turns from false to true
            const std::int64_t middle = low + (high - low) / 2;
            if (contains(middle, y))
                high = middle;
            else
                low = middle + 1;
        }
        return { low, std::max(low, mirror_ - low) };
    }

private:
    bool contains(std::int64_t x, std::int64_t y) const
    {
        const Wide dx = x - cx_;
        const Wide dy = y - cy_;
        return dx * dx * b2_ + dy * dy * a2_ <= Wide { a2_ } * b2_;
    }

    std::int64_t left_;
    std::int64_t mirror_;
    std::int64_t cx_;
    std::int64_t cy_;
    std::int64_t a2_ = 0;
    std::int64_t b2_ = 0;
};

struct Channels {
    int red;
    int green;
    int blue;
};

constexpr Channels channelsOf(picture::Layout layout)
{
    return layout == picture::Layout::Dib ? Channels { 2, 1, 0 } : Channels { 0, 1, 2 };
}

// Calls visit(pixel) for every pixel of every span of the ellipse.
template <typename Visit>
void forEachInEllipse(const picture::PixelRows<std::uint8_t>& pixels, const RedEyeSelection& s, Visit visit)
{
    const InscribedEllipse ellipse(s);
    for (int y = s.top; y < s.bottom; ++y) {
        const auto [first, end] = ellipse.span(y);
        std::uint8_t* pixel = pixels.row(static_cast<std::size_t>(y)) + first * 3;
        for (std::int64_t x = first; x < end; ++x, pixel += 3)
            visit(pixel);
    }
}

} // namespace

RedEyeOutcome correctRedEye(
    const picture::PixelRows<std::uint8_t>& pixels, const RedEyeSelection& selection, int intensity)
{
    if (!isMarkedWithin(selection, pixels.width, pixels.height))
        return RedEyeOutcome::Invalid;
    const int k = std::clamp(intensity, kMinRedEyeIntensity, kMaxRedEyeIntensity) + 20;
    const Channels c = channelsOf(pixels.layout);
    const auto isRed = [k, c](const std::uint8_t* p) {
        const int weighted = p[c.red] * k;
        return weighted > p[c.green] * 100 || weighted > p[c.blue] * 100;
    };

    std::int64_t red = 0;
    forEachInEllipse(pixels, selection, [&](std::uint8_t* p) { red += isRed(p) ? 1 : 0; });
    const std::int64_t area = std::int64_t { selection.width() } * selection.height();
    if (red <= area / 100) // the same as red × 100 ≤ area, without the product
        return RedEyeOutcome::TooFewRed;

    forEachInEllipse(pixels, selection, [&](std::uint8_t* p) {
        if (isRed(p))
            p[c.red] = static_cast<std::uint8_t>((p[c.green] + p[c.blue]) / 2);
    });
    return RedEyeOutcome::Changed;
}

} // namespace orvan::operations
