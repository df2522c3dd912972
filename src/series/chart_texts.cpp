#include "series/chart_texts.h"

#include "model/window_state.h"
#include "series/series_texts.h"

#include <algorithm>
#include <iterator>

namespace vantrel {

namespace {
using namespace chart_controls;
using namespace series_holders;
// Every control ReadChartTexts reads.
const Control kChartWords[] = {kPlayers, kBattles, kEmpty, kExperience, kDamage, kKills, kWin, kDraw, kDefeat};
}  // namespace

ChartTexts ReadChartTexts(const WindowState& window) {
    return {window.text(kPlayers), window.text(kBattles),
            window.text(kEmpty),   {window.text(kExperience), window.text(kDamage), window.text(kKills)},
            window.text(kWin),     window.text(kDraw),
            window.text(kDefeat)};
}

bool IsChartText(const QString& control) {
    return std::find(std::begin(kChartWords), std::end(kChartWords), control) != std::end(kChartWords);
}

}  // namespace vantrel
