#pragma once
// The experiment on a thread of its own, so that the lesson's window and
// the experiment window stay usable while a million terrains are played.
// The thread only plays and reports; what it found reaches the window's
// thread through queued calls, and a stop is heard between two terrains at
// the next report.

#include "logic/experiment.h"

#include <QObject>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

namespace greedy::ui {

class ExperimentRunner final : public QObject {
    Q_OBJECT
public:
    explicit ExperimentRunner(QObject* parent);
    // Stops a run and waits for its thread.
    ~ExperimentRunner() override;

    // Starts a run; ignored while one runs.
    void Start(std::uint64_t seed, int terrains, std::chrono::milliseconds interval);
    // Asks the run to stop; Ended follows.
    void Stop() { stop_ = true; }
    bool Running() const { return thread_.joinable(); }

    // As far as the run has reported.
    const ExperimentSummary& Summary() const { return summary_; }

signals:
    void Progressed();
    // `finished`: every terrain was played; else it was stopped.
    void Ended(bool finished);

private:
    void Report(const ExperimentSummary& summary, bool ended, bool finished);

    std::thread thread_;
    std::atomic<bool> stop_{false};
    ExperimentSummary summary_;
};

} // namespace greedy::ui
