/*
 * Merges the text lists of all program areas into one table, sorts a copy by number at compile
 * time and checks there that no number occurs twice. Texts are then looked up by binary search
 * over the sorted copy.
 */
#include "resources/strings.h"

#include <algorithm>
#include <array>

namespace orvan::resources {

namespace {

struct Entry {
    int id;
    std::string_view text;
};

// Each area of the program keeps the texts it shows in its own list; together they are the one
// string table.
constexpr Entry kEntries[] = {
#include "resources/strings_shell.inc"
#include "resources/strings_picture.inc"
#include "resources/strings_exif.inc"
#include "resources/strings_operations.inc"
#include "resources/strings_browsing.inc"
#include "resources/strings_upload.inc"
#include "resources/strings_transfer_panel.inc"
#include "resources/strings_red_eye.inc"
#include "resources/strings_information.inc"
#include "resources/strings_overview.inc"
#include "resources/strings_accessibility.inc"
    {0, ""},
};

// Runs at compile time, so the sorting and copying here are constant expressions and the program
// starts with the table already sorted.
constexpr auto sortedEntries()
{
    std::array<Entry, std::size(kEntries)> sorted {};
    std::copy(std::begin(kEntries), std::end(kEntries), sorted.begin());
    std::sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) { return a.id < b.id; });
    return sorted;
}

constexpr auto kSorted = sortedEntries();

// Sorting puts equal numbers next to each other, so comparing each entry with the one before finds
// every duplicate.
constexpr bool hasUniqueIds()
{
    for (size_t i = 1; i < kSorted.size(); ++i) {
        if (kSorted[i].id == kSorted[i - 1].id)
            return false;
    }
    return true;
}

static_assert(hasUniqueIds(), "a string number is listed twice");

} // namespace

std::string_view text(int id)
{
    const auto found = std::lower_bound(kSorted.begin(), kSorted.end(), id,
        [](const Entry& entry, int wanted) { return entry.id < wanted; });
    // The closing {0, ""} entry is in the table, so number 0 is refused here and gives empty like
    // any unknown number. For an absent number such as 500 between 499 and 501, lower_bound stops
    // at 501 and the id check fails.
    if (found == kSorted.end() || found->id != id || id == 0)
        return {};
    return found->text;
}

} // namespace orvan::resources
