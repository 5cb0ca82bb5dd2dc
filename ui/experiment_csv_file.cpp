/*
 * Plays an experiment again from its seed and writes one line for each row to a file that replaces
 * the old one at commit. Rows gather in one text buffer, which is written out whenever it reaches
 * BlockSize and once more at the end. A failed write, a stop from `progress` or a failed commit
 * each end in a message instead.
 */
#include "ui/experiment_csv_file.h"

#include "logic/experiment.h"
#include "logic/experiment_csv.h"
#include "logic/messages.h"

#include <QDir>
#include <QSaveFile>

#include <string>

namespace greedy::ui {

namespace {

constexpr std::size_t BlockSize = std::size_t{1} << 16;

} // namespace

std::optional<QString> WriteExperimentCsv(const QString& path, std::uint64_t seed, int terrains,
                                          std::string_view separator, const CsvSaveProgress& progress)
{
    QSaveFile file(path);
    const std::string shownPath = QDir::toNativeSeparators(path).toStdString();
    const auto failure = [&file, &shownPath] {
        return QString::fromStdString(CsvNotWritten(shownPath, file.errorString().toStdString()));
    };
    if (!file.open(QIODevice::WriteOnly))
        return failure();

    std::string text(ExperimentCsvHeader());
    text += '\n';
    text.reserve(BlockSize + 256);
    bool written = true;
    const auto flush = [&] {
        // After one failed or short write `written` stays false and later calls only empty the
        // buffer, so no block can follow a gap.
        written = written && file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
        text.clear();
    };
    const auto sink = [&](const ExperimentRow& row) {
        AppendExperimentCsvLine(text, row, separator);
        if (text.size() >= BlockSize)
            flush();
    };
    // In slices, so that a stop is heard within a few terrains and a full
    // disk ends the replay instead of playing on for nothing.
    Experiment experiment(seed, terrains);
    while (written && !experiment.Finished()) {
        experiment.Advance(Experiment::SliceTerrains, sink);
        if (progress && !progress(experiment.Done())) {
            file.cancelWriting();
            return QString::fromStdString(CsvSaveCancelled(shownPath));
        }
    }
    flush();
    if (!written) {
        // Taken before cancelWriting, which sets an error text of its own and would hide the real
        // cause.
        const QString why = failure();
        file.cancelWriting();
        return why;
    }
    if (!file.commit())
        return failure();
    return std::nullopt;
}

} // namespace greedy::ui
