#pragma once

#include "support/replay_builder.h"

namespace vantrel::testing {

// The author's members a catalogue row reads that BattleBuilder's figures
// leave out (health, originalXP, the contributions and the premium factor of
// a 1.x client), with the values of a real battle: alive, no premium.
BattleBuilder& WithCatalogueFigures(BattleBuilder& battle);
BattleBuilder CatalogueBattle();

}  // namespace vantrel::testing
