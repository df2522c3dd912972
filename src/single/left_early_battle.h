#pragma once

#include "replay/replay_decoding.h"
#include "single/recorded_battle.h"

namespace vantrel {

class TankNames;
class WindowState;

// Whether the replay holds battle results at all: a battle left before its
// end has none behind its start record.
bool HoldsBattleResults(const ReplayBlocks& blocks);

// A battle left before its end, as far as the record goes: the teams of the
// start record in the two tables (names, clans, tanks), the mark "from the
// record, battle left early" in place of the result, and the author's damage
// dealt and received from the record on the details page. The labels of the
// start record are filled by the caller.
void ShowLeftEarlyBattle(WindowState& window, const ReplayStart& start, const BattleTimeline& record,
                         const TankNames& names);

}  // namespace vantrel
