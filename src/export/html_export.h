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

// Writes the five series tables as one page with five tabs, named after the
// local time, where the save dialog says, the summary as CSV beside it, and
// asks the desktop to open the page. The sort hints of the tables go, on
// screen too.
void ExportHTMLNew(AppContext& context, ShownSeries& series, const LocalClock& clock = CurrentLocalTime);

// Appends the HTML table of one series table, the names linked to the player search.
void AppendGridHTML(QStringList& lines, const SeriesSheet& sheet, const QString& playerSearch);

// Appends the HTML table of the enemies' results: a title row, then a row per
// enemy and battle, the name linked to the player search and the alive column
// coloured as survived or destroyed.
void AppendEnemiesHTML(QStringList& lines, const SeriesSheet& sheet, const QString& playerSearch);

}  // namespace vantrel
