// The four results in GroupBox3 never cover each other, whatever they read:
// the designed controls, filled through the window's own output adapter.

#include "logic/outputs.h"
#include "support/designed_controls.h"
#include "support/test_window.h"
#include "support/window_controls.h"
#include "ui/cell_board.h"
#include "ui/window_outputs.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QtTest>

#include <array>
#include <memory>
#include <optional>

using namespace greedy;
using namespace greedy::testing;

namespace {

// Label4..Label7 in that order, with their designed places.
constexpr std::array<ResultLabel, 4> Results{ResultLabel::Distance, ResultLabel::Percent, ResultLabel::AverageDistance, ResultLabel::AveragePercent};
const std::array<QString, 4> ResultNames{"Label4", "Label5", "Label6", "Label7"};
const std::array<QPoint, 4> DesignedPlaces{QPoint(16, 48), QPoint(104, 48), QPoint(72, 712), QPoint(144, 712)};

} // namespace

class ResultLabelsTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        designed_.emplace();
        designed_->content->setFixedSize(1345, 793);
        board_ = std::make_unique<ui::CellBoard>(designed_->content.get(), [](CellNo) {});
        designed_->controls.board = board_.get();
        outputs_.Bind(designed_->controls);
        QVERIFY(ShowExposed(Content()));
    }
    void cleanup()
    {
        board_.reset();
        designed_.reset();
    }

    void resultsApart_data()
    {
        QTest::addColumn<QStringList>("texts"); // Label4..Label7
        QTest::addColumn<bool>("label5Moves");
        QTest::addColumn<bool>("label7Moves");
        QTest::newRow("start-up") << QStringList{"?", "?", "?", "?"} << false << false;
        QTest::newRow("short") << QStringList{"0", "0.00 %", "0", "0.00%"} << false << false;
        QTest::newRow("five digits") << QStringList{"12537", "60.63 %", "6269", "30.31%"} << false << false;
        QTest::newRow("exponent") << QStringList{"12537", "60.63 %", "8.325E4", "16.67%"} << false << true;
        QTest::newRow("widest") << QStringList{"100000", "100.00 %", "1.235E4", "100.00%"} << false << true;
    }

    void resultsApart()
    {
        QFETCH(QStringList, texts);
        QFETCH(bool, label5Moves);
        QFETCH(bool, label7Moves);
        Show(texts);

        const QRect inside = Find<QGroupBox>(Content(), "GroupBox3")->contentsRect();
        std::array<QLabel*, 4> labels{};
        for (std::size_t i = 0; i < labels.size(); ++i) {
            QLabel* label = Find<QLabel>(Content(), ResultNames[i]);
            labels[i] = label;
            QCOMPARE(label->text(), texts[static_cast<qsizetype>(i)]);
            // The whole text is drawn: the label is as wide as its text and
            // lies inside the group box.
            QVERIFY2(label->width() >= QFontMetrics(label->font()).horizontalAdvance(label->text()),
                     qPrintable(ResultNames[i]));
            QVERIFY2(inside.contains(label->geometry()), qPrintable(ResultNames[i]));
            for (std::size_t j = 0; j < i; ++j) {
                QVERIFY2(!labels[j]->geometry().intersects(label->geometry()),
                         qPrintable(ResultNames[j] + " and " + ResultNames[i]));
            }
        }
        // The left ones never move; a right one only where the left one's text
        // would reach it.
        QCOMPARE(labels[0]->pos(), DesignedPlaces[0]);
        QCOMPARE(labels[2]->pos(), DesignedPlaces[2]);
        CheckBeside(*labels[0], *labels[1], DesignedPlaces[1], label5Moves);
        CheckBeside(*labels[2], *labels[3], DesignedPlaces[3], label7Moves);
    }

    // After a wide average the next short one is shown at the designed place.
    void backToDesignedPlace()
    {
        Show({"100000", "100.00 %", "1.235E4", "100.00%"});
        QVERIFY(Find<QLabel>(Content(), "Label7")->pos() != DesignedPlaces[3]);
        Show({"?", "?", "6269", "30.31%"});
        for (std::size_t i = 0; i < ResultNames.size(); ++i)
            QCOMPARE(Find<QLabel>(Content(), ResultNames[i])->pos(), DesignedPlaces[i]);
    }

    // Only the average changes: the percentage beside it still gives way.
    void rightMovesWhenOnlyLeftChanges()
    {
        Show({"?", "?", "6269", "30.31%"});
        outputs_.SetLabel(ResultLabel::AverageDistance, "8.325E4");
        outputs_.Flush();
        const QLabel* average = Find<QLabel>(Content(), "Label6");
        const QLabel* percent = Find<QLabel>(Content(), "Label7");
        QCOMPARE(percent->text(), QStringLiteral("30.31%"));
        QVERIFY(!average->geometry().intersects(percent->geometry()));
    }

private:
    void Show(const QStringList& texts)
    {
        for (std::size_t i = 0; i < Results.size(); ++i)
            outputs_.SetLabel(Results[i], texts[static_cast<qsizetype>(i)].toStdString());
        outputs_.Flush();
    }

    static void CheckBeside(const QLabel& left, const QLabel& right, QPoint designed, bool moves)
    {
        QCOMPARE(right.y(), designed.y());
        if (!moves) {
            QCOMPARE(right.pos(), designed);
            return;
        }
        QVERIFY(right.x() > designed.x());
        // Moved, it keeps a gap: the two numbers never touch.
        QVERIFY2(right.x() > left.x() + left.width(), qPrintable(left.objectName() + " and " + right.objectName()));
    }

    QWidget& Content() { return *designed_->content; }

    std::optional<DesignedControls> designed_;
    std::unique_ptr<ui::CellBoard> board_;
    ui::WindowOutputs outputs_;
};

QTEST_MAIN(ResultLabelsTest)
#include "result_labels_test.moc"
