/*
 * Keeps the unedited pixels beside a separately allocated working copy. of checks the sizes and
 * copies; remove resets the selection's rectangle from the unedited pixels and then corrects it;
 * differs compares the whole buffers. Both buffers are DIB rows of 3 bytes a pixel as workingRows
 * describes them, bounded by width_ and height_.
 */
#include "operations/red_eye_edit.h"

#include "picture/picture.h"

#include <cstring>

namespace orvan::operations {

RedEyeEdit::RedEyeEdit(
    picture::SharedPixels unedited, picture::SharedPixels working, unsigned width, unsigned height)
    : unedited_(std::move(unedited))
    , working_(std::move(working))
    , width_(width)
    , height_(height)
{
}

std::optional<RedEyeEdit> RedEyeEdit::of(const picture::Picture& picture)
{
    // An unloaded picture has no pixels to edit.
    if (!picture.loaded())
        return std::nullopt;
    return of(picture.pixels(), picture.width(), picture.height());
}

std::optional<RedEyeEdit> RedEyeEdit::of(picture::SharedPixels unedited, unsigned width, unsigned height)
{
    const auto size = picture::dibBytes(width, height);
    // Every check must pass before the copy, since memcpy reads *size bytes of unedited.
    if (!unedited || width == 0 || height == 0 || !size || unedited->size() < *size)
        return std::nullopt;
    // Separate memory, so edits never reach the unedited pixels.
    picture::SharedPixels working = picture::PixelBuffer::allocate(*size);
    if (!working)
        return std::nullopt;
    std::memcpy(working->data(), unedited->data(), *size);
    return RedEyeEdit(std::move(unedited), std::move(working), width, height);
}

picture::PixelRows<std::uint8_t> RedEyeEdit::workingRows() const
{
    return { working_->data(), width_, height_, picture::Layout::Dib };
}

void RedEyeEdit::resetArea(const RedEyeSelection& selection)
{
    const picture::PixelRows<std::uint8_t> to = workingRows();
    if (!isMarkedWithin(selection, width_, height_)) {
        // An unmarked selection restores the whole picture, row padding included.
        std::memcpy(working_->data(), unedited_->data(), to.stride() * height_);
        return;
    }
    const picture::PixelRows<const std::uint8_t> from { unedited_->data(), width_, height_,
        picture::Layout::Dib };
    // Only the selection's columns are copied: left 10 and width 6 give bytes 30 to 47 of each
    // row.
    const std::size_t offset = std::size_t(selection.left) * 3;
    const std::size_t bytes = std::size_t(selection.width()) * 3;
    for (int y = selection.top; y < selection.bottom; ++y)
        std::memcpy(to.row(std::size_t(y)) + offset, from.row(std::size_t(y)) + offset, bytes);
}

RedEyeOutcome RedEyeEdit::remove(const RedEyeSelection& selection, int intensity)
{
    if (!isMarkedWithin(selection, width_, height_))
        return RedEyeOutcome::Invalid; // resetting would throw away every earlier removal
    // Resetting first lets a second removal with another intensity start from the unedited pixels.
    resetArea(selection);
    return correctRedEye(workingRows(), selection, intensity);
}

bool RedEyeEdit::differs() const
{
    // Compares the same whole-buffer length that resetArea restores.
    return std::memcmp(working_->data(), unedited_->data(), workingRows().stride() * height_) != 0;
}

} // namespace orvan::operations
