/*
 * Makes index sheets of a folder's pictures from the command line. After reading its arguments, it
 * creates an offscreen GUI application and lists the folder's pictures with FolderScan. It then
 * runs an IndexPrintRun over them and prints each written sheet's path to standard output.
 * Progress goes to standard error only when that is a terminal.
 */
#include "cli/cli_commands.h"
#include "cli/command_messages.h"

#include "exif/text_format.h"
#include "operations/folder_scan.h"
#include "operations/index_print_run.h"
#include "resources/strings.h"

#include <QGuiApplication>
#include <cstdio>
#include <unistd.h>

namespace orvan::cli {

namespace {

constexpr int kProgressId = 33106;
constexpr int kNothingReadableId = 33110;
constexpr int kSheetNotWrittenId = 33111;

} // namespace

// Makes the index sheets of a folder's pictures, as the window's command does, and prints the
// paths of the sheets written. The sheets' text needs fonts, so a screenless GUI application is
// made for it.
int runIndex(const Arguments& args)
{
    std::string folder;
    std::string output;
    bool understood = true;
    // Exactly one folder is accepted. Any other word starting with "--", a second folder or a
    // "--out" without a value is a usage error.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--out" && i + 1 < args.size())
            output = args[++i];
        else if (args[i].starts_with("--") || !folder.empty())
            understood = false;
        else
            folder = args[i];
    }
    if (!understood || folder.empty()) {
        std::fputs("usage: orvan-cli index FOLDER [--out DIR]\n", stderr);
        return 2;
    }
    // Qt's own argument parsing takes "-platform offscreen", so no display is needed. argc and
    // argv must outlive the application, which they do as locals of this function, and argc leaves
    // the trailing null out of the count.
    int argc = 3;
    char name[] = "orvan-cli";
    char platformOption[] = "-platform";
    char platform[] = "offscreen";
    char* argv[] = { name, platformOption, platform, nullptr };
    const QGuiApplication application(argc, argv);

    std::vector<std::string> pictures;
    for (const QString& path : operations::FolderScan::pictures(QString::fromStdString(folder)))
        pictures.push_back(path.toStdString());
    operations::IndexPrintRun run(pictures, output);
    // isatty gives 1 only when standard error is a terminal.
    const bool terminal = isatty(STDERR_FILENO) == 1;
    const operations::IndexRunStop stop;
    const auto progress = [terminal](const operations::IndexProgress& step) {
        if (!terminal)
            return;
        const std::string line = exif::FillPattern(resources::text(kProgressId),
            { std::to_string(step.picture), std::to_string(step.picturesOnSheet), std::to_string(step.sheet),
                std::to_string(step.sheetCount) });
        // "\r\033[K" returns to the line start and clears it, so each step overwrites the one
        // before.
        std::fprintf(stderr, "\r\033[K%s", line.c_str());
        std::fflush(stderr);
    };
    const operations::IndexRunResult result = run.run(stop, progress);
    // Clears the last progress line before the sheet paths are printed, only when at least one
    // picture was placed.
    if (terminal && result.placed > 0)
        std::fputs("\r\033[K", stderr);
    for (const std::string& sheet : result.written)
        std::printf("%s\n", sheet.c_str());
    int exitCode = 0;
    // Each unwritten sheet is reported. The exit code is 1 when any sheet was unwritten or nothing
    // could be placed, even if other sheets were written.
    for (const std::string& sheet : result.unwritten)
        exitCode = reportFailure(kSheetNotWrittenId, { sheet });
    if (result.placed == 0)
        exitCode = reportFailure(kNothingReadableId, { folder });
    return exitCode;
}

} // namespace orvan::cli
