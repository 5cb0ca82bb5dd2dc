// How the program names what it shows, and the seeds it takes: the rules
// both front ends take from the logic instead of writing them themselves.

#include "logic/messages.h"
#include "logic/seed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace greedy {
namespace {

// The height comes in as text. An empty text drops the whole part after the number, comma
// included, whereas "0" is a height like any other.
TEST(Names, CellButtonsWithAndWithoutTheirHeight)
{
    EXPECT_EQ(CellName(137, "92551"), "Feld 137, Höhe 92551");
    EXPECT_EQ(CellName(1, "0"), "Feld 1, Höhe 0");
    EXPECT_EQ(CellName(256, ""), "Feld 256");
}

TEST(Names, ResultsAndGridCellsSayWhatTheyShow)
{
    // The value is passed on as it stands, even the "?" shown in place of a number. Results are
    // joined to their name by a colon, grid cells only by a space.
    EXPECT_EQ(NamedText("Abstand zum Maximalwert", "12537"), "Abstand zum Maximalwert: 12537");
    EXPECT_EQ(NamedText("Durchschnittlicher Abstand in Prozent", "?"), "Durchschnittlicher Abstand in Prozent: ?");
    EXPECT_EQ(GridCellName("Wert", "15665"), "Wert 15665");
    EXPECT_EQ(GridCellName("Percent", "60,63 %"), "Percent 60,63 %");
    // An empty cell is left to the screen reader's own word for it.
    EXPECT_EQ(GridCellName("Wert", ""), "");
}

// The name labels the case in the test output; the other two are the text from the settings and
// the separator that must come of it.
struct SeparatorCase {
    const char* name;
    std::string fromSettings;
    std::string used;
};

// GoogleTest finds this through the argument's namespace and prints the case by its name instead
// of dumping its bytes.
void PrintTo(const SeparatorCase& c, std::ostream* os) { *os << c.name; }

class DecimalSeparatorTest : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(DecimalSeparatorTest, OneCharacterOrAFullStop)
{
    EXPECT_EQ(DecimalSeparator(GetParam().fromSettings), GetParam().used);
}

// Characters are counted, not bytes, and anything but exactly one falls back to the full stop. The
// comma with U+0301 looks like one sign but is two code points, and 0x80 can't begin a UTF-8
// character.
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
    // The largest seed is 2^64 - 1, so the whole range of std::uint64_t can be entered.
    EXPECT_EQ(ParseSeed("18446744073709551615"), std::optional<std::uint64_t>(18446744073709551615ULL));
    EXPECT_EQ(SeedRange(), "0 bis 18446744073709551615");
}

TEST(Seeds, AnythingElseIsNoSeed)
{
    // Blanks are not trimmed and signs not accepted. 18446744073709551616 is 2^64, one above the
    // largest, and must be refused rather than wrap round to 0. The last text is an Arabic-Indic
    // three: a digit, but not an ASCII one.
    for (const char* text : {"", "-1", "+1", " 7", "7 ", "7a", "0x10", "1e3", "18446744073709551616", "٣"})
        EXPECT_EQ(ParseSeed(text), std::nullopt) << '"' << text << '"';
}

TEST(Notices, AnUnusableSeedNamesWhatWasGivenAndWhatIsAllowed)
{
    EXPECT_EQ(UnusableSeedNotice("abc"),
              "„abc“ ist kein gültiger Startwert (erlaubt: 0 bis 18446744073709551615); die Geländeprofile sind zufällig.");
}

// The experiment window's sentences, worked out from a summary the test
// fills in: 3 of 8 terrains on the peak, 10 steps, distances 800 in all.
ExperimentSummary EightTerrains()
{
    ExperimentSummary summary;
    // Pairs of rank and distance. Three rows have rank 1, which gives 3 of 8 or 37.50 %; the
    // distances average 800 / 8 = 100.
    const std::vector<std::pair<int, Height>> ends{{1, 0}, {1, 0}, {1, 0}, {2, 100}, {5, 200}, {5, 100}, {20, 200}, {31, 200}};
    for (const auto& [rank, distance] : ends) {
        ExperimentRow row;
        row.rank = rank;
        row.peak = rank == 1;
        // Three walks of 2 steps and five of 1 make 11 steps, or 1.375 on average, shown as 1.38.
        row.steps = rank == 1 ? 2 : 1;
        row.distance = distance;
        // Treats each maximum as 1000: a distance of 200 gives 80 %. The eight values add up to
        // 720, so their mean is 90 %.
        row.percent = 100.0 - static_cast<double>(distance) / 10.0;
        summary.Add(row);
    }
    return summary;
}

