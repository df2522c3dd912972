#pragma once

namespace vantrel {

class StringGrid;

// Sorts the data rows by the column's text, A to Z, letter case ignored
// (locale order); rows of equal names keep their order, empty texts go last.
void SortByName(StringGrid& grid, int column);

}  // namespace vantrel
