/*
 * Turns a picture list into numbered index sheets. The constructor drops earlier sheets from the
 * list and settles the output folder. run pulls thumbnails in list order from a decoder that works
 * a sheet ahead, places them cell by cell, and hands each full sheet to finishSheet, which
 * composes, saves, records and clears it. pictures_ and layout_ are the state shared by the
 * counting, naming and running methods.
 */
#include "operations/index_print_run.h"

#include "picture/decode_in_order.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace orvan::operations {

namespace {

// The prefix both names new sheets and, in isIndexPrint, picks out earlier ones, so changing it
// changes which files are skipped.
constexpr std::string_view kSheetPrefix = "Orvan_Index";

std::string fileName(const std::string& path)
{
    // Only '/' separates folders: "a/b.jpg" gives "b.jpg", and a path without one is its own name.
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    // Keeps the final '/' so sheetPath can append a name: "a/b.jpg" gives "a/", "b.jpg" gives an
    // empty folder.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

IndexPrintRun::IndexPrintRun(const std::vector<std::string>& pictures, std::string outputFolder)
    : outputFolder_(std::move(outputFolder))
{
    // Filtering here makes pictureCount and sheetCount count only pictures that go on sheets.
    for (const std::string& path : pictures) {
        if (!isIndexPrint(path))
            pictures_.push_back(path);
    }
    // The folder comes from the unfiltered list's first entry, which may itself be an earlier
    // sheet.
    if (outputFolder_.empty() && !pictures.empty())
        outputFolder_ = folderOf(pictures.front());
    else if (!outputFolder_.empty() && outputFolder_.back() != '/')
        outputFolder_ += '/';
}

bool IndexPrintRun::isIndexPrint(const std::string& path)
{
    const std::string name = fileName(path);
    // The size test keeps std::equal from reading past a short name; "ORVAN_INDEX03.JPG" matches.
    return name.size() >= kSheetPrefix.size()
        && std::equal(kSheetPrefix.begin(), kSheetPrefix.end(), name.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a))
                   == std::tolower(static_cast<unsigned char>(b));
           });
}

std::string IndexPrintRun::sheetName(int index)
{
    // %02d pads to at least two digits: index 3 gives "…03.jpg", 123 gives "…123.jpg".
    char name[40];
    std::snprintf(
        name, sizeof name, "%.*s%02d.jpg", static_cast<int>(kSheetPrefix.size()), kSheetPrefix.data(), index);
    return name;
}

int IndexPrintRun::sheetCount() const
{
    // Rounds up: with 20 cells a sheet, 41 pictures give (41 + 19) / 20 = 3 sheets, and none give
    // 0.
    const int perSheet = layout_.columns * layout_.rows;
    return (pictureCount() + perSheet - 1) / perSheet;
}

void IndexPrintRun::finishSheet(
    picture::IndexSheet& sheet, int index, IndexRunResult& result, const SheetWritten& written) const
{
    // Sheets are numbered from 1 on the sheet itself, from 0 in file names.
    sheet.compose(index + 1, sheetCount());
    const std::string path = sheetPath(index);
    if (sheet.save(path)) {
        result.written.push_back(path);
        if (written)
            written(path);
    } else {
        result.unwritten.push_back(path);
    }
    // Cleared so the same sheet object takes the next sheet's pictures.
    sheet.clear();
}

IndexRunResult IndexPrintRun::run(
    const IndexRunStop& stop, const Progress& progress, const SheetWritten& written)
{
    IndexRunResult result;
    // No pictures: no sheet is made and nothing is written.
    if (pictures_.empty())
        return result;
    picture::IndexSheet sheet(layout_);
    const int perSheet = sheet.cellsPerSheet();
    const int sheets = sheetCount();
    // Planned count on the last sheet: 41 pictures by 20 give 1; 40 give 20, not 0.
    const int lastSheetPictures = pictureCount() % perSheet == 0 ? perSheet : pictureCount() % perSheet;
    // A copy of the layout is captured, not this, for the decoding work.
    const picture::IndexLayout layout = layout_;
    picture::DecodeInOrder thumbnails(
        pictures_, [layout](const std::string& path) { return picture::IndexSheet::thumbnail(path, layout); },
        static_cast<std::size_t>(perSheet));

    int sheetIndex = 0;
    int cell = 0;
    // i indexes pictures_ in step with each next(), so a result is taken to belong to the picture
    // at the same position.
    for (std::size_t i = 0; thumbnails.hasNext(); ++i) {
        // cancel is checked before the next decode; quit is checked again after next(), which may
        // wait.
        if (stop.cancel || stop.quit) {
            result.stopped = true;
            break;
        }
        const std::optional<picture::DecodedPicture> thumbnail = thumbnails.next();
        if (stop.quit) {
            result.stopped = true;
            break;
        }
        // An undecodable picture is skipped without advancing cell, so no gap is left.
        if (!thumbnail)
            continue;
        // Cells fill row by row: with 5 columns, cell 7 is column 2 of row 1.
        sheet.place(cell % sheet.columns(), cell / sheet.columns(), pictures_[i], *thumbnail);
        ++cell;
        ++result.placed;
        if (progress) {
            progress({ cell, sheetIndex + 1 == sheets ? lastSheetPictures : perSheet, sheetIndex + 1, sheets,
                result.placed, pictureCount() });
        }
        if (cell == perSheet) {
            finishSheet(sheet, sheetIndex, result, written);
            ++sheetIndex;
            cell = 0;
        }
    }
    // A partly filled sheet is still saved after cancel but not after quit; cell 0 means nothing
    // is pending.
    if (cell > 0 && !stop.quit)
        finishSheet(sheet, sheetIndex, result, written);
    return result;
}

} // namespace orvan::operations
