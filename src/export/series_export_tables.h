#pragma once

#include <QString>
#include <array>
#include <vector>

#include "model/control_names.h"
#include "export/summary_csv.h"
#include "model/window_state.h"
#include "series/series_sheets.h"

namespace vantrel {

// The tabs whose captions name the exported tables: the five per-player
// series tables in tab order, the summary that only the workbook carries, and
// the enemies' results per battle, carried when cb_export_enemies is checked
// (the hidden holder's text names them).
inline constexpr std::array<Control, SeriesTableCount> kPlayerSeriesTabs = {
    ctl::MultiExp, ctl::MultiFrags, ctl::MultiDamage, ctl::MultiSupport, ctl::MultiShots};
inline constexpr Control kSummaryTab = ctl::MultiTotal;
// The author's statistics, which only the page carries.
inline constexpr Control kAuthorTab = ctl::MultiSummary;
inline constexpr Control kEnemiesTab = ctl::Label_export_enemies;

// One of the five per-player tables (three title rows), whose battle columns
// hold marked figures.
bool IsPlayerSeriesTable(const SeriesSheet& sheet);

// cb_export_enemies is checked and the last run found enemies.
bool ExportsCarryEnemies(const WindowState& window, const SeriesSheets& sheets);

// The sheets as the exports write them: the summary with its base columns only.
SeriesSheets ExportedSheets(SeriesSheets sheets);

// The words of the CSV's two columns of a support pair: the battle tables'
// titles of spotting and tracking assistance.
PairHalvesWords SupportHalvesWords(const WindowState& window);

inline const QString kTableEmptyMessage = QStringLiteral("Таблица пуста.");

// The columns of a series sheet that hold names, which the workbook keeps as
// texts so that a player named "2034" keeps his name: the player and the tank
// of a per-player table, the player of the summary, the player and the tank
// of the enemies' table.
std::vector<int> NameColumns(const SeriesSheets& sheets, const SeriesSheet& sheet);

// The columns of a series sheet that hold averages: the one behind the total
// column of a per-player table, the summary's four; none in any other table.
std::vector<int> AverageColumns(const SeriesSheets& sheets, const SeriesSheet& sheet);

}  // namespace vantrel
