#pragma once

#include <QString>
#include <cstdint>

#include "replay/battle_decoder.h"

namespace vantrel {

// The holder of the mode word of a gameplayID; empty for a mode without one.
QString ModeHolder(const QString& gameplayId);

// The number that chooses the battle-type word: the header's bonusType, or
// its arenaTypeID when it has no bonusType. Real results carry the map (and
// the mode in the upper bits) in arenaTypeID and the kind of battle in bonusType.
std::int64_t BattleTypeNumber(const BattleHeader& header);
// The holder of the battle-type word of that number.
QString BattleTypeHolder(std::int64_t number);

// The holder of the result word: the win rule overrides the draw rule, which
// overrides the defeat rule; empty when none applies.
QString ResultHolder(const QString& authorWon, const QString& winningTeam);

}  // namespace vantrel
