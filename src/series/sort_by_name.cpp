#include "series/sort_by_name.h"

#include <QCollator>
#include <algorithm>
#include <vector>

#include "tables/string_grid.h"

namespace vantrel {

void SortByName(StringGrid& grid, int column) {
    const int first = grid.fixedRows();
    if (grid.rowCount() - first < 2) return;
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QStringList> rows;
    rows.reserve(std::size_t(grid.rowCount() - first));
    for (int row = first; row < grid.rowCount(); ++row) rows.push_back(grid.rowTexts(row));
    std::stable_sort(rows.begin(), rows.end(), [&](const QStringList& a, const QStringList& b) {
        const QString& x = a[column];
        const QString& y = b[column];
        if (x.isEmpty() || y.isEmpty()) return !x.isEmpty() && y.isEmpty();
        return collator.compare(x, y) < 0;
    });
    StringGrid::Batch batch(grid);
    for (std::size_t i = 0; i < rows.size(); ++i) grid.assignRow(first + int(i), rows[i]);
}

}  // namespace vantrel
