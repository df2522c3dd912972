#pragma once

#include <vector>

#include "replay/battle_decoder.h"
#include "single/single_battle.h"
#include "tables/canvas.h"

namespace vantrel {

class StringGrid;
class TankNames;
class WindowState;

// Columns of AlliesGrid and EnemiesGrid; the two ids are hidden.
inline constexpr int kTeamNameColumn = 1;
inline constexpr int kTeamClanColumn = 2;
inline constexpr int kTeamTankColumn = 3;
inline constexpr int kTeamAliveColumn = 4;
inline constexpr int kTeamExperienceColumn = 6;
inline constexpr int kTeamClanIdColumn = 10;
inline constexpr int kTeamAccountIdColumn = 11;

// The vehicle rows split into the author's team and the other one, in the
// record's order; rows without a team are left out.
Teams TeamsOf(const std::vector<VehicleRow>& rows, const QString& authorTeam);

// Sizes and fills AlliesGrid and EnemiesGrid from the teams (as many rows in
// each as the larger team has) and sets the column widths.
void DrawTeamTables(WindowState& window, const Teams& teams);

// After a change of language: the teams' tank names looked up again in names
// and written into the tables' rows wherever the user's sort has put them.
void RenameTeamTanks(WindowState& window, Teams& teams, const TankNames& names);

// Paints over the default painting of a cell of AlliesGrid or EnemiesGrid:
// the alive sign on light green or light red, and a text with meta data as
// its value over the meta part.
void SingleGridsDrawCell(const StringGrid& grid, int column, int row, const CellRect& rect, Canvas& canvas);

}  // namespace vantrel
