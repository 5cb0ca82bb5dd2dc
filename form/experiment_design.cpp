/*
 * Turns the typed terrain count into a usable number and builds the comparison's two columns of
 * texts. Both columns go through Column, which puts the placeholder where there are no averages
 * yet.
 */
#include "form/experiment_design.h"

#include "logic/number_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace greedy::form {

const ExperimentViewDesign& ExperimentView()
{
    static const ExperimentViewDesign design{};
    return design;
}

int ExperimentViewDesign::TerrainsOf(std::string_view text) const
{
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = text.substr(negative ? 1 : 0);
    // An empty text, a lone "-", "+5" or "12a" gives the default; "-5" gives the minimum.
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return terrainsDefault;
    if (negative)
        return terrainsMin;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Only digits get this far, so an error means the value overflowed 64 bits.
    if (error != std::errc() || end != digits.data() + digits.size())
        return terrainsMax; // more digits than any count has
    return static_cast<int>(std::clamp<std::int64_t>(value, terrainsMin, terrainsMax));
}

namespace {

ComparisonColumn Column(const std::string& count, const AverageTexts& averages, bool any)
{
    const std::string& none = ExperimentView().noFigure;
    return {count, any ? averages.distance : none, any ? averages.percent : none};
}

} // namespace

ComparisonColumn RuleColumn(const ExperimentSummary& summary, std::string_view separator)
{
    const bool any = summary.terrains > 0;
    // Averages is called even with no terrains; Column then drops its texts.
    return Column(any ? IntegerText(summary.terrains) : ExperimentView().noFigure, summary.Averages(separator), any);
}

ComparisonColumn ClassColumn(const ClassFigures& figures)
{
    // The count bypasses the placeholder, so zero profiles read "0", "?", "?".
    return Column(IntegerText(figures.filed), figures.averages, figures.filed > 0);
}

} // namespace greedy::form
