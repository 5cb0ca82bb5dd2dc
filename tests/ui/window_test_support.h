#pragma once
// Helpers shared by the window tests: predictable terrains and access to the
// window's controls by their object names.

#include "logic/number_text.h"
#include "logic/terrain.h"
#include "ui/main_window.h"

#include <QAbstractItemModel>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QWidget>

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <optional>
#include <stdexcept>
#include <vector>

namespace greedy::test {

// Heights 10·k everywhere except three cells: the maximum 31840 at cell 200,
// 25000 at the start cell 120 and 19303 at its neighbour 104, so that a walk
// 120 -> 104 ends at exactly 60.625 % (shown rounded half up as 60.63).
inline std::vector<Height> PeakTerrain()
{
    std::vector<Height> heights;
    for (CellNo k = 1; k <= CellCount; ++k)
        heights.push_back(10 * k);
    heights[200 - 1] = 31840;
    heights[120 - 1] = 25000;
    heights[104 - 1] = 19303;
    return heights;
}

// Every cell at the same height: every cell holds both extremes.
inline std::vector<Height> FlatTerrain() { return std::vector<Height>(CellCount, 500); }

// Hands out the given terrains one after the other and repeats the last one.
// Throws std::runtime_error on draw number `failAt` (counted from 1; 0 never).
class ScriptedHeights final : public HeightSource {
public:
    explicit ScriptedHeights(std::vector<std::vector<Height>> terrains, long failAt = 0)
        : terrains_(std::move(terrains)), failAt_(failAt)
    {
    }

    Height NextHeight() override
    {
        ++draws_;
        if (draws_ == failAt_)
            throw std::runtime_error("Höhenquelle erschöpft");
        const std::size_t terrain = std::min(static_cast<std::size_t>((draws_ - 1) / CellCount), terrains_.size() - 1);
        return terrains_[terrain][static_cast<std::size_t>((draws_ - 1) % CellCount)];
    }

private:
    std::vector<std::vector<Height>> terrains_;
    long failAt_;
    long draws_ = 0;
};

template <typename T>
T* Find(QWidget& form, const QString& name)
{
    T* widget = form.findChild<T*>(name);
    if (widget == nullptr)
        throw std::logic_error("no control named " + name.toStdString());
    return widget;
}

inline QString LabelText(QWidget& form, const QString& name) { return Find<QLabel>(form, name)->text(); }

inline QPushButton* CellButton(QWidget& form, CellNo k)
{
    return Find<QPushButton>(form, QStringLiteral("CellButton%1").arg(k));
}

// Grid texts addressed as the program does: (column, row), row 0 the header.
inline QString GridText(QWidget& form, const QString& grid, int column, int row)
{
    const QAbstractItemModel* model = Find<QTableView>(form, grid)->model();
    if (row == 0)
        return model->headerData(column, Qt::Horizontal).toString();
    return model->index(row - 1, column).data().toString();
}

inline QStringList GridRow(QWidget& form, const QString& grid, int row)
{
    const int columns = Find<QTableView>(form, grid)->model()->columnCount();
    QStringList texts;
    for (int column = 0; column < columns; ++column)
        texts << GridText(form, grid, column, row);
    return texts;
}

inline QStringList ListItems(QWidget& form, const QString& name)
{
    const QListWidget* list = Find<QListWidget>(form, name);
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// Whether `widget`, drawn as it is now, shows pixels of exactly `colour`
// (solid strokes of its text do).
inline bool ShowsColour(QWidget* widget, const QColor& colour)
{
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                return true;
        }
    }
    return false;
}

// Cells whose buttons can be clicked now: visible and enabled.
inline std::vector<CellNo> OfferedCells(QWidget& form)
{
    std::vector<CellNo> cells;
    for (CellNo k = 1; k <= CellCount; ++k) {
        const QPushButton* button = CellButton(form, k);
        if (!button->isHidden() && button->isEnabled())
            cells.push_back(k);
    }
    return cells;
}

// What Label6 and Label7 must read, worked out apart from the program: the
// percentage with quotient and product in extended precision, the sums held
// as doubles with each addition made in extended precision, in profile order.
class ExpectedAverages {
public:
    // No walk counts as 0; a terrain of zeros puts every cell at its maximum.
    static double Percent(std::optional<Height> reached, Height max)
    {
        if (!reached)
            return 0.0;
        if (max == 0)
            return 100.0;
        const Extended quotient = Extended(*reached) / Extended(max);
        return (quotient * Extended(100)).convert_to<double>();
    }

    // Counts one closed profile in both averages.
    void File(std::optional<Height> reached, Height max)
    {
        const Height distance = reached ? max - *reached : 0;
        distanceSum_ = (Extended(distanceSum_) + Extended(distance)).convert_to<double>();
        percentSum_ = (Extended(percentSum_) + Extended(Percent(reached, max))).convert_to<double>();
        ++count_;
    }

    QString DistanceText(const QString& separator) const
    {
        return QString::fromStdString(FixedPointText(Mean(distanceSum_), 0, separator.toStdString()));
    }
    QString PercentText(const QString& separator) const
    {
        return QString::fromStdString(FixedPointText(Mean(percentSum_), 2, separator.toStdString()))
            + QStringLiteral("%");
    }

private:
    double Mean(double sum) const
    {
        return (Extended(sum) / Extended(count_)).convert_to<double>();
    }

    // The x87 format on every platform, whatever long double is there.
    using Extended = boost::multiprecision::cpp_bin_float_double_extended;

    double distanceSum_ = 0.0;
    double percentSum_ = 0.0;
    int count_ = 0;
};

} // namespace greedy::test
