// One long session: thousands of profiles, some with a short walk, closed
// through the real "neues Geländeprofil" button. Every terrain's maximum
// must be the one of the heights the test handed in, every profile must keep
// its row in the list of maximum values, and the averages must stay what
// the program's arithmetic makes of the values the test saw.

#include "support/reference_averages.h"
#include "support/settings.h"
#include "support/test_window.h"
#include "support/window_controls.h"

#include "logic/number_text.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <stdexcept>
#include <memory>
#include <optional>
#include <random>
#include <string>

using greedy::ui::MainWindow;

#ifndef LONG_USE_PROFILES
#define LONG_USE_PROFILES 10000
#endif

using namespace greedy;
using namespace greedy::testing;

namespace {

// Uniform heights from a fixed seed; keeps the terrain drawn last.
class RecordedHeights final : public HeightSource {
public:
    Height NextHeight() override
    {
        const Height height = std::uniform_int_distribution<Height>(0, HeightLimit)(random_);
        latest_[static_cast<std::size_t>(next_)] = height;
        next_ = (next_ + 1) % CellCount;
        return height;
    }

    Height At(CellNo k) const { return latest_[static_cast<std::size_t>(k - 1)]; }
    Height LatestMax() const { return *std::max_element(latest_.begin(), latest_.end()); }

private:
    std::mt19937_64 random_{20260303};
    std::array<Height, CellCount> latest_{};
    int next_ = 0;
};

QString Text(const std::string& text) { return QString::fromStdString(text); }


} // namespace

class LongUseTest : public QObject {
    Q_OBJECT

private slots:
    void tenThousandProfiles();
};

void LongUseTest::tenThousandProfiles()
{
    int profiles = 0;
    try {
        profiles = static_cast<int>(CountSetting("LONG_USE_PROFILES", LONG_USE_PROFILES));
    } catch (const std::invalid_argument& refused) {
        QFAIL(refused.what());
    }
    // Heights of its own, drawn at random and kept to compare with.
    RecordedHeights heights;
    MainWindow form(heights, [] { return QStringLiteral(","); });
    QVERIFY(ShowExposed(form));

    QPushButton* newProfile = Find<QPushButton>(form, "BitBtn2");
    QPushButton* start = Find<QPushButton>(form, "BitBtn3");
    QLabel* maximum = Find<QLabel>(form, "Label2");
    QLabel* averageDistance = Find<QLabel>(form, "Label6");
    QLabel* averagePercent = Find<QLabel>(form, "Label7");
    const QAbstractItemModel* steps = Find<QTableView>(form, "StringGrid2")->model();
    const QAbstractItemModel* filed = Find<QTableView>(form, "StringGrid3")->model();
    std::array<QPushButton*, CellCount + 1> cells{};
    for (CellNo k = 1; k <= CellCount; ++k)
        cells[k] = CellButton(form, k);

    auto filedRow = [filed](int r) {
        QStringList texts;
        for (int column = 0; column < 3; ++column)
            texts << filed->index(r - 1, column).data().toString();
        return texts;
    };

    struct Row {
        Height max;
        double percent;
    };
    std::vector<Row> rows;
    ReferenceAverages averages;
    std::mt19937 choose(7);

    QElapsedTimer clock;
    clock.start();
    for (int r = 1; r <= profiles; ++r) {
        // A mouse press repaints the window at once, which would make up
        // nearly all of the run time: every fiftieth profile is worked with
        // the mouse, the others with the buttons' own click, and the window
        // draws every hundredth profile.
        auto press = [r](QPushButton* button) {
            if (r % 50 == 0)
                QTest::mouseClick(button, Qt::LeftButton);
            else
                button->click();
        };
        // Every third profile gets a walk of 0 to 4 steps after its start.
        std::optional<Height> reached;
        if (r % 3 == 0) {
            press(start);
            const int walk = (r / 3) % 5;
            for (int step = 0; step < walk; ++step) {
                std::vector<QPushButton*> offered;
                for (CellNo k = 1; k <= CellCount; ++k) {
                    if (!cells[k]->isHidden() && cells[k]->isEnabled())
                        offered.push_back(cells[k]);
                }
                QVERIFY(!offered.empty()); // a walk of five cells cannot be stuck yet
                press(offered[choose() % offered.size()]);
            }
            const QString lastHeight = steps->index(walk, 2).data().toString();
            QCOMPARE(lastHeight, QString::number(heights.At(steps->index(walk, 1).data().toInt())));
            reached = lastHeight.toLongLong();
        }
        const Height max = maximum->text().toLongLong();
        QCOMPARE(max, heights.LatestMax());

        press(newProfile);

        const double percent = ReferenceAverages::Percent(reached, max);
        rows.push_back({max, percent});
        averages.File(reached, max);

        QCOMPARE(filed->rowCount(), std::max(99, r));
        QCOMPARE(filedRow(r),
                 (QStringList{QString::number(r), QString::number(max),
                              Text(FixedPointText(percent, 2, ",")) + QStringLiteral(" %")}));
        QCOMPARE(averageDistance->text(), Text(averages.DistanceText(",")));
        QCOMPARE(averagePercent->text(), Text(averages.PercentText(",")));
        if (r % 100 == 0) {
            // Drawn with the newest row in view.
            Find<QTableView>(form, "StringGrid3")->scrollTo(filed->index(r - 1, 0));
            QCoreApplication::processEvents();
        }
    }
    qInfo("%d profiles closed in %lld ms", profiles, static_cast<long long>(clock.elapsed()));

    // Nothing filed earlier was lost or overwritten on the way.
    for (int r = 1; r <= profiles; ++r) {
        const Row& row = rows[static_cast<std::size_t>(r - 1)];
        QCOMPARE(filedRow(r),
                 (QStringList{QString::number(r), QString::number(row.max),
                              Text(FixedPointText(row.percent, 2, ",")) + QStringLiteral(" %")}));
    }
    QVERIFY(form.isVisible());
    QCOMPARE(ListItems(form, "ListBox1").size(), CellCount);
}

QTEST_MAIN(LongUseTest)
#include "long_use_test.moc"
