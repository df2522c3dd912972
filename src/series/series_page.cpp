#include "series/series_page.h"

namespace vantrel {

void SeriesPage::registerHandlers(Handlers& handlers) {
    handlers_ = &handlers;
    handlers.set(QStringLiteral("SeriesAnalysisButtonClick"), [this] { SeriesAnalysisButtonClick(); });
    handlers.setCellClick(
        QStringLiteral("SeriesGridFixedCellClick"),
        [this](StringGrid& grid, int column, int row) { SeriesGridFixedCellClick(grid, column, row); });
    handlers.setCellClick(QStringLiteral("SeriesGridSummaryFixedCellClick"),
                          [this](StringGrid& grid, int column, int row) {
                              SeriesGridSummaryFixedCellClick(grid, column, row);
                          });
    handlers.setDrawCell(QStringLiteral("SeriesGridExpDrawCell"),
                         [this](StringGrid& grid, int column, int row, const CellRect& rect, Canvas& canvas) {
                             SeriesGridExpDrawCell(grid, column, row, rect, canvas);
                         });
    handlers.setDrawCell(QStringLiteral("SeriesGridShotsDrawCell"),
                         [this](StringGrid& grid, int column, int row, const CellRect& rect, Canvas& canvas) {
                             SeriesGridShotsDrawCell(grid, column, row, rect, canvas);
                         });
    handlers.setWheel(QStringLiteral("SeriesGridsMouseWheelDown"),
                      [this](StringGrid& grid, KeyModifiers modifiers) {
                          return SeriesGridsMouseWheelDown(grid, modifiers);
                      });
    handlers.setWheel(QStringLiteral("SeriesGridsMouseWheelUp"),
                      [this](StringGrid& grid, KeyModifiers modifiers) {
                          return SeriesGridsMouseWheelUp(grid, modifiers);
                      });
    handlers.setDoubleClick(
        QStringLiteral("SeriesGridExpDblClick"),
        [this](StringGrid& grid, std::optional<GridCell> cell) { SeriesGridExpDblClick(grid, cell); });
}

}  // namespace vantrel
