#include "base/notices.h"
#include "refdata/tank_names.h"
#include "replay/battle_decoder.h"
#include "replay/replay_decode_failure.h"
#include "replay/vehicle_sources.h"

namespace vantrel {

namespace {

// The name by which a vehicle's player is found: fakeName when its start
// object has one (players are listed under it), else the first name.
std::optional<std::string> playerKey(const json::Value& start) {
    if (const json::Value* fake = start.find("fakeName")) {
        if (auto value = json::readValue(*fake)) return value;
        return json::bareText(*fake);
    }
    return json::bareTextOf(start, "name");
}

}  // namespace

bool VehicleSourcesUsable(const JsonText& resultVehicles, const JsonText& frags, Notices& notices) {
    if (!resultVehicles || !frags) throw ReplayDecodeFailure(QStringLiteral("vehicles or frags text is no JSON"));
    if (!resultVehicles->isObject() || !frags->isObject()) {
        notices.add(Notice::DamagedResults);
        return false;
    }
    return true;
}

VehicleSources CollectVehicleSources(json::Member& vehicle, const PlayersByName& players,
                                     json::Value& resultVehicles, json::Value& frags, const TankNames& names,
                                     bool otherTeamList) {
    VehicleSources s;
    s.otherTeamList = otherTeamList;
    s.id = &vehicle.name;
    s.start = &vehicle.value;
    if (vehicle.value.isObject())
        for (const json::Member& m : vehicle.value.members())
            if (m.name == "vehicleType") {
                const QString vehicleType = json::qtext(json::bareText(m.value));
                if (s.tankNames.empty()) s.vehicleType = vehicleType;
                s.tankNames.push_back(LookupTankName(vehicleType, names).toStdString());
            }

    // Bots have no player; they take no player members.
    const auto key = playerKey(vehicle.value);
    if (const json::Value* player = key ? players.find(*key) : nullptr) {
        s.hasPlayer = true;
        s.player = MergeEntries(*player);
    }

    // Results and frags are looked up by id once each.
    json::Value* results = resultVehicles.find(vehicle.name);
    if (!results)
        throw ReplayDecodeFailure(
            QStringLiteral("vehicle %1 missing from the results").arg(json::qtext(vehicle.name)));
    if (results->isArray()) {
        // Taken out as MergeResultEntries consumes its argument: a repeated id finds an empty array.
        s.resultEntries = std::move(*results);
        s.mergedResults = MergeEntries(s.resultEntries);
    } else
        s.results = results;
    s.frags = frags.find(vehicle.name);
    if (!s.frags && !otherTeamList)
        throw ReplayDecodeFailure(
            QStringLiteral("vehicle %1 missing from the frags").arg(json::qtext(vehicle.name)));
    return s;
}

}  // namespace vantrel
