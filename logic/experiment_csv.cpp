/*
 * Appends each experiment row as one semicolon-separated line to a string the caller owns, which
 * can therefore collect many lines.
 */
#include "logic/experiment_csv.h"

#include "logic/number_text.h"

#include <charconv>

namespace greedy {

namespace {

void AppendInteger(std::string& text, std::int64_t value)
{
    // The longest 64-bit value takes 20 characters with its sign, so to_chars cannot run out of
    // room.
    char digits[24];
    text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

} // namespace

std::string_view ExperimentCsvHeader()
{
    return "Gelände;Maximum;Feld des Maximums;Endfeld;Endhöhe;Rang;Schritte;Abstand;Prozent;Gipfel";
}

void AppendExperimentCsvLine(std::string& text, const ExperimentRow& row, std::string_view separator)
{
    // Same order as the header's columns; percentage and peak follow.
    for (const std::int64_t value : {std::int64_t{row.terrain}, row.maximum, std::int64_t{row.maximumCell},
                                     std::int64_t{row.endCell}, row.endHeight, std::int64_t{row.rank},
                                     std::int64_t{row.steps}, row.distance}) {
        AppendInteger(text, value);
        text += ';';
    }
    AppendPercentDigits(text, row.percent, separator);
    text += row.peak ? ";ja\n" : ";nein\n";
}

} // namespace greedy
