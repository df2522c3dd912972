#pragma once

#include "refdata/tank_names.h"
#include "replay/battle_decoder.h"
#include "replay/replay_blocks.h"
#include "base/realm.h"

#include <QString>
#include <optional>
#include <vector>

namespace vantrel {

class Notices;

// Steps 1 to 4 of the decoding: what the callers check before going on.
struct ReplayStart {
    BattleHeader header;        // the start record without its vehicles
    json::Value startVehicles;  // the start record's vehicles object, each vehicle with the members the rows read
    QString authorName;         // playerName read as a value
    QString versionText;        // ClientVersionText
    int versionCode = 0;        // ClientVersionCode
    Realm realm = Realm::Western;
};

// The decoded battle.
struct DecodedBattle {
    BattleHeader header;  // start record without vehicles, plus the common members
    QString authorName;
    int versionCode = 0;
    Realm realm = Realm::Western;
    std::optional<AuthorResults> author;  // missing after its message
    std::vector<VehicleRow> rows;         // one per start-record vehicle, in order
    AuthorTeam team;
};

// Steps 1–4 of the replay file at path (its name tells the realm). Throws
// ReplayDecodeFailure (slot 0 no object, no vehicles object) and
// ConversionError (the version is no integer).
ReplayStart StartDecoding(const ReplayBlocks& blocks, const QString& path);

// Steps 5–11 with the tank names of names. Adds the decoder's messages to notices;
// throws ReplayDecodeFailure when the replay cannot be decoded (a missing
// players or details result included) and ConversionError for a sum beyond
// 64 bits.
DecodedBattle FinishDecoding(ReplayStart start, const ReplayBlocks& blocks, const TankNames& names,
                             Notices& notices);
// The same with the battle results already read by ParseBattleResults from
// the cleaned results text.
DecodedBattle FinishDecoding(ReplayStart start, std::optional<json::Value> results, const ReplayBlocks& blocks,
                             const TankNames& names, Notices& notices);

// Both stages at once, for callers without a version check; the realm is
// told by the start record alone.
DecodedBattle DecodeReplay(const ReplayBlocks& blocks, const TankNames& names, Notices& notices);

}  // namespace vantrel
