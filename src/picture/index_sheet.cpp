/*
 * Makes JPEG contact sheets. The constructor sizes one packed-RGB buffer from the layout and the
 * logo and fills it with the background. place copies thumbnails into grid cells and remembers
 * their paths. compose then paints the logo, the title and the captions over the same bytes
 * through a QImage that shares them. save encodes the result. clear resets the sheet for the next
 * one. thumbnail and caption are static and touch no sheet.
 */
#include "picture/index_sheet.h"

#include "exif/text_format.h"
#include "picture/jpeg_encoder.h"
#include "resources/artwork.h"
#include "resources/strings.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace orvan::picture {

namespace {

constexpr int kLogoBitmap = 280;
constexpr int kFaceId = 32803;
constexpr int kTitleId = 33103;
constexpr int kTitlePixels = 60;
constexpr int kCaptionPixels = 14;
constexpr int kCaptionHeight = 15;
// The title ends this far above the logo's lower edge.
constexpr int kTitleLift = 10;

// The face name comes from the string resources; the style hint lets Qt pick a sans-serif
// substitute when that face is missing.
QFont sheetFont(int pixelSize)
{
    const std::string_view face = resources::text(kFaceId);
    QFont font(QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size())));
    font.setPixelSize(pixelSize);
    font.setStyleHint(QFont::SansSerif, QFont::PreferQuality);
    return font;
}

// Negative values become 0, and 1348 becomes 1344.
int roundDownTo8(int value)
{
    return std::max(0, value) / 8 * 8;
}

} // namespace

IndexSheet::IndexSheet(const IndexLayout& layout)
    : layout_(layout)
    , logo_(resources::image(kLogoBitmap).convertToFormat(QImage::Format_RGB888))
{
    // At least one column and one row, so the grid and cellsPerSheet never become zero.
    layout_.columns = std::max(1, layout_.columns);
    layout_.rows = std::max(1, layout_.rows);
    // With the default layout: (240 + 10) × 5 + 2 × 50 + 8 − 10 = 1348, rounded down to 1344. The
    // multiple of 8 keeps each 3-byte row a multiple of 4 bytes.
    sheetWidth_ = roundDownTo8((layout_.cellWidth + layout_.horizontalGap) * layout_.columns
        + 2 * layout_.marginX + 8 - layout_.horizontalGap);
    // The logo's height and one extra vertical gap lie above the grid, and the last row's gap
    // holds its captions.
    sheetHeight_ = roundDownTo8((layout_.cellHeight + layout_.verticalGap) * layout_.rows
        + 2 * layout_.marginY + 8 + logo_.height() + layout_.verticalGap);
    const auto bytes
        = packedBytes(static_cast<std::size_t>(sheetWidth_), static_cast<std::size_t>(sheetHeight_));
    // No size, or a size of 0, leaves pixels_ null.
    if (bytes && *bytes > 0)
        pixels_ = PixelBuffer::allocate(*bytes);
    // The picture's own size is set only when the buffer exists, so an empty sheet keeps its size
    // unset.
    if (pixels_) {
        width_ = static_cast<unsigned>(sheetWidth_);
        height_ = static_cast<unsigned>(sheetHeight_);
    }
    // Runs even without pixels, which at least empties the cell list.
    clear();
}

// Valid only while pixels_ exists; every caller checks for it first.
QImage IndexSheet::canvas()
{
    // Shares the sheet's bytes: the painter draws straight into them.
    return QImage(pixels_->data(), sheetWidth_, sheetHeight_, static_cast<qsizetype>(sheetWidth_) * 3,
        QImage::Format_RGB888);
}

void IndexSheet::clear()
{
    cells_.clear();
    if (!pixels_)
        return;
    // The colour is read with red in the low byte, so 0x0000FF gives the bytes FF 00 00, pure red
    // in packed RGB.
    const std::uint8_t rgb[3] = { static_cast<std::uint8_t>(layout_.background & 0xFF),
        static_cast<std::uint8_t>((layout_.background >> 8) & 0xFF),
        static_cast<std::uint8_t>((layout_.background >> 16) & 0xFF) };
    std::uint8_t* bytes = pixels_->data();
    // Only whole pixels are written; a tail shorter than 3 bytes stays as it was.
    for (std::size_t i = 0; i + 3 <= pixels_->size(); i += 3)
        std::memcpy(bytes + i, rgb, 3);
}

