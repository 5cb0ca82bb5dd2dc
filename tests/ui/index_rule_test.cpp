// Indexes that come in from outside follow one rule in every build: a cell
// outside 1..256 or a status panel outside 0..10 throws std::out_of_range,
// which the window's handler boundary reports; the edges themselves are
// accepted. (A grid cell outside its grid: grid_model_test.)

#include "support/designed_controls.h"
#include "ui/cell_board.h"
#include "ui/cell_button.h"
#include "ui/window_outputs.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <QtTest>

#include <memory>
#include <optional>
#include <stdexcept>

using namespace greedy;
using greedy::testing::DesignedControls;

// Runs WindowOutputs against a CellBoard and bare labels instead of a whole window, with numbers
// on each edge and one step past it. init() builds the controls, the board and the panels and
// binds outputs_ last, when the set it is given is complete; cleanup() undoes this for every data
// row. The `accepted` column decides whether a call must take effect or throw std::out_of_range.
class IndexRuleTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        designed_.emplace();
        QWidget* content = designed_->content.get();
        board_ = std::make_unique<ui::CellBoard>(content, [](CellNo) {});
        designed_->controls.board = board_.get();
        // The content widget is the labels' Qt parent and deletes them with itself, so nothing
        // here has to.
        for (auto& panel : designed_->controls.statusPanels)
            panel = new QLabel(content);
        // outputs_ lives as long as the test object, while the controls are made anew for each
        // data row; without binding again it would be left with those of the row before.
        outputs_.Bind(designed_->controls);
    }
    void cleanup()
    {
        // The board goes while the content widget it was made on still exists.
        board_.reset();
        designed_.reset();
    }

    void cellNumbers_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("256") << 256 << true;
        QTest::newRow("257") << 257 << false;
        QTest::newRow("-1") << -1 << false;
    }

    void cellNumbers()
    {
        QFETCH(int, k);
        QFETCH(bool, accepted);
        if (accepted) {
            outputs_.SetButtonText(k, "7");
            outputs_.SetButtonEnabled(k, true);
            // The board is read only after the flush, whereas statusPanels() reads its label
            // straight after the call.
            outputs_.Flush();
            QCOMPARE(board_->Button(k)->Height(), QStringLiteral("7"));
            QVERIFY(board_->Button(k)->isEnabled());
        } else {
            // The refusal has to come from the call itself, with no Flush() in between, and the
            // board's own lookup is held to the same range.
            QVERIFY_THROWS_EXCEPTION(std::out_of_range, outputs_.SetPanelText(k, "7"));
            QVERIFY_THROWS_EXCEPTION(std::out_of_range, outputs_.SetPanelColour(k, CellColour::Green));
            QVERIFY_THROWS_EXCEPTION(std::out_of_range, outputs_.SetButtonText(k, "7"));
            QVERIFY_THROWS_EXCEPTION(std::out_of_range, outputs_.SetButtonVisible(k, false));
            QVERIFY_THROWS_EXCEPTION(std::out_of_range, outputs_.SetButtonEnabled(k, true));
            QVERIFY_THROWS_EXCEPTION(std::out_of_range, outputs_.SetCellLabelText(k, "7"));
            QVERIFY_THROWS_EXCEPTION(std::out_of_range, board_->Button(k));
        }
    }

    void statusPanels_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("-1") << -1 << false;
        QTest::newRow("0") << 0 << true;
        QTest::newRow("10") << 10 << true;
        QTest::newRow("11") << 11 << false;
    }

    void statusPanels()
    {
        QFETCH(int, panel);
        QFETCH(bool, accepted);
        if (accepted) {
            outputs_.SetStatusPanel(panel, "31840");
            // Only the accepted numbers 0 and 10 get here, so the cast to an unsigned index never
            // meets -1.
            const QLabel* shown = designed_->controls.statusPanels[static_cast<std::size_t>(panel)];
            QCOMPARE(shown->text(), QStringLiteral("31840"));
        } else {
            QVERIFY_THROWS_EXCEPTION(std::out_of_range, outputs_.SetStatusPanel(panel, "31840"));
        }
    }

private:
    std::optional<DesignedControls> designed_;
    std::unique_ptr<ui::CellBoard> board_;
    ui::WindowOutputs outputs_;
};

QTEST_MAIN(IndexRuleTest)
#include "index_rule_test.moc"
