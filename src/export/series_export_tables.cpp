/*
 * Tells the exports what kind of table a sheet is, by its title rows or its address, and from that
 * which of its columns hold names or averages.
 */
#include "export/series_export_tables.h"

#include "model/enemies_table.h"
#include "single/team_tables.h"

namespace vantrel {

bool IsPlayerSeriesTable(const SeriesSheet& sheet) { return sheet.fixedRows() == 3; }

// One row is the title alone, so the enemies need at least two.
bool ExportsCarryEnemies(const WindowState& window, const SeriesSheets& sheets) {
    return window.checked(ctl::cb_export_enemies) && sheets.enemies.rows() > 1;
}

SeriesSheets ExportedSheets(SeriesSheets sheets) {
    sheets.summary.keepColumns(kSummaryBaseColumns);
    return sheets;
}

PairHalvesWords SupportHalvesWords(const WindowState& window) {
    const StringGrid& battle = window.grid(ctl::AlliesGrid);
    return {battle.cell(kTeamSpotColumn, 0), battle.cell(kTeamTrackColumn, 0)};
}

// The summary and the enemies are known by address: the sheet must be a member of this same sheets
// object, not of a copy.
std::vector<int> NameColumns(const SeriesSheets& sheets, const SeriesSheet& sheet) {
    if (&sheet == &sheets.summary) return {0};
    if (&sheet == &sheets.enemies) return {kEnemyNameColumn, kEnemyTankColumn};
    if (IsPlayerSeriesTable(sheet)) return {0, 1};
    return {};
}

// The column is not checked against the sheet's width here; GiveSheetTheWindowsLook does that.
std::vector<int> AverageColumns(const SeriesSheets& sheets, const SeriesSheet& sheet) {
    // Summary columns 5 to 8: average experience, frags, damage and support.
    if (&sheet == &sheets.summary) return {5, 6, 7, 8};
    if (!IsPlayerSeriesTable(sheet)) return {};
    return {sheets.totalColumn() + 1};
}

}  // namespace vantrel
