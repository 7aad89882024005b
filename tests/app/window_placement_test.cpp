/*
 * Tests WindowPlacement's fixed 44-byte record: encoding and decoding, rejecting damaged records,
 * storing and reading it through a RegistryKey, and moving a window back onto a screen. The helper
 * record() builds the expected bytes, so each case reads as its eleven 32-bit fields.
 */
#include "app/window_placement.h"

#include "app/registry_key.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {

using orvan::app::WindowPlacement;

// Writes each field as four little-endian bytes, cast to unsigned so that -1 becomes FF FF FF FF;
// it takes at most eleven fields, and any bytes after the last field stay zero.
std::array<unsigned char, 44> record(std::initializer_list<int32_t> fields)
{
    std::array<unsigned char, 44> bytes {};
    int at = 0;
    for (int32_t field : fields) {
        const auto bits = static_cast<uint32_t>(field);
        for (int i = 0; i < 4; ++i)
            bytes[static_cast<size_t>(at + i)] = static_cast<unsigned char>(bits >> (8 * i));
        at += 4;
    }
    return bytes;
}

TEST(WindowPlacement, RecordIsFortyFourLittleEndianBytes)
{
    WindowPlacement placement;
    placement.showCommand = WindowPlacement::kShowMaximized;
    placement.normal = QRect(QPoint(-8, 20), QPoint(1031, 767)); // right and bottom exclusive: 1032, 768
    const auto bytes = placement.toBytes();
    // The fields are the length 44, a zero, the show command 3, four -1 values, then the left,
    // top, right and bottom of the normal rectangle.
    EXPECT_EQ(bytes, record({ 44, 0, 3, -1, -1, -1, -1, -8, 20, 1032, 768 }));

    const auto back = WindowPlacement::fromBytes(bytes.data(), 44);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->showCommand, WindowPlacement::kShowMaximized);
    EXPECT_EQ(back->normal, placement.normal);
}

TEST(WindowPlacement, DamagedRecordsAreNotApplied)
{
    // A record is refused when it is shorter than 44 bytes, when its length field is not 44, when
    // the rectangle has no width or is upside down, or when its width of 4000000000 would not fit
    // in 32 bits.
    const struct {
        const char* name;
        std::array<unsigned char, 44> bytes;
        int size;
    } cases[] = {
        { "short", record({ 44, 0, 1, -1, -1, -1, -1, 0, 0, 100, 100 }), 40 },
        { "wrong length field", record({ 40, 0, 1, -1, -1, -1, -1, 0, 0, 100, 100 }), 44 },
        { "empty rectangle", record({ 44, 0, 1, -1, -1, -1, -1, 50, 50, 50, 100 }), 44 },
        { "upside down", record({ 44, 0, 1, -1, -1, -1, -1, 0, 100, 100, 0 }), 44 },
        { "absurd size", record({ 44, 0, 1, -1, -1, -1, -1, -2000000000, 0, 2000000000, 100 }), 44 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(WindowPlacement::fromBytes(c.bytes.data(), c.size));
    }
    // A null buffer is refused as well.
    EXPECT_FALSE(WindowPlacement::fromBytes(nullptr, 44));
}

TEST(WindowPlacement, SettingsGiveBackWhatWasStoredAndNothingForAShortValue)
{
    using orvan::app::RegistryKey;
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    qputenv("ORVAN_CONFIG_DIR", config.path().toLocal8Bit());
    RegistryKey key(QString::fromLatin1(RegistryKey::kOrvanKey));
    EXPECT_FALSE(WindowPlacement::stored(key));

    WindowPlacement placement;
    placement.showCommand = WindowPlacement::kShowMaximized;
    placement.normal = QRect(30, 40, 800, 600);
    ASSERT_TRUE(placement.store(key));
    const auto back = WindowPlacement::stored(key);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->showCommand, WindowPlacement::kShowMaximized);
    EXPECT_EQ(back->normal, placement.normal);

    const auto bytes = record({ 44, 0, 1, -1, -1, -1, -1, 0, 0, 100, 100 });
    // Only 40 of the 44 bytes are stored, so stored() must treat the short value as absent.
    ASSERT_TRUE(key.writeBinary(QStringLiteral("WindowPlacement"), bytes.data(), 40));
    EXPECT_FALSE(WindowPlacement::stored(key));
    qunsetenv("ORVAN_CONFIG_DIR");
}

TEST(WindowPlacement, WindowStoredOffEveryScreenComesBackOntoTheScreen)
{
    QWidget window;
    WindowPlacement placement;
    // The stored position lies far off any screen; applyTo must keep the size but move the window
    // so that it meets the primary screen.
    placement.normal = QRect(50000, 50000, 640, 480);
    placement.applyTo(window);
    EXPECT_EQ(window.geometry().size(), QSize(640, 480));
    EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().intersects(window.geometry()));

    // A position that is on screen is applied unchanged.
    placement.normal = QRect(10, 20, 300, 200);
    placement.applyTo(window);
    EXPECT_EQ(window.geometry(), QRect(10, 20, 300, 200));
}

} // namespace
