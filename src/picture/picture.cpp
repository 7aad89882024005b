/*
 * Implements the whole picture pipeline. load reads the file, appends an end-of-image marker and
 * hands the bytes to decodeBlock, whose header hook picks a decoder reduction. makeDisplayDib
 * turns the packed buffer into a display DIB, reduced to the screen when asked, and orientPixels
 * then applies the EXIF turn. obtainDisplayDib runs these steps in that order unless the decoded
 * cache already holds the path, and stores the result. show then fits, centres, paints the borders
 * and draws, optionally with a smoothed copy and the information text. decodeForDisplay runs the
 * loading part on a FixedScreenPicture, so the screen size comes from the settings rather than
 * from the GUI.
 */
#include "picture/picture.h"

#include "exif/text_format.h"
#include "picture/area_scaler.h"
#include "picture/dib_conversion.h"
#include "picture/dib_painter.h"
#include "picture/dib_transform.h"
#include "picture/file_bytes.h"
#include "picture/jpeg_encoder.h"
#include "picture/nearest_scaler.h"
#include "picture/overlay_band.h"
#include "picture/pixel_transform.h"
#include "picture/readable_ink.h"
#include "resources/strings.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <algorithm>

namespace orvan::picture {

namespace {

// Resource id whose text is used as the font family name for every text drawn here.
constexpr int kTextFaceId = 32803;
// Resource id of the pattern that drawReadError fills with the path.
constexpr int kReadErrorId = 32885;
// Ink of the read error text, in the ColorRef byte order.
constexpr ColorRef kReadErrorInk = 0x000080;

// Takes the low byte as red, the next as green and the third as blue, so 0x00FF8040 gives
// QColor(0x40, 0x80, 0xFF); the top byte is ignored.
QColor toColor(ColorRef colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
        static_cast<int>((colour >> 16) & 0xFF));
}

QFont faceFont(int pixelSize, bool bold)
{
    const std::string_view face = resources::text(kTextFaceId);
    QFont font(QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size())));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Writes `text` with its top-left corner at (x, y), as the picture's texts are placed.
void drawTextAt(QPainter& painter, const QFont& font, ColorRef ink, int x, int y, const QString& text)
{
    painter.save();
    painter.setFont(font);
    painter.setPen(toColor(ink));
    // QPainter::drawText takes the baseline, so adding the ascent puts the top of the text at y.
    painter.drawText(QPoint(x, y + QFontMetrics(font).ascent()), text);
    painter.restore();
}

// Applies the ratio to one side; used for the drawn size after the fit.
int scaledSide(unsigned length, ScaleRatio ratio)
{
    return static_cast<int>(ratio.apply(length));
}

} // namespace

// A picture that takes the screen size as given instead of asking the GUI, which only the GUI
// thread may do.
class Picture::FixedScreenPicture : public Picture {
public:
    // Keeps the given size so screenWidth and screenHeight never reach QGuiApplication.
    FixedScreenPicture(int width, int height)
        : screenWidth_(width)
        , screenHeight_(height)
    {
    }
    int screenWidth() const override { return screenWidth_; }
    int screenHeight() const override { return screenHeight_; }

private:
    int screenWidth_;
    int screenHeight_;
};

Picture::Picture() = default;

Picture::~Picture() = default;

// --- Loading and decoding.

SharedPixels Picture::load()
{
    // Cleared first so a failed read leaves no size, byte count or date from the previous file.
    fileWidth_ = 0;
    fileHeight_ = 0;
    fileSize_ = 0;
    fileDateText_.clear();
    if (path_.empty())
        return nullptr;
    // Room for the end-of-image marker that lets a truncated file decode as far as it goes.
    auto bytes = readFileBytes(path_, 2);
    if (!bytes)
        return nullptr;
    formatFileDate();
    // Read before the marker is appended and before decoding, because the header hook in
    // decodeBlock needs the orientation to compute the shown sides.
    orientation_ = storedOrientation(*bytes);
    bytes->push_back(0xFF);
    bytes->push_back(0xD9);
    // Clamped so a file larger than 4 GiB reports UINT32_MAX instead of a wrapped value.
    fileSize_ = static_cast<std::uint32_t>(std::min<std::size_t>(bytes->size(), UINT32_MAX));
    return decodeBlock(bytes->data(), bytes->size());
}

