/*
 * Closes a series table with a total and an average column worked out from the battle cells of
 * each named row. The three table kinds share one path: addColumns appends the columns and tells
 * where the battles end, forEachBattleCell feeds a row's cells to a lambda that sums them, and the
 * results are written back as text. They differ in how a cell is split and in which battles count
 * for the average. Every call appends two more columns, so a table needs exactly one call per run,
 * made before columns are moved.
 */
#include "series/summary_columns.h"

#include <array>

#include "model/window_state.h"
#include "series/series_texts.h"
#include "tables/cell_encoding.h"
#include "tables/number_format.h"
#include "tables/utilites.h"

namespace vantrel {

namespace {

using namespace series_holders;

// Adds the two columns with their titles in rows 0 and 1; returns T, the total
// column (the average column is T + 1).
int addColumns(WindowState& window, StringGrid& grid) {
    // Read before the table grows, so it is the index of the first new column: 7 columns put the
    // total at 7 and the average at 8.
    const int total = grid.columnCount();
    grid.setColumnCount(total + 2);
    grid.setCell(total, 0, window.text(kTotal));
    grid.setCell(total + 1, 0, window.text(kAverage));
    grid.setCell(total, 1, window.text(kPressToSort));
    return total;
}

bool hasName(const StringGrid& grid, int row) { return !grid.cell(0, row).isEmpty(); }

// An empty cell and a text that is no number both give nothing, which keeps them out of the sum
// and of the count.
std::optional<std::int64_t> integerValue(const QString& cell) {
    if (cell.isEmpty()) return std::nullopt;
    return TryReadInteger(CellValue(QStringView(cell)));
}

// Calls visit with the text of every filled battle cell of the row (columns 2
// to total - 1), left to right: a wide series fills few cells of a row.
template <class Visit>
void forEachBattleCell(const StringGrid& grid, int row, int total, Visit visit) {
    for (const FilledCell& cell : grid.filledCells(row))
        if (cell.column >= 2 && cell.column < total) visit(cell.text);
}

QString average(std::int64_t sum, int count) {
    // The check keeps a row without figures from dividing by zero. The division is done in long
    // double and only the quotient is narrowed to float.
    return count == 0 ? QStringLiteral("0") : DecimalText2(float((long double)sum / count));
}

}  // namespace

OutcomeCounts CountOutcomes(const WindowState& window, const StringGrid& grid, int firstAddedColumn) {
    const QString win = window.text(kWin), draw = window.text(kDraw), defeat = window.text(kDefeat);
    OutcomeCounts counts;
    // A title that equals none of the three words is passed over, so win, win, draw and an error
    // title give 2 wins, 1 draw and 3 battles.
    for (int column = 2; column < firstAddedColumn; ++column) {
        const QString& outcome = grid.cell(column, 2);
        if (outcome == win)
            ++counts.wins;
        else if (outcome == draw)
            ++counts.draws;
        else if (outcome == defeat)
            ++counts.defeats;
    }
    return counts;
}

void AddSummaryColumns(WindowState& window, StringGrid& grid) {
    StringGrid::Batch batch(grid);
    const int total = addColumns(window, grid);
    const OutcomeCounts counts = CountOutcomes(window, grid, total);
    const int battles = counts.battles();
    // Draws and defeats count as battles too: 2 wins in 3 battles give 200 / 3, shown as 67. No
    // battles give 0 instead of a division by zero.
    const std::int64_t rate = battles == 0 ? 0 : RoundHalfEven((long double)counts.wins * 100 / battles);
    grid.setCell(total, 2,
                 window.text(kBattleCount) + QLatin1String(": ") + QString::number(battles) + QLatin1String(", ") +
                     window.text(kWins) + QLatin1String(": ") + QString::number(counts.wins));
    grid.setCell(total + 1, 2,
                 QString::number(counts.wins) + u'/' + QString::number(counts.draws) + u'/' +
                     QString::number(counts.defeats) + QLatin1String("  ") + QString::number(rate) + u'%');

    for (int row = grid.fixedRows(); row < grid.rowCount(); ++row) {
        // A row without a name keeps its summary cells blank, so the spare rows at the bottom show
        // no zeros.
        if (!hasName(grid, row)) continue;
        std::int64_t sum = 0;
        int count = 0;
        forEachBattleCell(grid, row, total, [&](const QString& cell) {
            if (const auto value = integerValue(cell)) {
                sum += *value;
                // A zero counts as a battle here, unlike in the support table: cells 100, empty
                // and 0 give the total 100 and the average 50.
                ++count;
            }
        });
        grid.setCell(total, row, QString::number(sum));
        grid.setCell(total + 1, row, average(sum, count));
    }
}

void AddSupportSummaryColumns(WindowState& window, StringGrid& grid) {
    StringGrid::Batch batch(grid);
    const int total = addColumns(window, grid);
    for (int row = grid.fixedRows(); row < grid.rowCount(); ++row) {
        if (!hasName(grid, row)) continue;
        std::int64_t radio = 0, track = 0;
        int count = 0;
        forEachBattleCell(grid, row, total, [&](const QString& cell) {
            const auto halves = SplitPair(CellValue(cell));
            if (!halves) return;
            const auto r = TryReadInteger(halves->first), t = TryReadInteger(halves->second);
            // A pair counts whole or not at all, so one readable half never enters the sums
            // without the other.
            if (!r || !t) return;
            radio += *r;
            track += *t;
            // A battle with nothing in both halves is left out of the average: the pairs 300 and
            // 100, 0 and 0, 500 and 0 total 800 and 100, and over 2 battles average 400 and 50.
            if (*r + *t != 0) ++count;
        });
        grid.setCell(total, row, PairText(radio, track));
        grid.setCell(total + 1, row,
                     count == 0 ? PairText(0, 0)
                                : PairText(RoundHalfEven((long double)radio / count),
                                           RoundHalfEven((long double)track / count)));
    }
}

void AddShotsSummaryColumns(WindowState& window, StringGrid& grid) {
    StringGrid::Batch batch(grid);
    const int total = addColumns(window, grid);
    for (int row = grid.fixedRows(); row < grid.rowCount(); ++row) {
        if (!hasName(grid, row)) continue;
        std::array<std::int64_t, 4> sums{};
        int count = 0;
        forEachBattleCell(grid, row, total, [&](const QString& cell) {
            const ShotsParts parts = SplitShots(CellValue(cell));
            bool any = false;
            int i = 0;
            for (const QString* part : {&parts.shots, &parts.piercings, &parts.directHits, &parts.explosionHits}) {
                if (const auto value = TryReadInteger(*part)) {
                    sums[std::size_t(i)] += *value;
                    // One readable part is enough to count the battle, and the four averages share
                    // that count. Shots of 10 with no other figure, then 6 shots with 4 piercings,
                    // average 8 shots and 2 piercings.
                    any = true;
                }
                // Moves on even after an unreadable part, so each figure stays with its own sum.
                ++i;
            }
            if (any) ++count;
        });
        grid.setCell(total, row,
                     ShotsText(QString::number(sums[0]), QString::number(sums[1]), QString::number(sums[2]),
                               QString::number(sums[3])));
        grid.setCell(total + 1, row,
                     ShotsText(average(sums[0], count), average(sums[1], count), average(sums[2], count),
                               average(sums[3], count)));
    }
}

}  // namespace vantrel
