// How the program names what it shows, and the seeds it takes: the rules
// both front ends take from the logic instead of writing them themselves.

#include "logic/messages.h"
#include "logic/seed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace greedy {
namespace {

TEST(Names, CellButtonsWithAndWithoutTheirHeight)
{
    EXPECT_EQ(CellName(137, "92551"), "Feld 137, Höhe 92551");
    EXPECT_EQ(CellName(1, "0"), "Feld 1, Höhe 0");
    EXPECT_EQ(CellName(256, ""), "Feld 256");
}

TEST(Names, ResultsAndGridCellsSayWhatTheyShow)
{
    EXPECT_EQ(NamedText("Abstand zum Maximalwert", "12537"), "Abstand zum Maximalwert: 12537");
    EXPECT_EQ(NamedText("Durchschnittlicher Abstand in Prozent", "?"), "Durchschnittlicher Abstand in Prozent: ?");
    EXPECT_EQ(GridCellName("Wert", "15665"), "Wert 15665");
    EXPECT_EQ(GridCellName("Percent", "60,63 %"), "Percent 60,63 %");
    // An empty cell is left to the screen reader's own word for it.
    EXPECT_EQ(GridCellName("Wert", ""), "");
}

struct SeparatorCase {
    const char* name;
    std::string fromSettings;
    std::string used;
};

void PrintTo(const SeparatorCase& c, std::ostream* os) { *os << c.name; }

class DecimalSeparatorTest : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(DecimalSeparatorTest, OneCharacterOrAFullStop)
{
    EXPECT_EQ(DecimalSeparator(GetParam().fromSettings), GetParam().used);
}

INSTANTIATE_TEST_SUITE_P(Settings, DecimalSeparatorTest,
                         ::testing::Values(SeparatorCase{"Comma", ",", ","}, SeparatorCase{"FullStop", ".", "."},
                                           // U+066B, two bytes of UTF-8 but one character
                                           SeparatorCase{"ArabicSeparator", "\xd9\xab", "\xd9\xab"},
                                           SeparatorCase{"Nothing", "", "."},
                                           SeparatorCase{"TwoCharacters", ",,", "."},
                                           SeparatorCase{"ACharacterAndAMark", ",\xcc\x81", "."},
                                           SeparatorCase{"AStrayContinuationByte", "\x80", "."}),
                         [](const auto& info) { return info.param.name; });

TEST(Seeds, PlainDecimalDigitsFromZeroToTheLargest)
{
    EXPECT_EQ(ParseSeed("0"), std::optional<std::uint64_t>(0));
    EXPECT_EQ(ParseSeed("2026"), std::optional<std::uint64_t>(2026));
    EXPECT_EQ(ParseSeed("18446744073709551615"), std::optional<std::uint64_t>(18446744073709551615ULL));
    EXPECT_EQ(SeedRange(), "0 bis 18446744073709551615");
}

TEST(Seeds, AnythingElseIsNoSeed)
{
    for (const char* text : {"", "-1", "+1", " 7", "7 ", "7a", "0x10", "1e3", "18446744073709551616", "٣"})
        EXPECT_EQ(ParseSeed(text), std::nullopt) << '"' << text << '"';
}

TEST(Notices, AnUnusableSeedNamesWhatWasGivenAndWhatIsAllowed)
{
    EXPECT_EQ(UnusableSeedNotice("abc"),
              "„abc“ ist kein gültiger Startwert (erlaubt: 0 bis 18446744073709551615); die Geländeprofile sind zufällig.");
}

} // namespace
} // namespace greedy
