#pragma once

#include "replay/replay_decoding.h"
#include "single/recorded_battle.h"
#include "single/single_battle.h"

namespace vantrel {

class TankNames;

// Whether the replay holds battle results at all: a battle left before its
// end has none behind its start record.
bool HoldsBattleResults(const ReplayBlocks& blocks);

// A battle left before its end, as far as the record goes: the teams of the
// start record (names, clans, tanks; who survived is unknown), the mark
// "from the record, battle left early" in place of the result, and the
// author's damage dealt and received from the record. The block's labels of
// the start record are read by the caller.
void ReadLeftEarlyBattle(const ReplayStart& start, const BattleTimeline& record, const TankNames& names,
                         SingleBattle& battle);

}  // namespace vantrel
