#include "replay/replay_decoding.h"

#include "replay/client_version.h"
#include "replay/infinity_literals.h"
#include "replay/other_team_vehicles.h"
#include "replay/replay_decode_failure.h"
#include "replay/replay_realm.h"
#include "replay/vehicle_row_fields.h"

#include <algorithm>
#include <array>

namespace vantrel {

namespace {

// Merging, keying by name and building the rows in one pass (the tests take
// the three steps one at a time and compare),
// with the same results and failures: the rows read first-of-name members
// straight from each vehicle's sources, so no merged record is built.
struct KeyedRows {
    std::vector<VehicleRow> rows;
    std::vector<std::string> keys;  // each vehicle's record key (its first name)
};

// The vehicles from startCount on come from the other team's list.
KeyedRows DecodeVehicleRows(json::Value& startVehicles, std::size_t startCount, const PlayersByName& players,
                            json::Value& resultVehicles, json::Value& frags, const TankNames& names) {
    // Every vehicle's merges run (and may fail) before any record is keyed or read.
    std::vector<VehicleSources> sources;
    sources.reserve(startVehicles.members().size());
    for (json::Member& vehicle : startVehicles.members())
        sources.push_back(
            CollectVehicleSources(vehicle, players, resultVehicles, frags, names, sources.size() >= startCount));
    KeyedRows keyed;
    keyed.rows.reserve(sources.size());
    keyed.keys.reserve(sources.size());
    for (const VehicleSources& s : sources) {
        const VehicleRowFields fields(s);
        // Bots and vehicles of the other team's list read a missing member as empty.
        const bool bot = !s.hasPlayer || s.otherTeamList;
        auto key = fields.recordKey();
        if (!key && !bot)
            throw ReplayDecodeFailure(QStringLiteral("vehicle %1 without name").arg(json::qtext(*s.id)));
        keyed.keys.push_back(std::move(key).value_or(std::string()));
        keyed.rows.push_back(fields.row(bot, keyed.keys.back()));
        // The start object's vehicleType comes first of all members: the row's name is its lookup.
        keyed.rows.back().vehicleType = s.vehicleType;
    }
    return keyed;
}

// FindAuthorTeam on the rows: the author's record is the first keyed by the
// author's name, and its team text (JSON text form of its first team) is the row's Team field.
AuthorTeam FindAuthorTeam(const KeyedRows& keyed, const QString& authorName, const QString& winningTeam) {
    const std::string name = authorName.toStdString();
    for (std::size_t i = 0; i < keyed.keys.size(); ++i)
        if (keyed.keys[i] == name) return AuthorTeamOf(keyed.rows[i][VehicleRow::Team], winningTeam);
    throw ReplayDecodeFailure(QStringLiteral("author %1 is not among the vehicles").arg(authorName));
}

// Of the start record's vehicles only what the decoding reads is built: the
// members of the rows and the fakeName by which a vehicle's player is found.
std::optional<json::Value> parseStartRecord(const QByteArray& text) {
    json::MemberSelection selection;
    selection.innerDepth = 3;
    selection.within = "vehicles";
    selection.innerNames = VehicleRowFields::startNames();
    auto record = json::parseSelected(text, selection);
    if (!record || !record->isObject()) return std::nullopt;
    return record;
}

// Of the frags only the members of the rows are built.
JsonText parseFrags(const QByteArray& text) {
    json::MemberSelection selection;
    selection.innerDepth = 2;
    selection.innerNames = VehicleRowFields::names();
    return json::parseSelected(text, selection);
}

}  // namespace

ReplayStart StartDecoding(const ReplayBlocks& blocks, const QString& path) {
    auto record = parseStartRecord(blocks[StartRecordSlot]);
    if (!record) throw ReplayDecodeFailure(QStringLiteral("the start record is no JSON object"));
    ReplayStart start;
    start.authorName = json::qtext(json::readMember(*record, "playerName").value_or(std::string()));
    start.versionText = ClientVersionText(*record);
    start.versionCode = ClientVersionCode(*record);
    start.realm = ReplayRealm(path, *record);
    auto vehicles = record->take("vehicles");
    if (!vehicles || !vehicles->isObject())
        throw ReplayDecodeFailure(QStringLiteral("the start record has no vehicles object"));
    start.startVehicles = std::move(*vehicles);
    start.header = std::move(*record);
    return start;
}

DecodedBattle FinishDecoding(ReplayStart start, const ReplayBlocks& blocks, const TankNames& names,
                             Notices& notices) {
    std::optional<json::Value> results = ParseBattleResults(ReplaceInfinityLiterals(blocks[BattleResultsSlot]));
    return FinishDecoding(std::move(start), std::move(results), blocks, names, notices);
}

DecodedBattle FinishDecoding(ReplayStart start, std::optional<json::Value> results, const ReplayBlocks& blocks,
                             const TankNames& names, Notices& notices) {
    DecodedBattle battle;
    battle.header = std::move(start.header);
    battle.authorName = start.authorName;
    battle.versionCode = start.versionCode;
    battle.realm = start.realm;

    BattleResultsTexts texts = DecodeBattleResults(std::move(results), battle.header, notices);
    const QString winningTeam = json::qtext(json::readMember(battle.header, "winnerTeam").value_or(std::string()));
    battle.author = DecodeAuthorResults(std::move(texts.personal), start.versionCode, notices);
    const auto players = DecodePlayers(std::move(texts.players), notices);
    if (!players) throw ReplayDecodeFailure(QStringLiteral("the players could not be decoded"));
    JsonText frags = parseFrags(blocks[FragsSlot]);
    if (!VehicleSourcesUsable(texts.vehicles, frags, notices))
        throw ReplayDecodeFailure(QStringLiteral("the vehicle details could not be decoded"));
    const std::size_t startCount = start.startVehicles.members().size();
    AppendOtherTeamVehicles(start.startVehicles, blocks[AfterResultsSlot], *texts.vehicles);
    KeyedRows keyed = DecodeVehicleRows(start.startVehicles, startCount, *players, *texts.vehicles, *frags, names);
    battle.team = FindAuthorTeam(keyed, start.authorName, winningTeam);
    battle.rows = std::move(keyed.rows);
    return battle;
}

DecodedBattle DecodeReplay(const ReplayBlocks& blocks, const TankNames& names, Notices& notices) {
    return FinishDecoding(StartDecoding(blocks, QString()), blocks, names, notices);
}

}  // namespace vantrel
