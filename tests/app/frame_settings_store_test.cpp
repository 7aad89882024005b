/*
 * Tests how FrameSettingsStore loads and saves FrameSettings through a RegistryKey, after the
 * fixture points ORVAN_CONFIG_DIR at a temporary folder. load takes a screen width (1024 here)
 * that sets the upper limit of the selection view width; it replaces values that are out of range
 * or not numbers with their defaults and writes the corrected values back. save writes the list
 * from valuesToSave in a fixed order and clamps the index passed by reference. stored() reads a
 * value back as a number, or gives nullopt when the name is absent, so a missing value and 0 can
 * be told apart.
 */
#include "app/frame_settings_store.h"
#include "app/registry_key.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

using orvan::app::FrameSettingsStore;
using orvan::app::RegistryKey;
using orvan::ui::FrameSettings;

class FrameSettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        qputenv("ORVAN_CONFIG_DIR", folder_.path().toLocal8Bit());
    }
    void TearDown() override { qunsetenv("ORVAN_CONFIG_DIR"); }

    static std::optional<uint32_t> stored(const char* name)
    {
        RegistryKey key(QString::fromLatin1(RegistryKey::kOrvanKey));
        if (!key.contains(QString::fromLatin1(name)))
            return std::nullopt;
        return key.readNumber(QString::fromLatin1(name), 0);
    }

    QTemporaryDir folder_;
};

// The index -5 comes back as 0; only the ten listed values are written, while the eight absent
// ones still have their defaults in FrameSettings (1, 500, 320 and 25 for the four checked at the
// end).
TEST_F(FrameSettingsStoreTest, FirstStartWritesTheCorrectedDefaultsOnly)
{
    RegistryKey key(QString::fromLatin1(RegistryKey::kOrvanKey));
    FrameSettings settings;
    int index = -5;
    FrameSettingsStore::load(key, settings, index, 1024);
    EXPECT_EQ(index, 0);
    struct Expected {
        const char* name;
        uint32_t value;
    };
    for (const Expected& e : { Expected { "AutoShowDelay", 10 }, Expected { "SelectionViewWidth", 170 },
             Expected { "BackgroundColor", 0x000000 }, Expected { "BackgroundColor2", 0xFFFFFF },
             Expected { "SelectionBackgroundColor", 0xFFFFFF }, Expected { "SelectionTextColor", 0x000000 },
             Expected { "PreviewBackgroundColor", 0xFFFFFF }, Expected { "PreviewTextColor", 0x000000 },
             Expected { "MonitorGamma", 100 }, Expected { "LastPictureIndex", 0 } }) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(stored(e.name), e.value);
    }
    for (const char* absent : { "HighQualityForPreview", "AutoSelectionView", "ExifInfoInPicture",
             "HtmlDialogW", "HtmlDialogH", "IntensityLevel", "FullPageMode", "WindowPlacement" }) {
        SCOPED_TRACE(absent);
        EXPECT_FALSE(stored(absent).has_value());
    }
    EXPECT_EQ(settings.exifInfoInPicture, 1);
    EXPECT_EQ(settings.htmlDialogW, 500);
    EXPECT_EQ(settings.htmlDialogH, 320);
    EXPECT_EQ(settings.intensityLevel, 25);
}

TEST_F(FrameSettingsStoreTest, OutOfRangeValuesAreCorrectedAndWrittenBack)
{
    struct Case {
        const char* name;
        uint32_t stored;
        uint32_t expected;
    };
    // Accepted ranges shown by the cases: AutoShowDelay 1 to 10000, else 10; SelectionViewWidth
    // 100 to width - 149 (875 for 1024), else 170; MonitorGamma 20 to 500, else 100;
    // LastPictureIndex 0xFFFFFFFF read as -1 becomes 0; a colour of 0xFFFFFFFF is reset to black
    // for BackgroundColor and to white for BackgroundColor2.
    const Case cases[] = {
        { "AutoShowDelay", 0, 10 },
        { "AutoShowDelay", 10001, 10 },
        { "AutoShowDelay", 10000, 10000 },
        { "AutoShowDelay", 1, 1 },
        { "AutoShowDelay", 0xFFFFFFFF, 10 },
        { "SelectionViewWidth", 99, 170 },
        { "SelectionViewWidth", 100, 100 },
        { "SelectionViewWidth", 875, 875 }, // 1024 - 149
        { "SelectionViewWidth", 876, 170 },
        { "SelectionViewWidth", 0xFFFFFF00, 170 }, // negative
        { "MonitorGamma", 19, 100 },
        { "MonitorGamma", 20, 20 },
        { "MonitorGamma", 500, 500 },
        { "MonitorGamma", 501, 100 },
        { "LastPictureIndex", 0xFFFFFFFF, 0 }, // -1
        { "LastPictureIndex", 41, 41 },
        { "BackgroundColor", 0xFFFFFFFF, 0x000000 },
        { "BackgroundColor", 0x00FFFFFF, 0x00FFFFFF },
        { "BackgroundColor2", 0xFFFFFFFF, 0xFFFFFF },
        { "PreviewTextColor", 0x00123456, 0x00123456 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.stored));
        {
            RegistryKey key(QString::fromLatin1(RegistryKey::kOrvanKey));
            ASSERT_TRUE(key.writeNumber(QString::fromLatin1(c.name), c.stored));
        }
        RegistryKey key(QString::fromLatin1(RegistryKey::kOrvanKey));
        FrameSettings s;
        int index = 0;
        FrameSettingsStore::load(key, s, index, 1024);
        // Picks the loaded field that matches the case's name; the last branch covers
        // PreviewTextColor.
        const uint32_t loaded = std::string(c.name) == "AutoShowDelay" ? uint32_t(s.autoShowDelay)
            : std::string(c.name) == "SelectionViewWidth"              ? uint32_t(s.selectionViewWidth)
            : std::string(c.name) == "MonitorGamma"                    ? uint32_t(s.monitorGamma)
            : std::string(c.name) == "LastPictureIndex"                ? uint32_t(index)
            : std::string(c.name) == "BackgroundColor"                 ? s.backgroundColor
            : std::string(c.name) == "BackgroundColor2"                ? s.backgroundColor2
                                                                       : s.previewTextColor;
        EXPECT_EQ(loaded, c.expected);
        // The corrected value is also found in storage afterwards.
        EXPECT_EQ(stored(c.name), c.expected);
    }
}

