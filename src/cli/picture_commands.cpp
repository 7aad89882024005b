/*
 * Implements the decode and rotate commands on picture::Picture. runDecode parses its options,
 * then configures a Picture with a cache capacity of zero and prepares the file. It converts the
 * pixels to packed RGB with dibToPacked and writes them as a binary PPM. runRotate asks the
 * Picture for a losslessly turned copy and prints its path. Usage errors give 2, read or write
 * failures 1.
 */
#include "cli/cli_commands.h"
#include "cli/command_messages.h"

#include "picture/dib_conversion.h"
#include "picture/picture.h"

#include <cstdio>
#include <optional>
#include <string_view>

namespace orvan::cli {

namespace {

struct DecodeOptions {
    std::string input;
    std::string output;
    // Zero means no target: no reduction to a screen size is set up.
    unsigned targetWidth = 0;
    unsigned targetHeight = 0;
    bool smooth = false;
    bool upright = false;
    int gamma = 100;
};

// Accepts "WxH" with both parts positive whole numbers, e.g. "1920x1080" gives 1920 and 1080;
// "0x600", "1920" or "1920x1080px" fail.
bool parseSize(std::string_view text, unsigned& width, unsigned& height)
{
    const std::size_t x = text.find('x');
    return x != std::string_view::npos && parseNumber(text.substr(0, x), width)
        && parseNumber(text.substr(x + 1), height) && width > 0 && height > 0;
}

std::optional<DecodeOptions> parseDecode(const Arguments& args)
{
    DecodeOptions options;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        const bool hasValue = i + 1 < args.size();
        // A "--target" or "--gamma" whose value does not parse falls through to the "--" branch
        // and makes the whole line a usage error.
        if (word == "--smooth")
            options.smooth = true;
        else if (word == "--upright")
            options.upright = true;
        else if (word == "--target" && hasValue
            && parseSize(args[i + 1], options.targetWidth, options.targetHeight))
            ++i;
        else if (word == "--gamma" && hasValue && parseNumber(std::string_view(args[i + 1]), options.gamma))
            ++i;
        else if (word.starts_with("--"))
            return std::nullopt;
        else
            files.push_back(word);
    }
    // Exactly two plain words are needed, input then output, in any position among the options.
    if (files.size() != 2)
        return std::nullopt;
    options.input = files[0];
    options.output = files[1];
    return options;
}

// Binary PPM of packed RGB rows.
bool writePpm(const std::string& path, const picture::PixelBuffer& packed, unsigned width, unsigned height)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    // Widened to size_t before multiplying, so width times height times 3 is computed in the wider
    // type.
    const std::size_t bytes = std::size_t { width } * height * 3;
    const bool written = std::fprintf(file, "P6\n%u %u\n255\n", width, height) > 0
        && std::fwrite(packed.data(), 1, bytes, file) == bytes;
    // The file is closed in every case, and a failing close also counts as failure.
    return std::fclose(file) == 0 && written;
}

} // namespace

// Writes what the display pipeline makes of a file: reduced while decoding and to the screen
// size (the target stands for the screen), gamma-corrected, turned back into top-down RGB. The
// pixels keep their stored order, as other decoders write them, unless --upright asks for the
// picture as shown.
int runDecode(const Arguments& args)
{
    const auto options = parseDecode(args);
    if (!options) {
        std::fputs("usage: orvan-cli decode FILE OUT.ppm [--upright] [--target WxH] [--smooth] [--gamma G]\n",
            stderr);
        return 2;
    }
    picture::Picture picture;
    picture.setCacheCapacity(0);
    picture.setGamma(options->gamma);
    // The same flag is passed for both smoothing settings.
    picture.setSmoothing(options->smooth, options->smooth);
    picture.setUpright(options->upright);
    // A positive width implies a positive height, since parseSize sets both or fails the parse.
    // The target serves as both reduction target and screen size.
    if (options->targetWidth > 0) {
        picture.setReductionTarget(options->targetWidth, options->targetHeight);
        picture.setScreenSize(
            static_cast<int>(options->targetWidth), static_cast<int>(options->targetHeight));
        picture.setReduceWhenDecoding(true);
    }
    if (!picture.prepare(options->input))
        return reportFailure(kReadErrorText, { options->input });
    const auto packed = picture::dibToPacked(*picture.pixels(), picture.width(), picture.height());
    // A failed conversion and a failed write both report through perror on the output path, with
    // exit code 1.
    if (!packed || !writePpm(options->output, *packed, picture.width(), picture.height())) {
        std::perror(options->output.c_str());
        return 1;
    }
    return 0;
}

// Writes the losslessly turned copy of the picture as shown beside the file and prints its path.
int runRotate(const Arguments& args)
{
    int degrees = 0;
    // Exactly FILE and DEGREES; the degrees must be a whole integer such as "90" or "-90", so
    // "90.0" is a usage error.
    if (args.size() != 2 || !parseNumber(std::string_view(args[1]), degrees)) {
        std::fputs("usage: orvan-cli rotate FILE DEGREES\n", stderr);
        return 2;
    }
    picture::Picture picture;
    // saveRotated gives the written path, or nothing on failure, which is reported as a read error
    // for the input.
    const auto output = picture.saveRotated(args[0], picture::losslessTurnFor(degrees));
    if (!output)
        return reportFailure(kReadErrorText, { args[0] });
    std::printf("%s\n", output->c_str());
    return 0;
}

} // namespace orvan::cli
