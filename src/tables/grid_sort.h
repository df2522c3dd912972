#pragma once

#include "tables/string_grid.h"

namespace vantrel {

// Row sorts started by a title click. Each gives the order of repeated passes
// that exchange neighbouring rows in the wrong order until none is, but reads
// every key once and costs O(n log n). Whole data rows move (all columns, hidden
// ones included); rows of equal keys keep their order. A key that must be a
// number and is not throws ConversionError naming the text before any row has
// moved.

// Descending by the cell's value read as a decimal number with the user's
// separator. Empty cells never move: they divide the column into runs sorted
// separately, and a run of one row is never compared (its text is not read).
// Each cell's value is its text before its own first ";".
void SortByNumber(StringGrid& grid, int column);
// As SortByNumber, by the sum of the value's " / " pair of integers.
void SortByPairSum(StringGrid& grid, int column);
// Descending by the whole text: integers by value when both texts of a
// comparison are integers, otherwise by the locale's case-sensitive string
// order, where the empty text is the lowest.
void SortDescending(StringGrid& grid, int column);
// Ascending by the same comparisons.
//
// Those comparisons are an order unless some non-integer text falls, in string
// order, between integer texts of the column ("5a" among 9 and 10). Only then,
// the passes themselves run on the keys read once: quadratic, and stopped after
// one pass per row so that a cycle of such texts cannot hang the window.
void SortAscending(StringGrid& grid, int column);

}  // namespace vantrel
