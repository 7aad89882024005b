/*
 * Checks RegistryKey against a settings folder redirected by ORVAN_CONFIG_DIR: values written
 * through one key object are read back through a second one opened on the same name, missing
 * values give the defaults passed in, and a key built without a name stays closed.
 */
#include "app/registry_key.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class RegistryKeyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        qputenv("ORVAN_CONFIG_DIR", folder_.path().toLocal8Bit());
    }
    void TearDown() override { qunsetenv("ORVAN_CONFIG_DIR"); }

    QTemporaryDir folder_;
};

TEST_F(RegistryKeyTest, ValuesSurviveReopeningAndMissingOnesGiveDefaults)
{
    {
        orvan::app::RegistryKey key(QString::fromLatin1(orvan::app::RegistryKey::kOrvanKey));
        ASSERT_TRUE(key.isOpen());
        // 0xFFFFFFFF, the largest unsigned 32-bit value, checks that numbers round-trip whole; the
        // inner block closes this key before the second one opens.
        EXPECT_TRUE(key.writeNumber(QStringLiteral("AutoShowDelay"), 0xFFFFFFFFu));
        EXPECT_TRUE(key.writeString(QStringLiteral("LastUsedFolder"), QStringLiteral("Home/Bilder/Ürlaub/")));
        const unsigned char record[4] = { 44, 0, 0, 0xFF };
        EXPECT_TRUE(key.writeBinary(QStringLiteral("WindowPlacement"), record, 4));
    }
    orvan::app::RegistryKey key(QString::fromLatin1(orvan::app::RegistryKey::kOrvanKey));
    EXPECT_EQ(key.readNumber(QStringLiteral("AutoShowDelay"), 10), 0xFFFFFFFFu);
    EXPECT_EQ(key.readNumber(QStringLiteral("Missing"), 77), 77u);
    EXPECT_EQ(key.readString(QStringLiteral("LastUsedFolder")), QStringLiteral("Home/Bilder/Ürlaub/"));
    EXPECT_EQ(key.readString(QStringLiteral("Missing"), QStringLiteral("x")), QStringLiteral("x"));

    unsigned char back[4] = {};
    EXPECT_TRUE(key.readBinary(QStringLiteral("WindowPlacement"), back, 4));
    EXPECT_EQ(back[3], 0xFF);
    // readBinary refuses a buffer whose size differs from the stored length, here 44 bytes against
    // 4.
    unsigned char wrongSize[44] = {};
    EXPECT_FALSE(key.readBinary(QStringLiteral("WindowPlacement"), wrongSize, 44));
}

TEST_F(RegistryKeyTest, ClosedKeyReadsDefaultsAndRefusesWrites)
{
    // A key built without a name is not open: reads give the default and writes return false.
    orvan::app::RegistryKey key;
    EXPECT_FALSE(key.isOpen());
    EXPECT_EQ(key.readNumber(QStringLiteral("AutoShowDelay"), 10), 10u);
    EXPECT_FALSE(key.writeNumber(QStringLiteral("AutoShowDelay"), 3));
    EXPECT_FALSE(key.writeString(QStringLiteral("LastUsedFolder"), QStringLiteral("a")));
}

} // namespace
