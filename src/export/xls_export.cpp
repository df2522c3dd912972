#include "export/xls_export.h"

#include "export/export_destination.h"
#include "export/series_export_tables.h"
#include "export/sheet_looks.h"
#include "tables/cell_encoding.h"
#include "model/control_names.h"

namespace vantrel {
namespace {

// In the five per-player tables (three title rows) battle cells carry a mark
// and an alive flag behind ";", the date title its time; a name or a tank, and
// every cell of the other tables, is written whole, whatever it holds.
QString sheetText(const QString& cell, int row, int column, bool battleColumns) {
    constexpr int kFirstBattleColumn = 2;
    if (!battleColumns || column < kFirstBattleColumn || !cell.contains(u';')) return cell;
    if (row == 0) return QString(cell).replace(u';', u' ');
    return CellValue(cell);
}

const QString kWorkbookFilter = QStringLiteral("Excel (*.xlsx)");

}  // namespace

void FillSheetFromGrid(SpreadsheetApplication& application, const StringGrid& grid, int sheetNumber,
                       const QString& sheetName, const WindowState& window) {
    const int rows = grid.rowCount(), columns = grid.columnCount();
    TextArray values(rows, columns);
    const bool battleColumns = IsPlayerSeriesTable(grid);
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= columns; ++j)
            values(i, j) = sheetText(grid.cell(j - 1, i - 1), i - 1, j - 1, battleColumns);

    Worksheet& sheet = application.Workbooks()(1).WorkSheets(sheetNumber);
    sheet.Activate();
    sheet.Name(sheetName);
    if (rows < 1 || columns < 1) return;
    const SheetRange range = sheet.Range(sheet.Cells(1, 1), sheet.Cells(rows, columns));
    // The names column stays a text, so a name that reads as a number keeps its form.
    sheet.Range(sheet.Cells(1, 1), sheet.Cells(rows, std::min(columns, 2))).NumberFormat(QStringLiteral("@"));
    range.Value(values);
    GiveSheetTheWindowsLook(sheet, grid, window);
}

void XlsExportClick(AppContext& context, const SpreadsheetStarter& start) {
    WindowState& window = context.window;
    if (SeriesTablesEmpty(window)) {
        context.desktop.showMessage(kTableEmptyMessage);
        return;
    }
    // Asked first, so a cancelled dialog leaves everything as it was.
    const std::optional<QString> path =
        ChooseExportFile(context, window.text(ctl::XlsExport), QStringLiteral("table.xlsx"), kWorkbookFilter);
    if (!path) return;
    // All five tables share the experience table's column count.
    const int hint = SortHintColumn(window, window.grid(ctl::SeriesGridExp).columnCount());
    for (const ExportedTable& table : kPlayerSeriesTables) EmptySortHint(window.grid(table.grid), hint);

    try {
        const std::unique_ptr<SpreadsheetApplication> application = start(context.desktop);
        application->Workbooks().Add(kOneWorksheetTemplate);
        const bool enemies = ExportsCarryEnemies(window);
        for (int i = 0; i < (enemies ? 6 : 5); ++i) application->Worksheets().Add();

        int sheetNumber = 1;
        for (const ExportedTable& table : kPlayerSeriesTables) {
            FillSheetFromGrid(*application, window.grid(table.grid), sheetNumber++, window.text(table.tab),
                              window);
        }
        for (const ExportedTable& table :
             enemies ? std::vector{kSummaryTable, kEnemiesTable} : std::vector{kSummaryTable})
            FillSheetFromGrid(*application, window.grid(table.grid), sheetNumber++, window.text(table.tab),
                              window);

        application->Workbooks()(1).WorkSheets(1).Activate();
        application->ActiveWorkbook().SaveCopyAs(*path);
        application->DisplayAlerts(false);
        application->Visible(true);
    } catch (const AutomationError& error) {
        context.desktop.showMessage(error.message());
    }
}

}  // namespace vantrel
