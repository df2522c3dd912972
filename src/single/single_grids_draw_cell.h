#pragma once

#include "tables/canvas.h"

namespace vantrel {

class StringGrid;

// Paints over the default painting of a cell of AlliesGrid or EnemiesGrid:
// the alive sign on light green or light red, and a text with meta data as
// its value over the meta part.
void SingleGridsDrawCell(const StringGrid& grid, int column, int row, const CellRect& rect, Canvas& canvas);

}  // namespace vantrel
