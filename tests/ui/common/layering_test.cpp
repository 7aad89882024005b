// The folders of src/ui depend on each other one way only. A static library links even when one
// of its files includes a folder it must not use, so the includes themselves are checked here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// Which folders of ui/ each folder may include (besides itself).
const std::map<std::string, std::set<std::string>> kAllowed = {
    { "common", {} },
    { "tree", { "common" } },
    { "strip", { "common" } },
    { "view", { "common" } },
    { "controls", { "common" } },
    { "html", { "common" } },
    { "panels", { "common", "view", "controls", "html" } },
};

// The top folder below src/ui of a path relative to it ("panels/rename/x.h" -> "panels").
std::string topFolder(const fs::path& relative)
{
    return relative.begin()->string();
}

TEST(UiLayering, EveryFolderIncludesOnlyWhatItMayUse)
{
    const fs::path ui = fs::path(ORVAN_SOURCE_DIR) / "src" / "ui";
    ASSERT_TRUE(fs::is_directory(ui)) << ui;
    const std::regex include(R"re(^\s*#\s*include\s*"ui/([^/"]+)/)re");
    int filesRead = 0;
    for (const auto& entry : fs::recursive_directory_iterator(ui)) {
        const auto extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp"))
            continue;
        const fs::path relative = fs::relative(entry.path(), ui);
        if (relative.begin() == relative.end() || std::next(relative.begin()) == relative.end())
            continue; // The factory at the top may use every folder.
        const std::string folder = topFolder(relative);
        const auto allowed = kAllowed.find(folder);
        ASSERT_NE(allowed, kAllowed.end()) << "a folder of src/ui with no rule: " << folder;
        ++filesRead;
        std::ifstream file(entry.path());
        std::string line;
        int number = 0;
        while (std::getline(file, line)) {
            ++number;
            std::smatch match;
            if (!std::regex_search(line, match, include))
                continue;
            const std::string used = match[1];
            EXPECT_TRUE(used == folder || allowed->second.count(used))
                << relative.string() << ":" << number << " includes ui/" << used << "/";
        }
    }
    EXPECT_GT(filesRead, 20);
}

} // namespace