TEST(ExperimentTexts, SummaryInTheLocalesNumbers)
{
    const ExperimentSummary summary = EightTerrains();
    EXPECT_EQ(ExperimentSummaryLines(summary, ","),
              (std::vector<std::string>{"Die Regel endete auf 3 von 8 Geländen auf dem höchsten Feld (37,50 %).",
                                        "Im Mittel 1,38 Schritte vom Startfeld aus.",
                                        "Durchschnittlicher Abstand zum Maximalwert 100, durchschnittlich 90,00%."}));
    // Without a single terrain there is no mean to state, so the summary has no lines at all.
    EXPECT_TRUE(ExperimentSummaryLines(ExperimentSummary{}, ",").empty());
    // The spoken text is the closing notice followed by the same three sentences, joined by
    // blanks.
    EXPECT_EQ(ExperimentEndSpeech(ExperimentFinished(8, 42), summary, "."),
              "Fertig: 8 Gelände mit Startwert 42. Die Regel endete auf 3 von 8 Geländen auf dem höchsten Feld "
              "(37.50 %). Im Mittel 1.38 Schritte vom Startfeld aus. Durchschnittlicher Abstand zum Maximalwert "
              "100, durchschnittlich 90.00%.");
}

TEST(ExperimentTexts, ProgressStopAndCountsInTheRightCase)
{
    // After "von" a total of 1 takes "Gelände" and a larger one the dative "Geländen"; a bare
    // count as in "Fertig: 8 Gelände" has the same form for one and many.
    EXPECT_EQ(ExperimentProgress(0, 1), "0 von 1 Gelände");
    EXPECT_EQ(ExperimentProgress(5120, 1000000), "5120 von 1000000 Geländen");
    EXPECT_EQ(ExperimentStopped(5120, 1000000, 7), "Abgebrochen nach 5120 von 1000000 Geländen (Startwert 7).");
    EXPECT_EQ(ExperimentFinished(1, 18446744073709551615u), "Fertig: 1 Gelände mit Startwert 18446744073709551615.");
    EXPECT_EQ(CsvWritten(1, "a.csv"), "1 Zeile in „a.csv“ gespeichert.");
    EXPECT_EQ(CsvSaving(1, "a.csv"), "1 Zeile wird in „a.csv“ gespeichert …");
    // The verb follows the count as well: "wird" for one row, "werden" for more.
    EXPECT_EQ(CsvSaving(1000000, "a.csv"), "1000000 Zeilen werden in „a.csv“ gespeichert …");
    EXPECT_EQ(CsvSaveCancelled("a.csv"), "Speichern abgebrochen: „a.csv“ wurde nicht geschrieben.");
    EXPECT_EQ(ExperimentCsvFileName(42, 1000), "experiment-42-1000.csv");
}

TEST(ExperimentTexts, RankClassesAndShares)
{
    EXPECT_EQ(RankClassName(1), "1");
    // There are 20 classes: ranks 1 to 19 have one each, and the last takes every rank from 20 on.
    EXPECT_EQ(RankClassName(RankClasses - 1), "19");
    EXPECT_EQ(RankClassName(RankClasses), "20 und tiefer");
    EXPECT_EQ(ShareText(1, 3, ","), "33,33 %");
    EXPECT_EQ(ShareText(2, 3, "."), "66.67 %");
    EXPECT_EQ(ShareText(5, 5, "."), "100.00 %");
    // A share of nothing is 0.00 %, not the result of a division by zero.
    EXPECT_EQ(ShareText(0, 0, "."), "0.00 %");
    const std::string chart = RankChartDescription(EightTerrains());
    // Classes without a terrain are read out too, as rank 3 is here. Ranks 20 and 31 fall together
    // into the open last class, hence its 2 terrains.
    EXPECT_NE(chart.find(" Rang 1: 3 Gelände. Rang 2: 1 Gelände. Rang 3: 0 Gelände."), std::string::npos) << chart;
    EXPECT_NE(chart.find(" Rang 20 und tiefer: 2 Gelände."), std::string::npos) << chart;
}

TEST(ExperimentTexts, AnUnusableSeedSaysWhatIsAllowed)
{
    // Unlike the notice above, this one also allows an empty entry, which stands for drawing a new
    // seed.
    EXPECT_EQ(UnusableExperimentSeed("-1"),
              "„-1“ ist kein gültiger Startwert (erlaubt: 0 bis 18446744073709551615; leer: ein neuer wird gezogen).");
}

} // namespace
} // namespace greedy