SharedPixels Picture::decodeBlock(const std::uint8_t* data, std::size_t size)
{
    fileWidth_ = 0;
    fileHeight_ = 0;
    if (!data || size == 0)
        return nullptr;
    // All sizes start at zero, so a decode that fails before its header leaves zeros, which
    // obtainDisplayDib treats as failure.
    width_ = height_ = decodedWidth_ = decodedHeight_ = 0;
    const auto onHeader = [this](unsigned width, unsigned height) {
        // width_ and height_ are set here, before the reduction rule, because isPanorama below
        // reads them.
        width_ = decodedWidth_ = fileWidth_ = width;
        height_ = decodedHeight_ = fileHeight_ = height;
        DecoderSettings settings;
        if (reduceWhenDecoding_ && targetWidth_ > 0 && targetHeight_ > 0) {
            const auto [shownWidth, shownHeight] = uprightSides(width, height);
            // Example: shown 4000 × 3000 with target 1000 × 1000 gives a = 4 and b = 3. An
            // ordinary picture takes the larger, 4, so both sides reach the target or below; a
            // panorama takes the smaller, keeping its short side at least the target's size. The
            // result is never below 1.
            const unsigned a = shownWidth / targetWidth_;
            const unsigned b = shownHeight / targetHeight_;
            settings.scaleDenominator = std::max(1u, isPanorama() ? std::min(a, b) : std::max(a, b));
        }
        // Variants may change the settings here; the base hook leaves them as they are.
        adjustDecoderParameters(settings);
        return settings;
    };
    auto decoded = decodeJpeg(data, size, onHeader, spare_);
    if (!decoded) {
        width_ = 0;
        height_ = 0;
        return nullptr;
    }
    // The decoded size can be smaller than the header size when the decoder reduced, while the
    // decoded and file sizes keep the header's.
    width_ = decoded->width;
    height_ = decoded->height;
    return std::move(decoded->pixels);
}

void Picture::adjustDecoderParameters(DecoderSettings&)
{
}

void Picture::formatFileDate()
{
    const auto time = earliestFileTime(path_);
    if (!time) {
        fileDateText_.clear();
        return;
    }
    // No time stamp leaves an empty date text rather than a stale one.
    fileDateText_ = exif::FormatDisplayDate(*time, dateFormatter_);
}

void Picture::buildInformationTexts()
{
    texts_ = overlayTexts(path_, dateFormatter_);
}

// --- Conversion for display.

const GammaTable* Picture::gammaTable() const
{
    return gammaTableFor(gamma_);
}

ScaleRatio Picture::screenRatio(unsigned width, unsigned height) const
{
    const int screenW = screenWidth();
    const int screenH = screenHeight();
    // An unknown screen (size 0) or an empty picture gives 1/1, so no screen reduction happens.
    if (screenW <= 0 || screenH <= 0 || width == 0 || height == 0)
        return {};
    const unsigned sw = static_cast<unsigned>(screenW);
    const unsigned sh = static_cast<unsigned>(screenH);
    const bool panorama = isPanorama();
    // An ordinary picture is reduced when either side exceeds the screen; a panorama only when
    // both do, since it is meant to scroll along its long side.
    const bool exceeds = panorama ? (width > sw && height > sh) : (width > sw || height > sh);
    if (!exceeds)
        return {};
    // Compare sw/width with sh/height without rounding.
    const bool widthIsTighter = std::uint64_t { sw } * height < std::uint64_t { sh } * width;
    // Ordinary pictures take the tighter ratio, so both sides fit. Example: 4000 × 3000 on 1920 ×
    // 1080 gives 1920·3000 = 5 760 000 against 1080·4000 = 4 320 000, so height is tighter and the
    // ratio is 1080/3000, giving 1440 × 1080. A panorama takes the looser ratio: 9000 × 1500 gives
    // 1080/1500, so its height fits and its width scrolls.
    const bool useWidth = panorama ? !widthIsTighter : widthIsTighter;
    return useWidth ? ScaleRatio { sw, width } : ScaleRatio { sh, height };
}

std::pair<unsigned, unsigned> Picture::uprightSides(unsigned width, unsigned height) const
{
    // A quarter turn exchanges the sides, so targets and screens are compared with the picture as
    // it will stand.
    if (swapsSides(shownTransform()))
        return { height, width };
    return { width, height };
}

