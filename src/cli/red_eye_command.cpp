/*
 * Implements the "redeye" command of the command line. parseRectangle splits the rectangle
 * argument into four numbers, and parseRedEye collects the input file, the rectangle and the
 * intensity. runRedEye prepares the picture, builds a RedEyeEdit from it, asks the edit to remove
 * red inside the selection, and saves a copy from both the picture and the edit. Bad usage exits
 * with 2, each failure exits through reportFailure with its message, and success prints the saved
 * path and exits with 0.
 */
#include "cli/cli_commands.h"
#include "cli/command_messages.h"

#include "operations/red_eye_copy.h"
#include "picture/red_eye_picture.h"

#include <cstdio>
#include <optional>
#include <string_view>

namespace orvan::cli {

namespace {

// Message identifiers handed to reportFailure; kTooFewRedId serves both the no-red outcome of the
// edit and a save that changed nothing.
constexpr int kTooFewRedId = 33210;
constexpr int kNotSavedId = 33211;
constexpr int kOutsideId = 33212;

// rectangleText keeps the argument as typed so that the outside-the-picture message can quote it;
// intensity keeps the default when no --intensity is given.
struct RedEyeOptions {
    std::string input;
    std::string rectangleText;
    operations::RedEyeSelection selection;
    int intensity = operations::kDefaultRedEyeIntensity;
};

// "LEFT,TOP,RIGHT,BOTTOM", right and bottom exclusive.
std::optional<operations::RedEyeSelection> parseRectangle(std::string_view text)
{
    int values[4] {};
    // Each of the first three numbers must be followed by a comma and the fourth must not:
    // "10,20,30,40" gives 10, 20, 30, 40, "1,2,3" fails at the third number, and "1,2,3,4,5" fails
    // at the fourth because a comma is still found.
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t comma = text.find(',');
        const bool last = i == 3;
        if ((comma == std::string_view::npos) != last || !parseNumber(text.substr(0, comma), values[i]))
            return std::nullopt;
        // For the last number, substr(0, npos) took the whole rest, so the whole view is dropped.
        text.remove_prefix(last ? text.size() : comma + 1);
    }
    return operations::RedEyeSelection { values[0], values[1], values[2], values[3] };
}

std::optional<RedEyeOptions> parseRedEye(const Arguments& args)
{
    RedEyeOptions options;
    bool hasRectangle = false;
    // A word starting with "--" that is not a recognised option with an acceptable value ends
    // parsing with nullopt. This covers a missing value and an intensity outside the minimum to
    // maximum range. A second file name is rejected too, and a later --rect replaces an earlier
    // one.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        const bool hasValue = i + 1 < args.size();
        if (word == "--rect" && hasValue) {
            const auto selection = parseRectangle(args[++i]);
            if (!selection)
                return std::nullopt;
            options.selection = *selection;
            // i already points at the value after the ++i above.
            options.rectangleText = args[i];
            hasRectangle = true;
        } else if (word == "--intensity" && hasValue && parseNumber(args[i + 1], options.intensity)
            && options.intensity >= operations::kMinRedEyeIntensity
            && options.intensity <= operations::kMaxRedEyeIntensity) {
            ++i;
        } else if (word.starts_with("--") || !options.input.empty()) {
            return std::nullopt;
        } else {
            options.input = word;
        }
    }
    // Both a file and a rectangle are required.
    if (options.input.empty() || !hasRectangle)
        return std::nullopt;
    return options;
}

} // namespace

// Removes the red of one eye and writes "<name>_redeye.jpg" beside the file; prints its path.
int runRedEye(const Arguments& args)
{
    const auto options = parseRedEye(args);
    if (!options) {
        std::fputs("usage: orvan-cli redeye FILE --rect LEFT,TOP,RIGHT,BOTTOM [--intensity 1..50]\n", stderr);
        return 2;
    }
    picture::RedEyePicture picture;
    picture.prepare(options->input);
    // The picture is prepared before the edit is built; an empty edit is reported as a read
    // failure of the input.
    auto edit = operations::RedEyeEdit::of(picture);
    if (!edit)
        return reportFailure(kReadErrorText, { options->input });
    switch (edit->remove(options->selection, options->intensity)) {
    case operations::RedEyeOutcome::Invalid:
        return reportFailure(kOutsideId, { options->rectangleText, options->input });
    case operations::RedEyeOutcome::TooFewRed:
        return reportFailure(kTooFewRedId, { options->input });
    case operations::RedEyeOutcome::Changed:
        break;
    }
    const auto saved = operations::saveRedEyeCopy(picture, *edit);
    if (saved.status == operations::RedEyeSaveStatus::Unchanged) // every red already sat at its new value
        return reportFailure(kTooFewRedId, { options->input });
    if (saved.status == operations::RedEyeSaveStatus::Failed)
        return reportFailure(kNotSavedId, { saved.path });
    std::printf("%s\n", saved.path.c_str());
    return 0;
}

} // namespace orvan::cli
