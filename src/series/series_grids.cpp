/*
 * Finds a window's five per-player tables by name once, then adds rows to all of them together so
 * that one row index fits each table.
 */
#include "series/series_grids.h"

#include "model/window_state.h"

namespace vantrel {

SeriesGrids::SeriesGrids(WindowState& window) {
    for (int t = 0; t < SeriesTableCount; ++t)
        grids[std::size_t(t)] = &window.grid(kSeriesGridNames[std::size_t(t)]);
}

int SeriesGrids::addRow() const {
    const int row = exp().rowCount();
    // The five tables must be equally long on entry.
    for (StringGrid* grid : grids) grid->setRowCount(row + 1);
    return row;
}

bool IsSeriesGrid(const StringGrid& grid) {
    for (const GridId name : kSeriesGridNames)
        if (grid.name() == name) return true;
    return false;
}

}  // namespace vantrel
