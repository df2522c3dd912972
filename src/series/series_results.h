#pragma once

#include <QHash>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "single/record_figure.h"

namespace vantrel {

class TankNames;

// The results of a series run as values: what the run read from each replay,
// the players of the author's side across the battles, their totals and the
// author's counters. The window's tables, the charts and the exports are all
// drawn from these (series/series_sheets.h); no table cell is read back.

enum class BattleOutcome { Win, Draw, Defeat };

// What a battle column holds: a counted battle with figures, or a replay the
// run could not use (read or decode failure, a client too old, a battle
// already counted in the run), which shows only its word.
enum class BattleState { Counted, Failed, OldVersion, Duplicate };

// The mark of a figure among its battle's team.
inline constexpr int kLowestMark = -1;
inline constexpr int kPlainMark = 0;
inline constexpr int kHighestMark = 1;

// One player of the author's side in one battle.
struct AllyFigures {
    QString name, tank;
    QString vehicleType;        // the nation:tag tank was looked up by
    std::optional<bool> alive;  // none when the record does not say
    RecordFigure experience, frags, damage;
    RecordFigure radio, track;  // assistance; a missing one counts as 0
    RecordFigure shots, piercings, directHits, explosionHits;
    RecordFigure stun;  // empty before the game counted stun (0.9.18)
    // Marks among the team; none for a figure that is no whole number (the
    // cell then shows the failed figure). The support mark ranks radio + track.
    std::optional<int> experienceMark, fragsMark, damageMark, supportMark;
};

// One player of the other side in one battle, for the enemies' table.
struct EnemyFigures {
    QString name, tank;
    bool alive = false;
    RecordFigure frags, experience, damage, radio, track;
    QString vehicleType;  // the nation:tag tank was looked up by
};

struct SeriesBattle {
    QString path;
    BattleState state = BattleState::Failed;
    BattleOutcome outcome = BattleOutcome::Defeat;  // of a counted battle
    QString id;                                     // arenaUniqueID
    QString date, time;                             // "dd.mm.yyyy", "hh:mm"
    QString mapCode;                                // mapName
    QString map;                                    // mapDisplayName, in the language of the client
    QString gameplayId;                             // the mode, whose short word the map title carries
    std::optional<std::int64_t> durationSeconds;
    QString region;
    std::vector<AllyFigures> allies;  // in the record's order, marked
    std::vector<EnemyFigures> enemies;
};

// A player's sums over the battles of a series.
struct PlayerTotals {
    std::int64_t experience = 0, frags = 0, damage = 0;
    int experienceCount = 0, fragsCount = 0, damageCount = 0;  // battles whose figure is a whole number
    std::int64_t radio = 0, track = 0;
    int supportCount = 0;                 // battles with any assistance
    std::array<std::int64_t, 4> shots{};  // shots, piercings, direct hits, explosion hits
    int shotsCount = 0;                   // battles with any of the four
    // Over the battles that hold stun: none, for a player whose battles all
    // predate it, shows empty cells rather than a 0 that was never counted.
    std::int64_t stun = 0, combined = 0;
    int stunCount = 0, combinedCount = 0;
};

// One row of the series tables: a player matched by name across the battles
// (or, with the players grouped, one player of one battle).
struct SeriesPlayer {
    QString name;
    QString tanks;  // every tank the player used, joined by ", "
    struct Played {
        int battle = 0, ally = 0;  // SeriesResults::battles[battle].allies[ally]
    };
    std::vector<Played> played;    // in battle order
    std::vector<Played> tankUses;  // every ally that was the player, tanks named from them
    PlayerTotals totals;
};

// The replay author's counters over the counted battles (counted whatever
// the additional option says).
enum class AuthorFigure {
    Battles,
    Wins,
    Shots,
    ExplosionHits,
    Hits,
    Pierced,
    Damage,
    DamageReceived,
    HitsReceived,
    PotentialReceived,
    Spotted,
    Radio,
    Tracks,
    Damaged,
    Killed,
    Capture,
    Defend,
    Lifetime,
    LifetimePercent,
    Survived,
    Mileage,
    Experience,
    Silver,
    Ammo,
    Repair,
    Equip,
    Profit,  // net, by the details page's rule, battle by battle
    Duration,
    Count
};
struct AuthorCounters {
    std::array<std::int64_t, std::size_t(AuthorFigure::Count)> values{};
    std::int64_t& operator[](AuthorFigure f) { return values[std::size_t(f)]; }
    std::int64_t operator[](AuthorFigure f) const { return values[std::size_t(f)]; }
};

// Outcomes over the counted battles.
struct OutcomeCounts {
    int wins = 0, draws = 0, defeats = 0;
    int battles() const { return wins + draws + defeats; }
};

struct SeriesResults {
    // The options as the run found them: they shape the tables it left.
    bool groupPlayers = false, totalsInFront = false, additional = false;
    std::vector<SeriesBattle> battles;  // in the order the replays were read
    std::vector<SeriesPlayer> players;  // in the order they first appeared
    AuthorCounters author;

    const AllyFigures& figures(const SeriesPlayer::Played& played) const {
        return battles[std::size_t(played.battle)].allies[std::size_t(played.ally)];
    }
    // The player's figures in a battle; nothing when the player had no part in it.
    const AllyFigures* figuresIn(const SeriesPlayer& player, int battle) const;
    OutcomeCounts outcomes() const;
};

// Marks the figures of one battle's allies: the lowest "-1", the highest "+1"
// (the first of equal figures wins, and one figure that is both gets "+1"),
// every other 0. Experience, frags and damage start from a lowest of 10000,
// support (radio + track) from 1000000, every highest from 0.
void MarkBattle(std::vector<AllyFigures>& allies);

// Places a counted battle's allies into the players' rows: by name, letter
// case ignored, or each in a row of its own when the players are grouped.
class PlayerPlacement {
public:
    // Returns the rows (player indices) the battle's allies took, in their order.
    std::vector<int> place(SeriesResults& results, int battle);

private:
    QHash<QString, int> byName_;  // case-folded name, player index
};

// After a change of language: every ally's and enemy's tank looked up again
// in names, and the players' tanks named anew from them.
void NameSeriesTanks(SeriesResults& results, const TankNames& names);

// Fills every player's totals from the battles.
void ComputeTotals(SeriesResults& results);

}  // namespace vantrel