void IndexSheet::place(int column, int row, const std::string& path, const DecodedPicture& thumbnail)
{
    // Positions outside the grid, or a sheet without pixels, leave everything unchanged.
    if (!pixels_ || column < 0 || row < 0 || column >= layout_.columns || row >= layout_.rows)
        return;
    const int cellX = (layout_.horizontalGap + layout_.cellWidth) * column + layout_.marginX;
    // Rows start below the logo, the top margin and one vertical gap.
    const int cellY = (layout_.verticalGap + layout_.cellHeight) * row + logo_.height() + layout_.marginY
        + layout_.verticalGap;
    // The cell is recorded before the thumbnail is checked, so a picture that failed to decode
    // still gets its caption.
    cells_.push_back({ path, cellX, cellY });
    if (!thumbnail.pixels)
        return;
    const int width = static_cast<int>(std::min<unsigned>(thumbnail.width, layout_.cellWidth));
    const int height = static_cast<int>(std::min<unsigned>(thumbnail.height, layout_.cellHeight));
    // The source stride uses the thumbnail's full width, so a thumbnail wider than the cell loses
    // its right-hand part.
    const std::size_t sourceStride = std::size_t { thumbnail.width } * 3;
    // Too few source bytes for the stated size copies nothing.
    if (thumbnail.pixels->size() < sourceStride * thumbnail.height)
        return;
    // Centring: a 160-pixel-wide thumbnail in a 240-pixel cell starts 40 pixels in.
    const int x = cellX + (layout_.cellWidth - width) / 2;
    const int y = cellY + (layout_.cellHeight - height) / 2;
    // A cell of the last row or column may reach beyond a sheet rounded down to a multiple of 8.
    const int copyWidth = std::min(width, sheetWidth_ - x);
    const int copyHeight = std::min(height, sheetHeight_ - y);
    const std::size_t stride = std::size_t(sheetWidth_) * 3;
    // A negative copy height skips the loop, and a negative width copies 0 bytes.
    for (int line = 0; line < copyHeight; ++line)
        std::memcpy(pixels_->data() + std::size_t(y + line) * stride + std::size_t(x) * 3,
            thumbnail.pixels->data() + std::size_t(line) * sourceStride,
            std::size_t(std::max(copyWidth, 0)) * 3);
}

void IndexSheet::compose(int sheetNumber, int sheetCount)
{
    if (!pixels_)
        return;
    // The image is declared before the painter, so the painter is destroyed first and finishes
    // drawing while the shared bytes are still in use.
    QImage image = canvas();
    QPainter painter(&image);
    painter.setPen(Qt::black);

    const std::string title = exif::FillPattern(
        resources::text(kTitleId), { std::to_string(sheetNumber), std::to_string(sheetCount) });
    // The title fills the space from the logo's right edge to the right margin. It ends kTitleLift
    // pixels above the logo's lower edge and is aligned right and bottom.
    const QRect titleArea(QPoint(layout_.marginX + logo_.width(), layout_.marginY),
        QPoint(sheetWidth_ - layout_.marginX - 1, layout_.marginY + logo_.height() - kTitleLift - 1));
    painter.setFont(sheetFont(kTitlePixels));
    painter.drawText(
        titleArea, Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine, QString::fromStdString(title));

    painter.drawImage(QPoint(layout_.marginX, layout_.marginY), logo_);

    const QFont captionFont = sheetFont(kCaptionPixels);
    const QFontMetrics metrics(captionFont);
    painter.setFont(captionFont);
    for (const IndexCell& cell : cells_) {
        // The caption band lies directly under the cell, inside the vertical gap.
        const QRect area(cell.x, cell.y + layout_.cellHeight, layout_.cellWidth, kCaptionHeight);
        // A name wider than the cell keeps its beginning, which tells pictures apart best.
        const QString text
            = metrics.elidedText(QString::fromStdString(caption(cell.path)), Qt::ElideRight, area.width());
        // save and restore keep each cell's clip from reaching the next caption.
        painter.save();
        painter.setClipRect(area);
        painter.drawText(area, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine, text);
        painter.restore();
    }
}

bool IndexSheet::save(const std::string& path)
{
    if (!pixels_)
        return false;
    // A sheet is made, not converted: no markers of another file go into it.
    return encodeJpeg(path, pixels_->data(), width_, height_, kQuality, {});
}

std::optional<DecodedPicture> IndexSheet::thumbnail(const std::string& path, const IndexLayout& layout)
{
    PercentPicture picture;
    // A minimum of 1 keeps a zero or negative cell size from becoming a zero target.
    picture.setReductionTarget(static_cast<unsigned>(std::max(layout.cellWidth, 1)),
        static_cast<unsigned>(std::max(layout.cellHeight, 1)));
    // Reducing while decoding lets the decoder's own scaling do most of the reduction before
    // averaging.
    picture.setReduceWhenDecoding(true);
    if (!picture.prepare(path))
        return std::nullopt;
    return DecodedPicture { picture.pixels(), picture.width(), picture.height() };
}

std::string IndexSheet::caption(const std::string& path)
{
    // Only '/' separates directories, so a dot in a directory name is never taken as the
    // extension.
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    // "dir/.hidden" leaves an empty caption; a name without a dot stays whole.
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

} // namespace orvan::picture
