/*
 * Paints one table cell from a mark and an alive flag that the caller has already read, taking
 * position and text from the grid.
 */
#include "tables/marked_cell.h"

#include "tables/cell_encoding.h"

namespace vantrel {

void DrawMarkedCell(const StringGrid& grid, Canvas& canvas, int column, int row, std::optional<bool> alive,
                    std::optional<int> mark) {
    // An empty mark equals none of the three constants, so it falls through.
    if (mark == kMarkLowest)
        canvas.setTextColour(kMarkLowestColour);
    else if (mark == kMarkNone)
        canvas.setTextColour(kMarkNoneColour);
    else if (mark == kMarkHighest)
        canvas.setTextColour(kMarkHighestColour);

    const CellRect rect = grid.cellRect(column, row);
    // Filled before the text is written, or the fill would cover it.
    canvas.fillRect(rect, !alive ? kTableBackground : *alive ? kAliveColour : kDestroyedColour);
    canvas.textOut(rect.left + 5, rect.top, grid.cell(column, row));
}

}  // namespace vantrel
