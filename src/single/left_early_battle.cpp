/*
 * Builds a battle from the replay's start record and damage timeline when there are no results.
 * Each vehicle object becomes a row, the author's row tells the team, and TeamsOf splits the rows
 * by it. The timeline's two sums then fill the author's damage, while the other details are left
 * as the caller passed them.
 */
#include "single/left_early_battle.h"

#include "refdata/tank_names.h"
#include "single/team_tables.h"

namespace vantrel {

// Tests only that the slot's text is a JSON object, not what it contains.
bool HoldsBattleResults(const ReplayBlocks& blocks) { return json::isObjectText(blocks[BattleResultsSlot]); }

void ReadLeftEarlyBattle(const ReplayStart& start, const BattleTimeline& record, const TankNames& names,
                         SingleBattle& battle) {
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
        row[VehicleRow::TankName] = TankNameByType(type, QString(), names);
        row.vehicleType = type;
        row[VehicleRow::Team] = member("team");
        // The author is found by name alone; when no row matches, authorTeam stays empty.
        if (row[VehicleRow::PlayerName] == start.authorName) authorTeam = row[VehicleRow::Team];
        rows.push_back(std::move(row));
    }
    // Has to wait for the end of the loop, since the author's row may come last.
    Teams teams = TeamsOf(rows, authorTeam);
    // Who survived is known only from the results.
    for (std::vector<TeamMember>* team : {&teams.allies, &teams.enemies})
        for (TeamMember& m : *team) m.alive.reset();
    battle.teams = std::move(teams);
    battle.block.result = BattleBlock::Result::LeftEarly;
    // The figures where the results' would be.
    battle.details.damageDealt = RecordFigure::of(record.sums.dealt);
    battle.details.damageReceived = AuthorDetails::Received{RecordFigure::of(record.sums.received), std::nullopt};
}

}  // namespace vantrel
