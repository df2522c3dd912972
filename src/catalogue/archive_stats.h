#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "catalogue/battle_facts.h"
#include "tables/string_grid.h"

namespace vantrel {

// What the archive statistics group the battles by.
enum class ArchiveGrouping { Tank, Map, Type, Day, Players };

// "tank", "map", "type", "day" or "players"; nothing for another word.
std::optional<ArchiveGrouping> ArchiveGroupingNamed(const QString& word);

// The quick ranges of days counted back from today, today included.
enum class ArchiveRange { All, Today, Week, Month };

// Whether a battle at this catalogue time ("yyyy.mm.dd hh:nn:ss") lies in the range.
bool InArchiveRange(const QString& time, ArchiveRange range, QDate today);

// One battle of the archive: the cells of its complete catalogue row and the
// facts its row read (none when it read none).
struct ArchiveBattle {
    QStringList cells;
    const BattleFacts* facts = nullptr;
};

// The titles of the statistics tables, in the window's language.
struct ArchiveTitles {
    QString tank, map, type, day, player;
    QString battles, wins, survival, damage, combined, experience, spotted, frags, netCredits, mark;
    QString together, winsTogether, against, winsAgainst;
};

// The statistics table: the titles, then one row per key (most battles first,
// then by key). Each row holds the key, the battles, wins %, survival % and
// the averages of damage, combined damage (damage, radio, track and stun
// assist), experience, spotted, frags and net credits; by tank also the mark
// progress of the tank's latest battle that holds one. A figure no battle of
// the group holds reads empty. A battle counts once: a second replay of the
// same arenaUniqueID (a battle's twin) is not counted again, nor a row of the
// same file.
std::vector<QStringList> ArchiveStatsTable(const std::vector<ArchiveBattle>& battles, ArchiveGrouping by,
                                           const ArchiveTitles& titles, const QString& winText);

// At most this many players are listed, those met most often.
inline constexpr int kPlayersListed = 1000;

// The players met: the titles, then one row per player (most battles first,
// then by name): the player's name as the battle showed it, the battles, the
// battles on the author's team and their wins %, the battles against and the
// author's wins % in them. Each battle once, as above.
std::vector<QStringList> ArchivePlayersTable(const std::vector<ArchiveBattle>& battles, const PlayerNames& names,
                                             const ArchiveTitles& titles, const QString& winText);

// Orders the rows below the titles by a column: the key column by its text in
// the locale's order, the others by their figures (the user's separator),
// empty cells last in either direction; equal rows keep their order.
void SortArchiveRows(std::vector<QStringList>& table, int column, bool descending);

// The rows of the grouping (ArchivePlayersTable for Players).
std::vector<QStringList> ArchiveTable(const std::vector<ArchiveBattle>& battles, ArchiveGrouping by,
                                      const PlayerNames& names, const ArchiveTitles& titles,
                                      const QString& winText);

}  // namespace vantrel
