/*
 * Checks gammaTableFor, which returns a table only for gamma values from 20 to 500 other than 100,
 * with entries matching the expected values listed below.
 */
#include "picture/gamma_table.h"

#include <gtest/gtest.h>

namespace orvan::picture {
namespace {

TEST(GammaTable, OnlyValuesFrom20To500OtherThan100Correct)
{
    const struct {
        int gamma;
        bool corrects;
    } cases[] = { { 19, false }, { 20, true }, { 99, true }, { 100, false }, { 101, true }, { 500, true },
        { 501, false }, { -100, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gamma);
        // 100, and anything outside 20 to 500, gives nullptr.
        EXPECT_EQ(gammaTableFor(c.gamma) != nullptr, c.corrects);
    }
}

TEST(GammaTable, EntriesFollowTheFormulaWith25599)
{
    const struct {
        int gamma;
        int in;
        int out;
    } cases[] = {
        { 200, 1, 16 },
        { 200, 2, 22 },
        { 200, 4, 32 },
        { 200, 128, 181 },
        { 200, 255, 255 },
        { 50, 1, 0 },
        { 50, 128, 64 },
        { 50, 254, 253 },
        { 50, 255, 255 },
        { 200, 0, 0 },
        // 255.99 rather than 256 (which gives 189 and 223) or 255 (which gives 33).
        { 200, 139, 188 },
        { 50, 238, 222 },
        { 50, 93, 34 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "gamma " << c.gamma << " entry " << c.in);
        // The expected values match floor(255.99 * (in / 255)^(100 / gamma)); for gamma 200 and
        // entry 128, the root of 0.502 is about 0.7085, and times 255.99 that is about 181.4,
        // which cuts to 181.
        EXPECT_EQ((*gammaTableFor(c.gamma))[c.in], c.out);
    }
}

} // namespace
} // namespace orvan::picture
