// Feeds arbitrary file images to the EXIF reader: summary, report in both forms, thumbnail and
// the information texts built from the summary.
#include "exif/exif_reader.h"
#include "exif/info_texts.h"
#include "exif/picture_info.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace {

std::string FixedDate(const orvan::exif::DateTime& d)
{
    return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> file(data, size);
    const orvan::exif::FileFacts facts { size, orvan::exif::DateTime { 2001, 2, 3, 4, 5, 6 }, std::nullopt };

    orvan::exif::ExifReader summary(file, facts, FixedDate);
    summary.ReadSummary();
    const orvan::exif::PictureInfo info = orvan::exif::MakePictureInfo(summary, "/fuzz/picture.jpg");
    orvan::exif::BuildOverlayText(info);
    orvan::exif::BuildTooltipText(info);
    std::vector<std::uint8_t> thumbnail;
    summary.ExtractThumbnail(thumbnail);

    for (const bool raw : { false, true }) {
        orvan::exif::ExifReader report(file, facts, FixedDate);
        report.BuildReport(raw);
    }
    return 0;
}
