#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "export/local_clock.h"
#include "model/app_context.h"
#include "series/series_page.h"

namespace vantrel {

// Handler of the button HTMLExport: refuses an empty series, else exports.
void HTMLExportClick(AppContext& context, ShownSeries& series, const LocalClock& clock = CurrentLocalTime);

// Writes the five series tables, the summary and, once a battle of the
// author counted, the author's statistics as one page with a tab each (the
// enemies too when asked), named after the local time, where the save dialog
// says, the summary as CSV beside it, and asks the desktop to open the page.
// The sort hints of the tables go, on screen too.
void ExportHTMLNew(AppContext& context, ShownSeries& series, const LocalClock& clock = CurrentLocalTime);

// Appends the HTML table of one series table, the names linked to the player search.
void AppendGridHTML(QStringList& lines, const SeriesSheet& sheet, const QString& playerSearch);

// Appends the author's statistics as the page "Дополнительно" lays them out:
// the title, the two blocks side by side, each value drawn from the counters.
void AppendAuthorHTML(QStringList& lines, const WindowState& window, const AuthorCounters& counters);

// Appends the HTML table of the enemies' results: a title row, then a row per
// enemy and battle, the name linked to the player search and the alive column
// coloured as survived or destroyed.
void AppendEnemiesHTML(QStringList& lines, const SeriesSheet& sheet, const QString& playerSearch);

}  // namespace vantrel
