#pragma once
// The experiment's rows saved as a CSV file. The rows are not kept while
// the experiment runs: saving plays the same seed and number of terrains
// again through the logic, which makes the very same rows, and writes them
// in blocks as they come. So memory does not grow with the number of
// terrains, the run spends no time on rows nobody may save, and the file is
// the one `--experiment N --seed S` writes.

#include <QString>

#include <cstdint>
#include <optional>
#include <string_view>

namespace greedy::ui {

// Writes the header and the first `terrains` rows of `seed` to `path`,
// UTF-8, numbers with `separator`. Returns why it failed, in German, or
// nothing where every line was written. The file is replaced only once
// every line is written.
std::optional<QString> WriteExperimentCsv(const QString& path, std::uint64_t seed, int terrains,
                                          std::string_view separator);

} // namespace greedy::ui
