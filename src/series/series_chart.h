#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace vantrel {

class WindowState;

// The charts page of a finished series, read from the tables as they stand:
// one entry per player of the author's team with the evening's averages, and
// one per battle with the team's experience and outcome.

enum class ChartFigure { Experience, Damage, Kills };
inline constexpr std::array<ChartFigure, 3> kChartFigures = {ChartFigure::Experience, ChartFigure::Damage,
                                                             ChartFigure::Kills};

struct ChartValue {
    double value = 0;
    QString text;  // as the summary table shows it
};

struct PlayerBars {
    QString name;
    std::array<ChartValue, 3> averages;  // in the order of kChartFigures
    const ChartValue& of(ChartFigure figure) const { return averages[std::size_t(figure)]; }
};

enum class BattleOutcome { Win, Draw, Defeat };

struct BattleBar {
    QString map, time;
    std::int64_t teamExperience = 0;
    BattleOutcome outcome = BattleOutcome::Win;
};

struct SeriesChart {
    std::vector<PlayerBars> players;  // highest first by the chosen figure, table order among equals
    std::vector<BattleBar> battles;   // in the order the battles were played
};

// Players come from the summary table (its averages of experience, frags and
// damage), battles from the experience table: a battle column whose outcome
// title is none of the three outcome words (a replay that failed) has no bar.
SeriesChart BuildSeriesChart(const WindowState& window, ChartFigure sortBy);

// The battle columns of a series table of columnCount columns in the order of
// the battles, also when the total columns were moved to the front.
std::vector<int> BattleColumnsInOrder(int columnCount, bool totalsInFront);

}  // namespace vantrel
