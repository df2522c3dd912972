/*
 * Gives the series code its own names for the window's controls, so that the link to a concrete
 * label or button is made in one place. One group is read for its words, the other holds the
 * controls whose state the series page reads or changes. The constants carry a control's name and
 * not its text, so the window must be asked each time a word is needed.
 */
#pragma once

#include <QString>

#include "model/window_state.h"
#include "model/control_names.h"

namespace vantrel {

// The hidden holder labels whose current texts give the series their words;
// they are read at the moment of use so they follow the current language.
namespace series_holders {
inline constexpr Control kError = ctl::Label_common_error;
inline constexpr Control kOldVersion = ctl::Label_common_old_ver;
inline constexpr Control kDuplicate = ctl::Label_common_duplicate;
// CountOutcomes compares the row 2 titles with the win, draw and defeat words as they are now. A
// title written with another wording would match none of them and drop out of the count.
inline constexpr Control kWin = ctl::Label_common_win;
inline constexpr Control kDraw = ctl::Label_common_draw;
inline constexpr Control kDefeat = ctl::Label_common_defeat;
inline constexpr Control kLeaved = ctl::Label_common_leaved;
inline constexpr Control kBattleCount = ctl::Label_common_battle_count;
// Despite its name this points at the battles label; its text stands before the number of wins in
// the total column's title.
inline constexpr Control kWins = ctl::Label_common_battles;
inline constexpr Control kTotal = ctl::Label_common_total;
inline constexpr Control kAverage = ctl::Label_common_avg;
// Goes into row 1 of the total column, while the average column gets no such text.
inline constexpr Control kPressToSort = ctl::Label_common_pressToSort;
inline constexpr Control kDragAndDrop = ctl::Label_common_dragndrop;
inline constexpr Control kCurrentReplay = ctl::Label_current_replay;
inline constexpr Control kMovedReplays = ctl::Label_common_moved_replays;
// The name and the eight total and average labels below supply the nine titles of the summary
// table.
inline constexpr Control kName = ctl::Label_common_name;
inline constexpr Control kTotalExp = ctl::Label_common_total_exp;
inline constexpr Control kTotalFrags = ctl::Label_common_total_frags;
inline constexpr Control kTotalDamage = ctl::Label_common_total_dmg;
inline constexpr Control kTotalSupport = ctl::Label_common_total_supp;
inline constexpr Control kAverageExp = ctl::Label_common_avg_exp;
inline constexpr Control kAverageFrags = ctl::Label_common_avg_frags;
inline constexpr Control kAverageDamage = ctl::Label_common_avg_dmg;
inline constexpr Control kAverageSupport = ctl::Label_common_avg_supp;
inline constexpr Control kNationsShort = ctl::Label_common_nations_short;
inline constexpr Control kDominationShort = ctl::Label_common_domination_short;
inline constexpr Control kAssaultShort = ctl::Label_common_assault_short;
inline constexpr Control kCtfShort = ctl::Label_common_ctf_short;
inline constexpr Control kCtf30x30Short = ctl::Label_common_ctf30x30_short;
inline constexpr Control kEpicShort = ctl::Label_common_epic_short;
}  // namespace series_holders

// Controls of the series page and its options.
namespace series_controls {
// Its items are the replays of the run, copied at the start.
inline constexpr Control kReplayList = ctl::Label_replaysList;
inline constexpr Control kRunButton = ctl::SeriesAnalysisButton;
inline constexpr Control kStatusBar = ctl::StatusBar;
inline constexpr Control kAdditional = ctl::MultiAdditional;
inline constexpr Control kGroupPlayers = ctl::MultiGroupPlayers;
// Read twice in a run: once to move the summary columns to the front and once by FillSummaryGrid
// to find them, so both reads must agree.
inline constexpr Control kToBegin = ctl::MultiToBegin;
inline constexpr Control kPageControl = ctl::AnalyseType;
inline constexpr Control kSeriesPage = ctl::SeriesReplays;
inline constexpr Control kSinglePage = ctl::SingleReplay;
inline constexpr Control kReplayPath = ctl::ReplayPath;
inline constexpr Control kSummaryGrid = ctl::SeriesGridSummary;
inline constexpr Control kEnemiesGrid = ctl::SeriesGridEnemies;
}  // namespace series_controls

}  // namespace vantrel
