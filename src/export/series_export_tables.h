#pragma once

#include <QString>
#include <array>

#include "model/window_state.h"
#include "model/control_names.h"

namespace vantrel {

// A series table that is exported, with the tab whose caption names it.
struct ExportedTable {
    Control grid;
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

inline const QString kTableEmptyMessage = QStringLiteral("Таблица пуста.");

// Both exports need a second player row: the tank cell of row 4 of the
// experience table must hold a text.
bool SeriesTablesEmpty(const WindowState& window);

// The total column whose row-1 cell holds the sort hint: column 2 when the
// totals were moved to the front, else the next-to-last of columnCount.
int SortHintColumn(const WindowState& window, int columnCount);

// Empties the sort hint of a table (row 1 of the given column), if the table has that cell.
void EmptySortHint(StringGrid& grid, int column);

}  // namespace vantrel
