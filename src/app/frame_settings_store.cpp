/*
 * Loads the frame's settings from a RegistryKey and writes them back when the frame goes. Loading
 * uses small readers that differ in how they treat bad values: numbers with a correction rule are
 * fixed and written back, colours are filled in when missing, and flags and plain numbers are
 * taken as stored. Saving first builds the list of name and value pairs, which also applies its
 * corrections to the caller's state. It then writes each pair as a number or a string.
 */
#include "app/frame_settings_store.h"

#include "app/registry_key.h"
#include "ui/common/setting_rules.h"

namespace orvan::app {

namespace {

constexpr int kDefaultDelay = 10;
constexpr int kDefaultTreeWidth = 170;
constexpr int kDefaultGamma = 100;
// The heading strip needs 50 pixels plus one thumbnail beside the tree.
constexpr int kRoomBesideTree = 50 + ui::FrameState::kThumbnailWidth;
// A colour that was never stored reads as this, like a missing one.
constexpr uint32_t kMissingColour = 0xFFFFFFFFu;

QString name(const char* text)
{
    return QString::fromLatin1(text);
}

// Reads a number; when it is missing, not a number or rejected by `correct`, the corrected value
// is written back at once.
template <typename Correct>
int readCorrected(RegistryKey& key, const char* valueName, int defaultValue, Correct correct)
{
    // The correction is applied to the default as well, and a missing value is always written. For
    // example, a stored tree width of 80 is below 100, so 170 comes back; it differs from 80, so
    // 170 is written.
    const std::optional<uint32_t> stored = key.findNumber(name(valueName));
    const int value = correct(stored.value_or(static_cast<uint32_t>(defaultValue)));
    if (!stored || static_cast<uint32_t>(value) != *stored)
        key.writeNumber(name(valueName), static_cast<uint32_t>(value));
    return value;
}

uint32_t readColour(RegistryKey& key, const char* valueName, uint32_t defaultValue)
{
    // Asking with kMissingColour as the default makes a missing value and a stored 0xFFFFFFFF look
    // alike, and both get the default written back.
    const uint32_t stored = key.readNumber(name(valueName), kMissingColour);
    if (stored != kMissingColour)
        return stored;
    key.writeNumber(name(valueName), defaultValue);
    return defaultValue;
}

bool readFlag(const RegistryKey& key, const char* valueName, bool defaultValue)
{
    // Any nonzero stored number counts as true, and nothing is written back.
    return key.readNumber(name(valueName), defaultValue ? 1u : 0u) != 0;
}

int readPlain(const RegistryKey& key, const char* valueName, int defaultValue)
{
    return static_cast<int>(key.readNumber(name(valueName), static_cast<uint32_t>(defaultValue)));
}

} // namespace

int FrameSettingsStore::correctedTreeWidth(uint32_t stored, int screenWidth)
{
    // The stored bits are read as signed, so a huge stored value becomes negative and fails the
    // lower bound. With no primary screen, screenWidth is 0 and the upper bound is negative, so
    // every stored width falls back to 170.
    const int64_t width = static_cast<int32_t>(stored);
    return width >= 100 && width <= screenWidth - kRoomBesideTree ? static_cast<int>(width)
                                                                  : kDefaultTreeWidth;
}

void FrameSettingsStore::load(RegistryKey& key, ui::FrameSettings& s, int& lastPictureIndex, int screenWidth)
{
    s.autoShowDelay = readCorrected(key, "AutoShowDelay", kDefaultDelay, ui::correctedDelay);
    s.highQualityForPreview = readFlag(key, "HighQualityForPreview", false);
    s.autoSelectionView = readFlag(key, "AutoSelectionView", false);
    s.exifInfoInPicture = readPlain(key, "ExifInfoInPicture", 1);
    s.selectionViewWidth = readCorrected(key, "SelectionViewWidth", kDefaultTreeWidth,
        [screenWidth](uint32_t stored) { return correctedTreeWidth(stored, screenWidth); });
    s.backgroundColor = readColour(key, "BackgroundColor", 0x000000);
    s.backgroundColor2 = readColour(key, "BackgroundColor2", 0xFFFFFF);
    s.selectionBackgroundColor = readColour(key, "SelectionBackgroundColor", 0xFFFFFF);
    s.selectionTextColor = readColour(key, "SelectionTextColor", 0x000000);
    s.previewBackgroundColor = readColour(key, "PreviewBackgroundColor", 0xFFFFFF);
    s.previewTextColor = readColour(key, "PreviewTextColor", 0x000000);
    s.monitorGamma = readCorrected(key, "MonitorGamma", kDefaultGamma, ui::correctedGamma);
    lastPictureIndex = readCorrected(key, "LastPictureIndex", 0,
        [](uint32_t stored) { return static_cast<int32_t>(stored) < 0 ? 0 : static_cast<int>(stored); });
    s.htmlDialogW = readPlain(key, "HtmlDialogW", 500);
    s.htmlDialogH = readPlain(key, "HtmlDialogH", 320);
    s.intensityLevel = readPlain(key, "IntensityLevel", 25);
}

std::vector<FrameSettingsStore::StoredValue> FrameSettingsStore::valuesToSave(
    ui::FrameSettings& s, int& lastPictureIndex, bool transferListEmpty)
{
    if (lastPictureIndex < 0)
        lastPictureIndex = 0;
    if (transferListEmpty)
        s.ftpUploadFolder.clear();
    // Each int is stored as its bit pattern, so a negative dialog size or level is written as a
    // large unsigned number.
    auto number = [](int value) { return static_cast<uint32_t>(value); };
    return {
        { name("LastPictureIndex"), number(lastPictureIndex) },
        { name("HighQualityForPreview"), number(s.highQualityForPreview ? 1 : 0) },
        { name("ExifInfoInPicture"), number(s.exifInfoInPicture) },
        { name("FullPageMode"), number(s.fullPageMode ? 1 : 0) },
        { name("HtmlDialogW"), number(s.htmlDialogW) },
        { name("HtmlDialogH"), number(s.htmlDialogH) },
        { name("IntensityLevel"), number(s.intensityLevel) },
        { name("FTPUploadFolder"), s.ftpUploadFolder },
    };
}

void FrameSettingsStore::save(
    RegistryKey& key, ui::FrameSettings& s, int& lastPictureIndex, bool transferListEmpty)
{
    for (const StoredValue& v : valuesToSave(s, lastPictureIndex, transferListEmpty)) {
        // Numbers go to writeNumber and the one string entry goes to writeString, in the order
        // valuesToSave lists them.
        if (const auto* number = std::get_if<uint32_t>(&v.value))
            key.writeNumber(v.name, *number);
        else
            key.writeString(v.name, std::get<QString>(v.value));
    }
}

} // namespace orvan::app
