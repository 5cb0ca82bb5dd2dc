#pragma once
// The program's one window: the fixed controls, the cell board, and the
// binding of button presses to the demonstration's operations.

#include "logic/demo.h"
#include "logic/terrain.h"
#include "ui/window_outputs.h"

#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QGroupBox;
class QPushButton;
class QScrollArea;

namespace greedy::ui {
class CellBoard;
} // namespace greedy::ui

class TForm1 final : public QMainWindow {
    Q_OBJECT
public:
    // Where the decimal separator comes from; asked at start-up and again
    // whenever the system announces changed regional settings.
    using DecimalPointSource = std::function<QString()>;
    static QString SystemDecimalPoint();

    // The program's window: heights drawn at random, seeded from the clock.
    explicit TForm1(QWidget* parent = nullptr);
    // Heights and separator from the caller, who keeps `heights` alive.
    explicit TForm1(greedy::HeightSource& heights, DecimalPointSource decimalPoint = SystemDecimalPoint,
                    QWidget* parent = nullptr);
    ~TForm1() override;

protected:
    void changeEvent(QEvent* event) override;
    // Asks first where closing would lose results (see ConfirmClose).
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Uses `heights`, or `ownHeights` when it is null.
    TForm1(std::unique_ptr<greedy::HeightSource> ownHeights, greedy::HeightSource* heights,
           DecimalPointSource decimalPoint, QWidget* parent);

    void BuildControls();
    void BuildStatusBar();
    void FormCreate();
    void SetTabOrder();
    void ApplyDecimalSeparator();

    void BitBtn2Click();
    void BitBtn3Click();
    void CellClick(greedy::CellNo k);
    // Runs one handler to the end: shows what it wrote and turns an escaping
    // exception into a message box instead of ending the program.
    void RunHandler(const std::function<void()>& handler);
    // Whether the window may close now: at once where nothing would be lost
    // or the desktop session is ending, else when the user says so.
    bool ConfirmClose();

    std::unique_ptr<greedy::HeightSource> ownHeights_;
    DecimalPointSource decimalPoint_;
    greedy::ui::WindowOutputs outputs_;
    greedy::Demo demo_;

    QScrollArea* scrollArea_ = nullptr;
    QGroupBox* groupBox1_ = nullptr;
    QPushButton* bitBtn1_ = nullptr;
    QPushButton* bitBtn2_ = nullptr;
    QPushButton* bitBtn3_ = nullptr;
    std::vector<QWidget*> fixedTabOrder_; // the fixed controls that are Tab stops
    std::vector<QWidget*> tabOrder_;      // the cell buttons, then those
    greedy::ui::OutputControls outputControls_;
    std::unique_ptr<greedy::ui::CellBoard> board_;
    bool sessionEnding_ = false;
};
