#include "record/battle_timeline.h"

#include "record/record_packets.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

namespace vantrel {

namespace {

// A method call on a vehicle, as the walk found it.
struct VehicleCall {
    float clock;
    quint32 vehicle;
    quint32 method;
    QByteArrayView arguments;
};

// One change of a vehicle's health.
struct HealthChange {
    float clock;
    quint32 vehicle;
    quint32 attacker;
    int newHealth;
    std::optional<int> oldHealth;  // nothing when the record does not give it
};

// The vehicles of the battle: those the blocks name, and every entity the
// record creates with the entity type of one of them (versions whose blocks
// list only the author's team).
std::vector<VehicleCall> vehicleCalls(QByteArrayView stream, const TimelineRequest& request, bool& broken) {
    std::set<quint32> vehicles;
    for (const RecordVehicle& v : request.vehicles) vehicles.insert(v.id);
    std::set<quint16> vehicleTypes;
    std::vector<std::pair<quint32, quint16>> created;
    std::vector<VehicleCall> calls;
    std::vector<VehicleCall> others;  // calls on entities not yet known as vehicles
    RecordPacketWalk walk(stream);
    while (const std::optional<RecordPacket> packet = walk.next()) {
        if (packet->type == kPacketEntityCreate && packet->payload.size() >= 6) {
            const quint32 id = RecordU32(packet->payload, 0);
            const quint16 type = RecordU16(packet->payload, 4);
            if (vehicles.count(id)) vehicleTypes.insert(type);
            created.emplace_back(id, type);
        } else if (packet->type == kPacketEntityMethod) {
            const std::optional<EntityMethodCall> call = ReadEntityMethodCall(packet->payload);
            if (!call) continue;
            const VehicleCall vehicleCall{packet->clock, call->entity, call->method, call->arguments};
            (vehicles.count(call->entity) ? calls : others).push_back(vehicleCall);
        }
    }
    broken = walk.broken();
    std::set<quint32> alsoVehicles;
    for (const auto& [id, type] : created)
        if (!vehicles.count(id) && vehicleTypes.count(type)) alsoVehicles.insert(id);
    if (!alsoVehicles.empty()) {
        for (const VehicleCall& call : others)
            if (alsoVehicles.count(call.vehicle)) calls.push_back(call);
        std::stable_sort(calls.begin(), calls.end(),
                         [](const VehicleCall& a, const VehicleCall& b) { return a.clock < b.clock; });
    }
    return calls;
}

// The health changes of one method read in one layout. Where the layout
// carries no old health, it is the vehicle's health before, starting from
// its full health when the blocks give it.
std::vector<HealthChange> healthChanges(const std::vector<VehicleCall>& calls, const HealthMethod& method,
                                        const TimelineRequest& request) {
    std::unordered_map<quint32, int> health;
    for (const RecordVehicle& v : request.vehicles)
        if (v.maxHealth) health[v.id] = *v.maxHealth;
    std::vector<HealthChange> changes;
    for (const VehicleCall& call : calls) {
        if (call.method != method.index || call.arguments.size() != method.argumentLength) continue;
        HealthChange change{call.clock, call.vehicle, 0, RecordI16(call.arguments, 0), std::nullopt};
        if (method.layout == HealthLayout::NewOldAttacker) {
            change.oldHealth = RecordI16(call.arguments, 2);
            change.attacker = RecordU32(call.arguments, 4);
        } else {
            change.attacker = RecordU32(call.arguments, 2);
            if (const auto known = health.find(call.vehicle); known != health.end())
                change.oldHealth = known->second;
            health[call.vehicle] = std::max(change.newHealth, 0);
        }
        changes.push_back(change);
    }
    return changes;
}

// What a change took: health below zero (an ammunition rack blowing up)
// takes only what was left.
int damageOf(const HealthChange& change) { return *change.oldHealth - std::max(change.newHealth, 0); }

qint64 receivedBy(quint32 author, const std::vector<HealthChange>& changes) {
    qint64 sum = 0;
    for (const HealthChange& change : changes)
        if (change.vehicle == author && change.oldHealth) sum += damageOf(change);
    return sum;
}

// The method whose changes to the author's vehicle sum to the damage the
// results say the author received, when exactly one method does. A battle
// in which the author took no damage tells nothing.
std::optional<HealthMethod> learnHealthMethod(const std::vector<VehicleCall>& calls,
                                              const TimelineRequest& request) {
    if (!request.results || request.results->received <= 0) return std::nullopt;
    std::map<quint32, std::set<qsizetype>> lengths;
    for (const VehicleCall& call : calls) lengths[call.method].insert(call.arguments.size());
    std::optional<HealthMethod> found;
    for (const auto& [index, lengthsSeen] : lengths) {
        if (lengthsSeen.size() != 1) continue;
        const qsizetype length = *lengthsSeen.begin();
        const std::optional<HealthLayout> layout = HealthLayoutOfLength(length);
        if (!layout) continue;
        const HealthMethod candidate{index, *layout, length};
        if (receivedBy(request.author, healthChanges(calls, candidate, request)) != request.results->received)
            continue;
        if (found) return std::nullopt;  // two methods fit: no way to tell which
        found = candidate;
    }
    return found;
}

VehicleSide sideOf(quint32 vehicle, const TimelineRequest& request) {
    for (const RecordVehicle& v : request.vehicles)
        if (v.id == vehicle) return v.side;
    return VehicleSide::Unknown;
}

}  // namespace

BattleTimeline FailedTimeline(RecordFailure failure, std::optional<DamageFigures> results) {
    BattleTimeline timeline;
    timeline.state = TimelineState::None;
    timeline.failure = failure;
    timeline.results = results;
    return timeline;
}

BattleTimeline BuildBattleTimeline(QByteArrayView stream, const TimelineRequest& request) {
    bool broken = false;
    const std::vector<VehicleCall> calls = vehicleCalls(stream, request, broken);
    if (broken) return FailedTimeline(RecordFailure::BrokenPackets, request.results);

    BattleTimeline timeline;
    timeline.results = request.results;
    std::optional<HealthMethod> method = request.version ? KnownHealthMethod(*request.version) : std::nullopt;
    if (!method) {
        method = learnHealthMethod(calls, request);
        if (!method) return FailedTimeline(RecordFailure::UnknownVersion, request.results);
        timeline.source = HealthMethodSource::Learned;
    }

    const std::optional<float> start = BattleStartClock(stream);
    timeline.startFound = start.has_value();
    const double zero = start.value_or(0.0F);
    for (const HealthChange& change : healthChanges(calls, *method, request)) {
        const bool onAuthor = change.vehicle == request.author;
        const bool byAuthor = change.attacker == request.author && !onAuthor;
        // Hits on the author's own team are no damage dealt.
        if (!onAuthor && (!byAuthor || sideOf(change.vehicle, request) == VehicleSide::Ally)) continue;
        if (!change.oldHealth) {
            ++timeline.unknownHits;
            continue;
        }
        const int damage = damageOf(change);
        if (damage <= 0) continue;
        const double clock = double(change.clock) - zero;
        const quint32 other = onAuthor ? change.attacker : change.vehicle;
        timeline.events.push_back(
            {clock, onAuthor ? TimelineEventKind::Received : TimelineEventKind::Dealt, other, damage});
        (onAuthor ? timeline.sums.received : timeline.sums.dealt) += damage;
        if (change.newHealth <= 0)
            timeline.events.push_back(
                {clock, onAuthor ? TimelineEventKind::Death : TimelineEventKind::Kill, other, 0});
    }
    if (!request.results)
        timeline.state = TimelineState::LeftEarly;
    else
        timeline.state = timeline.sums == *request.results ? TimelineState::Whole : TimelineState::Partial;
    return timeline;
}

}  // namespace vantrel
