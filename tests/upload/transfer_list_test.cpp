/*
 * Tests the transfer list's saving and loading of its binary list file, its tolerance of damaged
 * or missing files, its picture limit on adding, and how removing, clearing and settling after a
 * transfer decide which paths and which album folder remain. The file tests run against a fresh
 * temporary folder from the fixture, and the other tests use lists held only in memory. Across the
 * tests, Load replaces whatever the list held before, even when it can read only part of a file.
 * Settle works from the pending snapshot that BeginTransfer takes of the entries.
 */
#include "upload/transfer_list.h"

#include "support/temporary_folder.h"
#include "upload/transfer_outcome.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using orvan::upload::SettleChoice;
using orvan::upload::TransferList;
using orvan::upload::TransferOutcome;

namespace {

class TransferListFileTest : public ::testing::Test {
protected:
    // Every fixture test stops here if the temporary folder could not be made, so no test writes
    // to an unexpected place.
    void SetUp() override { ASSERT_TRUE(folder_.valid()); }
    std::string path(const std::string& name) const { return (folder_ / name).string(); }
    static std::string contents(const std::string& file) { return orvan::test_support::readFile(file); }
    static void write(const std::string& file, const std::string& data)
    {
        // The file is written in binary so that zero bytes pass through unchanged. The temporary
        // stream is closed at the end of the statement, so the file is complete before any Load
        // reads it.
        std::ofstream(file, std::ios::binary) << data;
    }

    orvan::test_support::TemporaryFolder folder_;
};

// Builds distinct paths such as "/n/0.jpg", "/n/1.jpg" and "/n/2.jpg" for count 3, so each one
// counts as a new picture when added.
std::vector<std::string> numberedPaths(int count, const std::string& prefix = "/f/")
{
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i)
        paths.push_back(prefix + std::to_string(i) + ".jpg");
    return paths;
}

TEST_F(TransferListFileTest, SavedListLoadsBackWithItsMembers)
{
    TransferList list;
    // A 300-character name and a name with a space check that long paths and spaces survive the
    // round trip.
    const std::vector<std::string> paths { "/a/IMG_1.JPG", "/a/" + std::string(300, 'n') + ".jpg",
        "/b/c d.jpg" };
    ASSERT_TRUE(list.Add(paths).accepted);
    ASSERT_TRUE(list.Save(path("Orvan.db")));

    TransferList loaded;
    EXPECT_TRUE(loaded.Load(path("Orvan.db")));
    // Loaded entries keep the order in which they were added.
    EXPECT_EQ(loaded.entries(), paths);
    for (const std::string& p : paths)
        EXPECT_TRUE(loaded.IsMember(p));
    // Membership is case-sensitive, so the lower-case spelling of a saved path is not a member.
    EXPECT_FALSE(loaded.IsMember("/a/img_1.jpg"));
    // The first four bytes of the saved file are pinned exactly, so any change to the file layout
    // fails here.
    EXPECT_EQ(contents(path("Orvan.db")).substr(0, 4), std::string("\x03\x00\x0c/", 4));
}

