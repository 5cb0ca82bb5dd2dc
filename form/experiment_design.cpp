#include "form/experiment_design.h"

namespace greedy::form {

const ExperimentViewDesign& ExperimentView()
{
    static const ExperimentViewDesign design{};
    return design;
}

} // namespace greedy::form
