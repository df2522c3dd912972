#pragma once

#include "replay/battle_decoder.h"

#include <optional>
#include <vector>

namespace vantrel {

// The decoding's vehicle steps one at a time, each with its own value in
// between, as the one-pass decoding of FinishDecoding must give the same rows.

// The merged record of each start-record vehicle, by vehicle id (each value a
// one-element array). withoutPlayer marks, in the same order, the vehicles
// whose player is not among the results' players (bots).
struct VehicleDetails {
    json::Value records = json::Value::object();
    std::vector<bool> withoutPlayer;
};
// After KeyVehiclesByName: the merged records themselves, by player name.
struct VehicleRecordsByName {
    json::Value records = json::Value::object();
    std::vector<bool> withoutPlayer;
};

// Takes its value inputs by value: the decoding moves them in rather than copying.
std::optional<VehicleDetails> MergeVehicleDetails(json::Value startVehicles, const PlayersByName& players,
                                                  JsonText resultVehicles, JsonText frags, const TankNames& names,
                                                  Notices& notices);
VehicleRecordsByName KeyVehiclesByName(VehicleDetails details);
std::vector<VehicleRow> BuildVehicleRows(const VehicleRecordsByName& records);
AuthorTeam FindAuthorTeam(const VehicleRecordsByName& records, const QString& authorName,
                          const QString& winningTeam);

}  // namespace vantrel
