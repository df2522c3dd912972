#include "single/single_replay_analyse.h"

#include <chrono>

#include "model/app_context.h"
#include "model/show_notices.h"
#include "base/conversion_error.h"
#include "base/native_files.h"
#include "model/elapsed_text.h"
#include "refdata/ini_store.h"
#include "refdata/map_names.h"
#include "refdata/region_portals.h"
#include "refdata/tank_names.h"
#include "replay/replay_decode_failure.h"
#include "replay/replay_decoding.h"
#include "single/battle_words.h"
#include "single/detail_labels.h"
#include "single/killer_name.h"
#include "single/left_early_battle.h"
#include "single/recorded_battle.h"
#include "single/replay_members.h"
#include "single/single_failure_message.h"
#include "single/team_grid_links.h"
#include "single/team_tables.h"
#include "single/zero_lables.h"
#include "tables/grid_operations.h"
#include "tables/grid_sort.h"
#include "tables/number_format.h"
#include "model/control_names.h"

namespace vantrel {

namespace {

// Position of the experience in the rows that FillTeamTables writes; it must move along with them.
constexpr int kExperienceColumn = 6;

// An absent version gives an empty label instead of stopping the analysis.
QString versionXmlOf(const json::Value& startRecord) {
    return json::qtext(json::readMember(startRecord, "clientVersionFromXml").value_or(std::string()));
}

// Steps 1 to 4 of the decoding. The XML version is shown as soon as the start
// record is read, so it stays visible when the version code or the vehicles fail.
ReplayStart startDecoding(WindowState& window, const ReplayBlocks& blocks, const QString& path) {
    const auto startRecord = [&] { return json::parseObject(blocks[StartRecordSlot]); };
    try {
        return StartDecoding(blocks, path);
    } catch (const ConversionError& error) {
        const auto record = startRecord();
        if (record) window.setText(ctl::Label_replayVersionXml, versionXmlOf(*record));
        // Replays older than 0.8.6 carry no version at all.
        if (record && !record->find("clientVersionFromExe")) throw SingleAnalysisError::oldVersion();
        throw SingleAnalysisError::notANumber(QStringLiteral("clientVersionFromExe"), error.text());
    } catch (const ReplayDecodeFailure&) {
        if (const auto record = startRecord()) window.setText(ctl::Label_replayVersionXml, versionXmlOf(*record));
        throw;
    }
}

// 811 is the one accepted code below 900: 899 is refused, 900 passes.
bool versionSupported(int code) { return code >= 900 || code == 811; }

// The labels the start record alone fills: map and mode, time, region.
void fillStartLabels(WindowState& window, const BattleHeader& header, Realm realm, const QString& language) {
    const QString map = MapDisplayName(json::qtext(json::readMember(header, "mapName").value_or(std::string())),
                                       language, RequiredBareText(header, "mapDisplayName"));
    const std::optional<Control> modeHolder = ModeHolder(RequiredBareText(header, "gameplayID"));
    if (modeHolder) window.setText(ctl::Label_map, map + QStringLiteral(", ") + window.text(*modeHolder));
    window.setText(ctl::Label_time, RequiredBareText(header, "dateTime"));
    window.setText(
        kBattleRegionHolder,
        RegionOfRealm(realm, json::qtext(json::readMember(header, "regionCode").value_or(std::string()))));
}

void fillBattleLabels(WindowState& window, const DecodedBattle& battle, const QString& language) {
    const BattleHeader& header = battle.header;
    fillStartLabels(window, header, battle.realm, language);
    window.setText(ctl::Label_battleType, window.text(BattleTypeHolder(header)));
    const QString winningTeam = json::qtext(json::readMember(header, "winnerTeam").value_or(std::string()));
    const std::optional<Control> result = ResultHolder(battle.team.won, winningTeam);
    if (result) window.setText(ctl::Label_isWinner, window.text(*result));
}

// Steps 5 to 18 on an existing replay file; false when a step ended the
// analysis after its message, and throws what stops it without one. The
// reader's and decoder's notices are shown as they come and kept in notices.
bool analyse(WindowState& window, Desktop& desktop, Notices& notices, const TankNames& names,
             const QString& language, const QString& path) {
    ClearGridData(window.grid(ctl::AlliesGrid));
    ClearGridData(window.grid(ctl::EnemiesGrid));
    ZeroLables(window);
    window.setText(kBattleRegionHolder, QString());

    const auto blocks =
        ShowingNotices(desktop, window, notices, [&](Notices& n) { return ReadReplayBlocks(path, n); });
    if (!blocks) return false;
    ReplayStart start = startDecoding(window, *blocks, path);
    window.setText(ctl::Label_replayVersionXml, versionXmlOf(start.header));
    if (!versionSupported(start.versionCode)) {
        throw SingleAnalysisError::oldVersion();
    }
    // A battle left before its end has no results, but its record shows it up to then.
    if (!HoldsBattleResults(*blocks)) {
        const RecordedBattle record = ReadRecordedBattle(path, *blocks, names);
        if (record.timeline.state == TimelineState::LeftEarly) {
            fillStartLabels(window, start.header, start.realm, language);
            ShowLeftEarlyBattle(window, start, record.timeline, names);
            return true;
        }
    }
    DecodedBattle battle = ShowingNotices(
        desktop, window, notices, [&](Notices& n) { return FinishDecoding(std::move(start), *blocks, names, n); });

    fillBattleLabels(window, battle, language);
    FillTeamTables(window, battle.rows, battle.team.team);
    // Missing author results were reported by the decoder: the tables stay as filled.
    if (!battle.author) return false;
    FillDetailLabels(window, battle.header, *battle.author);
    window.setText(ctl::Label_killerID, KillerName(*battle.author, battle.rows));
    SortByNumber(window.grid(ctl::EnemiesGrid), kExperienceColumn);
    SortByNumber(window.grid(ctl::AlliesGrid), kExperienceColumn);
    return true;
}

}  // namespace

void SingleReplayAnalyseClick(AppContext& context) {
    const auto started = std::chrono::steady_clock::now();
    WindowState& window = context.window;
    window.setCurrentTab(ctl::AnalyseType, ctl::SingleReplay);
    // Read again only when the file changed since the last analysis.
    const IniStore& store = context.tanksIniForReading();

    if (!IsRegularFile(window.text(ctl::ReplayPath))) {
        const auto picked = context.desktop.chooseReplayFile();
        if (!picked) {
            context.desktop.tone(400, 200);
            return;
        }
        window.setText(ctl::ReplayPath, *picked);
    }
    const QString path = window.text(ctl::ReplayPath);

    Notices notices;
    try {
        if (!analyse(window, context.desktop, notices, TankNamesFor(context, store), context.currentLanguage,
                     path))
            return;
    } catch (const SingleAnalysisError& error) {
        context.desktop.showMessage(SingleFailureMessage(window, path, error), Desktop::Buttons::Ok);
        return;
    } catch (const ConversionError& error) {
        context.desktop.showMessage(
            SingleFailureMessage(window, path, SingleAnalysisError::notANumber(QString(), error.text())),
            Desktop::Buttons::Ok);
        return;
    } catch (const ReplayDecodeFailure&) {
        // The decoder's own message, when it showed one, already says why.
        if (notices.empty())
            context.desktop.showMessage(SingleFailureMessage(window, path, SingleAnalysisError::undecodable()),
                                        Desktop::Buttons::Ok);
        return;
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    window.setText(ctl::StatusBar, ElapsedTimeText(window, elapsed.count()));
}

// The path goes in first because the click handler takes its input from ReplayPath; if it is no
// file, the user is asked for one.
void OpenAsSingleBattle(AppContext& context, const QString& path) {
    context.window.setText(ctl::ReplayPath, path);
    SingleReplayAnalyseClick(context);
}

}  // namespace vantrel
