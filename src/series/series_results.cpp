/*
 * Turns the figures read from each battle into marks, player rows and totals. A battle must be in
 * results.battles before it is placed, and battles are placed in ascending order, because the
 * lookup of a player's figures is a binary search over that order. Player rows refer to figures by
 * battle and ally index, not by copies, so renaming tanks or summing totals reads the battles
 * themselves. Totals are computed once the rows are placed.
 */
#include "series/series_results.h"

#include <algorithm>

#include "refdata/tank_names.h"
#include "replay/combined_damage.h"

namespace vantrel {

namespace {

// The shared min/max scheme: strict comparisons from the starting bounds, both
// extreme rows starting at the first row; the highest mark is set last so it
// wins when one row is both. A figure that is none keeps no mark, also when
// its row stayed an extreme.
template <typename FigureOf, typename MarkOf>
void markExtremes(std::vector<AllyFigures>& allies, std::int64_t startMinimum, FigureOf figureOf, MarkOf markOf) {
    // Both extreme rows start at row 0, which has to exist.
    if (allies.empty()) return;
    // With all figures 0, row 0 becomes the lowest, since 0 is below the starting minimum, and
    // stays the highest, since nothing exceeds 0; it ends with the highest mark and the others
    // stay plain. Figures 500, 0, 500 give highest, lowest, plain.
    std::int64_t minimum = startMinimum, maximum = 0;
    std::size_t minimumRow = 0, maximumRow = 0;
    for (std::size_t r = 0; r < allies.size(); ++r) {
        const std::optional<std::int64_t> figure = figureOf(allies[r]);
        std::optional<int>& mark = markOf(allies[r]);
        if (!figure) {
            // Clears a mark from an earlier pass, and the empty mark tells setMark below to leave
            // this row alone.
            mark.reset();
            continue;
        }
        if (*figure < minimum) {
            minimum = *figure;
            minimumRow = r;
        }
        if (*figure > maximum) {
            maximum = *figure;
            maximumRow = r;
        }
        mark = kPlainMark;
    }
    auto setMark = [&](std::size_t r, int value) {
        std::optional<int>& mark = markOf(allies[r]);
        if (mark) mark = value;
    };
    setMark(minimumRow, kLowestMark);
    setMark(maximumRow, kHighestMark);
}

// A tank of a player: the first names the cell; a later one is added unless
// the cell's text already holds it.
void addTank(QString& tanks, const QString& tank, bool first) {
    static const QLatin1String kTankSeparator(", ");
    if (first)
        tanks = tank;
    else if (!tanks.contains(tank))
        tanks += kTankSeparator + tank;
}

void addFigure(std::int64_t& sum, int& count, const RecordFigure& figure) {
    // A missing figure is left out of the count as well as the sum: 300, none and 500 give 800
    // over 2 battles, so an average is 400 and not 267.
    if (!figure.value) return;
    sum += *figure.value;
    ++count;
}

}  // namespace

const AllyFigures* SeriesResults::figuresIn(const SeriesPlayer& player, int battle) const {
    // The search needs played to ascend by battle with each battle at most once, which place()
    // keeps up.
    const auto it = std::lower_bound(player.played.begin(), player.played.end(), battle,
                                     [](const SeriesPlayer::Played& p, int b) { return p.battle < b; });
    // The search stops at the first battle not before the wanted one, so a later battle, or the
    // end, means the player was absent.
    if (it == player.played.end() || it->battle != battle) return nullptr;
    // Points into the battle's allies and holds only until that vector or the battles are changed.
    return &figures(*it);
}

OutcomeCounts SeriesResults::outcomes() const {
    OutcomeCounts counts;
    for (const SeriesBattle& battle : battles) {
        // Skipped battles may still carry the default outcome, which would be counted as a defeat.
        if (battle.state != BattleState::Counted) continue;
        switch (battle.outcome) {
        case BattleOutcome::Win:
            ++counts.wins;
            break;
        case BattleOutcome::Draw:
            ++counts.draws;
            break;
        case BattleOutcome::Defeat:
            ++counts.defeats;
            break;
        }
    }
    return counts;
}

void MarkBattle(std::vector<AllyFigures>& allies) {
    // Pointers to members let one lambda serve three figures, each with its own mark.
    auto mark = [&](RecordFigure AllyFigures::*figure, std::optional<int> AllyFigures::*markOf) {
        markExtremes(
            allies, 10000, [figure](const AllyFigures& a) { return (a.*figure).value; },
            [markOf](AllyFigures& a) -> std::optional<int>& { return a.*markOf; });
    };
    mark(&AllyFigures::experience, &AllyFigures::experienceMark);
    mark(&AllyFigures::frags, &AllyFigures::fragsMark);
    mark(&AllyFigures::damage, &AllyFigures::damageMark);
    markExtremes(
        allies, 1000000,
        [](const AllyFigures& a) -> std::optional<std::int64_t> {
            // The support mark needs both parts; with one missing the sum is unknown and the
            // player is left unmarked.
            if (!a.radio.value || !a.track.value) return std::nullopt;
            return *a.radio.value + *a.track.value;
        },
        [](AllyFigures& a) -> std::optional<int>& { return a.supportMark; });
}

// The object remembers names between calls, so one instance serves one series from start to end.
// Used with other results, its stored indices would point to the wrong rows.
std::vector<int> PlayerPlacement::place(SeriesResults& results, int battle) {
    const std::vector<AllyFigures>& allies = results.battles[std::size_t(battle)].allies;
    std::vector<int> placed;
    placed.reserve(allies.size());
    for (int a = 0; a < int(allies.size()); ++a) {
        const AllyFigures& ally = allies[std::size_t(a)];
        const QString key = ally.name.toCaseFolded();
        // With the players grouped the lookup is bypassed, so every ally counts as new and gets a
        // row of its own.
        const auto found = results.groupPlayers ? byName_.constEnd() : byName_.constFind(key);
        if (found == byName_.constEnd()) {
            // The index is taken before the row is appended, when the size equals the new row's
            // position.
            if (!results.groupPlayers) byName_.insert(key, int(results.players.size()));
            placed.push_back(int(results.players.size()));
            SeriesPlayer& player = results.players.emplace_back();
            player.name = ally.name;
            player.played = {{battle, a}};
            player.tankUses = player.played;
            addTank(player.tanks, ally.tank, true);
            continue;
        }
        SeriesPlayer& player = results.players[std::size_t(*found)];
        // A name twice in one battle shows the later figures, as a cell written twice would.
        if (!player.played.empty() && player.played.back().battle == battle)
            player.played.back().ally = a;
        else
            player.played.push_back({battle, a});
        // Every use is kept here, even where played was overwritten. If allies 3 and 7 of battle 2
        // share a name, played ends with {2, 7} while tankUses holds both, and the returned list
        // names the same row twice.
        player.tankUses.push_back({battle, a});
        addTank(player.tanks, ally.tank, false);
        placed.push_back(*found);
    }
    return placed;
}

void NameSeriesTanks(SeriesResults& results, const TankNames& names) {
    // The battles are renamed first, because the players' texts below are put together from the
    // allies' tanks.
    for (SeriesBattle& battle : results.battles) {
        for (AllyFigures& ally : battle.allies) ally.tank = TankNameByType(ally.vehicleType, ally.tank, names);
        for (EnemyFigures& enemy : battle.enemies)
            enemy.tank = TankNameByType(enemy.vehicleType, enemy.tank, names);
    }
    for (SeriesPlayer& player : results.players) {
        // The first use replaces the whole text, which drops the names in the previous language.
        bool first = true;
        for (const SeriesPlayer::Played& use : player.tankUses) {
            addTank(player.tanks, results.figures(use).tank, first);
            first = false;
        }
    }
}

void ComputeTotals(SeriesResults& results) {
    for (SeriesPlayer& player : results.players) {
        // Summed from zero each time, so calling this again does not double the totals.
        PlayerTotals t;
        // Runs over played and not tankUses, so a name found twice in one battle is counted once.
        for (const SeriesPlayer::Played& played : player.played) {
            const AllyFigures& f = results.figures(played);
            addFigure(t.experience, t.experienceCount, f.experience);
            addFigure(t.frags, t.fragsCount, f.frags);
            addFigure(t.damage, t.damageCount, f.damage);
            if (f.radio.value && f.track.value) {
                t.radio += *f.radio.value;
                t.track += *f.track.value;
                // Battles of 120 + 0, 0 + 0 and 30 + 50 give radio 150, track 50 and a count of 2.
                if (*f.radio.value + *f.track.value != 0) ++t.supportCount;
            }
            bool any = false;
            int i = 0;
            for (const RecordFigure* part : {&f.shots, &f.piercings, &f.directHits, &f.explosionHits}) {
                if (part->value) {
                    t.shots[std::size_t(i)] += *part->value;
                    any = true;
                }
                // Advances for a missing part too, so each part keeps its own place in the array.
                ++i;
            }
            if (any) ++t.shotsCount;
            addFigure(t.stun, t.stunCount, f.stun);
            if (const auto combined = CombinedDamage(f.damage.value, f.radio.value, f.track.value, f.stun.value)) {
                t.combined += *combined;
                // Counted apart from damage, since the combined figure may be missing where the
                // damage is known.
                ++t.combinedCount;
            }
        }
        player.totals = t;
    }
}

}  // namespace vantrel
