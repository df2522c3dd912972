#pragma once

#include "model/control_names.h"
#include "series/series_results.h"

namespace vantrel {

class WindowState;

// Rewrites the text of the label `label` in the window by RegroupPairText.
void RegroupPairLabel(WindowState& window, Control label, int kind);

// Shows the replay author's counters on the page "Дополнительно" as a
// finished run does: wins/battles with the win rate, accuracy, the per-hit
// averages, the potential-to-received ratio, profit, and every counter as
// total " / " per-battle average, regrouped into thousands, minutes or
// kilometres in the current language. With no counted battle every counter
// shows its number (zero).
void AdditionalFinalize(WindowState& window, const AuthorCounters& counters);

}  // namespace vantrel
