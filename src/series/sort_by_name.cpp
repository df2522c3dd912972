#include "series/sort_by_name.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "base/text_order.h"
#include "tables/string_grid.h"

namespace vantrel {

void SortByName(StringGrid& grid, int column) {
    const int first = grid.fixedRows();
    if (grid.rowCount() - first < 2) return;
    const TextOrder collator(Qt::CaseInsensitive);
    // Sorting row numbers and moving the rows once keeps a wide series from
    // copying every row whole.
    std::vector<int> order(std::size_t(grid.rowCount() - first));
    std::iota(order.begin(), order.end(), first);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const QString& x = grid.cell(column, a);
        const QString& y = grid.cell(column, b);
        if (x.isEmpty() || y.isEmpty()) return !x.isEmpty() && y.isEmpty();
        return collator.compare(x, y) < 0;
    });
    grid.reorderRows(first, order);
}

}  // namespace vantrel