// Text that cannot be read as a number falls back to the default, which is then stored as a
// number.
TEST_F(FrameSettingsStoreTest, ValuesThatAreNoNumbersAreReplacedByTheirDefault)
{
    {
        RegistryKey key(QString::fromLatin1(RegistryKey::kOrvanKey));
        ASSERT_TRUE(key.writeString(QStringLiteral("AutoShowDelay"), QStringLiteral("abc")));
        ASSERT_TRUE(key.writeString(QStringLiteral("MonitorGamma"), QStringLiteral("hell")));
    }
    RegistryKey key(QString::fromLatin1(RegistryKey::kOrvanKey));
    FrameSettings s;
    int index = 0;
    FrameSettingsStore::load(key, s, index, 1024);
    EXPECT_EQ(s.autoShowDelay, 10);
    EXPECT_EQ(stored("AutoShowDelay"), 10u);
    EXPECT_EQ(s.monitorGamma, 100);
    EXPECT_EQ(stored("MonitorGamma"), 100u);
}

// The index -3 is clamped to 0, both in the variable and in storage; with the last argument true,
// FTPUploadFolder is still written but left empty, and with false the album name itself is stored.
TEST_F(FrameSettingsStoreTest, SaveWritesInOrderAndDropsTheAlbumOfAnEmptyList)
{
    FrameSettings s;
    s.highQualityForPreview = true;
    s.exifInfoInPicture = 2;
    s.fullPageMode = true;
    s.htmlDialogW = 640;
    s.htmlDialogH = 480;
    s.intensityLevel = 40;
    s.ftpUploadFolder = QStringLiteral("album-17");
    int index = -3;
    {
        RegistryKey key(QString::fromLatin1(RegistryKey::kOrvanKey));
        FrameSettingsStore::save(key, s, index, true);
    }
    EXPECT_EQ(index, 0);
    EXPECT_EQ(stored("LastPictureIndex"), 0u);
    EXPECT_EQ(stored("HighQualityForPreview"), 1u);
    EXPECT_EQ(stored("ExifInfoInPicture"), 2u);
    EXPECT_EQ(stored("FullPageMode"), 1u);
    EXPECT_EQ(stored("HtmlDialogW"), 640u);
    EXPECT_EQ(stored("HtmlDialogH"), 480u);
    EXPECT_EQ(stored("IntensityLevel"), 40u);
    RegistryKey key(QString::fromLatin1(RegistryKey::kOrvanKey));
    EXPECT_TRUE(key.contains(QStringLiteral("FTPUploadFolder")));
    EXPECT_EQ(key.readString(QStringLiteral("FTPUploadFolder")), QString());

    s.ftpUploadFolder = QStringLiteral("album-18");
    FrameSettingsStore::save(key, s, index, false);
    EXPECT_EQ(key.readString(QStringLiteral("FTPUploadFolder")), QStringLiteral("album-18"));
}

// The names must come out in exactly this order; with the last argument false, FTPUploadFolder is
// still the last entry.
TEST_F(FrameSettingsStoreTest, ValuesLeaveInTheirFixedOrder)
{
    FrameSettings s;
    int index = 7;
    QStringList names;
    for (const auto& v : FrameSettingsStore::valuesToSave(s, index, false))
        names.append(v.name);
    EXPECT_EQ(names,
        (QStringList { "LastPictureIndex", "HighQualityForPreview", "ExifInfoInPicture", "FullPageMode",
            "HtmlDialogW", "HtmlDialogH", "IntensityLevel", "FTPUploadFolder" }));
}

} // namespace
