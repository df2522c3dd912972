#pragma once

#include <QString>

#include "export/spreadsheet_automation.h"
#include "model/app_context.h"
#include "tables/string_grid.h"

namespace vantrel {

// Handler of the button XlsExport: copies the six series tables into a new
// workbook, one per sheet named after its tab, saves a copy under the name
// the save dialog returns (it proposes "table.xlsx") and shows the workbook. A failing step is reported in a
// message box and ends the export there.
void XlsExportClick(AppContext& context, const SpreadsheetStarter& start = StartSpreadsheetApplication);

// Fills sheet number sheetNumber of the first workbook with the table's texts
// from A1 on and names it. Marked figures lose their mark and alive flag; the
// date title's ";" becomes a blank; names and tanks are written whole. The
// sheet takes the window's look of the table (see sheet_looks.h).
void FillSheetFromGrid(SpreadsheetApplication& application, const StringGrid& grid, int sheetNumber,
                       const QString& sheetName, const WindowState& window);

}  // namespace vantrel
