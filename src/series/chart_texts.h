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
// The holders, for the window to keep them hidden.
inline const std::array<Control, 6> kHolders = {kPlayers, kBattles, kExperience, kDamage, kKills, kEmpty};
}  // namespace chart_controls

// The chart's words in the current language.
struct ChartTexts {
    QString players, battles, empty;
    std::array<QString, 3> figures;  // in the order of kChartFigures
    QString win, draw, defeat;
};
ChartTexts ReadChartTexts(const WindowState& window);
// Whether the control holds one of those words.
bool IsChartText(const QString& control);

}  // namespace vantrel
