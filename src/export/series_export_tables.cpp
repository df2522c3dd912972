#include "export/series_export_tables.h"
#include "model/control_names.h"

namespace vantrel {

bool SeriesTablesEmpty(const WindowState& window) {
    const StringGrid& exp = window.grid(ctl::SeriesGridExp);
    return exp.rowCount() <= 4 || exp.columnCount() <= 1 || exp.cell(1, 4).isEmpty();
}

int SortHintColumn(const WindowState& window, int columnCount) {
    return window.checked(ctl::MultiToBegin) ? 2 : columnCount - 2;
}

void EmptySortHint(StringGrid& grid, int column) {
    if (column >= 0 && column < grid.columnCount() && grid.rowCount() > 1) grid.setCell(column, 1, QString());
}

}  // namespace vantrel
