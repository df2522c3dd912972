#pragma once

#include <QString>

#include "model/control_names.h"
#include "single/single_battle.h"

namespace vantrel {

class WindowState;

// The hidden holder of the shown battle's region, as RegionOfRealm tells it:
// the team tables' double clicks open that region's pages.
inline constexpr auto kBattleRegionHolder = ctl::Label_regionCode;

// The battle's block and the page "Подробно" in the words of the current
// language (language: its code, for the map's name): what the battle holds,
// and the zero or empty text where it holds nothing.
void DrawBattleLabels(WindowState& window, const SingleBattle& battle, const QString& language);

// The whole tab: the team tables in the record's order (empty without teams)
// and the labels.
void DrawSingleBattle(WindowState& window, const SingleBattle& battle, const QString& language);

// Both team tables by experience, highest first, as a finished analysis
// leaves them. A figure that is no number throws ConversionError before any
// row has moved.
void SortTeamTablesByExperience(WindowState& window);

}  // namespace vantrel
