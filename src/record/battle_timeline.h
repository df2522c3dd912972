#pragma once

#include "record/game_version.h"
#include "record/health_method.h"
#include "record/record_failure.h"

#include <QByteArrayView>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace vantrel {

// Which side a vehicle of the battle is on, seen from the replay's author.
enum class VehicleSide { Ally, Enemy, Unknown };

// A vehicle the replay's blocks name: its entity id in the record, its side
// and its full health when the blocks give it.
struct RecordVehicle {
    quint32 id = 0;
    VehicleSide side = VehicleSide::Unknown;
    std::optional<int> maxHealth;
};

// The author's damage as the battle results give it.
struct DamageFigures {
    qint64 dealt = 0;
    qint64 received = 0;
    bool operator==(const DamageFigures&) const = default;
};

// What the timeline needs besides the stream.
struct TimelineRequest {
    std::optional<GameVersion> version;
    quint32 author = 0;                    // the author's vehicle id
    std::vector<RecordVehicle> vehicles;   // the blocks' vehicles, the author's among them
    std::optional<DamageFigures> results;  // nothing for a battle left before its end
};

enum class TimelineEventKind { Dealt, Received, Kill, Death };

// One event of the author's battle. vehicle is the other party: the target
// of a hit or kill, the attacker of a hit received or of the author's death
// (0 when the world did it).
struct TimelineEvent {
    double clock = 0;  // seconds since the battle started
    TimelineEventKind kind = TimelineEventKind::Dealt;
    quint32 vehicle = 0;
    int damage = 0;  // 0 for kills and the death
};

enum class TimelineState {
    Whole,      // the stream's sums equal the results
    Partial,    // they differ
    LeftEarly,  // no results: the figures are the record's
    None,       // no record could be read (failure says why)
};

enum class HealthMethodSource { Known, Learned };

struct BattleTimeline {
    TimelineState state = TimelineState::None;
    std::optional<RecordFailure> failure;
    std::vector<TimelineEvent> events;  // in time order
    DamageFigures sums;                 // over the events
    std::optional<DamageFigures> results;
    HealthMethodSource source = HealthMethodSource::Known;
    // False when the record shows no start of the battle: the clocks then
    // count from the start of the recording.
    bool startFound = false;
    // Hits on vehicles whose health before the hit the record does not give
    // (their damage is not counted).
    int unknownHits = 0;
};

// The timeline of an inflated stream.
BattleTimeline BuildBattleTimeline(QByteArrayView stream, const TimelineRequest& request);
// The timeline of a record that could not be read.
BattleTimeline FailedTimeline(RecordFailure failure, std::optional<DamageFigures> results);

// The clock of the arena's update to period 3 (the battle), sent to the
// player's avatar; nothing when the record holds none.
std::optional<float> BattleStartClock(QByteArrayView stream);

}  // namespace vantrel
