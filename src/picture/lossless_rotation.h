#pragma once

#include <optional>
#include <string>

namespace orvan::picture {

// The turns the user can give a picture before saving it without decoding it.
enum class LosslessTurn { None, Right, Half, Left };

// The turn for an in-memory rotation in degrees (any sum of ±90 steps).
LosslessTurn losslessTurnFor(int degrees);

// Writes the picture at `sourcePath` as it is shown turned by `turn` (its EXIF orientation and the
// turn in one transform, mirrors included) as a new file named after it with "_rotate.jpg",
// rearranging the compressed blocks (partial edge blocks that would land on the leading edge are
// trimmed; all comment and application markers are kept). The EXIF orientation becomes 1; when the
// size changed, the EXIF pixel dimensions are brought up to date and the encoder's JFIF header is
// left out in front of an EXIF block; an embedded thumbnail stays as it is. Gives the new path, or nothing
// when the source cannot be read, the library fails or the file cannot be written; the final name never holds
// a partial file.
std::optional<std::string> saveLosslessRotation(const std::string& sourcePath, LosslessTurn turn);

} // namespace orvan::picture
