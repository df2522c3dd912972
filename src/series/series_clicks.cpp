/*
 * Sorts a series table by the header cell clicked, choosing the comparison by what the column
 * holds: names, single numbers or pairs compared by their sum. Clicks are ignored while a run is
 * filling the tables.
 */
#include "model/window_state.h"
#include "series/series_page.h"
#include "series/series_texts.h"
#include "series/sort_by_name.h"
#include "tables/grid_sort.h"
#include "model/control_names.h"

namespace vantrel {

void SeriesPage::SeriesGridFixedCellClick(StringGrid& sender, int column, int row) {
    if (running_ || column < 2 || row >= sender.fixedRows()) return;
    const WindowState& window = context_.window;
    const QString& title = sender.cell(column, 0);
    // An empty title is ruled out first, since it would equal an empty word.
    const bool summaryColumn = !title.isEmpty() && (title == window.text(series_holders::kTotal) ||
                                                    title == window.text(series_holders::kAverage));
    // Battle columns sort only while grouping is checked; the total and average columns sort
    // either way.
    if (!summaryColumn && !window.checked(series_controls::kGroupPlayers)) return;
    if (sender.name() == ctl::SeriesGridSupport)
        SortByPairSum(sender, column);
    else
        SortByNumber(sender, column);
}

void SeriesPage::SeriesGridSummaryFixedCellClick(StringGrid& sender, int column, int row) {
    if (running_ || row != 0) return;
    if (column == 0)
        SortByName(sender, column);
    else if (column == 4 || column == 8)
        SortByPairSum(sender, column);
    else
        SortByNumber(sender, column);
}

}  // namespace vantrel
