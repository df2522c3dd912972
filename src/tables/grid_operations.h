#pragma once

#include "tables/string_grid.h"

#include <vector>

namespace vantrel {

// Operations on whole tables. Data rows are the rows below the fixed rows; they
// act on every column of a row, hidden ones included, so a row's hidden texts
// (the catalogue's path) stay with it. The width operations change shown
// columns only: a column of width 0 is hidden and stays so.

// Empties every cell of every data row (title columns included); title rows and
// the sizes stay. The data are no longer sorted, so the sort mark goes too.
void ClearGridData(StringGrid& grid);
// Rows below `row` move up by one, the row count drops by one. A title row or a
// row outside the table is left alone.
void DeleteGridRow(StringGrid& grid, int row);
// The widest text of the column (title rows included, whole stored texts with
// their meta parts) plus the grid line width plus 7.
int GridColumnWidth(const StringGrid& grid, int column);
// GridColumnWidth of every column, in one pass over the filled cells.
std::vector<int> GridColumnWidths(const StringGrid& grid);
// Every shown column becomes as wide as its widest text plus the grid line width plus 10.
void AutoSizeGridColumns(StringGrid& grid);
// Widens every shown column narrower than the text of its cell in `row` plus the
// grid line width plus 10; wider columns stay.
void FitColumnsToRow(StringGrid& grid, int row);
// Exchanges the texts of two columns in every row, title rows included; the
// widths stay where they are.
void SwapGridColumns(StringGrid& grid, int columnA, int columnB);

}  // namespace vantrel
