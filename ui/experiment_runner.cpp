#include "ui/experiment_runner.h"

#include <QMetaObject>

#include <memory>

namespace greedy::ui {

ExperimentRunner::ExperimentRunner(QObject* parent) : QObject(parent) {}

ExperimentRunner::~ExperimentRunner()
{
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
}

void ExperimentRunner::Start(std::uint64_t seed, int terrains, std::chrono::milliseconds interval)
{
    if (Running())
        return;
    stop_ = false;
    summary_ = {};
    // Made here, so that a bad size throws on the caller's thread.
    auto experiment = std::make_shared<Experiment>(seed, terrains);
    thread_ = std::thread([this, experiment, interval] {
        const bool finished = RunExperiment(
            *experiment, {},
            [this](const Experiment& running) {
                Report(running.Summary(), false, false);
                return !stop_.load();
            },
            interval);
        Report(experiment->Summary(), true, finished);
    });
}

// Runs on the experiment's thread: the summary goes over by value. Calls
// still queued when the runner is destroyed are dropped with it.
void ExperimentRunner::Report(const ExperimentSummary& summary, bool ended, bool finished)
{
    QMetaObject::invokeMethod(
        this,
        [this, summary, ended, finished] {
            summary_ = summary;
            if (!ended) {
                emit Progressed();
                return;
            }
            thread_.join();
            emit Ended(finished);
        },
        Qt::QueuedConnection);
}

} // namespace greedy::ui
