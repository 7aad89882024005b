/*
 * Checks how gamma and delay settings are parsed from typed text and corrected when read back as
 * stored numbers.
 */
#include "ui/common/setting_rules.h"

#include <gtest/gtest.h>

namespace {

using namespace orvan::ui;

struct TextCase {
    const char* text;
    int expected;
};

TEST(SettingRules, GammaTextIsTimesHundredTruncatedAndOutOfRangeIsOne)
{
    // Gamma text is read as a number times 100 with the fraction cut off, so 2.555 gives 255 and
    // 0.29 gives 29. Values outside 0.2 to 5, a comma, words, empty text, nan and huge numbers all
    // give 100; surrounding blanks are accepted.
    const TextCase cases[] = { { "0.2", 20 }, { "0.29", 29 }, { "1.15", 115 }, { "5.01", 100 },
        { "0.19", 100 }, { "2.555", 255 }, { "5", 500 }, { "1.00", 100 }, { "1,5", 100 }, { "abc", 100 },
        { "", 100 }, { "-1", 100 }, { "nan", 100 }, { "1e308", 100 }, { " 2.5 ", 250 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(gammaFromText(QString::fromLatin1(c.text)), c.expected);
    }
}

TEST(SettingRules, DelayTextBelowOneOrNoNumberIsTenAndLargeIsKept)
{
    // Whole numbers of at least 1 are kept, even 10001. Fractions, words, empty text and a value
    // beyond 32 bits give 10.
    const TextCase cases[] = { { "0", 10 }, { "-5", 10 }, { "abc", 10 }, { "", 10 }, { "1", 1 }, { "12", 12 },
        { "10001", 10001 }, { "3.5", 10 }, { "99999999999", 10 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(delayFromText(QString::fromLatin1(c.text)), c.expected);
    }
}

TEST(SettingRules, StoredValuesOutsideTheirRangeAreCorrected)
{
    EXPECT_EQ(correctedDelay(0), 10);
    EXPECT_EQ(correctedDelay(1), 1);
    EXPECT_EQ(correctedDelay(10000), 10000);
    // Stored delays keep 1 to 10000 and all others become 10, so a stored 10001 is corrected even
    // though typed text keeps it.
    EXPECT_EQ(correctedDelay(10001), 10);
    EXPECT_EQ(correctedDelay(0xFFFFFFFFu), 10);
    EXPECT_EQ(correctedGamma(19), 100);
    EXPECT_EQ(correctedGamma(20), 20);
    EXPECT_EQ(correctedGamma(500), 500);
    EXPECT_EQ(correctedGamma(501), 100);
    // gammaText() shows the stored hundredths with two decimals, for example 20 as 0.20.
    EXPECT_EQ(gammaText(100), QStringLiteral("1.00"));
    EXPECT_EQ(gammaText(255), QStringLiteral("2.55"));
    EXPECT_EQ(gammaText(20), QStringLiteral("0.20"));
}

} // namespace
