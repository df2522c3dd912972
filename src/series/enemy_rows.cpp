/*
 * Filters a battle's players down to the author's opponents and adds each as a row at the end of
 * the enemies' table, leaving the rows of earlier battles in place.
 */
#include "series/enemy_rows.h"

namespace vantrel {

void AppendEnemyRows(StringGrid& enemies, const std::vector<VehicleRow>& rows, const QString& authorTeam,
                     const QString& dateTitle, const QString& mapTitle) {
    static const QString kSpectator = QStringLiteral("Наблюдатель");
    const QString when = QString(dateTitle).replace(u';', u' ');
    for (const VehicleRow& row : rows) {
        if (row[VehicleRow::Team] == authorTeam || row[VehicleRow::PlayerName] == kSpectator) continue;
        // The old row count is the index of the row added next.
        const int r = enemies.rowCount();
        enemies.setRowCount(r + 1);
        // The values follow the table's column order; an Alive text other than exactly "true"
        // gives a minus.
        enemies.assignRow(
            r, {when, mapTitle, row[VehicleRow::PlayerName], row[VehicleRow::TankName],
                row[VehicleRow::Alive] == QLatin1String("true") ? QStringLiteral("+") : QStringLiteral("-"),
                row[VehicleRow::Kills], row[VehicleRow::Xp], row[VehicleRow::DamageDealt],
                row[VehicleRow::AssistRadio], row[VehicleRow::AssistTrack]});
    }
}

}  // namespace vantrel
