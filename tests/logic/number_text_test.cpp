#include "logic/number_text.h"

#include <gtest/gtest.h>

namespace greedy {
namespace {

TEST(NumberText, Smoke)
{
    EXPECT_EQ(FixedPointText(60.625, 2, "."), "60.63");
    EXPECT_EQ(FixedPointText(9999.5, 0, "."), "1E4");
    EXPECT_EQ(FixedPointText(12345.6, 0, ","), "1,235E4");
    EXPECT_EQ(FixedPointText(100000, 0, "."), "1E5");
    EXPECT_EQ(FixedPointText(0, 2, "."), "0.00");
    EXPECT_EQ(FixedPointText(100, 2, "."), "100.00");
    EXPECT_EQ(FixedPointText(0.006, 2, "."), "0.01");
    EXPECT_EQ(IntegerText(-12), "-12");
}

} // namespace
} // namespace greedy
