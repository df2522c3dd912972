/*
 * Decides from the window's tables and check boxes which tables the exports carry and which
 * columns hold hints and averages.
 */
#include "export/series_export_tables.h"
#include "model/control_names.h"

namespace vantrel {

bool SeriesTablesEmpty(const WindowState& window) {
    const StringGrid& exp = window.grid(ctl::SeriesGridExp);
    // The size checks come first so that cell (1, 4) is read only when it exists.
    return exp.rowCount() <= 4 || exp.columnCount() <= 1 || exp.cell(1, 4).isEmpty();
}

int SortHintColumn(const WindowState& window, int columnCount) {
    // With 12 columns the hint is in column 10 and the average in 11; with the totals in front, 2
    // and 3.
    return window.checked(ctl::MultiToBegin) ? 2 : columnCount - 2;
}

bool IsPlayerSeriesTable(const StringGrid& grid) { return grid.fixedRows() == 3; }

bool ExportsCarryEnemies(const WindowState& window) {
    return window.checked(ctl::cb_export_enemies) && window.grid(kEnemiesTable.grid).rowCount() > 1;
}

// The summary is recognised by address, so a copy of its grid would not match.
std::vector<int> AverageColumns(const WindowState& window, const StringGrid& grid) {
    // Summary columns 5 to 8: average experience, frags, damage and support.
    if (&grid == &window.grid(kSummaryTable.grid)) return {5, 6, 7, 8};
    if (!IsPlayerSeriesTable(grid)) return {};
    return {SortHintColumn(window, grid.columnCount()) + 1};
}

void EmptySortHint(StringGrid& grid, int column) {
    if (column >= 0 && column < grid.columnCount() && grid.rowCount() > 1) grid.setCell(column, 1, QString());
}

}  // namespace vantrel
