/*
 * Writes the figures of one battle into its column of the five series tables. Both placing
 * functions turn an ally into five texts through FigureCells and store them at the same row number
 * in each table, so one row index serves all five. PlaceBattleByPlayer first looks for a row the
 * name already has, while PlaceBattleGrouped takes a fresh row for each ally. PlayerRows carries
 * the names and the fill position from battle to battle, so a run has to pass the same object each
 * time.
 */
#include "series/battle_placement.h"

#include "tables/cell_encoding.h"

namespace vantrel {

namespace {

const QLatin1String kTankSeparator(", ");

// Columns 0 and 1 hold the player and the tank, so battle 0 goes to column 2.
int battleColumn(int battleIndex) { return battleIndex + 2; }

void writeNewRow(const AllyRow& ally, int row, int battleIndex, const SeriesGrids& grids) {
    const auto cells = FigureCells(ally);
    for (int t = 0; t < SeriesTableCount; ++t) {
        StringGrid& grid = grids[SeriesTable(t)];
        grid.setCell(0, row, ally.row[VehicleRow::PlayerName]);
        grid.setCell(1, row, ally.row[VehicleRow::TankName]);
        grid.setCell(battleColumn(battleIndex), row, cells[std::size_t(t)]);
    }
}

}  // namespace

std::optional<int> PlayerRows::find(const QString& name) const {
    auto it = rows_.constFind(key(name));
    if (it == rows_.constEnd()) return std::nullopt;
    return *it;
}

int PlayerRows::takeFreeRow(const SeriesGrids& grids, const QString& name) {
    // With a first data row of 3 and four rows in the tables, the first new player gets row 3;
    // nextFree_ is then 4, equal to the row count, so the next one needs an added row.
    const int row = nextFree_ < grids.exp().rowCount() ? nextFree_ : grids.addRow();
    nextFree_ = row + 1;
    // The first row of a name is the one a search from the top finds.
    const QString k = key(name);
    if (!rows_.contains(k)) rows_.insert(k, row);
    return row;
}

std::array<QString, SeriesTableCount> FigureCells(const AllyRow& ally) {
    const VehicleRow& r = ally.row;
    const QString& alive = r[VehicleRow::Alive];
    auto figure = [&](VehicleRow::Field field) {
        const auto& mark = ally.marks[std::size_t(field)];
        // A figure without a mark becomes the failed text, whatever r holds for it.
        return mark ? BattleFigureText(r[field], *mark, alive) : FailedFigureText(alive);
    };
    // Callers index this array by table number, so a changed order would put figures into the
    // wrong table.
    return {figure(VehicleRow::Xp), figure(VehicleRow::Kills), figure(VehicleRow::DamageDealt),
            SupportFigureText(r[VehicleRow::AssistRadio], r[VehicleRow::AssistTrack],
                              ally.marks[VehicleRow::AssistTrack].value_or(kMarkNone), alive),
            ShotsFigureText(r[VehicleRow::Shots], r[VehicleRow::Piercings], r[VehicleRow::DirectHits],
                            r[VehicleRow::ExplosionHits], alive)};
}

void PlaceBattleByPlayer(const AllyList& allies, int battleIndex, const SeriesGrids& grids, PlayerRows& rows) {
    for (const AllyRow& ally : allies) {
        const QString& name = ally.row[VehicleRow::PlayerName];
        const std::optional<int> found = rows.find(name);
        if (!found) {
            writeNewRow(ally, rows.takeFreeRow(grids, name), battleIndex, grids);
            continue;
        }
        const int row = *found;
        const auto cells = FigureCells(ally);
        for (int t = 0; t < SeriesTableCount; ++t)
            grids[SeriesTable(t)].setCell(battleColumn(battleIndex), row, cells[std::size_t(t)]);
        const QString& tank = ally.row[VehicleRow::TankName];
        // The list is read from the experience table alone and written back to all five, which
        // keeps their tank cells equal.
        QString tanks = grids.exp().cell(1, row);
        if (!tanks.contains(tank)) tanks += kTankSeparator + tank;
        for (StringGrid* grid : grids) grid->setCell(1, row, tanks);
    }
}

void PlaceBattleGrouped(const AllyList& allies, int battleIndex, const SeriesGrids& grids, PlayerRows& rows) {
    for (const AllyRow& ally : allies)
        writeNewRow(ally, rows.takeFreeRow(grids, ally.row[VehicleRow::PlayerName]), battleIndex, grids);
}

}  // namespace vantrel
