/*
 * Carries the look of a window table over to a worksheet. The grid counts from 0 and the sheet
 * from 1, so grid cell (c, r) is sheet cell (r + 1, c + 1). Colours are found by comparing titles
 * with the window's outcome words and by reading the mark and alive flag from the grid's cell
 * texts.
 */
#include "export/sheet_looks.h"

#include <optional>

#include "export/series_export_tables.h"
#include "tables/cell_encoding.h"
#include "tables/marked_cell.h"
#include "tables/outcome_colours.h"
#include "model/control_names.h"

namespace vantrel {
namespace {

constexpr int kOutcomeRow = 2;
constexpr int kFirstBattleColumn = 2;

std::optional<Rgb> outcomeColour(const WindowState& window, const QString& text) {
    const struct {
        Control holder;
        Rgb colour;
    } outcomes[] = {{ctl::Label_common_win, kWinColour},
                    {ctl::Label_common_draw, kDrawColour},
                    {ctl::Label_common_defeat, kDefeatColour}};
    for (const auto& outcome : outcomes) {
        const QString word = window.text(outcome.holder);
        // An empty holder is skipped, or it would colour every empty title.
        if (!word.isEmpty() && text == word) return outcome.colour;
    }
    return std::nullopt;
}

std::optional<Rgb> markColour(const QString& cell) {
    const std::optional<int> mark = TryReadCellMark(cell);
    if (mark == kMarkLowest) return kMarkLowestColour;
    if (mark == kMarkHighest) return kMarkHighestColour;
    return std::nullopt;
}

}  // namespace

void GiveSheetTheWindowsLook(Worksheet& sheet, const StringGrid& grid, const WindowState& window) {
    const int rows = grid.rowCount(), columns = grid.columnCount();
    const int titleRows = std::min(grid.fixedRows(), rows);
    // Cells throws for row 0, so a grid without title rows must not get here.
    if (titleRows > 0) sheet.Range(sheet.Cells(1, 1), sheet.Cells(titleRows, columns)).FontBold(true);

    for (int c = kFirstBattleColumn; c < columns; ++c) {
        // With fewer than three title rows, row 2 is no title and gets no outcome colour.
        if (titleRows > kOutcomeRow)
            if (const auto colour = outcomeColour(window, grid.cell(c, kOutcomeRow)))
                sheet.Cells(kOutcomeRow + 1, c + 1).InteriorColor(*colour);
        for (int r = titleRows; r < rows && IsPlayerSeriesTable(grid); ++r) {
            const QString& cell = grid.cell(c, r);
            // Plain figures carry neither flag nor mark.
            if (!cell.contains(u';')) continue;
            if (const std::optional<bool> alive = ReadCellAlive(cell))
                sheet.Cells(r + 1, c + 1).InteriorColor(*alive ? kAliveColour : kDestroyedColour);
            if (const auto colour = markColour(cell)) sheet.Cells(r + 1, c + 1).FontColor(*colour);
        }
    }
    // With 3 title rows and 10 rows in all, sheet rows 4 to 10 get the format.
    for (const int c : AverageColumns(window, grid))
        if (c < columns && rows > titleRows)
            sheet.Range(sheet.Cells(titleRows + 1, c + 1), sheet.Cells(rows, c + 1))
                .NumberFormat(QStringLiteral("0.00"));

    sheet.FreezePanes(titleRows, std::min(grid.fixedColumns(), columns));
    sheet.AutoFitColumns();
}

}  // namespace vantrel
