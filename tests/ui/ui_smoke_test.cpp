/*
 * Numbers absent from the string table give empty text.
 */
#include "resources/strings.h"

#include <gtest/gtest.h>

TEST(StringTable, UnknownNumberGivesEmptyText)
{
    EXPECT_TRUE(orvan::resources::text(1).empty());
    EXPECT_TRUE(orvan::resources::text(0).empty());
}
