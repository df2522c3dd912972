/*
 * Copies the shown series tables into a spreadsheet application, one sheet per table, and saves a
 * copy of the workbook at the chosen path. The click handler checks that there is data, asks for
 * the path, takes the tables to export once and then has each sheet filled from them. Automation
 * errors thrown while filling or saving end up in the handler's message box.
 */
#include "export/xls_export.h"

#include "export/export_destination.h"
#include "export/series_export_tables.h"
#include "export/sheet_looks.h"
#include "model/control_names.h"

namespace vantrel {
namespace {

// A date title's day and time joined by a blank; every other cell as it is
// shown, a figure without its mark and survival.
QString sheetText(const SeriesCell& cell) {
    if (cell.kind == SeriesCell::Kind::Date) return cell.value + u' ' + cell.time;
    return cell.value;
}

const QString kWorkbookFilter = QStringLiteral("Excel (*.xlsx)");

}  // namespace

void FillSheetFromGrid(SpreadsheetApplication& application, const SeriesSheets& sheets, const SeriesSheet& table,
                       int sheetNumber, const QString& sheetName) {
    const int rows = table.rows(), columns = table.columns();
    TextArray values(rows, columns);
    // Rows and columns of the table count from 0, those of the array and the sheet from 1: a cell
    // in column 2 of filled(0) lands in values(1, 3), which is C1.
    for (int i = 1; i <= rows; ++i)
        for (const auto& [column, cell] : table.filled(i - 1)) values(i, column + 1) = sheetText(cell);

    Worksheet& sheet = application.Workbooks()(1).WorkSheets(sheetNumber);
    sheet.Activate();
    sheet.Name(sheetName);
    // An empty table still gets its named sheet; only the range, which would have no last cell, is
    // skipped.
    if (rows < 1 || columns < 1) return;
    const SheetRange range = sheet.Range(sheet.Cells(1, 1), sheet.Cells(rows, columns));
    // The names stay texts, so a name that reads as a number keeps its form.
    for (const int c : NameColumns(sheets, table))
        if (c < columns)
            sheet.Range(sheet.Cells(1, c + 1), sheet.Cells(rows, c + 1)).NumberFormat(QStringLiteral("@"));
    range.Value(values);
    GiveSheetTheWindowsLook(sheet, sheets, table);
}

void XlsExportClick(AppContext& context, ShownSeries& series, const LocalClock& clock,
                    const SpreadsheetStarter& start) {
    WindowState& window = context.window;
    if (series.sheets().empty()) {
        context.desktop.showMessage(kTableEmptyMessage);
        return;
    }
    // Asked first, so a cancelled dialog leaves everything as it was.
    const std::optional<QString> path =
        ChooseExportFile(context, window.text(ctl::XlsExport),
                         SeriesExportFileName(clock(), QStringLiteral("xlsx")), kWorkbookFilter);
    if (!path) return;
    series.EmptySortHints();
    const SeriesSheets sheets = ExportedSheets(series.sheets());

    try {
        const std::unique_ptr<SpreadsheetApplication> application = start(context.desktop);
        application->Workbooks().Add(kOneWorksheetTemplate);
        const bool enemies = ExportsCarryEnemies(window, sheets);
        // The workbook starts with one sheet, so five more make six, and the enemies' table needs
        // a seventh.
        for (int i = 0; i < (enemies ? 6 : 5); ++i) application->Worksheets().Add();

        int sheetNumber = 1;
        for (std::size_t t = 0; t < kPlayerSeriesTabs.size(); ++t)
            FillSheetFromGrid(*application, sheets, sheets.players[t], sheetNumber++,
                              window.text(kPlayerSeriesTabs[t]));
        FillSheetFromGrid(*application, sheets, sheets.summary, sheetNumber++, window.text(kSummaryTab));
        if (enemies)
            FillSheetFromGrid(*application, sheets, sheets.enemies, sheetNumber++, window.text(kEnemiesTab));

        // Filling activates each sheet in turn, so the first is brought back to the front before
        // the copy is saved.
        application->Workbooks()(1).WorkSheets(1).Activate();
        application->ActiveWorkbook().SaveCopyAs(*path);
        application->DisplayAlerts(false);
        application->Visible(true);
    } catch (const AutomationError& error) {
        // Unwinding has already destroyed the handler's application object when this message
        // appears.
        context.desktop.showMessage(error.message());
    }
}

}  // namespace vantrel
