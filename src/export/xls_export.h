#pragma once

#include <QString>

#include "export/local_clock.h"
#include "export/spreadsheet_automation.h"
#include "model/app_context.h"
#include "series/series_page.h"

namespace vantrel {

// Handler of the button XlsExport: copies the six series tables (and, when
// asked, the enemies' table) into a new workbook, one per sheet named after its tab, saves a copy under the name
// the save dialog returns (it proposes the page's name of the local time,
// with ".xlsx") and shows the workbook. A failing step is reported in a
// message box and ends the export there.
void XlsExportClick(AppContext& context, ShownSeries& series, const LocalClock& clock = CurrentLocalTime,
                    const SpreadsheetStarter& start = StartSpreadsheetApplication);

// Fills sheet number sheetNumber of the first workbook with the table's texts
// from A1 on and names it: figures without their mark and survival, a date
// title's day and time joined by a blank. The sheet takes the window's look of
// the table (see sheet_looks.h).
void FillSheetFromGrid(SpreadsheetApplication& application, const SeriesSheets& sheets, const SeriesSheet& table,
                       int sheetNumber, const QString& sheetName);

}  // namespace vantrel
