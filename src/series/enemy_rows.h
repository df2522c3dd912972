#pragma once

#include <QString>
#include <vector>

#include "model/enemies_table.h"
#include "replay/battle_decoder.h"
#include "tables/string_grid.h"

namespace vantrel {

// Appends to the enemies' table (model/enemies_table.h) one row per player
// of the other team than the author's (the spectator left out), in the
// decoder's order. dateTitle is the battle's date title (date ";" time),
// written with a blank.
void AppendEnemyRows(StringGrid& enemies, const std::vector<VehicleRow>& rows, const QString& authorTeam,
                     const QString& dateTitle, const QString& mapTitle);

}  // namespace vantrel
