#include "series/series_analysis.h"

#include "base/conversion_error.h"
#include "base/native_files.h"
#include "model/show_notices.h"
#include "model/window_state.h"
#include "model/portal_holders.h"
#include "refdata/tank_names.h"
#include "replay/battle_decoder.h"
#include "replay/infinity_literals.h"
#include "replay/replay_decode_failure.h"
#include "replay/replay_decoding.h"
#include "tables/cell_encoding.h"
#include "series/author_counters.h"
#include "series/move_to_subfolder.h"
#include "series/series_texts.h"

namespace vantrel {

namespace {

// Why a replay cannot be used: the state its battle takes.
struct Unusable {
    BattleState state;
};

void failBattle(SeriesRun& run, const QString& path, BattleState state) {
    SeriesBattle& battle = run.results.battles.emplace_back();
    battle.path = path;
    battle.state = state;
    const QString subfolder = QStringLiteral("_") + run.words.stateWord(state, battle.outcome);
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
    std::optional<ReplayBlocks> blocks = ReadReplayFile(path);
    if (!blocks) {
        run.unreadable.add(path);
        throw Unusable{BattleState::Failed};
    }
    try {
        ReplayStart start = StartDecoding(*blocks, path);
        if (IsOldSeriesVersion(start.versionCode)) throw Unusable{BattleState::OldVersion};
        // The start record has been read as an object by StartDecoding, and the
        // results' own reading is their test and goes on to the decoding.
        std::optional<json::Value> results =
            ParseBattleResults(ReplaceInfinityLiterals((*blocks)[BattleResultsSlot]));
        if (!results || !results->isObject()) throw Unusable{BattleState::Failed};
        for (const int slot : {AfterResultsSlot, FragsSlot})
            if (!json::isObjectText((*blocks)[size_t(slot)])) throw Unusable{BattleState::Failed};
        Notices notices;
        DecodedBattle battle = ShowingNotices(run.desktop, run.window, notices, [&](Notices& n) {
            return FinishDecoding(std::move(start), std::move(results), *blocks, run.names, n);
        });
        if (!battle.author && run.results.additional) throw Unusable{BattleState::Failed};
        return battle;
    } catch (const ReplayDecodeFailure&) {
        throw Unusable{BattleState::Failed};
    } catch (const ConversionError&) {
        // A version or a sum that is no number: the replay cannot be decoded.
        throw Unusable{BattleState::Failed};
    }
}

// The author's side, without the spectator "Наблюдатель", in the record's order.
std::vector<AllyFigures> alliesOf(const std::vector<VehicleRow>& rows, const QString& authorTeam) {
    static const QString kSpectator = QStringLiteral("Наблюдатель");
    std::vector<AllyFigures> allies;
    allies.reserve(rows.size() / 2 + 1);
    auto figure = [](const QString& text) { return RecordFigure::read(text); };
    // A missing assistance figure counts as none given.
    auto assistance = [](const QString& text) {
        return text.isEmpty() ? RecordFigure::of(0) : RecordFigure::read(text);
    };
    for (const VehicleRow& r : rows) {
        if (r[VehicleRow::Team] != authorTeam || r[VehicleRow::PlayerName] == kSpectator) continue;
        AllyFigures& a = allies.emplace_back();
        a.name = r[VehicleRow::PlayerName];
        a.tank = r[VehicleRow::TankName];
        a.vehicleType = r.vehicleType;
        a.alive = ReadBoolean(r[VehicleRow::Alive]);
        a.experience = figure(r[VehicleRow::Xp]);
        a.frags = figure(r[VehicleRow::Kills]);
        a.damage = figure(r[VehicleRow::DamageDealt]);
        a.radio = assistance(r[VehicleRow::AssistRadio]);
        a.track = assistance(r[VehicleRow::AssistTrack]);
        a.shots = figure(r[VehicleRow::Shots]);
        a.piercings = figure(r[VehicleRow::Piercings]);
        a.directHits = figure(r[VehicleRow::DirectHits]);
        a.explosionHits = figure(r[VehicleRow::ExplosionHits]);
        a.stun = figure(r.stunAssist);
    }
    return allies;
}

// The other side, without the spectator, in the record's order.
std::vector<EnemyFigures> enemiesOf(const std::vector<VehicleRow>& rows, const QString& authorTeam) {
    static const QString kSpectator = QStringLiteral("Наблюдатель");
    std::vector<EnemyFigures> enemies;
    for (const VehicleRow& r : rows) {
        if (r[VehicleRow::Team] == authorTeam || r[VehicleRow::PlayerName] == kSpectator) continue;
        enemies.push_back({r[VehicleRow::PlayerName], r[VehicleRow::TankName],
                           r[VehicleRow::Alive] == QLatin1String("true"), RecordFigure::read(r[VehicleRow::Kills]),
                           RecordFigure::read(r[VehicleRow::Xp]), RecordFigure::read(r[VehicleRow::DamageDealt]),
                           RecordFigure::read(r[VehicleRow::AssistRadio]),
                           RecordFigure::read(r[VehicleRow::AssistTrack]), r.vehicleType});
    }
    return enemies;
}

BattleOutcome outcomeOf(const QString& winnerTeam, bool authorWon) {
    if (authorWon) return BattleOutcome::Win;
    if (winnerTeam == QLatin1String("0")) return BattleOutcome::Draw;
    return BattleOutcome::Defeat;
}

}  // namespace

SeriesRun::SeriesRun(WindowState& window, Desktop& desktop, const TankNames& names, SeriesResults& results,
                     SeriesWords words)
    : window(window), desktop(desktop), names(names), results(results), words(std::move(words)) {}

bool IsOldSeriesVersion(int versionCode) {
    return versionCode < 811 || versionCode == 860 || versionCode == 870 || versionCode == 880 ||
           versionCode == 890;
}

void SeriesAnalysis(SeriesRun& run, const QString& path) {
    WindowState& window = run.window;
    window.setCurrentTab(series_controls::kPageControl, series_controls::kSeriesPage);
    const int index = int(run.results.battles.size());

    DecodedBattle decoded;
    try {
        decoded = decode(run, path);
    } catch (const Unusable& failure) {
        failBattle(run, path, failure.state);
        DrawBattleColumn(window, run.results, index, {}, run.words);
        return;
    }
    const json::Value& header = decoded.header;
    const QString battleId = member(header, "arenaUniqueID");
    if (!battleId.isEmpty()) {
        if (run.countedBattles.contains(battleId)) {
            SeriesBattle& duplicate = run.results.battles.emplace_back();
            duplicate.path = path;
            duplicate.id = battleId;
            duplicate.state = BattleState::Duplicate;
            DrawBattleColumn(window, run.results, index, {}, run.words);
            return;
        }
        run.countedBattles.insert(battleId);
    }
    const QString region =
        BattleRegion(RegionOfRealm(decoded.realm, member(header, "regionCode")), member(header, "playerID"));
    if (window.text(kSeriesPlayerSearchHolder).isEmpty() && !region.isEmpty()) {
        // The author's own account tells the region when the battle names none.
        window.setText(kSeriesPlayerSearchHolder,
                       RegionPortalBases(region, run.names.store(), window).playerSearch);
    }

    const bool won = decoded.team.won == QLatin1String("true");
    // Counted whatever the option says: the author page never shows zeros that look like results.
    if (decoded.author) {
        FeedAuthorCounters(run.results.author, *decoded.author, header, won);
        ShowAuthorCounters(window, run.results.author);
    }

    SeriesBattle battle;
    battle.path = path;
    battle.state = BattleState::Counted;
    battle.outcome = outcomeOf(member(header, "winnerTeam"), won);
    battle.id = battleId;
    // dateTime "dd.mm.yyyy hh:mm:ss": the day is its first 10 characters, the
    // time the 5 after its first blank.
    const QString dateTime = member(header, "dateTime");
    battle.date = dateTime.left(10);
    const qsizetype blank = dateTime.indexOf(u' ');
    if (blank >= 0) battle.time = dateTime.mid(blank + 1, 5);
    battle.mapCode = member(header, "mapName");
    battle.map = member(header, "mapDisplayName");
    battle.gameplayId = member(header, "gameplayID");
    try {
        battle.durationSeconds = BattleLengthSeconds(header);
    } catch (const ConversionError&) {
        // A length that is no number is not known; the author's counters say so when they need it.
    }
    battle.region = region;
    battle.allies = alliesOf(decoded.rows, decoded.team.team);
    battle.enemies = enemiesOf(decoded.rows, decoded.team.team);
    MarkBattle(battle.allies);
    run.results.battles.push_back(std::move(battle));
    const std::vector<int> placed = run.placement.place(run.results, index);
    DrawBattleColumn(window, run.results, index, placed, run.words);
}

}  // namespace vantrel
