#pragma once

#include <QString>
#include <vector>

#include "model/column_set.h"

namespace vantrel {

// One line of the menu over a table's titles.
struct ColumnMenuItem {
    QString id;
    QString title;
    bool checked = true;
    // The last shown column of a table that shows nothing else cannot be hidden.
    bool enabled = true;
    friend bool operator==(const ColumnMenuItem&, const ColumnMenuItem&) = default;
};

// The table's columns with their check marks, left to right; nothing while a
// long operation runs (its tables are being written).
std::vector<ColumnMenuItem> ColumnMenu(const ColumnSet& set, const ColumnChoice& choice, const StringGrid& grid,
                                       const WindowState& window);

}  // namespace vantrel