OrientationTransform Picture::shownTransform() const
{
    return upright_ ? transformForOrientation(orientation_) : OrientationTransform::Identity;
}

bool Picture::orientPixels()
{
    const OrientationTransform transform = shownTransform();
    if (!pixels_ || transform == OrientationTransform::Identity)
        return true;
    // The transform works on the layout the variant left, because makeDisplayDib may produce a DIB
    // or a packed buffer.
    SharedPixels shown = transformPixels(*pixels_, width_, height_, displayLayout(), transform);
    if (!shown)
        return false;
    pixels_ = std::move(shown);
    // Only quarter turns exchange the sides; mirrors and half turns keep them.
    if (swapsSides(transform))
        std::swap(width_, height_);
    return true;
}

bool Picture::makeDisplayDib()
{
    if (!pixels_)
        return true;
    const auto [shownWidth, shownHeight] = uprightSides(width_, height_);
    // The ratio is computed on the shown sides but applies equally to both, so it can be used on
    // the stored order unchanged.
    const ScaleRatio ratio = reduceWhenDecoding_ ? screenRatio(shownWidth, shownHeight) : ScaleRatio {};
    SharedPixels dib;
    if (!ratio.isOne()) {
        dib = reduce(ratio.numerator, ratio.denominator);
        // Marks a picture already brought to screen size, which draw then does not smooth again.
        reduced_ = static_cast<bool>(dib);
    } else {
        // Without reduction the full-size packed buffer only changes layout, with the gamma
        // applied on the way.
        dib = packedToDib(*pixels_, width_, height_, gammaTable());
    }
    if (!dib)
        return false;
    // The packed buffer becomes spare_ for the next decode, and the DIB takes its place.
    spare_ = std::exchange(pixels_, std::move(dib));
    return true;
}

SharedPixels Picture::reduce(unsigned numerator, unsigned denominator)
{
    if (!pixels_)
        return nullptr;
    // Nearest-neighbour applies the gamma itself while converting; the area path applies it first,
    // in place.
    if (!smoothReducing_)
        return nearest(numerator, denominator);
    applyGamma();
    unsigned width = width_;
    unsigned height = height_;
    SharedPixels result = AreaScaler::scale(
        AreaScaler::Variant::PackedToDib, pixels_, width, height, { numerator, denominator });
    // The gamma is already in the pixels, so the conversion gets no table and does not apply it
    // twice.
    if (result == pixels_) // nothing to scale: only the layout changes
        return packedToDib(*pixels_, width_, height_, nullptr);
    if (result) {
        // The size changes only on success; a null result keeps the old sides for the caller's
        // cleanup.
        width_ = width;
        height_ = height;
    }
    return result;
}

SharedPixels Picture::smoothDib(unsigned& width, unsigned& height, unsigned numerator, unsigned denominator)
{
    return AreaScaler::scale(
        AreaScaler::Variant::DibToDib, pixels_, width, height, { numerator, denominator });
}

SharedPixels Picture::smoothPacked(
    unsigned& width, unsigned& height, unsigned numerator, unsigned denominator)
{
    return AreaScaler::scale(
        AreaScaler::Variant::PackedToPacked, pixels_, width, height, { numerator, denominator });
}

SharedPixels Picture::nearest(unsigned numerator, unsigned denominator)
{
    if (!pixels_)
        return nullptr;
    return nearestToDib(*pixels_, width_, height_, { numerator, denominator }, gammaTable());
}

void Picture::applyGamma()
{
    if (const GammaTable* table = gammaTable(); table && pixels_)
        applyGammaToPacked(*pixels_, width_, height_, *table);
}

// --- Caches.

void Picture::storeInCache()
{
    // Stores the current display buffer, its sizes, texts, rotation and flags under path_, within
    // cacheCapacity_ entries.
    decodedCache_.store(path_,
        { pixels_, width_, height_, decodedWidth_, decodedHeight_, texts_, rotation_, reduced_, fileSize_,
            fileDateText_ },
        cacheCapacity_);
}

