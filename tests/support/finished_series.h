/*
 * Ally makes one player's figures, Counted and Unused make battles, and Finished turns a list of
 * battles into complete results. Finished marks each battle, places the counted ones and computes
 * the totals last, so tests can begin from the state a run ends in without reading a replay.
 */
#pragma once

#include <vector>

#include "series/series_results.h"

namespace vantrel::testing {

// Typed series results made by hand, finished as a run finishes them: the
// allies of each battle marked, placed into players' rows, totals computed.

inline AllyFigures Ally(const QString& name, std::int64_t experience, std::int64_t frags = 0,
                        std::int64_t damage = 0, std::optional<bool> alive = true) {
    AllyFigures a;
    a.name = name;
    a.tank = QStringLiteral("T-34");
    a.alive = alive;
    a.experience = RecordFigure::of(experience);
    a.frags = RecordFigure::of(frags);
    a.damage = RecordFigure::of(damage);
    a.radio = a.track = RecordFigure::of(0);
    for (RecordFigure* f : {&a.shots, &a.piercings, &a.directHits, &a.explosionHits}) *f = RecordFigure::of(0);
    return a;
}

// The path is built from map and time, so battles that must differ by path need a different map or
// time.
inline SeriesBattle Counted(BattleOutcome outcome, const QString& map, const QString& time,
                            std::vector<AllyFigures> allies, const QString& gameplayId = QStringLiteral("ctf")) {
    SeriesBattle b;
    b.state = BattleState::Counted;
    b.outcome = outcome;
    b.date = QStringLiteral("21.11.2019");
    b.time = time;
    b.map = map;
    b.gameplayId = gameplayId;
    b.path = map + time + QStringLiteral(".wotreplay");
    b.allies = std::move(allies);
    return b;
}

// Meant for states other than Counted: the battle has no allies to place.
inline SeriesBattle Unused(BattleState state) {
    SeriesBattle b;
    b.state = state;
    b.path = QStringLiteral("unused.wotreplay");
    return b;
}

inline SeriesResults Finished(std::vector<SeriesBattle> battles, bool totalsInFront = false,
                              bool groupPlayers = false) {
    SeriesResults results;
    results.totalsInFront = totalsInFront;
    results.groupPlayers = groupPlayers;
    // One placement serves all battles, in the order given.
    PlayerPlacement placement;
    for (SeriesBattle& battle : battles) {
        MarkBattle(battle.allies);
        results.battles.push_back(std::move(battle));
        // The battle has been moved from, so its state is read from the stored copy. Unused
        // battles keep their position in the list: with Counted, Unused, Counted the indexes
        // placed are 0 and 2.
        if (results.battles.back().state == BattleState::Counted)
            placement.place(results, int(results.battles.size()) - 1);
    }
    // Has to follow the loop, when every counted battle has its place.
    ComputeTotals(results);
    return results;
}

}  // namespace vantrel::testing
