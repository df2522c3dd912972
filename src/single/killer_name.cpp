/*
 * Finds the author's killer by comparing ids as text, not as numbers.
 */
#include "single/killer_name.h"

namespace vantrel {

QString KillerName(const AuthorResults& author, const std::vector<VehicleRow>& rows) {
    const json::Value* killer = author.find("killerID");
    if (!killer) return QString();
    const QString id = json::qtext(json::bareText(*killer));
    // Id 0 is ruled out before the search, so it can't match a row.
    if (id.isEmpty() || id == QLatin1String("0")) return QString();
    for (const VehicleRow& row : rows)
        if (row[VehicleRow::VehicleId] == id) return row[VehicleRow::PlayerName];
    return QString();
}

}  // namespace vantrel