TEST_F(TransferListFileTest, DamagedOrMissingFilesGiveWhatCouldBeRead)
{
    TransferList full;
    full.Add({ "/x/1.jpg", "/x/2.jpg" });
    full.Save(path("full.db"));
    const std::string bytes = contents(path("full.db"));

    struct Case {
        const char* name;
        std::string data;
        std::vector<std::string> expected;
    };
    // The truncated case drops the last three bytes, which cuts into the second path, so only the
    // first path is read back. In the repeated case, a path that appears twice in the file is kept
    // once.
    const Case cases[] = {
        { "empty file", "", {} },
        { "cut inside the second path", bytes.substr(0, bytes.size() - 3), { "/x/1.jpg" } },
        { "repeated path", std::string("\x02\x00\x01z\x01z", 6), { "z" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(path("case.db"), c.data);
        TransferList list;
        // The stale entry shows that Load replaces the list's contents rather than merging the
        // file into them.
        list.Add({ "/stale.jpg" });
        // The return value is not checked here, because these cases test what the list holds and
        // not whether Load reports success.
        list.Load(path("case.db"));
        EXPECT_EQ(list.entries(), c.expected);
        EXPECT_FALSE(list.IsMember("/stale.jpg"));
        EXPECT_EQ(list.size(), static_cast<int>(c.expected.size()));
    }

    TransferList missing;
    // A file that does not exist makes Load return false and leaves the list empty.
    EXPECT_FALSE(missing.Load(path("nothing-here.db")));
    EXPECT_TRUE(missing.empty());
}

// Returns the peak resident size of this process as getrusage reports it. Because it is a peak,
// the difference in the test only grows if Load pushes memory above the earlier maximum.
long peakResidentKilobytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST_F(TransferListFileTest, DamagedFileOfZerosAfterAHugeCountStaysCheap)
{
    {
        // The scope closes the file before it is loaded. After the leading bytes and one path, the
        // file holds 64 blocks of 1 MiB of zeros.
        std::ofstream file(path("Orvan.db"), std::ios::binary);
        file << std::string("\xFF\xFF\xFF\xFF\xFF\x7F", 6) << "\x06/a.jpg";
        const std::string zeros(1 << 20, '\0');
        for (int i = 0; i < 64; ++i)
            file << zeros;
    }
    const long before = peakResidentKilobytes();
    TransferList list;
    // Load reports failure but keeps the one path it read before the zeros.
    EXPECT_FALSE(list.Load(path("Orvan.db")));
    EXPECT_EQ(list.entries(), std::vector<std::string> { "/a.jpg" });
    // Reading it as it claims would hold tens of millions of paths.
    EXPECT_LT(peakResidentKilobytes() - before, 16 * 1024);
}

// Three kinds of failed save are tried: a folder without write permission, a target that is itself
// a folder, and a parent folder that does not exist.
TEST_F(TransferListFileTest, FailedSaveKeepsTheOldFileAndLeavesNoTemporary)
{
    TransferList list;
    list.Add({ "/old.jpg" });
    ASSERT_TRUE(list.Save(path("Orvan.db")));
    const std::string before = contents(path("Orvan.db"));

    list.Add({ "/new.jpg" });
    // The permission case is skipped when running as root, because root can write to the folder
    // regardless of its permissions. The permissions are restored afterwards so the later steps
    // and the folder cleanup still work.
    if (::geteuid() != 0) {
        fs::permissions(folder_.path(), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(list.Save(path("Orvan.db")));
        fs::permissions(folder_.path(), fs::perms::owner_all);
    }
    // A target that is a folder cannot be replaced by a file, whoever runs the test.
    fs::create_directory(path("taken.db"));
    EXPECT_FALSE(list.Save(path("taken.db")));
    EXPECT_FALSE(list.Save(path("no-such-folder/Orvan.db")));

    // The first saved file must be unchanged, and it must be the only regular file left. The
    // "taken.db" folder is not counted, so this check catches any leftover temporary file.
    EXPECT_EQ(contents(path("Orvan.db")), before);
    int files = 0;
    for (const auto& entry : fs::directory_iterator(folder_.path()))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);
}

TEST(TransferListAdding, LimitCountsOnlyNewPictures)
{
    struct Case {
        int members;
        bool accepted;
    };
    // Only new paths count toward the limit of 100. For example, 97 members plus 3 new paths gives
    // 100, which is accepted, while 98 plus 3 gives 101, which is refused. In both cases the
    // result reports the 3 new pictures and the member count from before the add.
    for (const Case c : { Case { 98, false }, Case { 97, true } }) {
        SCOPED_TRACE(c.members);
        TransferList list;
        ASSERT_TRUE(list.Add(numberedPaths(c.members)).accepted);
        // Five selected thumbnails, two of them already on the list.
        const std::vector<std::string> selection { "/f/0.jpg", "/n/1.jpg", "/f/1.jpg", "/n/2.jpg",
            "/n/3.jpg" };
        const auto result = list.Add(selection);
        EXPECT_EQ(result.accepted, c.accepted);
        EXPECT_EQ(result.newPictures, 3);
        EXPECT_EQ(result.members, c.members);
        // A refused add leaves the list unchanged. An accepted add appends the new paths at the
        // end, in the order they were selected.
        EXPECT_EQ(list.size(), c.accepted ? c.members + 3 : c.members);
        EXPECT_EQ(list.IsMember("/n/1.jpg"), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(list.entries().back(), "/n/3.jpg");
        }
    }
}

TEST(TransferListAdding, LimitMessageNamesNewAndCurrentCounts)
{
    TransferList list;
    list.Add(numberedPaths(98));
    // The three "/n/" paths are all new, so 98 plus 3 goes over the limit and the add is refused.
    const auto refused = list.Add(numberedPaths(3, "/n/"));
    ASSERT_FALSE(refused.accepted);
    // The message is built from the refused result: its new-picture count (3) and the current
    // member count (98).
    EXPECT_EQ(TransferList::limitMessage(refused),
        "Es können maximal nur 100 Bilder pro Transfer übertragen werden.\n"
        "Es wurden 3 Bilder zum Hinzufügen ausgewählt.\n"
        "Die Transferliste enthält zurzeit 98 Bild(er).");
}

TEST(TransferListAdding, MemberOrRepeatedCandidateIsAddedOnce)
{
    TransferList list;
    list.Add({ "/a.jpg" });
    // Adding a path that is already a member counts as accepted, with zero new pictures. A path
    // repeated within a single call is added only once.
    const auto again = list.Add({ "/a.jpg" });
    EXPECT_TRUE(again.accepted);
    EXPECT_EQ(again.newPictures, 0);
    list.Add({ "/b.jpg", "/b.jpg" });
    EXPECT_EQ(list.entries(), (std::vector<std::string> { "/a.jpg", "/b.jpg" }));
}

TEST(TransferListRemoving, LastEntryGivesUpTheAlbum)
{
    TransferList list;
    list.Add({ "/a.jpg", "/b.jpg" });
    list.setAlbumFolder("album7");
    // A path that is not on the list is ignored, and the album folder stays as long as any entry
    // remains.
    list.Remove({ "/a.jpg", "/not-there.jpg" });
    EXPECT_EQ(list.albumFolder(), "album7");
    EXPECT_EQ(list.albumFolderToStore(), "album7");
    // Removing the last entry also clears the album folder, and Clear does the same.
    list.Remove({ "/b.jpg" });
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.albumFolder(), "");

    list.Add({ "/c.jpg" });
    list.setAlbumFolder("album8");
    list.Clear();
    EXPECT_FALSE(list.IsMember("/c.jpg"));
    EXPECT_EQ(list.albumFolder(), "");
}

TEST(TransferListSettling, OutcomeDecidesWhatStays)
{
    struct Case {
        const char* name;
        std::vector<std::string> unsent;
        SettleChoice choice;
        std::vector<std::string> entries;
        std::string album;
    };
    // With KeepUnsent, only the outcome's unsent paths stay, and they adopt the outcome's album
    // folder. If nothing was unsent, the list and the album folder are emptied. CancelEntirely
    // empties both even when some paths were unsent.
    const Case cases[] = {
        { "some failed", { "/b.jpg" }, SettleChoice::KeepUnsent, { "/b.jpg" }, "alb" },
        { "all sent", {}, SettleChoice::KeepUnsent, {}, "" },
        { "cancelled entirely", { "/b.jpg" }, SettleChoice::CancelEntirely, {}, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TransferList list;
        list.Add({ "/a.jpg", "/b.jpg" });
        // BeginTransfer copies the entries into pending, and Settle empties pending again in every
        // case.
        list.BeginTransfer();
        EXPECT_EQ(list.pending(), list.entries());
        TransferOutcome outcome;
        outcome.unsent = c.unsent;
        outcome.albumFolder = "alb";
        list.Settle(outcome, c.choice);
        EXPECT_EQ(list.entries(), c.entries);
        EXPECT_EQ(list.albumFolder(), c.album);
        EXPECT_FALSE(list.IsMember("/a.jpg"));
        EXPECT_EQ(list.IsMember("/b.jpg"), !c.entries.empty());
        EXPECT_TRUE(list.pending().empty());
    }
}

} // namespace
