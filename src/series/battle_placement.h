#pragma once

#include <QHash>
#include <QString>

#include "series/ally_list.h"
#include "series/series_grids.h"

namespace vantrel {

// Where the players of a run stand in the five tables: their rows by name
// (letter case ignored) and the first row with an empty name cell. Filled rows
// form one block from the first data row down, and no table is re-ordered
// while a run lasts, so a lookup replaces a search of the name column.
class PlayerRows {
public:
    explicit PlayerRows(int firstDataRow) : nextFree_(firstDataRow) {}

    std::optional<int> find(const QString& name) const;
    // The first row with an empty name cell (adding one to all five tables
    // when there is none), now recorded for the name.
    int takeFreeRow(const SeriesGrids& grids, const QString& name);

private:
    static QString key(const QString& name) { return name.toCaseFolded(); }
    QHash<QString, int> rows_;
    int nextFree_;
};

// The five figure cells of one ally in a battle column, in SeriesTable order.
std::array<QString, SeriesTableCount> FigureCells(const AllyRow& ally);

// Writes each ally's figures into the battle column of the player's row,
// matched by name across the run; a new player takes the first free row. The
// tank cell collects every tank the player used, joined by ", ".
void PlaceBattleByPlayer(const AllyList& allies, int battleIndex, const SeriesGrids& grids, PlayerRows& rows);
// Every ally of the battle takes a free row of its own: one block per battle.
void PlaceBattleGrouped(const AllyList& allies, int battleIndex, const SeriesGrids& grids, PlayerRows& rows);

}  // namespace vantrel
