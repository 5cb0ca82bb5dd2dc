#pragma once
// The program's one window: the fixed controls, the cell board, and the
// binding of button presses to the demonstration's operations.

#include "logic/demo.h"
#include "logic/outputs.h"
#include "logic/terrain.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace greedy::ui {
class CellBoard;
class ListBox;
class StringGrid;
} // namespace greedy::ui

class TForm1 final : public QMainWindow, private greedy::Outputs {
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
    bool eventFilter(QObject* watched, QEvent* event) override;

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
    void Flush();
    // The text as a QString; the same text asked for again in a row shares
    // the string made the first time.
    const QString& Text(std::string_view text);

    // greedy::Outputs
    void SetLabel(greedy::LabelId label, std::string_view text) override;
    void AppendToList(greedy::ListId list, std::string_view text) override;
    void EmptyList(greedy::ListId list) override;
    void SetGridCell(greedy::GridId grid, int column, int row, std::string_view text) override;
    void SetStatusPanel(int panel, std::string_view text) override;
    void SetStartEnabled(bool enabled) override;
    void SetPanelText(greedy::CellNo k, std::string_view text) override;
    void SetPanelColour(greedy::CellNo k, greedy::CellColour colour) override;
    void SetButtonText(greedy::CellNo k, std::string_view text) override;
    void SetButtonVisible(greedy::CellNo k, bool visible) override;
    void SetButtonEnabled(greedy::CellNo k, bool enabled) override;
    void DisableAllButtons() override;
    void SetCellLabelText(greedy::CellNo k, std::string_view text) override;

    std::unique_ptr<greedy::HeightSource> ownHeights_;
    DecimalPointSource decimalPoint_;
    greedy::Demo demo_;

    QScrollArea* scrollArea_ = nullptr;
    QGroupBox* groupBox1_ = nullptr;
    std::array<QLabel*, 7> labels_{};
    QPushButton* bitBtn1_ = nullptr;
    QPushButton* bitBtn2_ = nullptr;
    QPushButton* bitBtn3_ = nullptr;
    std::array<greedy::ui::StringGrid*, 3> grids_{};
    std::array<greedy::ui::ListBox*, 3> lists_{};
    std::array<QLabel*, 11> statusPanels_{};
    std::unique_ptr<greedy::ui::CellBoard> board_;

    struct RecentText {
        std::string utf8;
        QString text;
    };
    std::array<RecentText, 2> recentTexts_;
    std::size_t nextRecentText_ = 0;
};
