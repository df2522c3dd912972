/*
 * Joins a replay's blocks with its recorded stream. blockFacts gathers the vehicles, the author,
 * the version and the damage figures into a TimelineRequest; ReadRecordedBattle names the vehicles
 * from the same facts, then reads the stream and hands it over with the request to
 * BuildBattleTimeline. When the author is unknown or the stream cannot be read, a failed timeline
 * is made instead, which is still given the results' figures. Vehicle ids tie the sources
 * together, and an author id of 0 means none was found.
 */
#include "single/recorded_battle.h"

#include "base/replay_file_patterns.h"
#include "json/json_value.h"
#include "record/record_stream.h"
#include "refdata/tank_names.h"

#include <algorithm>
#include <charconv>

namespace vantrel {

namespace {

// Takes whole numbers only: the entire text must be consumed, so 12.5 stops at the dot and gives
// nothing, as does a value beyond 64 bits.
std::optional<qint64> integerMember(const json::Value& object, std::string_view name) {
    const json::Value* value = object.find(name);
    if (!value || !value->isNumber()) return std::nullopt;
    const std::string& text = value->text();
    qint64 number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// The key must be all digits and fit 32 bits: an empty key, a minus sign or 4294967296 gives
// nothing, and the caller skips that vehicle.
std::optional<quint32> vehicleIdOf(const std::string& name) {
    quint32 id = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return id;
}

// A vehicle as the blocks describe it, before the sides are known.
struct BlockVehicle {
    quint32 id = 0;
    QString player, vehicleType;
    std::optional<qint64> team, maxHealth;
};

// The vehicles of an object keyed by vehicle id whose values are objects
// (the start record's) or one-element arrays of objects (the results').
void collectVehicles(const json::Value* vehicles, std::vector<BlockVehicle>& into) {
    if (!vehicles || !vehicles->isObject()) return;
    for (const json::Member& member : vehicles->members()) {
        const std::optional<quint32> id = vehicleIdOf(member.name);
        const json::Value* entry = &member.value;
        // An empty array is left as it is and then dropped by the object test below.
        if (entry->isArray() && !entry->members().empty()) entry = &entry->members().front().value;
        if (!id || !entry->isObject()) continue;
        auto known = std::find_if(into.begin(), into.end(), [&](const BlockVehicle& v) { return v.id == *id; });
        // insert may move the vector's storage, so known is taken from its return value. New
        // vehicles go to the end, which keeps the order of first appearance.
        if (known == into.end()) known = into.insert(into.end(), BlockVehicle{*id, {}, {}, {}, {}});
        // The earlier source keeps what it gave.
        if (known->player.isEmpty())
            known->player = json::qtext(json::readMember(*entry, "name").value_or(std::string()));
        if (known->vehicleType.isEmpty())
            known->vehicleType = json::qtext(json::readMember(*entry, "vehicleType").value_or(std::string()));
        // Each field is filled on its own: a team from the start record stays, while a missing
        // maxHealth can still come from the results.
        if (!known->team) known->team = integerMember(*entry, "team");
        if (!known->maxHealth) known->maxHealth = integerMember(*entry, "maxHealth");
    }
}

struct BlockFacts {
    TimelineRequest request;
    std::vector<BlockVehicle> vehicles;
    QString versionText;
};

BlockFacts blockFacts(const ReplayBlocks& blocks) {
    BlockFacts facts;
    const std::optional<json::Value> start = json::parseObject(blocks[StartRecordSlot]);
    // Without a start record nothing else is gathered, not even the results' figures.
    if (!start) return facts;
    collectVehicles(start->find("vehicles"), facts.vehicles);
    // This block is itself keyed by vehicle id, with no "vehicles" member around the list.
    if (const std::optional<json::Value> after = json::parseObject(blocks[AfterResultsSlot]))
        collectVehicles(&*after, facts.vehicles);
    const std::optional<json::Value> results = json::parseObject(blocks[BattleResultsSlot]);
    if (results) collectVehicles(results->find("vehicles"), facts.vehicles);

    TimelineRequest& request = facts.request;
    // Some clients write 0.0.0.0 as the version of their exe; the XML names the real one.
    for (const char* member : {"clientVersionFromXml", "clientVersionFromExe"}) {
        const QString text = json::qtext(json::readMember(*start, member).value_or(std::string()));
        // The text is the first that is not blank, the request's version the first that parses;
        // they may come from different members until the parsed version replaces the text below.
        if (facts.versionText.isEmpty()) facts.versionText = text.trimmed();
        if (!request.version) request.version = ParseGameVersion(text);
    }
    if (request.version) {
        const auto& parts = request.version->parts;
        facts.versionText = QStringLiteral("%1.%2.%3.%4").arg(parts[0]).arg(parts[1]).arg(parts[2]).arg(parts[3]);
    }
    const QString author = json::qtext(json::readMember(*start, "playerName").value_or(std::string()));
    std::optional<qint64> authorTeam;
    for (const BlockVehicle& v : facts.vehicles)
        if (v.player == author) {
            request.author = v.id;
            authorTeam = v.team;
            break;
        }
    for (const BlockVehicle& v : facts.vehicles) {
        VehicleSide side = VehicleSide::Unknown;
        // A side needs both teams known; a vehicle without a team, or a battle whose author's team
        // is missing, stays Unknown.
        if (v.team && authorTeam) side = *v.team == *authorTeam ? VehicleSide::Ally : VehicleSide::Enemy;
        std::optional<int> health;
        // The bounds drop zero, negative and huge values, and keep the cast to int from
        // overflowing.
        if (v.maxHealth && *v.maxHealth > 0 && *v.maxHealth < 1'000'000) health = int(*v.maxHealth);
        request.vehicles.push_back({v.id, side, health});
    }
    // The author's own results: the first member of personal (the others are the avatar's).
    if (results)
        if (const json::Value* personal = results->find("personal"); personal && personal->isObject())
            if (!personal->members().empty() && personal->members().front().value.isObject()) {
                const json::Value& own = personal->members().front().value;
                const std::optional<qint64> dealt = integerMember(own, "damageDealt");
                const std::optional<qint64> received = integerMember(own, "damageReceived");
                // Both figures or neither: a single one is not passed on.
                if (dealt && received) request.results = DamageFigures{*dealt, *received};
            }
    return facts;
}

}  // namespace

RecordedVehicleName RecordedBattle::nameOf(quint32 vehicle) const {
    const auto found = vehicles.find(vehicle);
    return found == vehicles.end() ? RecordedVehicleName{} : found->second;
}

void NameRecordedTanks(RecordedBattle& battle, const TankNames& names) {
    // The tank is looked up from vehicleType, which stays untouched, so this can run again with
    // other names.
    for (auto& [id, vehicle] : battle.vehicles)
        vehicle.tank = TankNameByType(vehicle.vehicleType, QString(), names);
}

TimelineRequest RecordTimelineRequest(const ReplayBlocks& blocks) { return blockFacts(blocks).request; }

RecordedBattle ReadRecordedBattle(const QString& path, const ReplayBlocks& blocks, const TankNames& names) {
    BlockFacts facts = blockFacts(blocks);
    // The known versions are the Western game's; Mir Tankov numbers its own,
    // so its methods are only ever learnt from the results.
    if (RealmOfFileName(path) == Realm::MirTankov) facts.request.version.reset();
    RecordedBattle battle;
    // The text is separate from the request's version, so it survives the reset above.
    battle.versionText = facts.versionText;
    for (const BlockVehicle& v : facts.vehicles) battle.vehicles[v.id] = {v.player, QString(), v.vehicleType};
    NameRecordedTanks(battle, names);
    // Checked before the stream is read, so no decoding is spent on a battle whose author is
    // unknown.
    if (facts.request.author == 0) {
        battle.timeline = FailedTimeline(RecordFailure::NoAuthor, facts.request.results);
        return battle;
    }
    const RecordStream stream = ReadRecordStream(path);
    // The stream holds either a failure or the bytes, so std::get runs only once a failure is
    // ruled out.
    if (const auto* failure = std::get_if<RecordFailure>(&stream))
        battle.timeline = FailedTimeline(*failure, facts.request.results);
    else
        battle.timeline = BuildBattleTimeline(std::get<QByteArray>(stream), facts.request);
    return battle;
}

}  // namespace vantrel
