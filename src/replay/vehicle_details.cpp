#include "model/desktop.h"
#include "refdata/ini_store.h"
#include "replay/battle_decoder.h"
#include "replay/replay_decode_failure.h"

#include <unordered_set>

namespace vantrel {

namespace {

void appendMembers(json::Value& record, json::Value&& source) {
    if (!source.isObject()) return;
    for (json::Member& m : source.members()) record.append(std::move(m.name), std::move(m.value));
}

// The name by which a vehicle's player is found: fakeName when the record has
// one (players are listed under it), else the first name.
std::optional<std::string> playerKey(const json::Value& record) {
    if (const json::Value* fake = record.find("fakeName")) {
        if (auto value = json::readValue(*fake)) return value;
        return json::bareText(*fake);
    }
    return json::bareTextOf(record, "name");
}

// How many members an entry can add to a record: those of its objects.
std::size_t entryMemberCount(const json::Value& entry) {
    if (entry.isObject()) return entry.members().size();
    std::size_t count = 0;
    for (const json::Member& element : entry.members()) count += element.value.isObject() ? element.value.members().size() : 0;
    return count;
}

bool hasRepeatedNames(const json::Value& object) {
    std::unordered_set<std::string_view> seen;
    seen.reserve(object.members().size());
    for (const json::Member& m : object.members())
        if (!seen.insert(m.name).second) return true;
    return false;
}

}  // namespace

std::optional<VehicleDetails> MergeVehicleDetails(json::Value startVehicles, const PlayersByName& players,
                                                  JsonText resultVehicles, JsonText frags,
                                                  const IniStore& store, Desktop& desktop) {
    if (!resultVehicles || !frags) throw ReplayDecodeFailure(QStringLiteral("vehicles or frags text is no JSON"));
    if (!resultVehicles->isObject() || !frags->isObject()) {
        desktop.showMessage(decoder_messages::details(), Desktop::Buttons::Ok);
        return std::nullopt;
    }
    // An entry serves several vehicles only when start-record ids repeat; then
    // each use needs the whole entry, otherwise it moves into its one record.
    const bool idsRepeat = hasRepeatedNames(startVehicles);
    auto moveOrCopy = [idsRepeat](json::Value& entry) { return idsRepeat ? json::Value(entry) : std::move(entry); };
    VehicleDetails details;
    details.records.reserve(startVehicles.members().size());
    details.withoutPlayer.reserve(startVehicles.members().size());
    for (json::Member& vehicle : startVehicles.members()) {
        json::Value record = json::Value::object();
        record.reserve(1 + vehicle.value.members().size());
        record.append(std::string_view("code"), vehicle.name);
        if (vehicle.value.isObject()) {
            for (json::Member& m : vehicle.value.members()) {
                if (m.name == "vehicleType") {
                    const QString tag = json::qtext(json::bareText(m.value));
                    record.append(std::string_view("vehicleType"), LookupTankName(tag, store).toStdString());
                } else {
                    record.append(std::move(m.name), std::move(m.value));
                }
            }
        }

        // Bots have no player; they take no player members.
        const auto key = playerKey(record);
        const json::Value* player = key ? players.find(*key) : nullptr;
        // Results and frags are looked up by id only once each; their values move into the record.
        json::Value* results = resultVehicles->find(vehicle.name);
        json::Value* vehicleFrags = frags->find(vehicle.name);
        record.reserve(record.members().size() + (player ? entryMemberCount(*player) : 0) +
                       (results ? entryMemberCount(*results) : 0) + (vehicleFrags ? vehicleFrags->members().size() : 0));
        if (player) MergeResultEntriesInto(*player, record);

        if (!results) throw ReplayDecodeFailure(QStringLiteral("vehicle %1 missing from the results").arg(json::qtext(vehicle.name)));
        if (results->isArray()) MergeResultEntriesInto(std::move(*results), record);
        else appendMembers(record, moveOrCopy(*results));

        if (!vehicleFrags) throw ReplayDecodeFailure(QStringLiteral("vehicle %1 missing from the frags").arg(json::qtext(vehicle.name)));
        appendMembers(record, moveOrCopy(*vehicleFrags));

        json::Value entry = json::Value::array();
        entry.push(std::move(record));
        details.records.append(vehicle.name, std::move(entry));
        details.withoutPlayer.push_back(player == nullptr);
    }
    return details;
}

}  // namespace vantrel
