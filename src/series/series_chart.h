#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "series/series_results.h"
#include "series/series_sheets.h"

namespace vantrel {

// The charts page of a finished series, drawn from its results: one entry per
// player of the author's team with the evening's averages, and one per battle
// with the team's experience and outcome.

enum class ChartFigure { Experience, Damage, Kills };
inline constexpr std::array<ChartFigure, 3> kChartFigures = {ChartFigure::Experience, ChartFigure::Damage,
                                                             ChartFigure::Kills};

struct ChartValue {
    double value = 0;
    QString text;  // as the summary table shows it; the value is that figure
};

struct PlayerBars {
    QString name;
    std::array<ChartValue, 3> averages;  // in the order of kChartFigures
    const ChartValue& of(ChartFigure figure) const { return averages[std::size_t(figure)]; }
};

struct BattleBar {
    QString map, time;
    std::int64_t teamExperience = 0;
    BattleOutcome outcome = BattleOutcome::Win;
};

struct SeriesChart {
    std::vector<PlayerBars> players;  // highest first by the chosen figure, table order among equals
    std::vector<BattleBar> battles;   // in the order the battles were played
};

// Players in the summary table's order (its averages of experience, frags
// and damage), then sorted; battles in the order they were played, a battle
// without figures (a replay that failed, a duplicate) without a bar.
SeriesChart BuildSeriesChart(const SeriesResults& results, const SeriesOrders& orders, const SeriesWords& words,
                             ChartFigure sortBy);

}  // namespace vantrel
