#pragma once

#include "model/control_names.h"
#include "refdata/region_portals.h"

#include <QString>

namespace vantrel {

class IniStore;
class WindowState;

// The hidden holders of the interface language's portal addresses.
inline constexpr auto kPathPlayerHolder = ctl::Label_PathPlayer;
inline constexpr auto kPathPlayerSearchHolder = ctl::Label_PathPlayerSearch;
inline constexpr auto kPathClanHolder = ctl::Label_PathClan;

// The hidden holder of the player-search address of the last series run's
// battles: that of the region of its first counted battle that names one,
// empty when none did.
inline constexpr auto kSeriesPlayerSearchHolder = ctl::Label_seriesPlayerSearch;

// The addresses the holders hold: the interface language's.
PortalBases LanguagePortalBases(const WindowState& window);
// A region's addresses; the holders' for an empty or unknown region.
PortalBases RegionPortalBases(const QString& region, const IniStore& store, const WindowState& window);

// The player-search address for the series tables and their export: the
// battles' region's, else the interface language's.
QString SeriesPlayerSearch(const WindowState& window);

}  // namespace vantrel