bool Picture::lookUpCache()
{
    const DecodedForDisplay* entry = decodedCache_.find(path_);
    if (!entry)
        return false;
    pixels_ = entry->dib;
    width_ = entry->width;
    height_ = entry->height;
    // The file size is restored from the decoded (header) size, as decodeBlock sets both to the
    // same values.
    decodedWidth_ = fileWidth_ = entry->decodedWidth;
    decodedHeight_ = fileHeight_ = entry->decodedHeight;
    texts_ = entry->texts;
    rotation_ = entry->rotation;
    reduced_ = entry->reduced;
    fileSize_ = entry->fileSize;
    fileDateText_ = entry->fileDate;
    return true;
}

void Picture::storeSmoothed(SharedPixels smoothed)
{
    smoothedCache_.store(path_, std::move(smoothed), cacheCapacity_);
}

SharedPixels Picture::lookUpSmoothed()
{
    const SharedPixels* smoothed = smoothedCache_.find(path_);
    return smoothed ? *smoothed : nullptr;
}

void Picture::removeFromCache(const std::string& path)
{
    decodedCache_.remove(path);
    smoothedCache_.remove(path);
    // Reset because a removed entry is usually followed by a fresh decode, and a zero smoothed
    // size makes the next draw discard any older smoothed copy.
    rotation_ = 0;
    smoothedWidth_ = smoothedHeight_ = 0;
}

void Picture::removeSmoothed(const std::string& path)
{
    smoothedCache_.remove(path);
}

void Picture::setCacheCapacity(int capacity)
{
    // Only the decoded cache is emptied; the smoothed cache is kept.
    if (capacity >= 0 && capacity != cacheCapacity_)
        decodedCache_.clear();
    cacheCapacity_ = capacity;
}

DisplayDecodeSettings Picture::displayDecodeSettings() const
{
    return { gamma_, targetWidth_, targetHeight_, screenWidth(), screenHeight(), reduceWhenDecoding_,
        smoothReducing_, upright_ };
}

std::optional<DecodedForDisplay> Picture::decodeForDisplay(
    const std::string& path, const DisplayDecodeSettings& settings, LongDateFormatter formatter)
{
    FixedScreenPicture blank(settings.screenWidth, settings.screenHeight);
    return blank.decodeAsGiven(path, settings, std::move(formatter));
}

std::optional<DecodedForDisplay> Picture::decodeAsGiven(
    const std::string& path, const DisplayDecodeSettings& settings, LongDateFormatter formatter)
{
    // A capacity of 1 keeps just this decode, so the find below gets exactly it.
    setCacheCapacity(1);
    setGamma(settings.gamma);
    setReductionTarget(settings.targetWidth, settings.targetHeight);
    setReduceWhenDecoding(settings.reduceWhenDecoding);
    // Display smoothing stays off: this picture never draws.
    setSmoothing(settings.smoothReducing, false);
    setUpright(settings.upright);
    setDateFormatter(std::move(formatter));
    if (!prepare(path))
        return std::nullopt;
    DecodedForDisplay* decoded = decodedCache_.find(path);
    if (!decoded)
        return std::nullopt;
    // The entry is moved out; the temporary picture and its cache are discarded right after.
    return std::move(*decoded);
}

void Picture::adopt(const std::string& path, DecodedForDisplay decoded)
{
    decodedCache_.store(path, std::move(decoded), cacheCapacity_);
}

void Picture::clearCaches()
{
    decodedCache_.clear();
    smoothedCache_.clear();
    rotation_ = 0;
    smoothedWidth_ = smoothedHeight_ = 0;
}

// --- Showing.

bool Picture::obtainDisplayDib()
{
    // A cache hit restores the DIB, texts and sizes without reading the file, so
    // buildInformationTexts is skipped.
    if (lookUpCache())
        return true;
    // A smoothed copy left from an earlier decode (turned, perhaps) does not belong to this one.
    removeSmoothed(path_);
    reduced_ = false;
    // Cleared so a file without orientation, or a failed read, does not inherit the previous
    // file's turn.
    orientation_ = 0;
    SharedPixels packed = load();
    buildInformationTexts();
    if (!packed || width_ == 0 || height_ == 0) {
        pixels_.reset();
        return false;
    }
    pixels_ = std::move(packed);
    // Reduce first, then orient, so the turn works on the smaller buffer. The result is stored
    // already oriented.
    if (!makeDisplayDib() || !orientPixels()) {
        pixels_.reset();
        return false;
    }
    storeInCache();
    return true;
}

