#include "export/xls_export.h"

#include "export/series_export_tables.h"
#include "base/program_dir.h"
#include "tables/cell_encoding.h"

namespace vantrel {
namespace {

QString sheetText(const QString& cell, int row) {
    if (!cell.contains(u';')) return cell;
    if (row == 0) return QString(cell).replace(u';', u' ');
    return CellValue(cell);
}

}  // namespace

void FillSheetFromGrid(SpreadsheetApplication& application, const StringGrid& grid, int sheetNumber,
                       const QString& sheetName) {
    const int rows = grid.rowCount(), columns = grid.columnCount();
    TextArray values(rows, columns);
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= columns; ++j) values(i, j) = sheetText(grid.cell(j - 1, i - 1), i - 1);

    Worksheet& sheet = application.Workbooks()(1).WorkSheets(sheetNumber);
    sheet.Activate();
    sheet.Name(sheetName);
    const SheetRange range = sheet.Range(sheet.Cells(1, 1), sheet.Cells(rows, columns));
    range.Value(values);
}

void XlsExportClick(AppContext& context, const SpreadsheetStarter& start) {
    WindowState& window = context.window;
    if (SeriesTablesEmpty(window)) {
        context.desktop.showMessage(kTableEmptyMessage);
        return;
    }
    // All five tables share the experience table's column count.
    const int hint = SortHintColumn(window, window.grid(QStringLiteral("SeriesGridExp")).columnCount());
    for (const ExportedTable& table : kPlayerSeriesTables)
        EmptySortHint(window.grid(QLatin1String(table.grid)), hint);

    try {
        const std::unique_ptr<SpreadsheetApplication> application = start(context.desktop);
        application->Workbooks().Add(kOneWorksheetTemplate);
        for (int i = 0; i < 5; ++i) application->Worksheets().Add();

        int sheetNumber = 1;
        for (const ExportedTable& table : kPlayerSeriesTables) {
            FillSheetFromGrid(*application, window.grid(QLatin1String(table.grid)), sheetNumber++,
                              window.text(QLatin1String(table.tab)));
        }
        FillSheetFromGrid(*application, window.grid(QLatin1String(kSummaryTable.grid)), sheetNumber,
                          window.text(QLatin1String(kSummaryTable.tab)));

        application->Workbooks()(1).WorkSheets(1).Activate();
        application->ActiveWorkbook().SaveCopyAs(
            besideProgram(context.programDir, QStringLiteral("table.xls")));
        application->DisplayAlerts(false);
        application->Visible(true);
    } catch (const AutomationError& error) {
        context.desktop.showMessage(error.message());
    }
}

}  // namespace vantrel
