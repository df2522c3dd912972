#pragma once

#include <QString>
#include <vector>

#include "replay/battle_decoder.h"

namespace vantrel {

// The name of the player whose vehicle destroyed the author: the row whose
// vehicle id is the author's killerID; empty when that is 0, missing or no
// vehicle of the battle.
QString KillerName(const AuthorResults& author, const std::vector<VehicleRow>& rows);

}  // namespace vantrel
