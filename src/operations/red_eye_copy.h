#pragma once

#include "operations/red_eye_edit.h"

#include <string>

namespace orvan::picture {
class RedEyePicture;
}

namespace orvan::operations {

enum class RedEyeSaveStatus {
    Written,
    // The working copy equals the unedited picture: nothing to write.
    Unchanged,
    // Conversion or encoding failed; whatever the target held before stays.
    Failed,
};

struct RedEyeSaveResult {
    RedEyeSaveStatus status;
    // The file written, or that would have been written.
    std::string path;
};

// Writes the edited picture beside its source as "<name>_redeye.jpg" at the picture's quality,
// with the source's markers (its EXIF block among them); an older file of that name is replaced.
// The source itself is never written.
RedEyeSaveResult saveRedEyeCopy(picture::RedEyePicture& picture, const RedEyeEdit& edit);

} // namespace orvan::operations
