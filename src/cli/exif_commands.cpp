/*
 * Runs the "exif" subcommands. runExif dispatches on the first word, and each subcommand receives
 * the whole list including that word, so its own arguments start at index 1. Each one builds an
 * ExifReader with the numeric date formatter and prints to standard output. Usage errors give exit
 * code 2, and read or write failures give 1.
 */
#include "cli/cli_commands.h"

#include "exif/exif_reader.h"
#include "exif/info_texts.h"
#include "exif/picture_info.h"
#include "exif/text_format.h"
#include "resources/strings.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace orvan::cli {

namespace {

// The command line has no locale of the desktop: dates are shown as day.month.year.
exif::DateFormatter NumericDateFormatter()
{
    return exif::NumericDate;
}

// The report's lines end in CR LF for the program's text panel; a terminal wants LF.
void PrintText(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 1);
    // Drops each CR directly before an LF and keeps a lone CR; "a\r\nb" prints as "a\nb\n".
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            out += text[i];
    }
    // Adds a final newline when one is missing, so an empty text still prints an empty line.
    if (out.empty() || out.back() != '\n')
        out += '\n';
    std::fwrite(out.data(), 1, out.size(), stdout);
}

int Usage()
{
    std::fputs("usage: orvan-cli exif report FILE [--raw] [--lang de|en] | exif summary FILE... | "
               "exif thumbnail FILE OUT | exif texts FILE\n",
        stderr);
    return 2;
}

int Report(const Arguments& args)
{
    std::string file;
    bool raw = false;
    std::string language;
    // Index 0 is the word "report". "--lang" consumes the following word, and a second file name
    // is a usage error.
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--raw")
            raw = true;
        else if (args[i] == "--lang" && i + 1 < args.size())
            language = args[++i];
        else if (file.empty())
            file = args[i];
        else
            return Usage();
    }
    // Only de and en are accepted; without --lang the reader keeps its own default language.
    if (file.empty() || (!language.empty() && language != "de" && language != "en"))
        return Usage();
    exif::ExifReader reader(file, NumericDateFormatter());
    if (!language.empty())
        reader.SetLanguage(language);
    // The failure text, filled with the bare file name, goes to standard output like the report
    // itself.
    if (!reader.BuildReport(raw)) {
        const std::string name = std::filesystem::path(file).filename().string();
        PrintText(exif::FillPattern(resources::text(32806), { name }));
        return 1;
    }
    PrintText(reader.GetReport());
    return 0;
}

int Summary(const Arguments& args)
{
    if (args.size() < 2)
        return Usage();
    // Every argument gets a line, even an unreadable one. The exit code turns 1 once any argument
    // is not a regular file, yet the remaining files are still listed.
    int result = 0;
    for (std::size_t i = 1; i < args.size(); ++i) {
        exif::ExifReader reader(args[i], NumericDateFormatter());
        reader.ReadSummary();
        if (!std::filesystem::is_regular_file(args[i]))
            result = 1;
        // Each file gives one compact JSON object on its own line.
        const nlohmann::json line = {
            { "file", args[i] },
            { "valid", reader.Valid() },
            { "pixelWidth", reader.PixelWidth() },
            { "pixelHeight", reader.PixelHeight() },
            { "shutterDenominator", reader.ShutterDenominator() },
            { "exposureTime", reader.ExposureTime() },
            { "aperture", reader.Aperture() },
            { "fNumber", reader.FNumber() },
            { "subjectDistance", reader.SubjectDistance() },
            { "dateTakenRaw", reader.DateTakenRaw() },
            { "fileSize", reader.FileSize() },
        };
        // File names are bytes and camera texts may be anything: neither may end the listing.
        std::puts(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
    }
    return result;
}

int Thumbnail(const Arguments& args)
{
    if (args.size() != 3)
        return Usage();
    exif::ExifReader reader(args[1], NumericDateFormatter());
    std::vector<std::uint8_t> thumbnail;
    // Nothing is written when the file has no embedded thumbnail.
    if (!reader.ExtractThumbnail(thumbnail)) {
        std::fputs("no embedded thumbnail\n", stderr);
        return 1;
    }
    std::ofstream out(args[2], std::ios::binary);
    out.write(
        reinterpret_cast<const char*>(thumbnail.data()), static_cast<std::streamsize>(thumbnail.size()));
    out.close();
    // Checked after close, so a failure to open, write or flush the output all give exit code 1.
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", args[2].c_str());
        return 1;
    }
    return 0;
}

int Texts(const Arguments& args)
{
    if (args.size() != 2)
        return Usage();
    exif::ExifReader reader(args[1], NumericDateFormatter());
    // ReadSummary must fill the reader before MakePictureInfo reads from it.
    reader.ReadSummary();
    const exif::PictureInfo info = exif::MakePictureInfo(reader, args[1]);
    const exif::OverlayTexts overlay = exif::BuildOverlayText(info);
    // Three labelled blocks: both overlay texts, then the tooltip; this command always exits with
    // 0.
    PrintText("[overlay 1]\n" + overlay.first);
    PrintText("[overlay 2]\n" + overlay.second);
    PrintText("[tooltip]\n" + exif::BuildTooltipText(info));
    return 0;
}

} // namespace

int runExif(const Arguments& args)
{
    if (args.empty())
        return Usage();
    const std::string& command = args[0];
    if (command == "report")
        return Report(args);
    if (command == "summary")
        return Summary(args);
    if (command == "thumbnail")
        return Thumbnail(args);
    if (command == "texts")
        return Texts(args);
    return Usage();
}

} // namespace orvan::cli
