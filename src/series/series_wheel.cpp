/*
 * Scrolls a series table by wheel: sideways one column with Shift alone, otherwise by rows, and
 * takes the step even when the table is already at its end.
 */
#include <algorithm>

#include "series/series_page.h"

namespace vantrel {

namespace {
bool shiftOnly(KeyModifiers modifiers) { return modifiers.shift && !modifiers.control && !modifiers.alt; }
}  // namespace

bool SeriesPage::SeriesGridsMouseWheelDown(StringGrid& sender, KeyModifiers modifiers) {
    if (shiftOnly(modifiers)) {
        sender.setLeftColumn(sender.leftColumn() + 1);
    } else if (sender.rowCount() - sender.visibleRowCount() > sender.topRow()) {
        sender.setTopRow(sender.topRow() + 3);
    }
    return true;
}

bool SeriesPage::SeriesGridsMouseWheelUp(StringGrid& sender, KeyModifiers modifiers) {
    if (shiftOnly(modifiers)) {
        if (sender.leftColumn() > sender.fixedColumns()) sender.setLeftColumn(sender.leftColumn() - 1);
    } else if (sender.topRow() > sender.fixedRows()) {
        // Moves up by the number of fixed rows and stops at the first data row: with 3 fixed rows,
        // top row 5 becomes max(2, 3) = 3.
        sender.setTopRow(std::max(sender.topRow() - sender.fixedRows(), sender.fixedRows()));
    }
    return true;
}

}  // namespace vantrel
