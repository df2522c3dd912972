#pragma once

#include <QString>
#include <cstdint>

#include "model/control_names.h"
#include "replay/battle_decoder.h"

#include <optional>

namespace vantrel {

// The holder of the mode word of a gameplayID; nothing for a mode without one.
std::optional<Control> ModeHolder(const QString& gameplayId);

// The number that chooses the battle-type word: the header's bonusType, or
// its arenaTypeID when it has no bonusType. Real results carry the map (and
// the mode in the upper bits) in arenaTypeID and the kind of battle in bonusType.
std::int64_t BattleTypeNumber(const BattleHeader& header);
// The holder of the battle-type word of that number.
Control BattleTypeHolder(std::int64_t number);

// The holder of the result word: the win rule overrides the draw rule, which
// overrides the defeat rule; empty when none applies.
std::optional<Control> ResultHolder(const QString& authorWon, const QString& winningTeam);

}  // namespace vantrel
