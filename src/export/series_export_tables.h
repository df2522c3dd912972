#pragma once

#include <QString>
#include <array>
#include <vector>

#include "model/window_state.h"
#include "model/control_names.h"

namespace vantrel {

// A series table that is exported, with the tab whose caption names it.
struct ExportedTable {
    GridId grid;
    Control tab;
};

// The five per-player series tables in tab order, and the summary table that
// only the workbook carries.
inline constexpr std::array<ExportedTable, 5> kPlayerSeriesTables = {{
    {ctl::SeriesGridExp, ctl::MultiExp},
    {ctl::SeriesGridFrags, ctl::MultiFrags},
    {ctl::SeriesGridDamage, ctl::MultiDamage},
    {ctl::SeriesGridSupport, ctl::MultiSupport},
    {ctl::SeriesGridShots, ctl::MultiShots},
}};
inline constexpr ExportedTable kSummaryTable = {ctl::SeriesGridSummary, ctl::MultiTotal};
// The enemies' results per battle, carried when cb_export_enemies is checked;
// the hidden holder's text names them.
inline constexpr ExportedTable kEnemiesTable = {ctl::SeriesGridEnemies, ctl::Label_export_enemies};

// One of the five per-player tables (three title rows), whose battle columns
// hold marked figures.
bool IsPlayerSeriesTable(const StringGrid& grid);

// cb_export_enemies is checked and the last run found enemies.
bool ExportsCarryEnemies(const WindowState& window);

inline const QString kTableEmptyMessage = QStringLiteral("Таблица пуста.");

// Both exports need a second player row: the tank cell of row 4 of the
// experience table must hold a text.
bool SeriesTablesEmpty(const WindowState& window);

// The total column whose row-1 cell holds the sort hint: column 2 when the
// totals were moved to the front, else the next-to-last of columnCount.
int SortHintColumn(const WindowState& window, int columnCount);

// The columns of a series table (three title rows) or of the summary table
// that hold averages: the one behind the total column, or the summary's four;
// none in any other table.
std::vector<int> AverageColumns(const WindowState& window, const StringGrid& grid);

// Empties the sort hint of a table (row 1 of the given column), if the table has that cell.
void EmptySortHint(StringGrid& grid, int column);

}  // namespace vantrel
