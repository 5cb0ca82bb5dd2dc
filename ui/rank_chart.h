#pragma once
// The experiment's ranks as a bar chart: one bar per rank class, the highest
// cell first, painted with QPainter alone. What it shows is also in the
// table beside it, which a screen reader reads cell by cell; the chart
// itself carries the same figures as its description.

#include "logic/experiment.h"

#include <QWidget>

#include <array>

namespace greedy::ui {

class RankChart final : public QWidget {
    Q_OBJECT
public:
    explicit RankChart(QWidget* parent);

    void SetRanks(const ExperimentSummary& summary);
    const std::array<int, RankClasses>& Ranks() const { return ranks_; }

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<int, RankClasses> ranks_{};
};

} // namespace greedy::ui
