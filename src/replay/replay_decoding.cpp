#include "replay/replay_decoding.h"

#include "replay/client_version.h"
#include "replay/infinity_literals.h"
#include "replay/replay_decode_failure.h"

namespace vantrel {

ReplayStart StartDecoding(const ReplayBlocks& blocks) {
    auto record = json::parseObject(blocks[StartRecordSlot]);
    if (!record) throw ReplayDecodeFailure(QStringLiteral("the start record is no JSON object"));
    ReplayStart start;
    start.authorName = json::qtext(json::readMember(*record, "playerName").value_or(std::string()));
    start.versionText = ClientVersionText(*record);
    start.versionCode = ClientVersionCode(*record);
    auto vehicles = record->take("vehicles");
    if (!vehicles || !vehicles->isObject())
        throw ReplayDecodeFailure(QStringLiteral("the start record has no vehicles object"));
    start.startVehicles = std::move(*vehicles);
    start.header = std::move(*record);
    return start;
}

DecodedBattle FinishDecoding(ReplayStart start, const ReplayBlocks& blocks, const IniStore& store, Desktop& desktop) {
    DecodedBattle battle;
    battle.header = std::move(start.header);
    battle.authorName = start.authorName;
    battle.versionCode = start.versionCode;

    const QByteArray results = ReplaceInfinityLiterals(blocks[BattleResultsSlot]);
    BattleResultsTexts texts = DecodeBattleResults(results, battle.header, desktop);
    const QString winningTeam = json::qtext(json::readMember(battle.header, "winnerTeam").value_or(std::string()));
    battle.author = DecodeAuthorResults(texts.personal, start.versionCode, desktop);
    const auto players = DecodePlayers(texts.players, desktop);
    if (!players) throw ReplayDecodeFailure(QStringLiteral("the players could not be decoded"));
    JsonText frags = json::parse(blocks[FragsSlot]);
    auto details = MergeVehicleDetails(std::move(start.startVehicles), *players, std::move(texts.vehicles),
                                       std::move(frags), store, desktop);
    if (!details) throw ReplayDecodeFailure(QStringLiteral("the vehicle details could not be decoded"));
    const VehicleRecordsByName byName = KeyVehiclesByName(std::move(*details));
    battle.rows = BuildVehicleRows(byName);
    battle.team = FindAuthorTeam(byName, start.authorName, winningTeam);
    return battle;
}

DecodedBattle DecodeReplay(const ReplayBlocks& blocks, const IniStore& store, Desktop& desktop) {
    return FinishDecoding(StartDecoding(blocks), blocks, store, desktop);
}

}  // namespace vantrel
