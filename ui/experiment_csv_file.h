#pragma once
// The experiment's rows saved as a CSV file. The rows are not kept while
// the experiment runs: saving plays the same seed and number of terrains
// again through the logic, which makes the very same rows, and writes them
// in blocks as they come. So memory does not grow with the number of
// terrains, the run spends no time on rows nobody may save, and the file is
// the one `--experiment N --seed S` writes.

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace greedy::ui {

// Told how many rows are made so far, every few terrains; false stops the
// save there.
using CsvSaveProgress = std::function<bool(int rows)>;

// Writes the header and the first `terrains` rows of `seed` to `path`,
// UTF-8, numbers with `separator`. Returns why it failed or was stopped, in
// German, or nothing where every line was written. The file is replaced
// only once every line is written; a stopped or failed save leaves it as it
// was.
std::optional<QString> WriteExperimentCsv(const QString& path, std::uint64_t seed, int terrains,
                                          std::string_view separator, const CsvSaveProgress& progress = {});

} // namespace greedy::ui
