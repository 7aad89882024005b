/*
 * Checks the stored form of favourites: triples of name, folder path and tree path, each field
 * followed by a bar. The first test reads stored strings, counts the entries and writes them back,
 * then reads the written form again to show it stays the same. The second test checks which
 * additions are refused.
 */
#include "ui/tree/favourites.h"

#include <gtest/gtest.h>

namespace orvan::ui {
namespace {

TEST(Favourites, StoredFormRoundTrip)
{
    struct Case {
        const char* name;
        QString stored;
        int count;
        QString saved;
    };
    // Three fields, each ending in a bar, make one complete favourite.
    const QString one = QStringLiteral("Urlaub|/home/anna/Bilder/Urlaub|/home/anna/Bilder/Urlaub/|");
    // Fields that don't fill a triple are dropped on reading, so saving gives the shorter form;
    // text after the last bar counts as a field, and writing adds its bar.
    const Case cases[] = {
        { "one triple", one, 1, one },
        { "fourth string dropped", one + QStringLiteral("Rest|"), 1, one },
        { "rest after the last bar counts", one + QStringLiteral("a|b|c"), 2,
            one + QStringLiteral("a|b|c|") },
        { "incomplete second triple", one + QStringLiteral("a|b|"), 1, one },
        { "empty", QString(), 0, QString() },
        { "two strings only", QStringLiteral("a|b|"), 0, QString() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Favourites favourites = Favourites::parse(c.stored);
        EXPECT_EQ(static_cast<int>(favourites.entries().size()), c.count);
        EXPECT_EQ(favourites.serialise(), c.saved);
        // Reading the written form again must give it unchanged.
        EXPECT_EQ(Favourites::parse(favourites.serialise()).serialise(), c.saved);
    }
    const Favourites parsed = Favourites::parse(one);
    ASSERT_NE(parsed.find(QStringLiteral("Urlaub")), nullptr);
    EXPECT_EQ(parsed.find(QStringLiteral("Urlaub"))->folderPath, QStringLiteral("/home/anna/Bilder/Urlaub"));
    EXPECT_EQ(parsed.find(QStringLiteral("Urlaub"))->treePath, QStringLiteral("/home/anna/Bilder/Urlaub/"));
    // Lookup by name is case-sensitive.
    EXPECT_EQ(parsed.find(QStringLiteral("urlaub")), nullptr);
}

// A "|" inside a string would shift every later favourite when the list is read back.
TEST(Favourites, RefusesDuplicatesAndBars)
{
    Favourites favourites;
    EXPECT_TRUE(favourites.add({ QStringLiteral("A"), QStringLiteral("/a"), QStringLiteral("/a/") }));
    const Favourite refused[] = {
        { QStringLiteral("A"), QStringLiteral("/b"), QStringLiteral("/b/") },
        { QStringLiteral("B|C"), QStringLiteral("/b"), QStringLiteral("/b/") },
        { QStringLiteral("B"), QStringLiteral("/b|c"), QStringLiteral("/b|c/") },
    };
    for (const Favourite& favourite : refused) {
        SCOPED_TRACE(favourite.name.toStdString());
        EXPECT_FALSE(favourites.add(favourite));
        // Each refusal leaves the list exactly as it was.
        EXPECT_EQ(favourites.serialise(), QStringLiteral("A|/a|/a/|"));
    }
    // Names that differ only in case are distinct, so "a" is accepted beside "A".
    EXPECT_TRUE(favourites.add({ QStringLiteral("a"), QStringLiteral("/b"), QStringLiteral("/b/") }));
    favourites.remove(QStringLiteral("A"));
    EXPECT_EQ(favourites.serialise(), QStringLiteral("a|/b|/b/|"));
}

} // namespace
} // namespace orvan::ui
