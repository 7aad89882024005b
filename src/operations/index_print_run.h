#pragma once

#include "picture/index_sheet.h"

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvan::operations {

// Where an index run stands after a placed picture: the picture's number on its sheet and the
// sheet's count of pictures, the sheet's number and the count of sheets (all counted from 1),
// and the pictures placed so far of all to place.
struct IndexProgress {
    int picture = 0;
    int picturesOnSheet = 0;
    int sheet = 0;
    int sheetCount = 0;
    int placed = 0;
    int toPlace = 0;
};

// Set from any thread to end a run: `cancel` before the next picture, the partly filled sheet
// still written; `quit` at once, no further sheet written (the program is closing).
struct IndexRunStop {
    std::atomic<bool> cancel { false };
    std::atomic<bool> quit { false };
};

struct IndexRunResult {
    // The sheets written, in order, and those that could not be written.
    std::vector<std::string> written;
    std::vector<std::string> unwritten;
    int placed = 0;
    bool stopped = false;
};

// Turns a picture list into index sheets "Orvan_Index00.jpg", "Orvan_Index01.jpg", … of 5 × 4
// thumbnails in one folder, in list order. Earlier sheets (any file whose name begins with
// "Orvan_Index", in any case) are never put on new ones; pictures that cannot be decoded are
// left out without a gap. The thumbnails are decoded on all cores, a sheet's worth ahead;
// placing and saving happen on the thread that runs. Used by the window (on a thread of its own)
// and by orvan-cli.
class IndexPrintRun {
public:
    using Progress = std::function<void(const IndexProgress&)>;
    using SheetWritten = std::function<void(const std::string& path)>;

    // Without an output folder the sheets go into the folder of the list's first picture.
    explicit IndexPrintRun(const std::vector<std::string>& pictures, std::string outputFolder = {});

    static bool isIndexPrint(const std::string& path);
    static std::string sheetName(int index);

    // The folder with its final "/", empty when the list is.
    const std::string& outputFolder() const { return outputFolder_; }
    std::string sheetPath(int index) const { return outputFolder_ + sheetName(index); }
    // The pictures that go on sheets, and the sheets they fill.
    int pictureCount() const { return static_cast<int>(pictures_.size()); }
    int sheetCount() const;

    // Makes and saves the sheets; `progress` is called after each placed picture and `written`
    // after each saved sheet, both on the running thread.
    IndexRunResult run(
        const IndexRunStop& stop, const Progress& progress = {}, const SheetWritten& written = {});

private:
    void finishSheet(
        picture::IndexSheet& sheet, int index, IndexRunResult& result, const SheetWritten& written) const;

    std::vector<std::string> pictures_;
    std::string outputFolder_;
    picture::IndexLayout layout_;
};

} // namespace orvan::operations
