#pragma once

#include "export/spreadsheet_automation.h"
#include "series/series_sheets.h"

namespace vantrel {

// Gives a filled worksheet the look its table has in the window: bold title
// rows; an outcome title filled with its outcome's colour; a battle figure
// filled light green when the player survived, light red when destroyed, its
// text red for the battle's lowest figure and green for the highest;
// averages with two decimals; the title rows and columns frozen; columns as
// wide as their texts.
void GiveSheetTheWindowsLook(Worksheet& sheet, const SeriesSheets& sheets, const SeriesSheet& table);

}  // namespace vantrel
