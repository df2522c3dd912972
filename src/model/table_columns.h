#pragma once

#include "model/control_names.h"

namespace vantrel {

// Tables that show more than their base layout keep the base columns in
// their places and add the new ones after them (after the hidden id and path
// columns too). The probe's dump and the series exports show the base
// columns only, so they read as they always did.
inline constexpr int kTeamBaseColumns = 12;                      // AlliesGrid, EnemiesGrid: up to the account id
inline constexpr int kTeamColumns = kTeamBaseColumns + 3;        // marks, stun, combined damage
inline constexpr int kSummaryBaseColumns = 9;                    // SeriesGridSummary
inline constexpr int kSummaryColumns = kSummaryBaseColumns + 4;  // stun and combined: totals, averages
inline constexpr int kCatalogueBaseColumns = 22;                 // up to the path
inline constexpr int kCatalogueAllColumns = kCatalogueBaseColumns + 3;  // mark progress, moving average, marks

// The base columns of a table of the given column count: all of them for a
// table without additions.
int BaseColumnCount(GridId grid, int columnCount);

}  // namespace vantrel
