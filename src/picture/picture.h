#pragma once

#include "picture/decoded_for_display.h"
#include "picture/gamma_table.h"
#include "picture/jpeg_decoder.h"
#include "picture/lossless_rotation.h"
#include "picture/orientation.h"
#include "picture/picture_exif.h"
#include "picture/picture_rect.h"
#include "picture/pixel_buffer.h"
#include "picture/pixel_rows.h"
#include "picture/scale_ratio.h"
#include "picture/stamp_cache.h"

#include <QFont>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

class QPainter;

namespace orvan::picture {

// A colour as 0x00BBGGRR, the form the settings store.
using ColorRef = std::uint32_t;

// The one object through which a picture file is read, decoded, converted for display,
// gamma-corrected, scaled, turned in memory, cached and drawn. Owners (picture view, heading
// strip, overview, red-eye panel, index sheets) each keep their own Picture.
//
// Configuring: setTarget(painter) and setRectangle(...) say where to draw (the rectangle in the
// painter's coordinates, shifted by setOrigin); setBackground is the colour around the picture;
// setReductionTarget + setReduceWhenDecoding let the decoder reduce large files towards that size
// (1/2, 1/4 or 1/8) and reduce the result once more to the screen size; setSmoothing chooses area
// averaging instead of nearest-neighbour for that reduction and for the fit into the rectangle;
// setGamma corrects for the monitor (gamma × 100, 20..500, anything else means none);
// setOverlayMode puts the information text in the top-left corner; setFittingOffForPanoramas keeps
// panoramas at full size (for scrolling); setUpright(false) keeps the stored order of the pixels
// instead of turning them as the file's EXIF orientation says.
//
// Showing: show(path) loads (or takes from the cache), fits into the rectangle, paints the
// borders and draws into the current target; on any failure it draws the failure mark and
// loaded() is false. prepare(path) does the loading part only, for callers that want pixels().
//
// Caches: the decoded cache keeps the display DIBs of the last `cacheCapacity` files (default 4,
// 0 switches caching off) with their sizes, texts and rotation; the smoothed cache keeps the
// smoothed display copies for the current rectangle size. Pixel buffers are shared between the
// picture and its cache entries (SharedPixels), so replacing one side never frees the other's.
//
// The operations are virtual so that the variants (percent, thumbnail, red-eye pictures) can
// change single steps.
class Picture {
public:
    Picture();
    virtual ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // --- Steps that variants may change, in pipeline order.

    // Reads the file and decodes it into a packed RGB buffer; null on failure.
    virtual SharedPixels load();
    // The reduction of the packed buffer to a display DIB by the ratio (area averaging or
    // nearest-neighbour); sets width and height; null on exhausted memory.
    virtual SharedPixels reduce(unsigned numerator, unsigned denominator);
    // Area averaging of the current display DIB; `width`/`height` give its size and receive the
    // new one. Gives the current buffer itself when nothing changes.
    virtual SharedPixels smoothDib(
        unsigned& width, unsigned& height, unsigned numerator, unsigned denominator);
    // The same for a packed buffer.
    virtual SharedPixels smoothPacked(
        unsigned& width, unsigned& height, unsigned numerator, unsigned denominator);
    // Nearest-neighbour reduction of the packed buffer to a display DIB with the gamma applied.
    virtual SharedPixels nearest(unsigned numerator, unsigned denominator);
    // Gamma correction of the packed buffer in place.
    virtual void applyGamma();
    virtual void storeInCache();
    virtual bool lookUpCache();
    virtual void storeSmoothed(SharedPixels smoothed);
    virtual SharedPixels lookUpSmoothed();
    // Turns the decoded packed buffer into what is drawn (the display DIB); false on exhausted
    // memory. The pixels are still in the stored order: the orientation is applied afterwards, to
    // the smaller result; sizes to aim at are compared with uprightSides().
    virtual bool makeDisplayDib();
    // The layout makeDisplayDib leaves the pixels in.
    virtual Layout displayLayout() const { return Layout::Dib; }
    // Called after the file header was read, before decoding starts.
    virtual void adjustDecoderParameters(DecoderSettings& settings);
    virtual void drawReadError();
    virtual void paintBorders();
    virtual void computeFit();
    virtual bool draw();
    virtual int screenWidth() const;
    virtual int screenHeight() const;
    virtual void mirrorHorizontally();
    virtual void mirrorVertically();
    virtual void rotateRight();
    virtual void rotateLeft();
    virtual void buildInformationTexts();
    // Forgets `path` in both caches; resets the rotation and the smoothed size.
    virtual void removeFromCache(const std::string& path);
    virtual void removeSmoothed(const std::string& path);
    virtual void drawFailureMark();
    // True when one side is at least three times the other.
    virtual bool isPanorama() const;
    virtual void setFittingOffForPanoramas(bool off);
    virtual void setGamma(int percent);