void Picture::beginWith(const std::string& path)
{
    loaded_ = false;
    failed_ = false;
    path_ = path;
    rotation_ = 0;
}

bool Picture::prepare(const std::string& path)
{
    beginWith(path);
    loaded_ = obtainDisplayDib();
    failed_ = !loaded_;
    return loaded_;
}

void Picture::show(const std::string& path)
{
    beginWith(path);
    // A negative rectangle side counts as a failure before any file is read.
    if (rectangle_.width() < 0 || rectangle_.height() < 0 || !obtainDisplayDib()) {
        drawFailureMark();
        return;
    }
    loaded_ = true;
    // Reset to 1/1 so computeFit starts from no scaling, and a variant that skips fitting draws at
    // full size.
    fit_ = {};
    computeFit();
    shownWidth_ = scaledSide(width_, fit_);
    shownHeight_ = scaledSide(height_, fit_);
    const int centreX = (rectangle_.width() - shownWidth_) / 2;
    const int centreY = (rectangle_.height() - shownHeight_) / 2;
    // Example: rectangle width 800 and shown width 600 give an offset of 100; a shown width of
    // 1000 (an unfitted panorama) gives -100, so the left edge stays at rectangle_.left and the
    // rest reaches past the right.
    offsetX_ = centreX >= rectangle_.left ? centreX : rectangle_.left;
    offsetY_ = centreY >= rectangle_.top ? centreY : rectangle_.top;
    paintBorders();
    if (!draw())
        drawFailureMark();
}

bool Picture::isPanorama() const
{
    if (width_ == 0 || height_ == 0)
        return false;
    // Integer division: 3000 × 1000 gives 3 and counts, 2999 × 1000 gives 2 and does not.
    return std::max(width_ / height_, height_ / width_) > 2;
}

void Picture::computeFit()
{
    if (noFitForPanoramas_ && isPanorama())
        return;
    const std::int64_t w = rectangle_.width();
    const std::int64_t h = rectangle_.height();
    // A picture that already fits keeps 1/1, so nothing is ever enlarged.
    if (height_ <= h && width_ <= w)
        return;
    // Never enlarged; a rectangle of no size still shows one pixel.
    if (w * height_ < h * width_)
        fit_ = { static_cast<unsigned>(std::max<std::int64_t>(w, 0)), width_ };
    else
        fit_ = { static_cast<unsigned>(std::max<std::int64_t>(h, 0)), height_ };
}

void Picture::paintBorders()
{
    if (!target_)
        return;
    const QColor colour = toColor(background_);
    const int w = rectangle_.width();
    const int h = rectangle_.height();
    if (shownWidth_ < w) {
        // Each band is half the gap rounded up; with an odd gap of 201 both bands are 101 wide and
        // overlap by one pixel instead of leaving a column unpainted.
        const int band = (w - shownWidth_ + 1) / 2;
        target_->fillRect(rectangleX(), rectangleY(), band, h, colour);
        target_->fillRect(rectangleX() + w - band, rectangleY(), band, h, colour);
    }
    if (shownHeight_ < h) {
        const int band = (h - shownHeight_ + 1) / 2;
        // The top and bottom bands cover only the picture's column, since the side bands already
        // cover the corners.
        target_->fillRect(offsetX_ + originX_, rectangleY(), shownWidth_, band, colour);
        target_->fillRect(offsetX_ + originX_, rectangleY() + h - band, shownWidth_, band, colour);
    }
}

QFont Picture::textFont() const
{
    return faceFont(12, true);
}

