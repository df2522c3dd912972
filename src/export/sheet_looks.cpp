/*
 * Carries the look of a series table over to its worksheet in passes: title rows, outcome titles,
 * battle figures, averages, then frozen panes and column widths. The table counts from 0 and the
 * worksheet from 1, so table row 2, column 4 is worksheet cell (3, 5). The colour passes visit
 * just the cells that filled() yields.
 */
#include "export/sheet_looks.h"

#include <optional>

#include "export/series_export_tables.h"
#include "tables/marked_cell.h"

namespace vantrel {
namespace {

// Counted from 0, so a table with fewer than three title rows gets no outcome colours.
constexpr int kOutcomeRow = 2;

std::optional<Rgb> outcomeColour(const SeriesCell& cell) {
    if (cell.kind != SeriesCell::Kind::Outcome || cell.state != BattleState::Counted) return std::nullopt;
    return OutcomeColour(cell.outcome);
}

std::optional<Rgb> markColour(const SeriesCell& cell) {
    if (cell.mark == kLowestMark) return kMarkLowestColour;
    if (cell.mark == kHighestMark) return kMarkHighestColour;
    return std::nullopt;
}

}  // namespace

void GiveSheetTheWindowsLook(Worksheet& sheet, const SeriesSheets& sheets, const SeriesSheet& table) {
    const int rows = table.rows(), columns = table.columns();
    const int titleRows = std::min(table.fixedRows(), rows);
    if (titleRows > 0) sheet.Range(sheet.Cells(1, 1), sheet.Cells(titleRows, columns)).FontBold(true);

    if (titleRows > kOutcomeRow)
        for (const auto& [c, cell] : table.filled(kOutcomeRow))
            if (const auto colour = outcomeColour(cell); colour && c >= kFirstBattleColumn)
                sheet.Cells(kOutcomeRow + 1, c + 1).InteriorColor(*colour);
    for (int r = titleRows; r < rows && IsPlayerSeriesTable(table); ++r) {
        for (const auto& [c, cell] : table.filled(r)) {
            if (cell.kind != SeriesCell::Kind::Figure) continue;
            // An unset alive leaves the figure without a fill.
            if (cell.alive) sheet.Cells(r + 1, c + 1).InteriorColor(*cell.alive ? kAliveColour : kDestroyedColour);
            if (const auto colour = markColour(cell)) sheet.Cells(r + 1, c + 1).FontColor(*colour);
        }
    }
    // With 3 rows, all titles, the range would run backwards from row 4 to row 3, hence the test
    // for rows below the titles.
    for (const int c : AverageColumns(sheets, table))
        if (c < columns && rows > titleRows)
            sheet.Range(sheet.Cells(titleRows + 1, c + 1), sheet.Cells(rows, c + 1))
                .NumberFormat(QStringLiteral("0.00"));

    sheet.FreezePanes(titleRows, std::min(table.fixedColumns(), columns));
    sheet.AutoFitColumns();
}

}  // namespace vantrel
