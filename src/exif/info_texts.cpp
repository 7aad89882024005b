/*
 * Turns the PictureInfo of one picture into its overlay and tooltip texts. Shutter, aperture and
 * distance each have one helper that takes the first stored value and gives nothing when none is
 * stored. Both builders share these helpers, so the overlay lines and the tooltip settings line
 * agree. Label texts come from the resource string table by number.
 */
#include "exif/info_texts.h"

#include "exif/text_format.h"
#include "resources/strings.h"

#include <optional>
#include <string_view>

namespace orvan::exif {

namespace {

// Only '/' separates the parts of a path here; a path without one is all name.
std::string_view FileName(std::string_view path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// "1/n s" from the shutter speed, else from the exposure time.
std::optional<std::string> ShutterText(const PictureInfo& info)
{
    if (info.shutterDenominator != 0)
        return Format("1/%d s", info.shutterDenominator);
    if (info.exposureTime != 0)
        return Format("1/%d s", WholePart(1.0 / info.exposureTime));
    return std::nullopt;
}

// "F2.8" from the aperture, else from the F-number.
std::optional<std::string> ApertureText(const PictureInfo& info)
{
    if (info.aperture != 0)
        return Format("F%.1f", info.aperture);
    if (info.fNumber != 0)
        return Format("F%.1f", info.fNumber);
    return std::nullopt;
}

// "1.50 m", or "unendlich" for a distance below 0; none for 0.
std::optional<std::string> DistanceText(const PictureInfo& info)
{
    if (info.subjectDistance > 0)
        return Format("%.2f m", info.subjectDistance);
    if (info.subjectDistance < 0)
        return std::string(resources::text(32939));
    return std::nullopt;
}

std::string SettingsText(const PictureInfo& info)
{
    const std::optional<std::string> shutter = ShutterText(info);
    const std::optional<std::string> aperture = ApertureText(info);
    std::string text = shutter.value_or("");
    // The separator appears only between parts that exist: a shutter alone gives "1/8 s", and both
    // give "1/8 s , F2.8".
    if (shutter && aperture)
        text += " , ";
    text += aperture.value_or("");
    if (const std::optional<std::string> distance = DistanceText(info)) {
        if (aperture)
            text += " , ";
        text += resources::text(32926);
        text += *distance;
    }
    return text;
}

} // namespace

OverlayTexts BuildOverlayText(const PictureInfo& info)
{
    OverlayTexts texts;
    texts.first = info.dateText;
    const std::string_view name = FileName(info.filePath);
    // A value of 0 means it was not stored. When all five are 0, the second form holds only the
    // date and the name, with none of the labels used below.
    const bool noExposure = info.shutterDenominator == 0 && info.exposureTime == 0 && info.aperture == 0
        && info.fNumber == 0 && info.subjectDistance == 0;
    if (noExposure) {
        texts.second = info.dateText + "\n" + std::string(resources::text(33101)) + std::string(name);
        return texts;
    }
    std::string& text = texts.second;
    text = std::string(resources::text(32968)) + info.dateText;
    text += "\n" + std::string(resources::text(33099)) + std::string(name);
    if (const std::optional<std::string> shutter = ShutterText(info))
        text += "\n" + std::string(resources::text(32965)) + *shutter;
    if (const std::optional<std::string> aperture = ApertureText(info))
        text += "\n" + std::string(resources::text(32966)) + *aperture;
    if (const std::optional<std::string> distance = DistanceText(info))
        text += "\n" + std::string(resources::text(32967)) + *distance;
    return texts;
}

std::string BuildTooltipText(const PictureInfo& info)
{
    const std::string nameLine = FillPattern(resources::text(32919), { FileName(info.filePath) });
    // Without a pixel size only the name line is shown, even when exposure values exist.
    if (info.pixelWidth == 0 || info.pixelHeight == 0)
        return nameLine;
    // Files under 1024 bytes show as 1 KB rather than 0. Above that the size is rounded down, so
    // 2047 bytes show as 1.
    const std::uint64_t kilobytes = info.fileSize < 1024 ? 1 : info.fileSize / 1024;
    const std::string sizeBlock = FillPattern(resources::text(32918),
        { std::to_string(info.pixelWidth), std::to_string(info.pixelHeight), std::to_string(kilobytes),
            std::to_string(info.fileSize), info.dateText });
    std::string settings = SettingsText(info);
    // A non-empty settings line gets its label and its own line break. An empty one adds nothing
    // between the blank line and the size block.
    if (!settings.empty())
        settings = std::string(resources::text(32923)) + settings + "\n";
    return nameLine + "\n\n" + settings + sizeBlock;
}

} // namespace orvan::exif
