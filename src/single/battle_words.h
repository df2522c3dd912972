#pragma once

#include <QString>
#include <cstdint>

#include "model/battle_type_words.h"
#include "model/control_names.h"
#include "replay/battle_decoder.h"
#include "single/single_battle.h"

#include <optional>

namespace vantrel {

// The holder of the mode word of a gameplayID; nothing for a mode without one.
std::optional<Control> ModeHolder(const QString& gameplayId);

// The holder of the battle-type word: chosen by the header's bonusType when
// it has one (the kind of battle in real results), else by its arenaTypeID.
Control BattleTypeHolder(const BattleHeader& header);

// The result of the author's team: the win rule overrides the draw rule, which
// overrides the defeat rule; nothing when none applies.
std::optional<BattleBlock::Result> ResultOf(const QString& authorWon, const QString& winningTeam);

// The holder of the word of a result.
Control ResultWordHolder(BattleBlock::Result result);

}  // namespace vantrel
