#pragma once

#include <vector>

#include "replay/battle_decoder.h"

namespace vantrel {

class WindowState;

// Sizes and fills AlliesGrid (the author's team) and EnemiesGrid from the
// vehicle rows, overwriting each row's Team with "true" or "false", and sets
// the column widths; rows without a team are left out.
void FillTeamTables(WindowState& window, std::vector<VehicleRow>& rows, const QString& authorTeam);

}  // namespace vantrel
