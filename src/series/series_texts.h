#pragma once

#include <QString>

#include "model/window_state.h"

namespace vantrel {

// The hidden holder labels whose current texts give the series their words;
// they are read at the moment of use so they follow the current language.
namespace series_holders {
inline const QString kError = QStringLiteral("Label_common_error");
inline const QString kOldVersion = QStringLiteral("Label_common_old_ver");
inline const QString kDuplicate = QStringLiteral("Label_common_duplicate");
inline const QString kWin = QStringLiteral("Label_common_win");
inline const QString kDraw = QStringLiteral("Label_common_draw");
inline const QString kDefeat = QStringLiteral("Label_common_defeat");
inline const QString kLeaved = QStringLiteral("Label_common_leaved");
inline const QString kBattleCount = QStringLiteral("Label_common_battle_count");
inline const QString kWins = QStringLiteral("Label_common_battles");
inline const QString kTotal = QStringLiteral("Label_common_total");
inline const QString kAverage = QStringLiteral("Label_common_avg");
inline const QString kPressToSort = QStringLiteral("Label_common_pressToSort");
inline const QString kDragAndDrop = QStringLiteral("Label_common_dragndrop");
inline const QString kCurrentReplay = QStringLiteral("Label_current_replay");
inline const QString kMovedReplays = QStringLiteral("Label_common_moved_replays");
inline const QString kName = QStringLiteral("Label_common_name");
inline const QString kTotalExp = QStringLiteral("Label_common_total_exp");
inline const QString kTotalFrags = QStringLiteral("Label_common_total_frags");
inline const QString kTotalDamage = QStringLiteral("Label_common_total_dmg");
inline const QString kTotalSupport = QStringLiteral("Label_common_total_supp");
inline const QString kAverageExp = QStringLiteral("Label_common_avg_exp");
inline const QString kAverageFrags = QStringLiteral("Label_common_avg_frags");
inline const QString kAverageDamage = QStringLiteral("Label_common_avg_dmg");
inline const QString kAverageSupport = QStringLiteral("Label_common_avg_supp");
inline const QString kNationsShort = QStringLiteral("Label_common_nations_short");
inline const QString kDominationShort = QStringLiteral("Label_common_domination_short");
inline const QString kAssaultShort = QStringLiteral("Label_common_assault_short");
inline const QString kCtfShort = QStringLiteral("Label_common_ctf_short");
inline const QString kCtf30x30Short = QStringLiteral("Label_common_ctf30x30_short");
inline const QString kEpicShort = QStringLiteral("Label_common_epic_short");
}  // namespace series_holders

// Controls of the series page and its options.
namespace series_controls {
inline const QString kReplayList = QStringLiteral("Label_replaysList");
inline const QString kRunButton = QStringLiteral("SeriesAnalysisButton");
inline const QString kStatusBar = QStringLiteral("StatusBar");
inline const QString kAdditional = QStringLiteral("MultiAdditional");
inline const QString kGroupPlayers = QStringLiteral("MultiGroupPlayers");
inline const QString kToBegin = QStringLiteral("MultiToBegin");
inline const QString kPageControl = QStringLiteral("AnalyseType");
inline const QString kSeriesPage = QStringLiteral("SeriesReplays");
inline const QString kSinglePage = QStringLiteral("SingleReplay");
inline const QString kReplayPath = QStringLiteral("ReplayPath");
inline const QString kSummaryGrid = QStringLiteral("SeriesGridSummary");
inline const QString kEnemiesGrid = QStringLiteral("SeriesGridEnemies");
}  // namespace series_controls

}  // namespace vantrel
