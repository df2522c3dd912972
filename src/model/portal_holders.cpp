/*
 * Reads the portal addresses from the window's holders at every call and keeps no copy, so a
 * change of language shows at the next call.
 */
#include "model/portal_holders.h"

#include "model/window_state.h"

namespace vantrel {

// Filled by position; all three are texts, so swapped ones would still compile.
PortalBases LanguagePortalBases(const WindowState& window) {
    return {window.text(kPathPlayerHolder), window.text(kPathPlayerSearchHolder), window.text(kPathClanHolder)};
}

PortalBases RegionPortalBases(const QString& region, const IniStore& store, const WindowState& window) {
    return PortalBasesOf(region, store, LanguagePortalBases(window));
}

QString SeriesPlayerSearch(const WindowState& window) {
    const QString ofBattles = window.text(kSeriesPlayerSearchHolder);
    return ofBattles.isEmpty() ? window.text(kPathPlayerSearchHolder) : ofBattles;
}

}  // namespace vantrel
