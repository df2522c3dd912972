/*
 * Reads, queries and edits a list of signed column ids that records only departures from a table's
 * defaults. Each id occurs at most once: parse rejects a second one and set changes the existing
 * entry in place.
 */
#include "model/column_choice.h"

#include <QStringList>
#include <algorithm>

namespace vantrel {

namespace {

// ASCII only, where QChar::isLetterOrNumber would also admit letters of other scripts.
bool idCharacter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_');
}

}  // namespace

std::optional<ColumnChoice> ColumnChoice::parse(const QString& text) {
    ColumnChoice choice;
    if (text.trimmed().isEmpty()) return choice;
    for (const QString& raw : text.split(QLatin1Char(','))) {
        const QString item = raw.trimmed();
        // The empty item after a trailing comma is caught here as well as a lone sign, so "+a," is
        // rejected as a whole.
        if (item.size() < 2) return std::nullopt;
        const QChar sign = item.front();
        if (sign != QLatin1Char('+') && sign != QLatin1Char('-')) return std::nullopt;
        const QString id = item.mid(1);
        if (!std::all_of(id.begin(), id.end(), idCharacter)) return std::nullopt;
        const auto same = [&](const auto& change) { return change.first == id; };
        if (std::any_of(choice.changes_.begin(), choice.changes_.end(), same)) return std::nullopt;
        choice.changes_.emplace_back(id, sign == QLatin1Char('+'));
    }
    return choice;
}

QString ColumnChoice::text() const {
    QStringList items;
    for (const auto& [id, shown] : changes_) items.append((shown ? QLatin1Char('+') : QLatin1Char('-')) + id);
    return items.join(QLatin1Char(','));
}

bool ColumnChoice::shown(const QString& id, bool shownByDefault) const {
    for (const auto& change : changes_)
        if (change.first == id) return change.second;
    return shownByDefault;
}

void ColumnChoice::set(const QString& id, bool shown, bool shownByDefault) {
    const auto it =
        std::find_if(changes_.begin(), changes_.end(), [&](const auto& change) { return change.first == id; });
    // Going back to the default erases the entry: with a default of hidden, hiding the only entry
    // of "+stun" leaves an empty text.
    if (shown == shownByDefault) {
        if (it != changes_.end()) changes_.erase(it);
    } else if (it != changes_.end()) {
        it->second = shown;
    } else {
        changes_.emplace_back(id, shown);
    }
}

}  // namespace vantrel