    // --- Showing.

    void show(const std::string& path);
    bool prepare(const std::string& path);

    // --- Setters.

    void setTarget(QPainter* target) { target_ = target; }
    void setRectangle(int left, int top, int right, int bottom) { rectangle_ = { left, top, right, bottom }; }
    void setOrigin(int x, int y)
    {
        originX_ = x;
        originY_ = y;
    }
    void setBackground(ColorRef colour) { background_ = colour; }
    void setReductionTarget(unsigned width, unsigned height)
    {
        targetWidth_ = width;
        targetHeight_ = height;
    }
    void setReduceWhenDecoding(bool reduce) { reduceWhenDecoding_ = reduce; }
    void setSmoothing(bool whenReducing, bool whenDisplaying)
    {
        smoothReducing_ = whenReducing;
        smoothDisplaying_ = whenDisplaying;
    }
    void setOverlayMode(int mode) { overlayMode_ = mode; }
    // On by default: pixels are shown as the file's EXIF orientation says.
    void setUpright(bool upright) { upright_ = upright; }
    // Below 0 or unchanged: only stored; otherwise the decoded cache is emptied first.
    void setCacheCapacity(int capacity);
    // The screen size that the display reduction aims at; by default the primary screen's.
    void setScreenSize(int width, int height)
    {
        screenWidthOverride_ = width;
        screenHeightOverride_ = height;
    }
    void setDateFormatter(LongDateFormatter formatter) { dateFormatter_ = std::move(formatter); }
    void clearCaches();

    // --- Decoding elsewhere.

    // What decides this picture's display DIB at present; the screen size is read here, so call
    // it on the GUI thread.
    DisplayDecodeSettings displayDecodeSettings() const;
    const LongDateFormatter& dateFormatter() const { return dateFormatter_; }
    // Decodes `path` into what the decoded cache would keep, as a picture with `settings` would.
    // Touches no shared state, so it may run on any thread; empty when the file cannot be shown.
    static std::optional<DecodedForDisplay> decodeForDisplay(
        const std::string& path, const DisplayDecodeSettings& settings, LongDateFormatter formatter);
    // Puts a decode made by decodeForDisplay into the decoded cache, as if this picture had made it.
    void adopt(const std::string& path, DecodedForDisplay decoded);

    // --- Saving.

    // Writes packed RGB pixels as a JPEG, copying the markers of the file this picture was
    // loaded from; the pixels are taken to be as this picture shows them.
    bool encode(const std::string& outputPath, const std::uint8_t* pixels, unsigned width, unsigned height,
        int quality);
    // Writes the losslessly turned copy of `path` ("…_rotate.jpg"); gives its path.
    std::optional<std::string> saveRotated(const std::string& path, LosslessTurn turn);

    // --- State.

