#include "single/single_replay_analyse.h"

#include <chrono>

#include "model/app_context.h"
#include "base/conversion_error.h"
#include "base/native_files.h"
#include "model/elapsed_text.h"
#include "refdata/ini_store.h"
#include "refdata/tank_names.h"
#include "replay/replay_decode_failure.h"
#include "replay/replay_decoding.h"
#include "single/battle_words.h"
#include "single/detail_labels.h"
#include "single/killer_name.h"
#include "single/message_counting_desktop.h"
#include "single/replay_members.h"
#include "single/single_failure_message.h"
#include "single/team_grid_links.h"
#include "single/team_tables.h"
#include "single/zero_lables.h"
#include "tables/grid_operations.h"
#include "tables/grid_sort.h"

namespace vantrel {

namespace {

constexpr int kExperienceColumn = 6;

QString versionXmlOf(const json::Value& startRecord) {
    return json::qtext(json::readMember(startRecord, "clientVersionFromXml").value_or(std::string()));
}

// Steps 1 to 4 of the decoding. The XML version is shown as soon as the start
// record is read, so it stays visible when the version code or the vehicles fail.
ReplayStart startDecoding(WindowState& window, const ReplayBlocks& blocks) {
    const auto startRecord = [&] { return json::parseObject(blocks[StartRecordSlot]); };
    try {
        return StartDecoding(blocks);
    } catch (const ConversionError& error) {
        const auto record = startRecord();
        if (record) window.setText("Label_replayVersionXml", versionXmlOf(*record));
        const QString member = QStringLiteral("clientVersionFromExe");
        // Replays older than 0.8.6 carry no version at all.
        if (record && !record->find("clientVersionFromExe")) throw SingleAnalysisError::missing(member);
        throw SingleAnalysisError::notANumber(member, error.text());
    } catch (const ReplayDecodeFailure&) {
        if (const auto record = startRecord())
            window.setText("Label_replayVersionXml", versionXmlOf(*record));
        throw;
    }
}

bool versionSupported(int code) { return code >= 900 || code == 811; }

void fillBattleLabels(WindowState& window, const DecodedBattle& battle) {
    const BattleHeader& header = battle.header;
    const QString map = RequiredBareText(header, "mapDisplayName");
    const QString modeHolder = ModeHolder(RequiredBareText(header, "gameplayID"));
    if (!modeHolder.isEmpty())
        window.setText("Label_map", map + QStringLiteral(", ") + window.text(modeHolder));
    window.setText("Label_time", RequiredBareText(header, "dateTime"));
    window.setText(kBattleRegionHolder, json::qtext(json::readMember(header, "regionCode").value_or(std::string())));
    window.setText("Label_battleType", window.text(BattleTypeHolder(header)));
    const QString winningTeam = json::qtext(json::readMember(header, "winnerTeam").value_or(std::string()));
    const QString result = ResultHolder(battle.team.won, winningTeam);
    if (!result.isEmpty()) window.setText("Label_isWinner", window.text(result));
}

// Steps 5 to 18 on an existing replay file; false when a step ended the
// analysis after its message, and throws what stops it without one.
bool analyse(WindowState& window, MessageCountingDesktop& desktop, const TankNames& names,
             const QString& path) {
    ClearGridData(window.grid(QStringLiteral("AlliesGrid")));
    ClearGridData(window.grid(QStringLiteral("EnemiesGrid")));
    ZeroLables(window);
    window.setText(kBattleRegionHolder, QString());

    const auto blocks = ReadReplayBlocks(path, desktop);
    if (!blocks) return false;
    ReplayStart start = startDecoding(window, *blocks);
    window.setText("Label_replayVersionXml", versionXmlOf(start.header));
    if (!versionSupported(start.versionCode)) {
        desktop.showMessage(window.text(QString::fromLatin1(kOldVersionHolder)), Desktop::Buttons::Ok);
        return false;
    }
    DecodedBattle battle = FinishDecoding(std::move(start), *blocks, names, desktop);

    fillBattleLabels(window, battle);
    FillTeamTables(window, battle.rows, battle.team.team);
    // Missing author results were reported by the decoder: the tables stay as filled.
    if (!battle.author) return false;
    FillDetailLabels(window, battle.header, *battle.author);
    window.setText("Label_killerID", KillerName(*battle.author, battle.rows));
    SortByNumber(window.grid(QStringLiteral("EnemiesGrid")), kExperienceColumn);
    SortByNumber(window.grid(QStringLiteral("AlliesGrid")), kExperienceColumn);
    return true;
}

}  // namespace

void SingleReplayAnalyseClick(AppContext& context) {
    const auto started = std::chrono::steady_clock::now();
    WindowState& window = context.window;
    window.setCurrentTab("AnalyseType", "SingleReplay");
    // Read once here and released on every way out of this function.
    const IniStore store(context.tanksIniPath());

    if (!IsRegularFile(window.text("ReplayPath"))) {
        const auto picked = context.desktop.chooseReplayFile();
        if (!picked) {
            context.desktop.tone(400, 200);
            return;
        }
        window.setText("ReplayPath", *picked);
    }
    const QString path = window.text("ReplayPath");

    MessageCountingDesktop desktop(context.desktop);
    try {
        if (!analyse(window, desktop, TankNamesFor(context, store), path)) return;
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
        if (desktop.messageCount() == 0)
            context.desktop.showMessage(
                SingleFailureMessage(window, path, SingleAnalysisError::undecodable()), Desktop::Buttons::Ok);
        return;
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    window.setText("StatusBar", ElapsedTimeText(window, elapsed.count()));
}

}  // namespace vantrel
