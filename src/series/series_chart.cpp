/*
 * Turns the finished series tables into the data of the chart. Player bars come from the summary
 * table and are sorted by the chosen figure; battle bars come from the experience table, whose
 * columns are summed first and then visited in playing order. BattleColumnsInOrder supplies that
 * order, as the totals may stand in front. The window is only read, so the result reflects the
 * tables and words at the time of the call.
 */
#include "series/series_chart.h"

#include <algorithm>
#include <numeric>

#include "model/window_state.h"
#include "series/series_texts.h"
#include "tables/cell_encoding.h"
#include "tables/number_format.h"
#include "model/control_names.h"

namespace vantrel {
namespace {

// Summary columns of the three averages, in the order of kChartFigures.
constexpr std::array<int, 3> kSummaryAverageColumns = {5, 7, 6};
constexpr int kFirstBattleColumn = 2;

// A text that is no number sorts as 0 but is still shown as it stands.
ChartValue chartValue(const QString& text) { return {TryReadDecimal(text).value_or(0), text}; }

std::optional<BattleOutcome> outcomeOf(const WindowState& window, const QString& title) {
    using namespace series_holders;
    const std::pair<Control, BattleOutcome> outcomes[] = {
        {kWin, BattleOutcome::Win}, {kDraw, BattleOutcome::Draw}, {kDefeat, BattleOutcome::Defeat}};
    for (const auto& [holder, outcome] : outcomes) {
        const QString word = window.text(holder);
        // Without the test for an empty word, an empty title would count as an outcome.
        if (!word.isEmpty() && title == word) return outcome;
    }
    return std::nullopt;
}

std::vector<PlayerBars> players(const WindowState& window, ChartFigure sortBy) {
    const StringGrid& summary = window.grid(series_controls::kSummaryGrid);
    std::vector<PlayerBars> bars;
    for (int r = summary.fixedRows(); r < summary.rowCount(); ++r) {
        // Rows without a name are unused and get no bar.
        if (summary.cell(0, r).isEmpty()) continue;
        PlayerBars player{summary.cell(0, r), {}};
        for (std::size_t f = 0; f < kChartFigures.size(); ++f)
            player.averages[f] = chartValue(summary.cell(kSummaryAverageColumns[f], r));
        bars.push_back(std::move(player));
    }
    std::stable_sort(bars.begin(), bars.end(), [sortBy](const PlayerBars& a, const PlayerBars& b) {
        return a.of(sortBy).value > b.of(sortBy).value;
    });
    return bars;
}

std::vector<BattleBar> battles(const WindowState& window) {
    const StringGrid& exp = window.grid(ctl::SeriesGridExp);
    // The outcome is read from row 2, so fewer than three rows hold no battle.
    if (exp.rowCount() < 3) return {};
    // Every battle's experience in one pass over the filled cells: a long
    // series fills few cells of its players x battles table.
    std::vector<std::int64_t> experience(std::size_t(exp.columnCount()), 0);
    // The total columns are summed too, but their sums are never read; a cell whose value is no
    // integer adds 0.
    for (int r = exp.fixedRows(); r < exp.rowCount(); ++r)
        for (const FilledCell& cell : exp.filledCells(r))
            experience[std::size_t(cell.column)] += TryReadInteger(CellValue(cell.text)).value_or(0);
    std::vector<BattleBar> bars;
    for (const int c : BattleColumnsInOrder(exp.columnCount(), window.checked(series_controls::kToBegin))) {
        const std::optional<BattleOutcome> outcome = outcomeOf(window, exp.cell(c, 2));
        if (!outcome) continue;
        // Row 0 holds date and time in one cell, and only its meta part is taken as the time.
        bars.push_back({exp.cell(c, 1), CellMeta(exp.cell(c, 0)), experience[std::size_t(c)], *outcome});
    }
    return bars;
}

}  // namespace

std::vector<int> BattleColumnsInOrder(int columnCount, bool totalsInFront) {
    // Two columns stand before the battles and two are totals, so 7 columns mean 3 battles.
    const int battles = columnCount - kFirstBattleColumn - 2;
    if (battles <= 0) return {};
    // Column c of the table holds the column that stood at placed[c] before the move.
    std::vector<int> placed(std::size_t(columnCount), 0);
    std::iota(placed.begin(), placed.end(), 0);
    if (totalsInFront) {
        const int total = columnCount - 2;
        // The order of the two swaps matters when they overlap: with one battle and 5 columns, the
        // battle moves from 2 to 3 and then to 4.
        std::swap(placed[2], placed[std::size_t(total)]);
        std::swap(placed[3], placed[std::size_t(total + 1)]);
    }
    std::vector<int> columns(std::size_t(battles), 0);
    for (int c = 0; c < columnCount; ++c) {
        const int battle = placed[std::size_t(c)] - kFirstBattleColumn;
        // Inverts the placement: for 7 columns with the totals in front, placed is 0, 1, 5, 6, 4,
        // 2, 3 and the result is 5, 6, 4.
        if (battle >= 0 && battle < battles) columns[std::size_t(battle)] = c;
    }
    return columns;
}

SeriesChart BuildSeriesChart(const WindowState& window, ChartFigure sortBy) {
    return {players(window, sortBy), battles(window)};
}

}  // namespace vantrel
