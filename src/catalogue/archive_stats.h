#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "tables/string_grid.h"

namespace vantrel {

// What the archive statistics group the battles by.
enum class ArchiveGrouping { Tank, Map, Type, Day };

// "tank", "map", "type" or "day"; nothing for another word.
std::optional<ArchiveGrouping> ArchiveGroupingNamed(const QString& word);

// One battle of the archive: the cells of its complete catalogue row and what
// makes it one battle (its arenaUniqueID, or its file when the row holds none).
struct ArchiveBattle {
    QString identity;
    QStringList cells;
};

// The complete rows a catalogue table shows (those carrying their path),
// appended to battles; the row holds no arenaUniqueID, so its file stands for the battle.
void CollectArchiveBattles(const StringGrid& table, std::vector<ArchiveBattle>& battles);

// The statistics table: the titles, then one row per key (most battles first,
// then by key), each holding the key, the battles, wins %, survival % and the
// averages of experience, damage, radio assist, frags and net credits. A battle
// whose identity was seen before is not counted again. catalogueTitles are the
// title texts of the catalogue's columns; winText the outcome text of a win.
std::vector<QStringList> ArchiveStatsTable(const std::vector<ArchiveBattle>& battles, ArchiveGrouping by,
                                           const QStringList& catalogueTitles, const QString& winText);

}  // namespace vantrel
