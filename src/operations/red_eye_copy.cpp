/*
 * Saves a red-eye edit beside its source under the derived "_redeye.jpg" name: an unchanged edit
 * writes nothing; otherwise the working DIB is packed and encoded at the picture's quality.
 */
#include "operations/red_eye_copy.h"

#include "picture/derived_name.h"
#include "picture/dib_conversion.h"
#include "picture/red_eye_picture.h"

namespace orvan::operations {

RedEyeSaveResult saveRedEyeCopy(picture::RedEyePicture& picture, const RedEyeEdit& edit)
{
    std::string path = picture::derivedName(picture.path(), "_redeye.jpg");
    // The path is returned even when nothing is written.
    if (!edit.differs())
        return { RedEyeSaveStatus::Unchanged, std::move(path) };
    const auto packed = picture::dibToPacked(edit.working(), edit.width(), edit.height());
    // A failed packing skips encoding and reports Failed.
    const bool written
        = packed && picture.encode(path, packed->data(), edit.width(), edit.height(), picture.quality());
    return { written ? RedEyeSaveStatus::Written : RedEyeSaveStatus::Failed, std::move(path) };
}

} // namespace orvan::operations