bool Picture::draw()
{
    if (!target_ || !pixels_)
        return false;
    SharedPixels image = pixels_;
    unsigned imageWidth = width_;
    unsigned imageHeight = height_;
    const int drawWidth = scaledSide(width_, fit_);
    const int drawHeight = scaledSide(height_, fit_);

    // A reduced picture is already at screen size, so only full-size DIBs are smoothed for the
    // fit.
    if (smoothDisplaying_ && !reduced_) {
        // A new rectangle size makes the smoothed copy of this path useless, so it is dropped.
        if (rectangle_.width() != smoothedWidth_ || rectangle_.height() != smoothedHeight_) {
            removeSmoothed(path_);
            smoothedWidth_ = rectangle_.width();
            smoothedHeight_ = rectangle_.height();
        }
        SharedPixels smoothed = lookUpSmoothed();
        if (!smoothed && !fit_.isOne()) {
            unsigned w = width_;
            unsigned h = height_;
            smoothed = smoothDib(w, h, fit_.numerator, fit_.denominator);
            // The same buffer back means nothing was scaled; it is not stored as a smoothed copy.
            if (smoothed == pixels_)
                smoothed.reset();
            else if (smoothed)
                storeSmoothed(smoothed);
        }
        // The copy is used only when its byte size matches a DIB of the drawn size; otherwise
        // paintDib scales the unsmoothed buffer into pictureArea.
        if (smoothed && smoothed->size() == dibBytes(drawWidth, drawHeight)) {
            image = std::move(smoothed);
            imageWidth = static_cast<unsigned>(drawWidth);
            imageHeight = static_cast<unsigned>(drawHeight);
        }
    }

    const QRect pictureArea(offsetX_ + originX_, offsetY_ + originY_, drawWidth, drawHeight);
    QStringList lines;
    std::optional<OverlayBand> band;
    // What the information text is written on: the brightened picture, or the margin beside it.
    QColor textBackground;
    if (overlayMode_ != 0) {
        // Mode 1 takes the first text and mode 2 the second; any other nonzero mode takes the
        // longer one, the first on a tie.
        const std::string& text = overlayMode_ == 1       ? texts_.first
            : overlayMode_ == 2                           ? texts_.second
            : texts_.first.size() >= texts_.second.size() ? texts_.first
                                                          : texts_.second;
        lines = QString::fromStdString(text).split(QLatin1Char('\n'));
        const QFontMetrics metrics(textFont());
        int blockWidth = 0;
        for (const QString& line : lines)
            blockWidth = std::max(blockWidth, metrics.horizontalAdvance(line));
        // The block starts at the painter's (0, 0), 4 pixels wider than its widest line and one
        // font height per line.
        const QRect block(0, 0, blockWidth + 4, metrics.height() * static_cast<int>(lines.size()));

        const QRect rectangleArea(rectangleX(), rectangleY(), rectangle_.width(), rectangle_.height());
        const QColor highlight(brightened(static_cast<int>(background_ & 0xFF)),
            brightened(static_cast<int>((background_ >> 8) & 0xFF)),
            brightened(static_cast<int>((background_ >> 16) & 0xFF)));
        // Only the block's part inside the rectangle and outside the picture is filled; the part
        // over the picture is handled by the band.
        for (const QRect& part : QRegion(block.intersected(rectangleArea)).subtracted(QRegion(pictureArea)))
            target_->fillRect(part, highlight);
        textBackground = highlight;

        // The block's part over the picture, in image pixels (the image may be stretched).
        const QRect over = block.intersected(pictureArea);
        if (!over.isEmpty()) {
            const auto toImage = [](int offset, unsigned imageSide, int drawSide) {
                return static_cast<int>((std::int64_t { offset } * imageSide + drawSide - 1) / drawSide);
            };
            // Left and top round down and right and bottom round up, so the band covers every
            // image pixel under the block. Example: drawn width 400 for 1000 image pixels and a
            // block over drawn x 0 to 99 give image columns 0 to 249.
            const int left = static_cast<int>(
                std::int64_t { over.left() - pictureArea.left() } * imageWidth / drawWidth);
            const int top = static_cast<int>(
                std::int64_t { over.top() - pictureArea.top() } * imageHeight / drawHeight);
            const int right = toImage(over.right() + 1 - pictureArea.left(), imageWidth, drawWidth);
            const int bottom = toImage(over.bottom() + 1 - pictureArea.top(), imageHeight, drawHeight);
            band.emplace(*image, imageWidth, imageHeight, QRect(left, top, right - left, bottom - top));
            // An invalid average keeps the highlight colour as the text background.
            if (band->averageColour().isValid())
                textBackground = band->averageColour();
        }
    }

    // Painted after the band has been made from the image, and before the text, so the text lies
    // on top.
    paintDib(*target_, *image, imageWidth, imageHeight, pictureArea);

    if (!lines.isEmpty()) {
        const QFont font = textFont();
        const int lineHeight = QFontMetrics(font).height();
        // Black, unless the band stays too dark for it (a dark picture brightened by 100).
        const ColorRef ink = readableInk(textBackground) == QColor(Qt::black) ? 0x000000 : 0xFFFFFF;
        for (int i = 0; i < lines.size(); ++i)
            drawTextAt(*target_, font, ink, 0, i * lineHeight, lines[i]);
    }
    return true;
}

