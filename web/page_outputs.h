#pragma once
// Where the logic's outputs reach the page: every output goes to the page's
// object (outputs.js), one method per call. The control written to goes as
// its role's name (page_design.h), cells as their numbers 1..256. Where the
// desktop names what a control shows by a rule of logic/messages.h, the
// name goes along.

#include "logic/outputs.h"

#include <emscripten/val.h>

#include <memory>

namespace greedy::web {

std::unique_ptr<Outputs> MakePageOutputs(emscripten::val target);

} // namespace greedy::web
