/*
 * Clears, removes, measures and swaps parts of a StringGrid, which holds all the state. Measuring
 * is kept apart from resizing: the helpers return bare text widths, and the callers add the grid
 * line and their own padding. The functions that change many cells or widths open a Batch first,
 * which lasts until they return.
 */
#include "tables/grid_operations.h"

#include <algorithm>
#include <vector>

namespace vantrel {

namespace {
int WidestText(const StringGrid& grid, int column) {
    int widest = 0;
    for (int r = 0; r < grid.rowCount(); ++r) widest = std::max(widest, grid.textWidth(grid.cell(column, r)));
    return widest;
}

// The widest text of every column in one pass over the filled cells: an empty
// cell is never the widest.
std::vector<int> WidestTexts(const StringGrid& grid) {
    // A column without filled cells stays at 0 here, so it ends up as wide as the grid line and
    // the padding alone.
    std::vector<int> widest(std::size_t(grid.columnCount()), 0);
    for (int r = 0; r < grid.rowCount(); ++r)
        for (const FilledCell& cell : grid.filledCells(r))
            widest[std::size_t(cell.column)] =
                std::max(widest[std::size_t(cell.column)], grid.textWidth(cell.text));
    return widest;
}

bool Shown(const StringGrid& grid, int column) { return grid.columnWidth(column) > 0; }
}  // namespace

void ClearGridData(StringGrid& grid) {
    StringGrid::Batch batch(grid);
    grid.setSortMark({});
    for (int r = grid.fixedRows(); r < grid.rowCount(); ++r) grid.clearRow(r);
}

void DeleteGridRow(StringGrid& grid, int row) {
    if (row < grid.fixedRows() || row >= grid.rowCount()) return;
    grid.removeRow(row);
}

int GridColumnWidth(const StringGrid& grid, int column) {
    return WidestText(grid, column) + grid.gridLineWidth() + 7;
}

std::vector<int> GridColumnWidths(const StringGrid& grid) {
    std::vector<int> widths = WidestTexts(grid);
    for (int& width : widths) width += grid.gridLineWidth() + 7;
    return widths;
}

void AutoSizeGridColumns(StringGrid& grid) {
    StringGrid::Batch batch(grid);
    const std::vector<int> widest = WidestTexts(grid);
    // This can narrow a column too: a widest text of 40 with a grid line of 1 gives 51, even if
    // the column was 80.
    for (int c = 0; c < grid.columnCount(); ++c)
        if (Shown(grid, c)) grid.setColumnWidth(c, widest[std::size_t(c)] + grid.gridLineWidth() + 10);
}

void FitColumnsToRow(StringGrid& grid, int row) {
    if (row < 0 || row >= grid.rowCount()) return;
    StringGrid::Batch batch(grid);
    for (int c = 0; c < grid.columnCount(); ++c) {
        if (!Shown(grid, c)) continue;
        const int needed = grid.textWidth(grid.cell(c, row)) + grid.gridLineWidth() + 10;
        // Growing only: where 51 is needed, a column of 45 becomes 51 and one of 80 stays.
        if (grid.columnWidth(c) < needed) grid.setColumnWidth(c, needed);
    }
}

void SwapGridColumns(StringGrid& grid, int columnA, int columnB) {
    if (columnA == columnB) return;
    StringGrid::Batch batch(grid);
    for (int r = 0; r < grid.rowCount(); ++r) {
        // The text is copied before the first write, which would otherwise destroy it.
        const QString a = grid.cell(columnA, r);
        grid.setCell(columnA, r, grid.cell(columnB, r));
        grid.setCell(columnB, r, a);
    }
}

}  // namespace vantrel
