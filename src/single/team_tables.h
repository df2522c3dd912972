#pragma once

#include <vector>

#include "replay/battle_decoder.h"
#include "single/single_battle.h"

namespace vantrel {

class WindowState;

// The vehicle rows split into the author's team and the other one, in the
// record's order; rows without a team are left out.
Teams TeamsOf(const std::vector<VehicleRow>& rows, const QString& authorTeam);

// Sizes and fills AlliesGrid and EnemiesGrid from the teams (as many rows in
// each as the larger team has) and sets the column widths.
void DrawTeamTables(WindowState& window, const Teams& teams);

}  // namespace vantrel
