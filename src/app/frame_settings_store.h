#pragma once

#include "ui/frame_state.h"

namespace orvan::app {

class RegistryKey;

// Reads and writes the frame's settings values in their fixed order, with the corrections: a
// value out of range is replaced by its default, and the default is written back at once.
class FrameSettingsStore {
public:
    // The values the frame reads at construction, and the last picture index.
    static void load(RegistryKey& key, ui::FrameSettings& settings, int& lastPictureIndex, int screenWidth);
    // The values the frame writes when its window goes; before the transfer list file.
    // `transferListEmpty` empties FTPUploadFolder first, so no stale album is resumed.
    static void save(
        RegistryKey& key, ui::FrameSettings& settings, int& lastPictureIndex, bool transferListEmpty);

    // Gamma as the user types it ("2.555") to the stored gamma x 100; 100 when out of range or
    // not a number.
    static int gammaFromText(const QString& text);

    static int correctedDelay(uint32_t stored);
    static int correctedTreeWidth(uint32_t stored, int screenWidth);
    static int correctedGamma(uint32_t stored);
};

} // namespace orvan::app
