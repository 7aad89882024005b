#pragma once

#include "exif/ifd_entry.h"
#include "exif/ifd_walk.h"
#include "exif/tiff_block.h"

#include <string>
#include <string_view>

namespace orvan::exif {

// What the report walk produces: the lines, and the camera's make and model as rendered.
struct ReportText {
    std::string lines;
    std::string make;
    std::string model;
};

// Walks IFD0 with the Exif and GPS IFDs where their pointers stand and writes one report line per
// entry that has a label. Used once per report by the ExifReader.
class ReportWalk {
public:
    ReportWalk(const TiffBlock& block, bool rawMode, std::string_view language, ReportText& out);

    // False when the IFD at pos or a sub-IFD it points to is malformed.
    bool WalkIfd(std::uint64_t pos);

private:
    bool WalkEntry(const IfdEntry& entry);
    void AppendValue(const IfdEntry& entry);
    void AppendAscii(const IfdEntry& entry);
    void AppendUndefined(const IfdEntry& entry);
    void AppendMakerNote(const IfdEntry& entry);
    void AppendNumbers(const IfdEntry& entry);

    const TiffBlock& m_block;
    bool m_rawMode;
    std::string_view m_language;
    ReportText& m_out;
    IfdWalk m_walk;
};

} // namespace orvan::exif
