/*
 * Repaints cells of the team tables by their content: the alive column gets a coloured background,
 * a text with a semicolon is split over two lines, and other cells keep their default painting.
 */
#include "single/single_grids_draw_cell.h"

#include "tables/marked_cell.h"
#include "tables/string_grid.h"

namespace vantrel {

namespace {

constexpr int kAliveColumn = 4;
// The tables' cell background: the drawing interface has no way to read it back.
constexpr Rgb kBackground = kTableBackground;
constexpr int kCharacterHeight = 11;

}  // namespace

void SingleGridsDrawCell(const StringGrid& grid, int column, int row, const CellRect& rect, Canvas& canvas) {
    // Row 0 holds the titles.
    if (row == 0) return;
    const QString& text = grid.cell(column, row);
    if (text.isEmpty()) return;
    if (column == kAliveColumn) {
        canvas.fillRect(rect, text == QLatin1String("+") ? kAliveColour : kDestroyedColour);
        canvas.textOut(rect.left + 5, rect.top, text);
    }
    const qsizetype separator = text.indexOf(QLatin1Char(';'));
    // For "1200;3" the 1200 stays at the top and the 3 starts 10 + 11 = 21 below the cell's top.
    if (separator >= 0) {
        canvas.fillRect(rect, kBackground);
        canvas.textOut(rect.left + 2, rect.top + 2, text.left(separator));
        canvas.textOut(rect.left + 3, rect.top + 10 + kCharacterHeight, text.mid(separator + 1));
    }
}

}  // namespace vantrel
