/*
 * Gives the series code its own short names for controls of the window. The constants are
 * compile-time aliases of ctl identifiers and hold no text or state; a caller passes one to the
 * window state to reach the control's contents. One group names labels that serve as sources of
 * words, the other the controls the page works with. Pointing an alias at another control changes
 * it for every user of that alias at once.
 */
#pragma once

#include <QString>

#include "model/window_state.h"
#include "model/control_names.h"

namespace vantrel {

// The hidden holder labels whose current texts give the series their words;
// they are read at the moment of use so they follow the current language.
namespace series_holders {
// Being inline, each constant is one entity however many source files include the header, and auto
// keeps the type of the ctl constant.
inline constexpr auto kError = ctl::Label_common_error;
inline constexpr auto kOldVersion = ctl::Label_common_old_ver;
inline constexpr auto kDuplicate = ctl::Label_common_duplicate;
// The outcome words also serve as keys, since CountOutcomes compares row-2 titles with their
// current texts. Titles left in another language would not be counted.
inline constexpr auto kWin = ctl::Label_common_win;
inline constexpr auto kDraw = ctl::Label_common_draw;
inline constexpr auto kDefeat = ctl::Label_common_defeat;
inline constexpr auto kLeaved = ctl::Label_common_leaved;
inline constexpr auto kBattleCount = ctl::Label_common_battle_count;
// Refers to the battles label, while kWin refers to the win label, so the two are not
// interchangeable.
inline constexpr auto kWins = ctl::Label_common_battles;
inline constexpr auto kTotal = ctl::Label_common_total;
inline constexpr auto kAverage = ctl::Label_common_avg;
inline constexpr auto kPressToSort = ctl::Label_common_pressToSort;
inline constexpr auto kDragAndDrop = ctl::Label_common_dragndrop;
inline constexpr auto kCurrentReplay = ctl::Label_current_replay;
inline constexpr auto kMovedReplays = ctl::Label_common_moved_replays;
inline constexpr auto kName = ctl::Label_common_name;
inline constexpr auto kTotalExp = ctl::Label_common_total_exp;
inline constexpr auto kTotalFrags = ctl::Label_common_total_frags;
inline constexpr auto kTotalDamage = ctl::Label_common_total_dmg;
inline constexpr auto kTotalSupport = ctl::Label_common_total_supp;
inline constexpr auto kAverageExp = ctl::Label_common_avg_exp;
inline constexpr auto kAverageFrags = ctl::Label_common_avg_frags;
inline constexpr auto kAverageDamage = ctl::Label_common_avg_dmg;
inline constexpr auto kAverageSupport = ctl::Label_common_avg_supp;
inline constexpr auto kTotalStun = ctl::Label_common_total_stun;
inline constexpr auto kTotalCombined = ctl::Label_common_total_combined;
inline constexpr auto kAverageStun = ctl::Label_common_avg_stun;
inline constexpr auto kAverageCombined = ctl::Label_common_avg_combined;
inline constexpr auto kNationsShort = ctl::Label_common_nations_short;
inline constexpr auto kDominationShort = ctl::Label_common_domination_short;
inline constexpr auto kAssaultShort = ctl::Label_common_assault_short;
inline constexpr auto kCtfShort = ctl::Label_common_ctf_short;
inline constexpr auto kCtf30x30Short = ctl::Label_common_ctf30x30_short;
inline constexpr auto kEpicShort = ctl::Label_common_epic_short;
}  // namespace series_holders

// Controls of the series page and its options.
namespace series_controls {
inline constexpr auto kReplayList = ctl::Label_replaysList;
inline constexpr auto kRunButton = ctl::SeriesAnalysisButton;
inline constexpr auto kStatusBar = ctl::StatusBar;
inline constexpr auto kAdditional = ctl::MultiAdditional;
inline constexpr auto kGroupPlayers = ctl::MultiGroupPlayers;
inline constexpr auto kToBegin = ctl::MultiToBegin;
// The tab control itself; the single analysis passes the same control to setCurrentTab together
// with the tab that kSinglePage names.
inline constexpr auto kPageControl = ctl::AnalyseType;
inline constexpr auto kSeriesPage = ctl::SeriesReplays;
inline constexpr auto kSinglePage = ctl::SingleReplay;
// Shared with the single battle page, which takes the path to analyse from this text.
inline constexpr auto kReplayPath = ctl::ReplayPath;
inline constexpr auto kSummaryGrid = ctl::SeriesGridSummary;
inline constexpr auto kEnemiesGrid = ctl::SeriesGridEnemies;
}  // namespace series_controls

}  // namespace vantrel
