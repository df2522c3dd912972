/*
 * Saves the statistics grid as a CSV file that the user names. StatsExportClick copies the grid
 * into a SeriesSheet, has SummaryCsvLines format it and passes the lines to WriteCsvFile.
 */
#include "export/archive_stats_csv.h"

#include "base/user_locale.h"
#include "export/export_destination.h"
#include "export/series_export_tables.h"
#include "export/summary_csv.h"
#include "export/text_lines_file.h"
#include "model/control_names.h"
#include "model/file_failure_texts.h"

namespace vantrel {

void StatsExportClick(AppContext& context) {
    const WindowState& window = context.window;
    const StringGrid& table = window.grid(ctl::StatsGrid);
    const std::optional<QString> path =
        ChooseExportFile(context, window.text(ctl::bt_StatsExport), QStringLiteral("statistics.csv"),
                         QStringLiteral("CSV (*.csv)"));
    if (!path) return;
    // The summary's writer, so the statistics' numbers and names are guarded alike.
    SeriesSheet sheet(table.columnCount(), table.rowCount(), 0, table.fixedRows());
    // The fixed rows are copied as well, so the headings reach the file. Empty cells are not put,
    // and the sheet keeps its own default there.
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < table.columnCount(); ++c)
            if (!table.cell(c, r).isEmpty()) sheet.put(c, r, SeriesCell::text(table.cell(c, r)));
    // A result here means failure; a successful write shows no message.
    if (const auto failure =
            WriteCsvFile(*path, SummaryCsvLines(sheet, decimalSeparator(), SupportHalvesWords(window))))
        context.desktop.showMessage(FileFailureMessage(*failure, FileFailureTextsOf(window)));
}

}  // namespace vantrel
