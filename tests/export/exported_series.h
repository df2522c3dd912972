#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

#include "model/app_context.h"
#include "model/window_controls.h"
#include "model/window_state.h"
#include "series/series_page.h"
#include "support/fake_desktop.h"
#include "support/print_text.h"

namespace vantrel::testing {

// Cells of the tables an export reads.
inline SeriesCell Text(const QString& text) { return SeriesCell::text(text); }
inline SeriesCell Date(const QString& day, const QString& time) { return SeriesCell::date(day, time); }
inline SeriesCell Outcome(const QString& word, BattleOutcome outcome) {
    return SeriesCell::outcomeOf(word, BattleState::Counted, outcome);
}
inline SeriesCell NoFigures(const QString& word, BattleState state) {
    return SeriesCell::outcomeOf(word, state, BattleOutcome::Defeat);
}
inline SeriesCell Figure(const QString& value, int mark, std::optional<bool> alive) {
    return SeriesCell::figure(value, mark, alive);
}
using SheetRows = std::vector<std::vector<SeriesCell>>;

// A sheet of the given rows (title rows first): a per-player series table has
// one title column and three title rows, the summary one of each, the enemies'
// table one title row.
SeriesSheet SheetOf(int fixedColumns, int fixedRows, const SheetRows& rows);
// The same of plain texts.
SeriesSheet TextSheetOf(int fixedColumns, int fixedRows, const std::vector<QStringList>& rows);

// A window with a recording desktop, a temporary folder that stands for the
// program's folder, and a small finished series as the exports read it.
struct ExportedSeries : ShownSeries {
    ExportedSeries();

    SeriesSheets sheets() const override { return shown; }
    AuthorCounters authorCounters() const override { return author; }
    // Empties the hint cells of the sheets, as the series page does.
    void EmptySortHints() override;

    QTemporaryDir folder;
    WindowState window;
    FakeDesktop desktop;
    AppContext context{window, desktop, QString()};
    SeriesSheets shown;
    AuthorCounters author;
    int hintsEmptied = 0;
};

// The local time the workbook tests export at, and the name it gives the workbook.
inline QDateTime WorkbookExportTime() { return QDateTime(QDate(2026, 12, 24), QTime(21, 5, 9)); }
inline const QString kWorkbookName = QStringLiteral("ExportAllies_2026.12.24 21.05.09.xlsx");

// The rows of the experience table of ExportedSeries.
SheetRows ExperienceRows();

}  // namespace vantrel::testing
