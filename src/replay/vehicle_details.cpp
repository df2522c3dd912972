#include "model/desktop.h"
#include "refdata/ini_store.h"
#include "replay/battle_decoder.h"
#include "replay/replay_decode_failure.h"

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

}  // namespace

std::optional<VehicleDetails> MergeVehicleDetails(json::Value startVehicles, const PlayersByName& players,
                                                  JsonText resultVehicles, JsonText frags,
                                                  const IniStore& store, Desktop& desktop) {
    if (!resultVehicles || !frags) throw ReplayDecodeFailure(QStringLiteral("vehicles or frags text is no JSON"));
    if (!resultVehicles->isObject() || !frags->isObject()) {
        desktop.showMessage(decoder_messages::details(), Desktop::Buttons::Ok);
        return std::nullopt;
    }
    VehicleDetails details;
    details.records.reserve(startVehicles.members().size());
    for (json::Member& vehicle : startVehicles.members()) {
        const QString id = json::qtext(vehicle.name);
        json::Value record = json::Value::object();
        record.reserve(128);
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
        if (player) MergeResultEntriesInto(*player, record);

        // Results and frags are looked up by id only once each; their values move into the record.
        json::Value* results = resultVehicles->find(vehicle.name);
        if (!results) throw ReplayDecodeFailure(QStringLiteral("vehicle %1 missing from the results").arg(id));
        // Start-record vehicle ids are object keys, unique, so each results entry is used once.
        if (results->isArray()) MergeResultEntriesInto(std::move(*results), record);
        else appendMembers(record, json::Value(*results));

        const json::Value* vehicleFrags = frags->find(vehicle.name);
        if (!vehicleFrags) throw ReplayDecodeFailure(QStringLiteral("vehicle %1 missing from the frags").arg(id));
        appendMembers(record, json::Value(*vehicleFrags));

        json::Value entry = json::Value::array();
        entry.push(std::move(record));
        details.records.append(vehicle.name, std::move(entry));
        details.withoutPlayer.push_back(player == nullptr);
    }
    return details;
}

}  // namespace vantrel
