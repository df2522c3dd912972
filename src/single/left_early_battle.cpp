#include "single/left_early_battle.h"

#include "model/control_names.h"
#include "model/window_state.h"
#include "refdata/tank_names.h"
#include "single/team_tables.h"

namespace vantrel {

namespace {
constexpr int kAliveColumn = 4;
}

bool HoldsBattleResults(const ReplayBlocks& blocks) { return json::isObjectText(blocks[BattleResultsSlot]); }

void ShowLeftEarlyBattle(WindowState& window, const ReplayStart& start, const BattleTimeline& record,
                         const TankNames& names) {
    std::vector<VehicleRow> rows;
    QString authorTeam;
    for (const json::Member& vehicle : start.startVehicles.members()) {
        if (!vehicle.value.isObject()) continue;
        const auto member = [&](const char* name) {
            return json::qtext(json::readMember(vehicle.value, name).value_or(std::string()));
        };
        VehicleRow row;
        row[VehicleRow::VehicleId] = json::qtext(vehicle.name);
        row[VehicleRow::PlayerName] = member("name");
        row[VehicleRow::ClanTag] = member("clanAbbrev");
        const QString type = member("vehicleType");
        row[VehicleRow::TankName] = type.isEmpty() ? QString() : LookupTankName(type, names);
        row[VehicleRow::Team] = member("team");
        if (row[VehicleRow::PlayerName] == start.authorName) authorTeam = row[VehicleRow::Team];
        rows.push_back(std::move(row));
    }
    FillTeamTables(window, rows, authorTeam);
    // Who survived is known only from the results.
    for (const GridId table : {ctl::AlliesGrid, ctl::EnemiesGrid}) {
        StringGrid& grid = window.grid(table);
        for (int row = grid.fixedRows(); row < grid.rowCount(); ++row) grid.setCell(kAliveColumn, row, QString());
    }
    // In place of the result, the mark; the figures where the results' would be.
    window.setText(ctl::Label_isWinner, window.text(ctl::Label_left_early));
    window.setText(ctl::Label_damageDealt, QString::number(record.sums.dealt));
    window.setText(ctl::Label_damageReceived, QString::number(record.sums.received));
}

}  // namespace vantrel
