#pragma once

#include <QString>
#include <optional>
#include <span>
#include <vector>

#include "model/column_choice.h"
#include "model/control_names.h"

namespace vantrel {

class StringGrid;
class WindowState;

// One column the user may show or hide. It is found by its title, not by its
// place, so a column added before it moves nothing: by the text catalogue's
// title cell of its table (titleKey), or as the column whose first title row
// reads the holder's text (titleHolder: columns whose place follows the data,
// the series' total behind the battles).
struct ChoosableColumn {
    const char* id;  // its name in tanks.ini
    const char* titleKey = nullptr;
    std::optional<LabelId> titleHolder = std::nullopt;
    bool shownByDefault = true;
};

// The columns of one or more tables that share a choice.
struct ColumnSet {
    // Columns<table> in tanks.ini.
    const char* table;
    std::vector<GridId> grids;
    std::vector<ChoosableColumn> columns;
    // Each titled column of the table is listed, so the last shown one stays;
    // the series tables keep their battles whatever is hidden.
    bool everyColumnChoosable = true;
    // Title keys of columns kept for the rows and never shown (the path).
    std::vector<const char*> neverListed = {};
};

// Every table's choosable columns.
std::span<const ColumnSet> ColumnSets();
const ColumnSet* ColumnSetNamed(const QString& table);

// A choosable column where it stands in a table now.
struct PlacedColumn {
    QString id;
    bool shownByDefault = true;
    int column = 0;
    // Its title as the table shows it, without a closing ":".
    QString title;
};

// The set's columns that the table has now, left to right. A titled column of
// the table that the set does not name (one a newer build added) is listed
// too, hidden by default, under its title key.
std::vector<PlacedColumn> PlaceColumns(const ColumnSet& set, const StringGrid& grid, const WindowState& window);

// Which columns of the table the choice hides (indexed by column). A choice
// that would leave no column of a fully choosable table hides nothing.
std::vector<bool> HiddenColumns(const ColumnSet& set, const ColumnChoice& choice, const StringGrid& grid,
                                const WindowState& window);
// The same over columns PlaceColumns placed already.
std::vector<bool> HiddenColumns(const ColumnSet& set, const ColumnChoice& choice, const StringGrid& grid,
                                const std::vector<PlacedColumn>& placed);

}  // namespace vantrel
