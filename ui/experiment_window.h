#pragma once
// The experiment window: the greedy rule played on many terrains of one
// seed, on a thread of its own, beside the class's own figures from the
// lesson's window. One per program, not modal: the lesson goes on while the
// experiment runs. Its captions and sentences come from the design
// (form/experiment_design.h) and the logic (logic/messages.h).

#include "logic/experiment.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace greedy {
class Demo;
}

namespace greedy::ui {

class Announcer;
class ExperimentCsvSaver;
class ExperimentRunner;
class RankChart;

class ExperimentWindow final : public QWidget {
    Q_OBJECT
public:
    // Reads the class's figures and the decimal separator from `lesson`,
    // which must outlive the window. A window of its own over `parent`.
    ExperimentWindow(const Demo& lesson, QWidget* parent);
    ~ExperimentWindow() override;

    // The lesson has filed a profile: the class's figures anew.
    void LessonChanged();

    // Starts saving the rows of the last run to `path`, off the window's
    // thread; the dialog's seam. The window says how it ended (a box too
    // where it failed while shown). False where there is nothing to save or
    // a run or save is under way.
    bool SaveCsv(const QString& path);

    bool Running() const;
    bool Saving() const;

protected:
    // Closing stops a run and cancels a save: nobody would see them end,
    // and a file the user saw no end of is better not written.
    void closeEvent(QCloseEvent* event) override;

private:
    void Build();
    QWidget* BuildInputs();
    QWidget* BuildResults();
    void OnStart();
    void OnProgress();
    void OnEnded(bool finished);
    void OnCancel();
    void OnSave();
    void OnSaveProgress();
    void OnSaveEnded();
    void ShowRuleFigures(const ExperimentSummary& summary);
    void ShowRunProgress();
    void ShowBusy();

    const Demo& lesson_;
    ExperimentRunner* runner_ = nullptr;
    ExperimentCsvSaver* saver_ = nullptr;
    Announcer* announcer_ = nullptr;

    QSpinBox* terrains_ = nullptr;
    QLineEdit* seed_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* state_ = nullptr;
    QLabel* summary_ = nullptr;
    RankChart* chart_ = nullptr;
    QTableWidget* rankTable_ = nullptr;
    QTableWidget* comparison_ = nullptr;
    QTableWidget* classTable_ = nullptr;
    QPushButton* save_ = nullptr;

    // The run being shown: what it was started with and how far it got.
    std::uint64_t runSeed_ = 0;
    int runTerrains_ = 0;
    int runDone_ = 0;
    // The file being saved, as the window names it.
    QString savePath_;
};

} // namespace greedy::ui
