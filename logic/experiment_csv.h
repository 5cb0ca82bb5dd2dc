#pragma once
// The experiment's rows as CSV for data lessons: UTF-8, fields separated by
// ";", one line per terrain. Integers as the window writes them, the
// percentage with the digits Label5 shows but without " %", the decimal
// separator handed in (the one the window takes).

#include "logic/experiment.h"

#include <string>
#include <string_view>

namespace greedy {

// The header line, without its line break.
std::string_view ExperimentCsvHeader();

// Appends the row's line, line break included.
void AppendExperimentCsvLine(std::string& text, const ExperimentRow& row, std::string_view separator);

} // namespace greedy
