#include "series/series_analysis.h"

#include "base/conversion_error.h"
#include "base/native_files.h"
#include "model/show_notices.h"
#include "model/window_state.h"
#include "model/portal_holders.h"
#include "refdata/tank_names.h"
#include "refdata/map_names.h"
#include "replay/battle_decoder.h"
#include "replay/infinity_literals.h"
#include "replay/replay_decode_failure.h"
#include "replay/replay_decoding.h"
#include "series/author_counters.h"
#include "series/battle_titles.h"
#include "series/enemy_rows.h"
#include "series/move_to_subfolder.h"
#include "series/series_texts.h"

namespace vantrel {

namespace {

// Why a replay cannot be used: the holder of the word shown and of its subfolder.
struct Unusable {
    Control holder;
};

// A battle that adds nothing: row 2 of its column in all five tables shows the holder's word.
QString showBattleWord(SeriesRun& run, int battleIndex, Control holder) {
    const QString word = run.window.text(holder);
    for (StringGrid* grid : run.grids) grid->setCell(battleIndex + 2, 2, word);
    return word;
}

void failBattle(SeriesRun& run, const QString& path, int battleIndex, Control holder) {
    const QString subfolder = QStringLiteral("_") + showBattleWord(run, battleIndex, holder);
    // Nothing to set aside: the file is gone, or it is no replay file (a FIFO, a device).
    if (!IsRegularFile(path)) return;
    if (std::optional<FileFailure> failure = MoveToSubfolder(path, subfolder))
        run.failedMoves.push_back(std::move(*failure));
    else
        run.moved.add(subfolder);
}

QString member(const json::Value& object, std::string_view name) {
    return json::qtext(json::bareTextOf(object, name).value_or(std::string()));
}

// Steps up to the decoded battle; throws Unusable.
DecodedBattle decode(SeriesRun& run, const QString& path) {
    using namespace series_holders;
    std::optional<ReplayBlocks> blocks = ReadReplayFile(path);
    if (!blocks) {
        run.unreadable.add(path);
        throw Unusable{kError};
    }
    try {
        ReplayStart start = StartDecoding(*blocks, path);
        if (IsOldSeriesVersion(start.versionCode)) throw Unusable{kOldVersion};
        // The start record has been read as an object by StartDecoding, and the
        // results' own reading is their test and goes on to the decoding.
        std::optional<json::Value> results =
            ParseBattleResults(ReplaceInfinityLiterals((*blocks)[BattleResultsSlot]));
        if (!results || !results->isObject()) throw Unusable{kError};
        for (const int slot : {AfterResultsSlot, FragsSlot})
            if (!json::isObjectText((*blocks)[size_t(slot)])) throw Unusable{kError};
        Notices notices;
        DecodedBattle battle = ShowingNotices(run.desktop, run.window, notices, [&](Notices& n) {
            return FinishDecoding(std::move(start), std::move(results), *blocks, run.names, n);
        });
        if (!battle.author && run.window.checked(series_controls::kAdditional)) throw Unusable{kError};
        return battle;
    } catch (const ReplayDecodeFailure&) {
        throw Unusable{kError};
    } catch (const ConversionError&) {
        // A version or a sum that is no number: the replay cannot be decoded.
        throw Unusable{kError};
    }
}

}  // namespace

SeriesRun::SeriesRun(WindowState& window, Desktop& desktop, const TankNames& names, int firstDataRow)
    : window(window), desktop(desktop), names(names), grids(window), players(firstDataRow) {}

bool IsOldSeriesVersion(int versionCode) {
    return versionCode < 811 || versionCode == 860 || versionCode == 870 || versionCode == 880 ||
           versionCode == 890;
}

void SeriesAnalysis(SeriesRun& run, const QString& path, int battleIndex, int firstRow) {
    (void)firstRow;  // the run's PlayerRows starts at the same first data row
    WindowState& window = run.window;
    window.setCurrentTab(series_controls::kPageControl, series_controls::kSeriesPage);

    DecodedBattle battle;
    try {
        battle = decode(run, path);
    } catch (const Unusable& failure) {
        failBattle(run, path, battleIndex, failure.holder);
        return;
    }
    const QString battleId = member(battle.header, "arenaUniqueID");
    if (!battleId.isEmpty()) {
        if (run.countedBattles.contains(battleId)) {
            showBattleWord(run, battleIndex, series_holders::kDuplicate);
            return;
        }
        run.countedBattles.insert(battleId);
    }
    if (window.text(kSeriesPlayerSearchHolder).isEmpty()) {
        // The author's own account tells the region when the battle names none.
        const QString region = BattleRegion(RegionOfRealm(battle.realm, member(battle.header, "regionCode")),
                                            member(battle.header, "playerID"));
        if (!region.isEmpty())
            window.setText(kSeriesPlayerSearchHolder,
                           RegionPortalBases(region, run.names.store(), window).playerSearch);
    }

    const bool won = battle.team.won == QLatin1String("true");
    // Counted whatever the option says: the author page never shows zeros that look like results.
    if (battle.author) FeedAuthorCounters(window, *battle.author, battle.header, won);

    AllyList allies = BuildAllyList(battle.rows, battle.team.team);

    const int column = battleIndex + 2;
    const QString titles[] = {DateTitle(member(battle.header, "dateTime")),
                              MapTitle(window,
                                       MapDisplayName(member(battle.header, "mapName"), run.language,
                                                      member(battle.header, "mapDisplayName")),
                                       member(battle.header, "gameplayID")),
                              OutcomeTitle(window, member(battle.header, "winnerTeam"), won)};
    for (StringGrid* grid : run.grids)
        for (int row = 0; row < 3; ++row) grid->setCell(column, row, titles[row]);
    AppendEnemyRows(window.grid(series_controls::kEnemiesGrid), battle.rows, battle.team.team, titles[0],
                    titles[1]);

    MarkBattleMinMax(allies, VehicleRow::Xp);
    MarkBattleMinMax(allies, VehicleRow::Kills);
    MarkBattleMinMax(allies, VehicleRow::DamageDealt);
    MarkSupportMinMax(allies);
    if (window.checked(series_controls::kGroupPlayers))
        PlaceBattleGrouped(allies, battleIndex, run.grids, run.players);
    else
        PlaceBattleByPlayer(allies, battleIndex, run.grids, run.players);
}

}  // namespace vantrel
