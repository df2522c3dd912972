/*
 * Picks a table's base width by its id, capped at the given count: AlliesGrid with 15 columns
 * gives 12, with 10 gives 10.
 */
#include "model/table_columns.h"

#include <algorithm>

namespace vantrel {

int BaseColumnCount(GridId grid, int columnCount) {
    int base = columnCount;
    if (grid == ctl::AlliesGrid || grid == ctl::EnemiesGrid)
        base = kTeamBaseColumns;
    else if (grid == ctl::SeriesGridSummary)
        base = kSummaryBaseColumns;
    else if (grid == ctl::sg_AllReplays || grid == ctl::sg_FavoriteReplays)
        base = kCatalogueBaseColumns;
    return std::min(base, columnCount);
}

}  // namespace vantrel
