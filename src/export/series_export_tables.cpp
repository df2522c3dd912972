#include "export/series_export_tables.h"

namespace vantrel {

bool IsPlayerSeriesTable(const SeriesSheet& sheet) { return sheet.fixedRows() == 3; }

bool ExportsCarryEnemies(const WindowState& window, const SeriesSheets& sheets) {
    return window.checked(ctl::cb_export_enemies) && sheets.enemies.rows() > 1;
}

SeriesSheets ExportedSheets(SeriesSheets sheets) {
    sheets.summary.keepColumns(kSummaryBaseColumns);
    return sheets;
}

std::vector<int> AverageColumns(const SeriesSheets& sheets, const SeriesSheet& sheet) {
    // Summary columns 5 to 8: average experience, frags, damage and support.
    if (&sheet == &sheets.summary) return {5, 6, 7, 8};
    if (!IsPlayerSeriesTable(sheet)) return {};
    return {sheets.totalColumn() + 1};
}

}  // namespace vantrel
