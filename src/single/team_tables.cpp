/*
 * Splits the battle's vehicles into the author's team and the other one and writes each to its own
 * table. A first pass counts both sides so the tables can be sized, a second one writes the rows
 * and replaces each team by a true or false mark, and the widths are measured last, on the final
 * texts.
 */
#include "single/team_tables.h"

#include "model/window_state.h"
#include "tables/grid_operations.h"
#include "tables/utilites.h"
#include "model/control_names.h"

namespace vantrel {

namespace {

// The ids lie behind the visible columns; the double-click links read them from these positions.
constexpr int kClanIdColumn = 10;
constexpr int kAccountIdColumn = 11;
constexpr int kLastMeasuredColumn = 5;

// The order of the entries is the column order that sorting, cell painting and links rely on: the
// sign is column 4, experience 6, the account id 11. Zero kills become an empty cell.
void writeRow(StringGrid& grid, int row, const VehicleRow& v) {
    grid.assignRow(row,
                   {
                       v[VehicleRow::Platoon],
                       v[VehicleRow::PlayerName],
                       v[VehicleRow::ClanTag],
                       v[VehicleRow::TankName],
                       v[VehicleRow::Alive] == QLatin1String("true") ? QStringLiteral("+") : QStringLiteral("-"),
                       v[VehicleRow::Kills] == QLatin1String("0") ? QString() : v[VehicleRow::Kills],
                       v[VehicleRow::Xp],
                       v[VehicleRow::DamageDealt],
                       v[VehicleRow::AssistRadio],
                       v[VehicleRow::AssistTrack],
                       v[VehicleRow::ClanId],
                       v[VehicleRow::AccountId],
                   });
}

void setWidths(StringGrid& grid) {
    // Columns 0 to 5 are fitted to their content; 6 to 9 keep the width they have.
    for (int column = 0; column <= kLastMeasuredColumn; ++column)
        grid.setColumnWidth(column, GridColumnWidth(grid, column));
    // Width 0 hides the ids while their texts stay readable.
    grid.setColumnWidth(kClanIdColumn, 0);
    grid.setColumnWidth(kAccountIdColumn, 0);
}

}  // namespace

// The rows are changed, so a second call with the same rows and team would no longer recognise the
// allies. authorTeam must not refer to a team inside rows, since the loop overwrites those.
void FillTeamTables(WindowState& window, std::vector<VehicleRow>& rows, const QString& authorTeam) {
    int allies = 0, enemies = 0;
    for (const VehicleRow& v : rows) {
        const QString& team = v[VehicleRow::Team];
        if (team == authorTeam)
            ++allies;
        else if (!team.isEmpty())
            ++enemies;
    }
    StringGrid& alliesGrid = window.grid(ctl::AlliesGrid);
    StringGrid& enemiesGrid = window.grid(ctl::EnemiesGrid);
    StringGrid::Batch alliesBatch(alliesGrid);
    StringGrid::Batch enemiesBatch(enemiesGrid);
    // Both tables get the larger count and stay equally long: 15 allies and 14 enemies give 15
    // data rows each, the last enemy row receiving no vehicle.
    const int dataRows = MaxOf(allies, enemies);
    alliesGrid.setRowCount(alliesGrid.fixedRows() + dataRows);
    enemiesGrid.setRowCount(enemiesGrid.fixedRows() + dataRows);

    int nextAlly = alliesGrid.fixedRows(), nextEnemy = enemiesGrid.fixedRows();
    for (VehicleRow& v : rows) {
        QString& team = v[VehicleRow::Team];
        // A vehicle without a team belongs to neither table and keeps its empty mark.
        if (team.isEmpty()) continue;
        if (team != authorTeam) {
            team = QStringLiteral("false");
            writeRow(enemiesGrid, nextEnemy++, v);
        } else {
            team = QStringLiteral("true");
            writeRow(alliesGrid, nextAlly++, v);
        }
    }
    setWidths(alliesGrid);
    setWidths(enemiesGrid);
}

}  // namespace vantrel
