#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "export/local_clock.h"
#include "model/app_context.h"
#include "tables/string_grid.h"

namespace vantrel {

// Handler of the button HTMLExport: refuses an empty series, else exports.
// A cell whose mark is not a number ends the export with a message box.
void HTMLExportClick(AppContext& context, const LocalClock& clock = CurrentLocalTime);

// Writes the five series tables as one page with five tabs beside the
// program, named after the local time, and asks the desktop to open it.
// Throws ConversionError for a mark that is not a number.
void ExportHTMLNew(AppContext& context, const LocalClock& clock = CurrentLocalTime);

// Appends the HTML table of one series table. Empties the table's sort hint.
void AppendGridHTML(QStringList& lines, StringGrid& grid, const WindowState& window);

// Appends the HTML table of the enemies' results: a title row, then a row per
// enemy and battle, the name linked to the player search and the alive column
// coloured as survived or destroyed.
void AppendEnemiesHTML(QStringList& lines, const StringGrid& grid, const WindowState& window);

// "ExportAllies_yyyy.mm.dd hh.nn.ss.htm" of the given local time.
QString HtmlExportFileName(const QDateTime& localTime);

}  // namespace vantrel
