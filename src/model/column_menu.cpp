/*
 * Turns a table's placed columns and the user's choice into menu lines. One placement serves both
 * the titles and the hidden flags, so the two agree.
 */
#include "model/column_menu.h"

#include <algorithm>

#include "model/window_state.h"

namespace vantrel {

std::vector<ColumnMenuItem> ColumnMenu(const ColumnSet& set, const ColumnChoice& choice, const StringGrid& grid,
                                       const WindowState& window) {
    std::vector<ColumnMenuItem> items;
    if (window.busy()) return items;
    const std::vector<PlacedColumn> placed = PlaceColumns(set, grid, window);
    const std::vector<bool> hidden = HiddenColumns(set, choice, grid, placed);
    for (const PlacedColumn& column : placed)
        items.push_back({column.id, column.title.isEmpty() ? column.id : column.title,
                         !hidden[std::size_t(column.column)], true});
    const auto shown =
        std::count_if(items.begin(), items.end(), [](const ColumnMenuItem& i) { return i.checked; });
    // With a single check mark left, that line is disabled while the unchecked ones stay enabled,
    // so another column can be shown first.
    if (set.everyColumnChoosable && shown == 1)
        for (ColumnMenuItem& item : items) item.enabled = !item.checked;
    return items;
}

}  // namespace vantrel
