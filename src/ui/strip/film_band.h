#pragma once

#include <QImage>

namespace orvan::ui {

// The perforated bands above and below the heading strip's frames, drawn by the program itself so
// the holes sit exactly where the frames expect them: 32 x 14 pixel tiles, black, with two white
// holes of 6 x 8 pixels at columns 5 and 21 whose corner pixels are mid-grey. The holes lie nearer
// the pictures: rows 4 to 11 in the top band, rows 2 to 9 in the bottom band.
class FilmBand {
public:
    static constexpr int kTileWidth = 32;
    static constexpr int kTileHeight = 14;
    static constexpr int kHoleWidth = 6;
    static constexpr int kHoleHeight = 8;
    static constexpr int kHoleColumns[2] = { 5, 21 };
    static constexpr int kTopHoleRow = 4;
    static constexpr int kBottomHoleRow = 2;

    static QImage tile(bool top);
};

} // namespace orvan::ui
