#include "picture/lossless_rotation.h"

#include "picture/derived_name.h"
#include "picture/exif_patch.h"
#include "picture/file_bytes.h"
#include "picture/jpeg_segments.h"
#include "picture/orientation.h"
#include "picture/output_file.h"
#include "picture/picture_exif.h"

#include <algorithm>
#include <array>
#include <memory>
#include <turbojpeg.h>
#include <vector>

namespace orvan::picture {

namespace {

constexpr std::array<std::uint8_t, 6> kExifPrefix { 'E', 'x', 'i', 'f', 0, 0 };
constexpr std::array<std::uint8_t, 5> kJfifPrefix { 'J', 'F', 'I', 'F', 0 };
constexpr std::uint8_t kApp0 = 0xE0;
constexpr std::uint8_t kApp1 = 0xE1;

struct HandleCloser {
    void operator()(void* handle) const { tjDestroy(handle); }
};
struct LibraryBufferFree {
    void operator()(unsigned char* buffer) const { tjFree(buffer); }
};

struct PictureSize {
    int width = 0;
    int height = 0;
};

std::optional<PictureSize> headerSize(tjhandle handle, const std::uint8_t* data, std::size_t size)
{
    PictureSize picture;
    int subsampling = 0;
    int colourspace = 0;
    if (tjDecompressHeader3(handle, data, static_cast<unsigned long>(size), &picture.width, &picture.height,
            &subsampling, &colourspace)
        != 0)
        return std::nullopt;
    return picture;
}

bool hasJfif(std::span<const std::uint8_t> file)
{
    const std::vector<JpegSegment> segments = headerSegments(file);
    return std::any_of(segments.begin(), segments.end(), [&](const JpegSegment& segment) {
        return segment.marker == kApp0 && segmentStartsWith(file, segment, kJfifPrefix);
    });
}

OrientationTransform transformOf(LosslessTurn turn)
{
    switch (turn) {
    case LosslessTurn::Right:
        return OrientationTransform::Turn90;
    case LosslessTurn::Half:
        return OrientationTransform::Turn180;
    case LosslessTurn::Left:
        return OrientationTransform::Turn270;
    case LosslessTurn::None:
        break;
    }
    return OrientationTransform::Identity;
}

int libraryOperation(OrientationTransform transform)
{
    switch (transform) {
    case OrientationTransform::Identity:
        return TJXOP_NONE;
    case OrientationTransform::Mirror:
        return TJXOP_HFLIP;
    case OrientationTransform::Turn180:
        return TJXOP_ROT180;
    case OrientationTransform::Flip:
        return TJXOP_VFLIP;
    case OrientationTransform::Transpose:
        return TJXOP_TRANSPOSE;
    case OrientationTransform::Turn90:
        return TJXOP_ROT90;
    case OrientationTransform::Transverse:
        return TJXOP_TRANSVERSE;
    case OrientationTransform::Turn270:
        return TJXOP_ROT270;
    }
    return TJXOP_NONE;
}

// Brings the EXIF blocks of the transformed file up to date: the pixels are upright now, and the
// library adapts only an EXIF block that comes first, and writes its own JFIF header in front of a
// later one, which would no longer be the first application marker. A source with a JFIF header of
// its own keeps one (the library's copy, with the source's density) as a file from the encoder does.
void adaptExif(std::vector<std::uint8_t>& file, PictureSize before, PictureSize after, bool sourceHasJfif)
{
    const std::vector<JpegSegment> segments = headerSegments(file);
    bool hasExif = false;
    for (const JpegSegment& segment : segments) {
        if (segment.marker != kApp1 || !segmentStartsWith(file, segment, kExifPrefix))
            continue;
        hasExif = true;
        const std::span<std::uint8_t> tiff = std::span(file).subspan(
            segment.payload + kExifPrefix.size(), segment.end - segment.payload - kExifPrefix.size());
        patchExifOrientationUpright(tiff);
        if (before.width != after.width || before.height != after.height)
            patchExifPixelSize(tiff, static_cast<unsigned>(after.width), static_cast<unsigned>(after.height));
    }
    // The library's own JFIF header is the first segment when it wrote one.
    if (hasExif && !sourceHasJfif && !segments.empty() && segments.front().marker == kApp0
        && segmentStartsWith(file, segments.front(), kJfifPrefix))
        file.erase(file.begin() + static_cast<std::ptrdiff_t>(segments.front().start),
            file.begin() + static_cast<std::ptrdiff_t>(segments.front().end));
}

bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    OutputFile output(path);
    return output.stream() && std::fwrite(bytes.data(), 1, bytes.size(), output.stream()) == bytes.size()
        && output.commit();
}

} // namespace

LosslessTurn losslessTurnFor(int degrees)
{
    switch (((degrees % 360) + 360) % 360) {
    case 90:
        return LosslessTurn::Right;
    case 180:
        return LosslessTurn::Half;
    case 270:
        return LosslessTurn::Left;
    default:
        return LosslessTurn::None;
    }
}

std::optional<std::string> saveLosslessRotation(const std::string& sourcePath, LosslessTurn turn)
{
    const auto source = readFileBytes(sourcePath);
    if (!source)
        return std::nullopt;
    const std::unique_ptr<void, HandleCloser> handle(tjInitTransform());
    if (!handle)
        return std::nullopt;
    const auto before = headerSize(handle.get(), source->data(), source->size());
    if (!before)
        return std::nullopt;

    // The picture is written as it is shown: turned as its orientation says, then by the user.
    const OrientationTransform shown = transformForOrientation(storedOrientation(*source));
    tjtransform request {};
    request.op = libraryOperation(combined(shown, transformOf(turn)));
    request.options = TJXOPT_TRIM;
    unsigned char* output = nullptr;
    unsigned long outputSize = 0;
    const int status = tjTransform(handle.get(), source->data(), static_cast<unsigned long>(source->size()),
        1, &output, &outputSize, &request, 0);
    const std::unique_ptr<unsigned char, LibraryBufferFree> owned(output);
    // A warning (data cut short or damaged) still gives the whole picture, as the viewer shows it.
    const bool failed = status != 0 && tjGetErrorCode(handle.get()) != TJERR_WARNING;
    if (failed || !owned || outputSize == 0)
        return std::nullopt;

    std::vector<std::uint8_t> file(owned.get(), owned.get() + outputSize);
    const auto after = headerSize(handle.get(), file.data(), file.size());
    if (!after)
        return std::nullopt;
    adaptExif(file, *before, *after, hasJfif(*source));

    std::string outputPath = derivedName(sourcePath, "_rotate.jpg");
    if (!writeFile(outputPath, file))
        return std::nullopt;
    return outputPath;
}

} // namespace orvan::picture
