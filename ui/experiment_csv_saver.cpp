/*
 * Runs the CSV writing on a worker thread and brings its reports back to the thread the saver
 * lives in. Only cancel_ is touched by both threads, hence atomic; written_ and failure_ change in
 * Start and in the queued calls alone. The end is queued after the progress reports, so it arrives
 * last.
 */
#include "ui/experiment_csv_saver.h"

#include "ui/experiment_csv_file.h"

#include <QMetaObject>

namespace greedy::ui {

ExperimentCsvSaver::ExperimentCsvSaver(QObject* parent) : QObject(parent) {}

ExperimentCsvSaver::~ExperimentCsvSaver()
{
    cancel_ = true;
    if (thread_.joinable())
        thread_.join();
}

void ExperimentCsvSaver::Start(const QString& path, std::uint64_t seed, int rows, const std::string& separator,
                               std::chrono::milliseconds interval)
{
    if (Saving())
        return;
    cancel_ = false;
    written_ = 0;
    failure_.reset();
    // Calls still queued when the saver is destroyed are dropped with it.
    thread_ = std::thread([this, path, seed, rows, separator, interval] {
        using Clock = std::chrono::steady_clock;
        auto next = Clock::now() + interval;
        const auto progress = [this, interval, &next](int done) {
            // Reports are spaced by time, not by rows, but cancel_ is read on every call, so a
            // stop need not wait for the interval.
            if (Clock::now() >= next) {
                next = Clock::now() + interval;
                QMetaObject::invokeMethod(
                    this,
                    [this, done] {
                        written_ = done;
                        emit Progressed();
                    },
                    Qt::QueuedConnection);
            }
            return !cancel_.load();
        };
        std::optional<QString> failure = WriteExperimentCsv(path, seed, rows, separator, progress);
        QMetaObject::invokeMethod(
            this,
            [this, rows, failure = std::move(failure)] {
                // Joined before Ended is emitted: Saving() is then false, and a slot may start the
                // next save.
                thread_.join();
                if (!failure)
                    written_ = rows;
                failure_ = failure;
                emit Ended();
            },
            Qt::QueuedConnection);
    });
}

} // namespace greedy::ui