    const SharedPixels& pixels() const { return pixels_; }
    unsigned width() const { return width_; }
    unsigned height() const { return height_; }
    unsigned decodedWidth() const { return decodedWidth_; }
    unsigned decodedHeight() const { return decodedHeight_; }
    unsigned fileWidth() const { return fileWidth_; }
    unsigned fileHeight() const { return fileHeight_; }
    std::uint32_t fileSize() const { return fileSize_; }
    const std::string& fileDateText() const { return fileDateText_; }
    const std::string& path() const { return path_; }
    const InformationTexts& informationTexts() const { return texts_; }
    bool loaded() const { return loaded_; }
    bool failed() const { return failed_; }
    bool reduced() const { return reduced_; }
    int rotation() const { return rotation_; }
    int gamma() const { return gamma_; }
    ScaleRatio fit() const { return fit_; }
    int shownWidth() const { return shownWidth_; }
    int shownHeight() const { return shownHeight_; }
    int cacheCapacity() const { return cacheCapacity_; }
    bool isCached(const std::string& path) const { return decodedCache_.contains(path); }
    bool isSmoothedCached(const std::string& path) const { return smoothedCache_.contains(path); }

protected:
    // Decodes a JPEG held in memory (the whole file, or an embedded thumbnail) with the
    // reduction rule and the decoder hook; sets the size fields.
    SharedPixels decodeBlock(const std::uint8_t* data, std::size_t size);
    // Configures this fresh picture with `settings`, decodes `path` and gives what its decoded
    // cache took in; for decodes made on another thread by a picture of their own.
    std::optional<DecodedForDisplay> decodeAsGiven(
        const std::string& path, const DisplayDecodeSettings& settings, LongDateFormatter formatter);
    // Fills the rectangle with the background colour and writes `text` in it.
    void fillWithText(ColorRef fill, const QFont& font, ColorRef ink, int x, int y, const std::string& text);
    const GammaTable* gammaTable() const;
    // The factor that brings the decoded picture, whose sides are `width` × `height` once shown,
    // to the screen size; 1/1 when it fits.
    ScaleRatio screenRatio(unsigned width, unsigned height) const;
    // A size in the stored order as it will be shown: exchanged when the orientation turns the
    // picture by a quarter.
    std::pair<unsigned, unsigned> uprightSides(unsigned width, unsigned height) const;
    int rectangleX() const { return rectangle_.left + originX_; }
    int rectangleY() const { return rectangle_.top + originY_; }
    // Fills the file date text from the file's earliest time stamp.
    void formatFileDate();

    QPainter* target_ = nullptr;
    SharedPixels pixels_;
    PictureRect rectangle_;
    ColorRef background_ = 0xFFFFFF;
    int shownWidth_ = 0;
    int shownHeight_ = 0;
    bool noFitForPanoramas_ = false;
    unsigned targetWidth_ = 0;
    unsigned targetHeight_ = 0;
    ScaleRatio fit_;
    bool smoothReducing_ = false;
    bool smoothDisplaying_ = false;
    int smoothedWidth_ = 0;
    int smoothedHeight_ = 0;
    std::string path_;
    int gamma_ = 100;
    bool loaded_ = false;
    int rotation_ = 0;
    int overlayMode_ = 0;
    unsigned width_ = 0;
    unsigned height_ = 0;
    unsigned decodedWidth_ = 0;
    unsigned decodedHeight_ = 0;
    unsigned fileWidth_ = 0;
    unsigned fileHeight_ = 0;
    std::uint32_t fileSize_ = 0;
    std::string fileDateText_;
    int offsetX_ = 0;
    int offsetY_ = 0;
    int originX_ = 0;
    int originY_ = 0;
    bool failed_ = false;
    InformationTexts texts_;
    bool reduceWhenDecoding_ = false;
    bool reduced_ = false;
    LongDateFormatter dateFormatter_;
    bool upright_ = true;
    // The EXIF orientation of what load() read; anything but 1 to 8 means upright.
    int orientation_ = 0;

private:
    class FixedScreenPicture;

    // Clears the flags and the rotation and takes the path of the picture to show.
    void beginWith(const std::string& path);
    bool obtainDisplayDib();
    // What turns the loaded pixels into the picture as shown.
    OrientationTransform shownTransform() const;
    // Applies shownTransform() to the display pixels; false on exhausted memory.
    bool orientPixels();
    QFont textFont() const;

    StampCache<DecodedForDisplay> decodedCache_;
    StampCache<SharedPixels> smoothedCache_;
    int cacheCapacity_ = 4;
    int screenWidthOverride_ = 0;
    int screenHeightOverride_ = 0;
    // The last packed buffer that step P let go of; the next decode of the same size reuses it.
    SharedPixels spare_;
};

} // namespace orvan::picture
