/*
 * Collects the chart's words from the window's controls in one go; the values are matched to the
 * fields of ChartTexts by position, so both orders must change together.
 */
#include "series/chart_texts.h"

#include "model/window_state.h"
#include "series/series_texts.h"

namespace vantrel {

ChartTexts ReadChartTexts(const WindowState& window) {
    using namespace chart_controls;
    using namespace series_holders;
    return {window.text(kPlayers), window.text(kBattles),
            window.text(kEmpty),   {window.text(kExperience), window.text(kDamage), window.text(kKills)},
            window.text(kWin),     window.text(kDraw),
            window.text(kDefeat)};
}

}  // namespace vantrel
