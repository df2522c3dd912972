#pragma once

#include <QDate>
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
    int battles = 0;                     // the battles the player's row counts
    std::array<ChartValue, 3> averages;  // in the order of kChartFigures
    const ChartValue& of(ChartFigure figure) const { return averages[std::size_t(figure)]; }
};

struct BattleBar {
    QString map, time;
    QDate day;  // invalid when the replay's date could not be read
    std::int64_t teamExperience = 0;
    BattleOutcome outcome = BattleOutcome::Win;
};

struct SeriesChart {
    std::vector<PlayerBars> players;  // highest first by the chosen figure, table order among equals
    std::vector<BattleBar> battles;   // in the order the battles were played
    bool playersGrouped = false;      // a row per player and battle, not per name
};

// Players in the summary table's order (its averages of experience, frags
// and damage), then sorted; battles in the order they were played, a battle
// without figures (a replay that failed, a duplicate) without a bar.
SeriesChart BuildSeriesChart(const SeriesResults& results, const SeriesOrders& orders, const SeriesWords& words,
                             ChartFigure sortBy);

// A season's chart would rank a stranger met once above the regulars: past
// kShortSeriesBattles battles only players with kRegularBattles or more are
// charted unless the user asks otherwise. Rows of grouped players hold one
// battle each, so there every row is charted.
inline constexpr std::size_t kShortSeriesBattles = 20;
inline constexpr int kRegularBattles = 3;
int DefaultMinimumBattles(const SeriesChart& chart);
// The players with at least minimum battles, as indices into chart.players in its order.
std::vector<std::size_t> PlayersWithBattles(const SeriesChart& chart, int minimum);

}  // namespace vantrel
