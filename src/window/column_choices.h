#pragma once

#include <QString>
#include <functional>
#include <map>
#include <vector>

#include "model/app_context.h"
#include "model/column_menu.h"
#include "model/handlers.h"

namespace vantrel {

// The columns the user chose in each table: read from tanks.ini at start-up,
// written there at each change (only what differs from the default, an
// unknown id kept, a damaged value read as the default and left as it is
// until the user chooses again). The tables hide the columns through their
// view only, so whatever reads their cells sees every column.
class ColumnChoices {
public:
    // playersShown tells which set the statistics table follows now.
    ColumnChoices(AppContext& context, std::function<bool()> playersShown);

    void registerHandlers(Handlers& handlers);
    // Lets every table follow its choice; once, when the tables exist.
    void bindTables();
    // Reads the choices from tanks.ini (when the file exists).
    void read();

    // The set a table follows now; nothing for a table without a choice.
    const ColumnSet* setOf(const StringGrid& grid) const;
    std::vector<ColumnMenuItem> menu(const StringGrid& grid) const;
    // Shows or hides a column of the menu, and keeps the choice in tanks.ini.
    void choose(const StringGrid& grid, const QString& id, bool shown);
    const ColumnChoice& choiceOf(const ColumnSet& set) const;

private:
    void tablesOfSetChanged(const ColumnSet& set);

    AppContext& context_;
    std::function<bool()> playersShown_;
    std::map<QString, ColumnChoice> choices_;  // by the set's table name
};

}  // namespace vantrel
