#pragma once

#include <QString>
#include <array>
#include "model/control_names.h"

namespace vantrel {

class WindowState;

// Controls of the charts page: its tab, the sort choice's caption, the save
// button, and the hidden holders of the chart's own words.
namespace chart_controls {
inline constexpr auto kPage = ctl::MultiCharts;
inline constexpr auto kSortCaption = ctl::Label_chart_sort_by;
inline constexpr auto kSaveButton = ctl::bt_SaveChart;
inline constexpr auto kPlayers = ctl::Label_chart_players;
inline constexpr auto kBattles = ctl::Label_chart_battles;
inline constexpr auto kExperience = ctl::Label_chart_exp;
inline constexpr auto kDamage = ctl::Label_chart_dmg;
inline constexpr auto kKills = ctl::Label_chart_frags;
inline constexpr auto kEmpty = ctl::Label_chart_empty;
inline constexpr auto kBattlesByDay = ctl::Label_chart_battles_day;
inline constexpr auto kBattlesByWeek = ctl::Label_chart_battles_week;
inline constexpr auto kPlayerBattles = ctl::Label_chart_player_battles;
inline constexpr auto kPlayersShown = ctl::Label_chart_players_shown;
// The least battles choice: its caption, and its word for the default.
inline constexpr auto kMinimumCaption = ctl::Label_chart_min_battles;
inline constexpr auto kAuto = ctl::Label_chart_auto;
// The holders, for the window to keep them hidden.
inline const std::array<Control, 11> kHolders = {kPlayers,       kBattles,      kExperience,   kDamage,
                                                 kKills,         kEmpty,        kBattlesByDay, kBattlesByWeek,
                                                 kPlayerBattles, kPlayersShown, kAuto};
}  // namespace chart_controls

// The chart's words in the current language.
struct ChartTexts {
    QString players, battles, empty;
    QString battlesByDay, battlesByWeek;
    QString playerBattles;           // the title of the players' battle counts
    QString playersShown;            // %1 the least battles, %2 the players shown, %3 all
    std::array<QString, 3> figures;  // in the order of kChartFigures
    QString win, draw, defeat;
};
ChartTexts ReadChartTexts(const WindowState& window);
// Whether the control holds one of those words.
bool IsChartText(const QString& control);

}  // namespace vantrel
