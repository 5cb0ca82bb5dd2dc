#pragma once
// The experiment's CSV file written on a thread of its own: a million rows
// take seconds, and neither the lesson's window nor the experiment window
// may stop answering meanwhile. The thread only writes and reports; how far
// it is and how it ended reach the window's thread through queued calls.
// A cancelled save leaves no file behind (QSaveFile commits only at the end).

#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>

namespace greedy::ui {

class ExperimentCsvSaver final : public QObject {
    Q_OBJECT
public:
    explicit ExperimentCsvSaver(QObject* parent);
    // Cancels a save and waits for its thread.
    ~ExperimentCsvSaver() override;

    // Starts writing the first `rows` rows of `seed` to `path`; ignored
    // while a save runs.
    void Start(const QString& path, std::uint64_t seed, int rows, const std::string& separator,
               std::chrono::milliseconds interval);
    // Asks the save to stop; Ended follows with the reason.
    void Cancel() { cancel_ = true; }
    bool Saving() const { return thread_.joinable(); }
    // Whether the last save was asked to stop: its end is no surprise.
    bool Cancelled() const { return cancel_.load(); }

    // As far as the save has reported.
    int Written() const { return written_; }
    // Once ended: why the file was not written, or nothing.
    const std::optional<QString>& Failure() const { return failure_; }

signals:
    void Progressed();
    void Ended();

private:
    std::thread thread_;
    std::atomic<bool> cancel_{false};
    int written_ = 0;
    std::optional<QString> failure_;
};

} // namespace greedy::ui
