/*
 * Splits decoded vehicle rows into allies and enemies, writes both teams into their grids and
 * paints the cells that need more than plain text. Data goes from VehicleRow to TeamMember to grid
 * row, and the Teams value stays the source for later changes. Marks given to the author must be
 * in it before the tables are drawn. Renaming finds rows by their current text, so the grids must
 * still show the names held in the teams.
 */
#include "single/team_tables.h"

#include "model/window_state.h"
#include "refdata/tank_names.h"
#include "tables/marked_cell.h"
#include "tables/grid_operations.h"
#include "tables/utilites.h"
#include "model/control_names.h"
#include "replay/combined_damage.h"

namespace vantrel {

namespace {

constexpr int kLastMeasuredColumn = 5;
// The tables' cell background: the drawing interface has no way to read it back.
constexpr Rgb kBackground = kTableBackground;
constexpr int kCharacterHeight = 11;

TeamMember memberOf(const VehicleRow& v) {
    TeamMember m;
    m.platoon = v[VehicleRow::Platoon];
    m.name = v[VehicleRow::PlayerName];
    m.clan = v[VehicleRow::ClanTag];
    m.tank = v[VehicleRow::TankName];
    m.vehicleType = v.vehicleType;
    // Text other than "true", an empty one included, counts as not alive.
    m.alive = v[VehicleRow::Alive] == QLatin1String("true");
    m.frags = RecordFigure::read(v[VehicleRow::Kills]);
    m.experience = RecordFigure::read(v[VehicleRow::Xp]);
    m.damage = RecordFigure::read(v[VehicleRow::DamageDealt]);
    m.radio = RecordFigure::read(v[VehicleRow::AssistRadio]);
    m.track = RecordFigure::read(v[VehicleRow::AssistTrack]);
    m.clanId = v[VehicleRow::ClanId];
    m.accountId = v[VehicleRow::AccountId];
    m.marks = RecordFigure::read(v.marksOnGun);
    m.stun = RecordFigure::read(v.stunAssist);
    return m;
}

// An unset state gives an empty cell, which the cell drawing skips, so it gets neither colour.
QString aliveMark(const std::optional<bool>& alive) {
    if (!alive) return QString();
    return *alive ? QStringLiteral("+") : QStringLiteral("-");
}

// Works on the parsed values, not on the shown text. When CombinedDamage gives no result the cell
// stays empty, which keeps it apart from a sum of 0.
QString combinedText(const TeamMember& m) {
    const auto combined = CombinedDamage(m.damage.value, m.radio.value, m.track.value, m.stun.value);
    return combined ? QString::number(*combined) : QString();
}

void writeRow(StringGrid& grid, int row, const TeamMember& m) {
    // No frags shows as an empty cell; a stun of 0 is a figure and shows.
    const QString frags = m.frags.value == 0 ? QString() : m.frags.shown();
    // The position in this list is the column number, so the order must agree with the kTeam
    // constants: clanId is entry 10, accountId entry 11, and the marks follow them.
    grid.assignRow(row, {
                            m.platoon,
                            m.name,
                            m.clan,
                            m.tank,
                            aliveMark(m.alive),
                            frags,
                            m.experience.shown(),
                            m.damage.shown(),
                            m.radio.shown(),
                            m.track.shown(),
                            m.clanId,
                            m.accountId,
                            m.marks.shown(),
                            m.stun.shown(),
                            combinedText(m),
                        });
}

// dataRows may exceed the team's size but must not be below it, as a row is written for each
// member. With 15 allies and 12 enemies both grids get 15 data rows, and the last three of the
// enemies are not written here.
void drawTable(StringGrid& grid, const std::vector<TeamMember>& team, int dataRows) {
    StringGrid::Batch batch(grid);
    grid.setRowCount(grid.fixedRows() + dataRows);
    int row = grid.fixedRows();
    for (const TeamMember& m : team) writeRow(grid, row++, m);
    // Columns 0 to 5 and those from the marks on are measured after the rows are in place. The
    // widths of columns 6 to 9 are left as they were, and the two id columns get width 0 but keep
    // their text for links and row matching.
    for (int column = 0; column <= kLastMeasuredColumn; ++column)
        grid.setColumnWidth(column, GridColumnWidth(grid, column));
    grid.setColumnWidth(kTeamClanIdColumn, 0);
    grid.setColumnWidth(kTeamAccountIdColumn, 0);
    for (int column = kTeamMarksColumn; column < kTeamColumns; ++column)
        grid.setColumnWidth(column, GridColumnWidth(grid, column));
}

// A row of the table holds the member written into it: its name, account
// and tank cells are the member's (bots may share a name, not all three).
bool showsMember(const StringGrid& grid, int row, const TeamMember& m) {
    return grid.cell(kTeamNameColumn, row) == m.name && grid.cell(kTeamAccountIdColumn, row) == m.accountId &&
           grid.cell(kTeamTankColumn, row) == m.tank;
}

// Goes through the grid's rows rather than the team's order, because a sort may have moved them. A
// row that matches no member keeps its text.
void renameTable(StringGrid& grid, std::vector<TeamMember>& team, const TankNames& names) {
    std::vector<QString> renamed;
    renamed.reserve(team.size());
    for (const TeamMember& m : team) renamed.push_back(TankNameByType(m.vehicleType, m.tank, names));
    // Marks members already matched to a row, so that two members with equal name, account and
    // tank take two different rows instead of both claiming the first.
    std::vector<bool> found(team.size());
    StringGrid::Batch batch(grid);
    for (int row = grid.fixedRows(); row < grid.rowCount(); ++row)
        for (std::size_t i = 0; i < team.size(); ++i)
            if (!found[i] && showsMember(grid, row, team[i])) {
                found[i] = true;
                grid.setCell(kTeamTankColumn, row, renamed[i]);
                break;
            }
    // Only now may the teams take the new names: showsMember compares the cells with the old tank
    // name, so an earlier change would keep rows from being found.
    for (std::size_t i = 0; i < team.size(); ++i) team[i].tank = std::move(renamed[i]);
    grid.setColumnWidth(kTeamTankColumn, GridColumnWidth(grid, kTeamTankColumn));
}

}  // namespace

// With authorTeam "1", a row of team "1" becomes an ally, "2" an enemy, and an empty team is
// dropped. An empty authorTeam therefore puts every kept row among the enemies.
Teams TeamsOf(const std::vector<VehicleRow>& rows, const QString& authorTeam) {
    Teams teams;
    for (const VehicleRow& v : rows) {
        const QString& team = v[VehicleRow::Team];
        if (team.isEmpty()) continue;
        (team == authorTeam ? teams.allies : teams.enemies).push_back(memberOf(v));
    }
    return teams;
}

// Covers the figures on both sides of the hidden ids: columns 5 to 9, then the marks up to the
// last column. The text columns and ids 10 and 11 are refused.
bool TeamColumnSortable(int column) {
    return (column >= kTeamFragsColumn && column <= kTeamTrackColumn) ||
           (column >= kTeamMarksColumn && column < kTeamColumns);
}

void GiveAuthorMarks(Teams& teams, const QString& authorName, const std::optional<RecordFigure>& marks) {
    if (!marks) return;
    // Searches only the allies, where TeamsOf puts the author's team. A row that already has
    // marks, even as text that gave no number, keeps them.
    for (TeamMember& m : teams.allies)
        if (m.name == authorName && !m.marks.value && m.marks.text.isEmpty()) m.marks = *marks;
}

void DrawTeamTables(WindowState& window, const Teams& teams) {
    const int dataRows = MaxOf(int(teams.allies.size()), int(teams.enemies.size()));
    drawTable(window.grid(ctl::AlliesGrid), teams.allies, dataRows);
    drawTable(window.grid(ctl::EnemiesGrid), teams.enemies, dataRows);
}

void RenameTeamTanks(WindowState& window, Teams& teams, const TankNames& names) {
    renameTable(window.grid(ctl::AlliesGrid), teams.allies, names);
    renameTable(window.grid(ctl::EnemiesGrid), teams.enemies, names);
}

void SingleGridsDrawCell(const StringGrid& grid, int column, int row, const CellRect& rect, Canvas& canvas) {
    if (row == 0) return;
    const QString& text = grid.cell(column, row);
    if (text.isEmpty()) return;
    // Whatever non-empty text is not "+" gets the destroyed colour.
    if (column == kTeamAliveColumn) {
        canvas.fillRect(rect, text == QLatin1String("+") ? kAliveColour : kDestroyedColour);
        canvas.textOut(rect.left + 5, rect.top, text);
    }
    // Only the first semicolon splits: "1200;85" draws 1200 near the top and 85 below it, 21 under
    // the cell's top edge. The fill comes first to cover the whole text already drawn by the
    // default painting.
    const qsizetype separator = text.indexOf(QLatin1Char(';'));
    if (separator >= 0) {
        canvas.fillRect(rect, kBackground);
        canvas.textOut(rect.left + 2, rect.top + 2, text.left(separator));
        canvas.textOut(rect.left + 3, rect.top + 10 + kCharacterHeight, text.mid(separator + 1));
    }
}

}  // namespace vantrel
