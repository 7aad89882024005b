#pragma once

#include "ui/common/frame_state.h"

#include <variant>
#include <vector>

namespace orvan::app {

class RegistryKey;

// Reads and writes the frame's settings values in their fixed order, with the corrections: a
// value out of range is replaced by its default, and the default is written back at once.
class FrameSettingsStore {
public:
    // The values the frame reads at construction, and the last picture index.
    static void load(RegistryKey& key, ui::FrameSettings& settings, int& lastPictureIndex, int screenWidth);
    struct StoredValue {
        QString name;
        std::variant<uint32_t, QString> value;
    };
    // The values the frame writes when its window goes, in the order they are written (before the
    // transfer list file). A negative index becomes 0 and `transferListEmpty` empties
    // FTPUploadFolder first, so no stale album is resumed; both corrections stay in `settings`.
    static std::vector<StoredValue> valuesToSave(
        ui::FrameSettings& settings, int& lastPictureIndex, bool transferListEmpty);
    static void save(
        RegistryKey& key, ui::FrameSettings& settings, int& lastPictureIndex, bool transferListEmpty);

    static int correctedTreeWidth(uint32_t stored, int screenWidth);
};

} // namespace orvan::app