void Picture::fillWithText(
    ColorRef fill, const QFont& font, ColorRef ink, int x, int y, const std::string& text)
{
    if (!target_)
        return;
    // The whole rectangle is covered, so nothing of an earlier picture remains.
    target_->fillRect(rectangleX(), rectangleY(), rectangle_.width(), rectangle_.height(), toColor(fill));
    drawTextAt(*target_, font, ink, x, y, QString::fromStdString(text));
}

void Picture::drawFailureMark()
{
    loaded_ = false;
    failed_ = true;
    // The ink is the background inverted, so a white background gives a black X; the offsets of 5
    // and 10 roughly centre a 20-pixel letter.
    fillWithText(background_, faceFont(20, true), ~background_ & 0xFFFFFF,
        rectangleX() + rectangle_.width() / 2 - 5, rectangleY() + rectangle_.height() / 2 - 10, "X");
}

void Picture::drawReadError()
{
    // The pattern's placeholder is filled with the path, written black-red on white near the
    // origin.
    fillWithText(0xFFFFFF, faceFont(12, false), kReadErrorInk, originX_ + 5, originY_ + 20,
        exif::FillPattern(resources::text(kReadErrorId), { path_ }));
}

int Picture::screenWidth() const
{
    if (screenWidthOverride_ > 0)
        return screenWidthOverride_;
    // Without an application or a primary screen this gives 0, and screenRatio then does no
    // reduction.
    const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? screen->size().width() : 0;
}

int Picture::screenHeight() const
{
    if (screenHeightOverride_ > 0)
        return screenHeightOverride_;
    const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    return screen ? screen->size().height() : 0;
}

// --- Turning in memory.

void Picture::mirrorHorizontally()
{
    if (pixels_)
        mirrorDibHorizontally(*pixels_, width_, height_);
}

void Picture::mirrorVertically()
{
    if (pixels_)
        mirrorDibVertically(*pixels_, width_, height_);
}

void Picture::rotateLeft()
{
    if (!pixels_)
        return;
    SharedPixels turned = rotateDibLeft(*pixels_, width_, height_);
    if (!turned)
        return;
    pixels_ = std::move(turned);
    std::swap(width_, height_);
    // Rotation is tracked in degrees, minus for left.
    rotation_ -= 90;
    // The cache entry is replaced with the turned DIB so a later cache hit shows the turn.
    storeInCache();
    // Forces the next draw to drop the smoothed copy made for the old orientation.
    smoothedWidth_ = smoothedHeight_ = 0;
}

void Picture::rotateRight()
{
    if (!pixels_)
        return;
    const SharedPixels before = pixels_;
    // A right turn is a left turn followed by a half turn made of two mirrors; +180 then -90 gives
    // +90, so 0 becomes 90.
    rotation_ += 180;
    rotateLeft();
    if (pixels_ == before) { // no memory for the turn: nothing changed
        rotation_ -= 180;
        return;
    }
    // The mirrors work in place on the buffer that rotateLeft just stored, so the cache entry
    // holds the final orientation.
    mirrorVertically();
    mirrorHorizontally();
}

// --- Settings.

void Picture::setFittingOffForPanoramas(bool off)
{
    noFitForPanoramas_ = off;
}

void Picture::setGamma(int percent)
{
    // Out-of-range values mean no correction rather than the nearest limit.
    gamma_ = percent >= kMinGamma && percent <= kMaxGamma ? percent : kNoGamma;
}

// --- Saving.

bool Picture::encode(
    const std::string& outputPath, const std::uint8_t* pixels, unsigned width, unsigned height, int quality)
{
    // The source path and the upright flag let the encoder copy the markers to match the pixels as
    // shown.
    return encodeJpeg(outputPath, pixels, width, height, quality, path_, upright_);
}

std::optional<std::string> Picture::saveRotated(const std::string& path, LosslessTurn turn)
{
    auto output = saveLosslessRotation(path, turn);
    // The written file drops out of both caches, so it is decoded afresh when next shown; this
    // also resets the rotation.
    if (output)
        removeFromCache(*output);
    return output;
}

} // namespace orvan::picture
