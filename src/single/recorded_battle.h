#pragma once

#include "record/battle_timeline.h"
#include "replay/replay_blocks.h"

#include <QString>
#include <unordered_map>

namespace vantrel {

class TankNames;

// Who a vehicle of the record is, as the replay's blocks name it.
struct RecordedVehicleName {
    QString player;
    QString tank;
    QString vehicleType;  // the nation:tag tank is looked up by
};

// The author's battle as the replay's record shows it, with the names of
// the vehicles it meets.
struct RecordedBattle {
    BattleTimeline timeline;
    std::unordered_map<quint32, RecordedVehicleName> vehicles;
    // The game version as the start record names it.
    QString versionText;
    // The player and tank of a vehicle id; empty texts for one the blocks do not name.
    RecordedVehicleName nameOf(quint32 vehicle) const;
};

// Reads the record of the replay at path and lays it against its blocks:
// the vehicles and the author from the start record (and the vehicle list
// that follows the results, when there is one), the damage figures from the
// results. Decodes the whole stream: call it when one battle is opened, not
// for every replay of a folder.
RecordedBattle ReadRecordedBattle(const QString& path, const ReplayBlocks& blocks, const TankNames& names);

// Names every vehicle's tank by its nation:tag in names: when the battle is
// read, and again after a change of language.
void NameRecordedTanks(RecordedBattle& battle, const TankNames& names);

// The request alone, for tests and for callers with their own stream.
TimelineRequest RecordTimelineRequest(const ReplayBlocks& blocks);

}  // namespace vantrel
