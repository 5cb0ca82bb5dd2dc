#pragma once
// The program's one window: the fixed controls, the cell board, and the
// binding of button presses to the demonstration's operations.

#include "logic/demo.h"
#include "logic/terrain.h"
#include "ui/form_design.h"
#include "ui/window_outputs.h"

#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QGroupBox;
class QScrollArea;

namespace greedy::ui {

class CellBoard;
class ExperimentWindow;
class RulePlayer;

class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    // Where the decimal separator comes from; asked at start-up and again
    // whenever the system announces changed regional settings.
    using DecimalPointSource = std::function<QString()>;
    static QString SystemDecimalPoint();

    // Heights and separator from the caller, who keeps `heights` alive.
    explicit MainWindow(HeightSource& heights, DecimalPointSource decimalPoint = SystemDecimalPoint,
                        QWidget* parent = nullptr);
    ~MainWindow() override;

protected:
    void changeEvent(QEvent* event) override;
    // Asks first where closing would lose results (see ConfirmClose).
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    // The rule's menu (RulePlayer), wherever in the window it is asked for.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void BuildControls();
    void BuildStatusBar();
    void BuildBoard();
    void SetTabOrder();
    void ApplyDecimalSeparator();

    void OnNewTerrain();
    void OnStart();
    void OnCellClicked(CellNo k);
    // The rule's next move through OnStart or OnCellClicked; false where it stops.
    bool OnRuleMove();
    // Runs one handler to the end: shows what it wrote and turns an escaping
    // exception into a message box instead of ending the program.
    void RunHandler(const std::function<void()>& handler);
    // The experiment window, made on first use, then brought forward.
    void OpenExperiment();
    // Whether the window may close now: at once where nothing would be lost
    // or the desktop session is ending, else when the user says so.
    bool ConfirmClose();

    DecimalPointSource decimalPoint_;
    WindowOutputs outputs_;
    Demo demo_;

    QScrollArea* scrollArea_ = nullptr;
    QGroupBox* boardBox_ = nullptr;
    FixedControls controls_;
    std::vector<QWidget*> fixedTabOrder_; // the fixed controls that are Tab stops
    std::vector<QWidget*> tabOrder_;      // the cell buttons, then those
    OutputControls outputControls_;
    std::unique_ptr<CellBoard> board_;
    RulePlayer* rulePlayer_ = nullptr;
    ExperimentWindow* experiment_ = nullptr;
    bool sessionEnding_ = false;
};

} // namespace greedy::ui
