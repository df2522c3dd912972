#pragma once

#include <QString>
#include <array>

namespace vantrel {

class WindowState;

// Controls of the charts page: its tab, the sort choice's caption, the save
// button, and the hidden holders of the chart's own words.
namespace chart_controls {
inline const QString kPage = QStringLiteral("MultiCharts");
inline const QString kSortCaption = QStringLiteral("Label_chart_sort_by");
inline const QString kSaveButton = QStringLiteral("bt_SaveChart");
inline const QString kPlayers = QStringLiteral("Label_chart_players");
inline const QString kBattles = QStringLiteral("Label_chart_battles");
inline const QString kExperience = QStringLiteral("Label_chart_exp");
inline const QString kDamage = QStringLiteral("Label_chart_dmg");
inline const QString kKills = QStringLiteral("Label_chart_frags");
inline const QString kEmpty = QStringLiteral("Label_chart_empty");
// The holders, for the window to keep them hidden.
inline const std::array<QString, 6> kHolders = {kPlayers, kBattles, kExperience, kDamage, kKills, kEmpty};
}  // namespace chart_controls

// The chart's words in the current language.
struct ChartTexts {
    QString players, battles, empty;
    std::array<QString, 3> figures;  // in the order of kChartFigures
    QString win, draw, defeat;
};
ChartTexts ReadChartTexts(const WindowState& window);

}  // namespace vantrel
