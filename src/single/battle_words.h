#pragma once

#include <QString>
#include <cstdint>

#include "replay/battle_decoder.h"

namespace vantrel {

// The holder of the mode word of a gameplayID; empty for a mode without one.
QString ModeHolder(const QString& gameplayId);

// The holder of the battle-type word: chosen by the header's bonusType when
// it has one (the kind of battle in real results), else by its arenaTypeID.
QString BattleTypeHolder(const BattleHeader& header);
// The holder of the word of a bonusType, and of an arenaTypeID.
QString BonusTypeHolder(std::int64_t bonusType);
QString ArenaTypeHolder(std::int64_t arenaTypeId);

// The holder of the result word: the win rule overrides the draw rule, which
// overrides the defeat rule; empty when none applies.
QString ResultHolder(const QString& authorWon, const QString& winningTeam);

}  // namespace vantrel
