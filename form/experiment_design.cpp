#include "form/experiment_design.h"

#include "logic/number_text.h"

namespace greedy::form {

const ExperimentViewDesign& ExperimentView()
{
    static const ExperimentViewDesign design{};
    return design;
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
    return Column(any ? IntegerText(summary.terrains) : ExperimentView().noFigure, summary.Averages(separator), any);
}

ComparisonColumn ClassColumn(const ClassFigures& figures)
{
    return Column(IntegerText(figures.filed), figures.averages, figures.filed > 0);
}

} // namespace greedy::form
