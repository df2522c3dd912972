/*
 * Copies names, totals and averages from four finished series tables into a table of nine columns.
 * The source columns are found by position, so they must already be added and, if chosen, moved to
 * the front.
 */
#include "series/summary_grid.h"

#include "model/window_state.h"
#include "series/series_grids.h"
#include "series/series_texts.h"

namespace vantrel {

void FillSummaryGrid(WindowState& window) {
    using namespace series_holders;
    const SeriesGrids grids(window);
    const StringGrid& exp = grids.exp();
    StringGrid& summary = window.grid(series_controls::kSummaryGrid);
    StringGrid::Batch batch(summary);
    // The three title rows of the experience table shrink to one here: 8 rows there give 6, and
    // row 3 lands in row 1. The title row stays even without players.
    summary.setRowCount(std::max(exp.rowCount() - 2, 1));
    summary.setColumnCount(9);

    const Control* titles[] = {&kName,       &kTotalExp,     &kTotalFrags,    &kTotalDamage,   &kTotalSupport,
                               &kAverageExp, &kAverageFrags, &kAverageDamage, &kAverageSupport};
    for (int column = 0; column < 9; ++column) summary.setCell(column, 0, window.text(*titles[column]));

    // At the end of 9 columns the total is column 7; moved to the front it is column 2. The
    // average follows it in both cases.
    const int total = window.checked(series_controls::kToBegin) ? 2 : exp.columnCount() - 2;
    const SeriesTable sources[] = {ExpTable, FragsTable, DamageTable, SupportTable};
    for (int row = 3; row < exp.rowCount(); ++row) {
        summary.setCell(0, row - 2, exp.cell(0, row));
        for (int i = 0; i < 4; ++i) {
            const StringGrid& grid = grids[sources[i]];
            summary.setCell(1 + i, row - 2, grid.cell(total, row));
            summary.setCell(5 + i, row - 2, grid.cell(total + 1, row));
        }
    }
}

}  // namespace vantrel
