#pragma once
// What the soak expects of the window: the terrains it hands in, and the
// board and tables as the events it saw take effect leave them.

#include "support/reference_averages.h"

#include "logic/number_text.h"
#include "logic/terrain.h"
#include "logic/types.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace greedy::testing {

// Terrains of several shapes, so that ties of the extremes, a terrain of
// zeros (maximum 0) and the outer heights 0 and 100000 all turn up. Keeps
// every terrain it handed out so that the test can compare the window with it.
class SoakHeights final : public HeightSource {
public:
    explicit SoakHeights(std::uint64_t seed) : random_(seed) {}

    Height NextHeight() override
    {
        if (next_ == 0)
            Draw();
        const Height height = terrains_.back()[static_cast<std::size_t>(next_)];
        next_ = (next_ + 1) % CellCount;
        return height;
    }

    const std::vector<Height>& Latest() const { return terrains_.back(); }
    std::size_t Count() const { return terrains_.size(); }

private:
    void Draw()
    {
        std::vector<Height> heights(CellCount);
        auto uniform = [this](Height low, Height high) {
            return std::uniform_int_distribution<Height>(low, high)(random_);
        };
        const int shape = static_cast<int>(uniform(0, 99));
        if (shape < 65) {
            for (Height& h : heights)
                h = uniform(0, HeightLimit);
        } else if (shape < 80) { // few distinct heights: many cells share both extremes
            for (Height& h : heights)
                h = uniform(0, 3);
        } else if (shape < 88) { // the outer heights sprinkled over a random terrain
            for (Height& h : heights) {
                const Height kind = uniform(0, 9);
                h = kind == 0 ? 0 : kind == 1 ? HeightLimit : uniform(0, HeightLimit);
            }
        } else if (shape < 94) {
            heights.assign(CellCount, uniform(0, HeightLimit));
        } else if (shape < 97) {
            heights.assign(CellCount, 0);
        } else {
            heights.assign(CellCount, HeightLimit);
        }
        terrains_.push_back(std::move(heights));
    }

    std::mt19937_64 random_;
    std::vector<std::vector<Height>> terrains_;
    int next_ = 0;
};

inline QString Number(long long value) { return QString::number(value); }

// A share as the window writes it: two places after `separator`, then " %".
inline QString PercentText(double percent, const QString& separator)
{
    return QString::fromStdString(FixedPointText(percent, 2, separator.toStdString())) + QStringLiteral(" %");
}

// The eight cells around k that exist on the board.
inline std::vector<CellNo> RealNeighbours(CellNo k)
{
    std::vector<CellNo> cells;
    const int row = (k - 1) / 16;
    const int column = (k - 1) % 16;
    for (int dRow = -1; dRow <= 1; ++dRow) {
        for (int dColumn = -1; dColumn <= 1; ++dColumn) {
            const int r = row + dRow;
            const int c = column + dColumn;
            if ((dRow != 0 || dColumn != 0) && r >= 0 && r < 16 && c >= 0 && c < 16)
                cells.push_back(16 * r + c + 1);
        }
    }
    return cells;
}

// What the test expects on the board and in the tables, updated only from
// effects it has seen and checked.
struct SoakExpectation {
    std::array<Height, CellCount + 1> heights{};
    std::array<QString, CellCount + 1> heightTexts; // as the window writes them
    Height max = 0;
    Height min = 0;
    QString maxText;
    QString minText;
    std::array<bool, CellCount + 1> visited{};
    std::vector<CellNo> path; // path[0] is the start cell once a walk runs
    std::array<bool, CellCount + 1> offered{}; // the unvisited neighbours of the last cell
    QString label1 = QStringLiteral("noch nicht gestartet");

    struct Profile {
        Height max;
        std::optional<Height> reached; // none when no walk was started
    };
    std::vector<Profile> filed;
    ReferenceAverages averages;
    QString averageDistance = QStringLiteral("?");
    QString averagePercent = QStringLiteral("?");

    bool Started() const { return !path.empty(); }
    bool Offered(CellNo k) const { return offered[k]; }

    void NewTerrain(const std::vector<Height>& terrain)
    {
        for (CellNo k = 1; k <= CellCount; ++k) {
            heights[k] = terrain[static_cast<std::size_t>(k - 1)];
            heightTexts[k] = Number(heights[k]);
        }
        max = *std::max_element(terrain.begin(), terrain.end());
        min = *std::min_element(terrain.begin(), terrain.end());
        maxText = Number(max);
        minText = Number(min);
        visited.fill(false);
        offered.fill(false);
        path.clear();
    }

    void Reach(CellNo k)
    {
        path.push_back(k);
        visited[k] = true;
        offered.fill(false);
        for (const CellNo n : RealNeighbours(k))
            offered[n] = !visited[n];
    }

    // `max` and `reached` as the window showed them before the profile closed.
    void File(std::optional<Height> reached, Height shownMax, const QString& separator)
    {
        filed.push_back({shownMax, reached});
        averages.File(reached, shownMax);
        averageDistance = QString::fromStdString(averages.DistanceText(separator.toStdString()));
        averagePercent = QString::fromStdString(averages.PercentText(separator.toStdString()));
    }

    QStringList FiledRow(int r, const QString& separator) const
    {
        const Profile& profile = filed[static_cast<std::size_t>(r - 1)];
        const double percent = ReferenceAverages::Percent(profile.reached, profile.max);
        return {Number(r), Number(profile.max), PercentText(percent, separator)};
    }
};

} // namespace greedy::testing
