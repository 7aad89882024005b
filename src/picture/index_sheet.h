#pragma once

#include "picture/jpeg_decoder.h"
#include "picture/percent_picture.h"

#include <QImage>
#include <optional>
#include <string>
#include <vector>

namespace orvan::picture {

// The grid of an index sheet: thumbnails in cells with gaps between them (the vertical gap is
// also the room for the caption) and margins around.
struct IndexLayout {
    int columns = 5;
    int rows = 4;
    int cellWidth = 240;
    int cellHeight = 180;
    int horizontalGap = 10;
    int verticalGap = 30;
    int marginX = 50;
    int marginY = 50;
    ColorRef background = 0xFFFFFF;
};

// One placed thumbnail: the picture it shows and its cell's top-left corner on the sheet.
struct IndexCell {
    std::string path;
    int x = 0;
    int y = 0;
};

// One contact sheet: the program's logo at the top left, a title beside it, and below them the
// thumbnails of up to columns × rows pictures with their names. The pixels are packed RGB
// (the sheet's width is a multiple of 8, so its rows are also 4-byte aligned), saved at
// quality 100. Made by an index run for the time it runs.
class IndexSheet : public PercentPicture {
public:
    static constexpr int kQuality = 100;

    // Sizes the sheet from the layout and the logo and clears it; a sheet that found no memory
    // stays empty (pixels() null), and then places, composes and saves nothing.
    explicit IndexSheet(const IndexLayout& layout = {});

    int sheetWidth() const { return sheetWidth_; }
    int sheetHeight() const { return sheetHeight_; }
    int columns() const { return layout_.columns; }
    int rows() const { return layout_.rows; }
    int cellsPerSheet() const { return layout_.columns * layout_.rows; }
    const std::vector<IndexCell>& cells() const { return cells_; }

    // Fills the sheet with the background colour and forgets its cells.
    void clear();
    // Copies the packed thumbnail (at most one cell in size) into cell (column, row), centred in
    // the cell; the cell remembers `path` for its caption.
    void place(int column, int row, const std::string& path, const DecodedPicture& thumbnail);
    // Draws the logo, the title "… sheetNumber von sheetCount" and the captions of the cells.
    void compose(int sheetNumber, int sheetCount);
    // Writes the sheet as a JPEG file, replacing an older file of that name only when complete.
    bool save(const std::string& path);

    // A picture decoded and scaled with area averaging to the largest size that fits one cell
    // (small pictures are enlarged), as packed RGB; empty when it cannot be decoded. Touches no
    // sheet, so several may run at once on other threads.
    static std::optional<DecodedPicture> thumbnail(const std::string& path, const IndexLayout& layout);

    // The caption of a picture: its file name without the last extension ("a.b.jpg" → "a.b").
    static std::string caption(const std::string& path);

private:
    QImage canvas();

    IndexLayout layout_;
    QImage logo_;
    int sheetWidth_ = 0;
    int sheetHeight_ = 0;
    std::vector<IndexCell> cells_;
};

} // namespace orvan::picture
