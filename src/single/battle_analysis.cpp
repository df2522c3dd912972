#include "single/battle_analysis.h"

#include "base/conversion_error.h"
#include "model/show_notices.h"
#include "refdata/region_portals.h"
#include "replay/replay_decode_failure.h"
#include "replay/replay_decoding.h"
#include "single/author_details.h"
#include "single/battle_words.h"
#include "single/left_early_battle.h"
#include "single/recorded_battle.h"
#include "single/replay_members.h"
#include "single/single_analysis_error.h"
#include "single/team_tables.h"

namespace vantrel {

namespace {

QString memberText(const json::Value& object, const char* member) {
    return json::qtext(json::readMember(object, member).value_or(std::string()));
}

// Steps 1 to 4 of the decoding. The XML version is kept as soon as the start
// record is read, so it stays shown when the version code or the vehicles fail.
ReplayStart startDecoding(BattleBlock& block, const ReplayBlocks& blocks, const QString& path) {
    const auto startRecord = [&] { return json::parseObject(blocks[StartRecordSlot]); };
    try {
        return StartDecoding(blocks, path);
    } catch (const ConversionError& error) {
        const auto record = startRecord();
        if (record) block.versionXml = memberText(*record, "clientVersionFromXml");
        // Replays older than 0.8.6 carry no version at all.
        if (record && !record->find("clientVersionFromExe")) throw SingleAnalysisError::oldVersion();
        throw SingleAnalysisError::notANumber(QStringLiteral("clientVersionFromExe"), error.text());
    } catch (const ReplayDecodeFailure&) {
        if (const auto record = startRecord()) block.versionXml = memberText(*record, "clientVersionFromXml");
        throw;
    }
}

// The name of the player whose vehicle destroyed the author: the row whose
// vehicle id is the author's killerID; empty when that is 0, missing or no
// vehicle of the battle.
QString killerName(const AuthorResults& author, const std::vector<VehicleRow>& rows) {
    const json::Value* killer = author.find("killerID");
    if (!killer) return QString();
    const QString id = json::qtext(json::bareText(*killer));
    if (id.isEmpty() || id == QLatin1String("0")) return QString();
    for (const VehicleRow& row : rows)
        if (row[VehicleRow::VehicleId] == id) return row[VehicleRow::PlayerName];
    return QString();
}

bool versionSupported(int code) { return code >= 900 || code == 811; }

// What the start record alone tells: map and mode, time, region.
void readStart(BattleBlock& block, const BattleHeader& header, Realm realm) {
    BattleBlock::MapTitle map{memberText(header, "mapName"), RequiredBareText(header, "mapDisplayName"),
                              QString()};
    map.gameplayId = RequiredBareText(header, "gameplayID");
    block.map = std::move(map);
    block.dateTime = RequiredBareText(header, "dateTime");
    block.region = RegionOfRealm(realm, memberText(header, "regionCode"));
}

void readOutcome(BattleBlock& block, const DecodedBattle& battle) {
    block.typeWord = BattleTypeHolder(battle.header);
    block.result = ResultOf(battle.team.won, memberText(battle.header, "winnerTeam"));
}

}  // namespace

bool AnalyseBattle(Desktop& desktop, const WindowState& window, Notices& notices, const TankNames& names,
                   const QString& path, SingleBattle& battle, const std::function<void()>& drawSoFar) {
    drawSoFar();
    const auto blocks =
        ShowingNotices(desktop, window, notices, [&](Notices& n) { return ReadReplayBlocks(path, n); });
    if (!blocks) return false;
    ReplayStart start = startDecoding(battle.block, *blocks, path);
    battle.block.versionXml = memberText(start.header, "clientVersionFromXml");
    if (!versionSupported(start.versionCode)) throw SingleAnalysisError::oldVersion();
    // A battle left before its end has no results, but its record shows it up to then.
    if (!HoldsBattleResults(*blocks)) {
        const RecordedBattle record = ReadRecordedBattle(path, *blocks, names);
        if (record.timeline.state == TimelineState::LeftEarly) {
            readStart(battle.block, start.header, start.realm);
            ReadLeftEarlyBattle(start, record.timeline, names, battle);
            return true;
        }
    }
    drawSoFar();
    DecodedBattle decoded = ShowingNotices(
        desktop, window, notices, [&](Notices& n) { return FinishDecoding(std::move(start), *blocks, names, n); });

    readStart(battle.block, decoded.header, decoded.realm);
    readOutcome(battle.block, decoded);
    battle.teams = TeamsOf(decoded.rows, decoded.team.team);
    // Missing author results were reported by the decoder: the tables stay as filled.
    if (!decoded.author) return false;
    ReadAuthorDetails(decoded.header, *decoded.author, battle.details);
    battle.details.killer = killerName(*decoded.author, decoded.rows);
    GiveAuthorMarks(*battle.teams, decoded.authorName, battle.details.marksOnGun);
    battle.finished = true;
    return true;
}

}  // namespace vantrel
