/*
 * Connects the series page to the window's events by storing one small lambda per handler name.
 * Each lambda captures this and passes its arguments on unchanged, so the page has to outlive the
 * last event sent through these handlers. The clicks, drawing and double clicks return nothing,
 * while the two wheel entries hand back the bool of their method.
 */
#include "series/series_page.h"

namespace vantrel {

void SeriesPage::registerHandlers(Handlers& handlers) {
    handlers.set(on::SeriesAnalysisButtonClick, [this] { SeriesAnalysisButtonClick(); });
    handlers.setCellClick(on::SeriesGridFixedCellClick, [this](StringGrid& grid, int column, int row) {
        SeriesGridFixedCellClick(grid, column, row);
    });
    handlers.setCellClick(on::SeriesGridSummaryFixedCellClick, [this](StringGrid& grid, int column, int row) {
        SeriesGridSummaryFixedCellClick(grid, column, row);
    });
    handlers.setDrawCell(on::SeriesGridExpDrawCell,
                         [this](StringGrid& grid, int column, int row, const CellRect& rect, Canvas& canvas) {
                             SeriesGridExpDrawCell(grid, column, row, rect, canvas);
                         });
    handlers.setDrawCell(on::SeriesGridShotsDrawCell,
                         [this](StringGrid& grid, int column, int row, const CellRect& rect, Canvas& canvas) {
                             SeriesGridShotsDrawCell(grid, column, row, rect, canvas);
                         });
    // The return is part of the contract here: without it the caller would not learn whether the
    // step was taken.
    handlers.setWheel(on::SeriesGridsMouseWheelDown, [this](StringGrid& grid, KeyModifiers modifiers) {
        return SeriesGridsMouseWheelDown(grid, modifiers);
    });
    handlers.setWheel(on::SeriesGridsMouseWheelUp, [this](StringGrid& grid, KeyModifiers modifiers) {
        return SeriesGridsMouseWheelUp(grid, modifiers);
    });
    // The cell travels as an optional, so the method itself has to deal with a double click that
    // carries no cell.
    handlers.setDoubleClick(on::SeriesGridExpDblClick, [this](StringGrid& grid, std::optional<GridCell> cell) {
        SeriesGridExpDblClick(grid, cell);
    });
}

}  // namespace vantrel
