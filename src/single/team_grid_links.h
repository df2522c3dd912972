#pragma once

#include <optional>
#include "model/control_names.h"

namespace vantrel {

struct AppContext;
struct GridCell;
class StringGrid;

// A double click on a team table at the cell under the pointer (nothing when
// the pointer is off the cells): the player's profile page from the name
// column, the clan's page from the clan column. The id from the replay is
// percent-encoded, so it can only form the last part of the address. The
// pages are those of the battle's region (its regionCode, else the row's
// account id), else of the interface language.
// The hidden holder of the shown battle's region, as RegionOfRealm tells it.
inline constexpr auto kBattleRegionHolder = ctl::Label_regionCode;

void TeamGridDblClick(AppContext& context, const StringGrid& grid, std::optional<GridCell> cell);
void AlliesGridDblClick(AppContext& context, std::optional<GridCell> cell);
void EnemiesGridDblClick(AppContext& context, std::optional<GridCell> cell);

}  // namespace vantrel
