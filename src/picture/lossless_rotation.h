#pragma once

#include <optional>
#include <string>

namespace orvan::picture {

// The turns a picture can be saved with without decoding it; the values are the library's
// transform codes.
enum class LosslessTurn { None = 0, Right = 5, Half = 6, Left = 7 };

// The turn for an in-memory rotation in degrees (any sum of ±90 steps).
LosslessTurn losslessTurnFor(int degrees);

// Writes the picture at `sourcePath` turned by `turn` as a new file named after it with
// "_rotate.jpg", rearranging the compressed blocks (partial edge blocks that would land on the
// leading edge are trimmed; all comment and application markers are kept). When the size changed,
// the EXIF pixel dimensions are brought up to date and the encoder's JFIF header is left out in
// front of an EXIF block. Gives the new path, or nothing when the source cannot be read, the
// library fails or the file cannot be written; the final name never holds a partial file.
std::optional<std::string> saveLosslessRotation(const std::string& sourcePath, LosslessTurn turn);

} // namespace orvan::picture
