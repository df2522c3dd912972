#pragma once

namespace vantrel {

class WindowState;

// Fills the summary table from the finished series tables: one row per player
// row of the experience table, in its order, with the totals and averages of
// the experience, frags, damage and support tables.
void FillSummaryGrid(WindowState& window);

}  // namespace vantrel
