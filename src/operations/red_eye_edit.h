#pragma once

#include "operations/red_eye_correction.h"
#include "picture/pixel_buffer.h"

#include <optional>

namespace orvan::picture {
class Picture;
}

namespace orvan::operations {

// The working copy of a picture under red-eye removal, beside the unedited display DIB it starts
// from. Every removal starts again from the unedited pixels of its rectangle, so removing the same
// eye with another intensity replaces the earlier result instead of adding to it. Shared by the
// red-eye panel and the command line.
class RedEyeEdit {
public:
    // The edit of a loaded picture's display DIB; empty when the picture holds no pixels or the
    // copy finds no memory.
    static std::optional<RedEyeEdit> of(const picture::Picture& picture);
    static std::optional<RedEyeEdit> of(picture::SharedPixels unedited, unsigned width, unsigned height);

    // Copies the unedited pixels of a marked selection back, or all of them when it is not marked.
    void resetArea(const RedEyeSelection& selection);
    // Resets the selection's area, then corrects it.
    RedEyeOutcome remove(const RedEyeSelection& selection, int intensity);
    // Whether any byte of the working copy differs from the unedited pixels.
    bool differs() const;

    const picture::PixelBuffer& working() const { return *working_; }
    unsigned width() const { return width_; }
    unsigned height() const { return height_; }

private:
    RedEyeEdit(
        picture::SharedPixels unedited, picture::SharedPixels working, unsigned width, unsigned height);
    picture::PixelRows<std::uint8_t> workingRows() const;

    picture::SharedPixels unedited_;
    picture::SharedPixels working_;
    unsigned width_;
    unsigned height_;
};

} // namespace orvan::operations
