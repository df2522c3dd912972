/*
 * Builds the chart's data from the results of a series: bars of the players' averages and bars of
 * the battles' team experience. The averages are taken from the laid-out summary sheet, while
 * battle counts and team totals come from the results themselves. DefaultMinimumBattles and
 * PlayersWithBattles work on the finished chart and leave it unchanged.
 */
#include "series/series_chart.h"

#include <algorithm>

#include "tables/number_format.h"

namespace vantrel {
namespace {

// Summary columns of the three averages, in the order of kChartFigures.
constexpr std::array<int, 3> kSummaryAverageColumns = {5, 7, 6};
// The replay's date as the series keeps it.
const QString kDateFormat = QStringLiteral("dd.MM.yyyy");

// Text that does not read as a number counts as 0 but is kept as the text of the value.
ChartValue chartValue(const SeriesCell& cell) { return {TryReadDecimal(cell.value).value_or(0), cell.value}; }

std::vector<PlayerBars> players(const SeriesResults& results, const SeriesOrders& orders, const SeriesWords& words,
                                ChartFigure sortBy) {
    const SeriesSheet summary = LayOutSummary(results, orders, words);
    // Must come from the same results and orders as the sheet, since rows and players are matched
    // by position alone: with 2 fixed rows, row 5 is order[3].
    const std::vector<int> order = SummaryOrder(results, orders);
    std::vector<PlayerBars> bars;
    for (int r = summary.fixedRows(); r < summary.rows(); ++r) {
        const QString& name = summary.at(0, r).value;
        if (name.isEmpty()) continue;
        const SeriesPlayer& source = results.players[std::size_t(order[std::size_t(r - summary.fixedRows())])];
        PlayerBars player{name, int(source.played.size()), {}};
        for (std::size_t f = 0; f < kChartFigures.size(); ++f)
            player.averages[f] = chartValue(summary.at(kSummaryAverageColumns[f], r));
        bars.push_back(std::move(player));
    }
    // Largest first; players with equal values stay in the summary's order.
    std::stable_sort(bars.begin(), bars.end(), [sortBy](const PlayerBars& a, const PlayerBars& b) {
        return a.of(sortBy).value > b.of(sortBy).value;
    });
    return bars;
}

std::vector<BattleBar> battles(const SeriesResults& results, const SeriesWords& words) {
    // One total per battle of the results, counted or not, so that played.battle can index it
    // directly. A missing experience figure adds 0.
    std::vector<std::int64_t> experience(results.battles.size(), 0);
    for (const SeriesPlayer& player : results.players)
        for (const SeriesPlayer::Played& played : player.played)
            experience[std::size_t(played.battle)] += results.figures(played).experience.value.value_or(0);
    std::vector<BattleBar> bars;
    for (std::size_t b = 0; b < results.battles.size(); ++b) {
        const SeriesBattle& battle = results.battles[b];
        if (battle.state != BattleState::Counted) continue;
        // A date text that does not match the format gives an invalid QDate, and the battle still
        // gets its bar.
        bars.push_back({MapTitle(words, battle), battle.time, QDate::fromString(battle.date, kDateFormat),
                        experience[b], battle.outcome});
    }
    return bars;
}

}  // namespace

SeriesChart BuildSeriesChart(const SeriesResults& results, const SeriesOrders& orders, const SeriesWords& words,
                             ChartFigure sortBy) {
    // The players' averages as the summary shows them, in its order.
    return {players(results, orders, words, sortBy), battles(results, words), results.groupPlayers};
}

// chart.battles holds counted battles only, so failed and duplicate replays do not make a series
// longer.
int DefaultMinimumBattles(const SeriesChart& chart) {
    if (chart.playersGrouped || chart.battles.size() <= kShortSeriesBattles) return 1;
    return kRegularBattles;
}

// Returns indexes into chart.players, rising, so the sorted order is kept. Battle counts of 5, 2
// and 3 with a minimum of 3 give 0 and 2.
std::vector<std::size_t> PlayersWithBattles(const SeriesChart& chart, int minimum) {
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < chart.players.size(); ++i)
        if (chart.players[i].battles >= minimum) shown.push_back(i);
    return shown;
}

}  // namespace vantrel
