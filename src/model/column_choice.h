#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace vantrel {

// The user's choice of one table's columns as tanks.ini keeps it: only what
// differs from the table's default, "-id" for a column hidden that shows by
// default and "+id" for one shown that is hidden by default, comma-separated.
// Ids the table does not have (a column of a later or earlier version) are
// kept as they stand, so a downgrade and upgrade lose nothing.
class ColumnChoice {
public:
    // Nothing for a damaged text: an item without its sign, a sign without an
    // id, an id of other characters than letters, digits and "_", an id twice.
    // An empty text is the default.
    static std::optional<ColumnChoice> parse(const QString& text);

    QString text() const;
    bool shown(const QString& id, bool shownByDefault) const;
    // Shown as the default says drops the id from the text.
    void set(const QString& id, bool shown, bool shownByDefault);

    friend bool operator==(const ColumnChoice&, const ColumnChoice&) = default;

private:
    std::vector<std::pair<QString, bool>> changes_;  // id, shown; in the order given
};

}  // namespace vantrel
