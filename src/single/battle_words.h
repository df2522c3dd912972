#pragma once

#include <QString>
#include <cstdint>

#include "model/battle_type_words.h"
#include "model/control_names.h"
#include "replay/battle_decoder.h"

#include <optional>

namespace vantrel {

// The holder of the mode word of a gameplayID; nothing for a mode without one.
std::optional<Control> ModeHolder(const QString& gameplayId);

// The holder of the battle-type word: chosen by the header's bonusType when
// it has one (the kind of battle in real results), else by its arenaTypeID.
Control BattleTypeHolder(const BattleHeader& header);

// The holder of the result word: the win rule overrides the draw rule, which
// overrides the defeat rule; empty when none applies.
std::optional<Control> ResultHolder(const QString& authorWon, const QString& winningTeam);

}  // namespace vantrel
