#pragma once

#include "model/control_names.h"

namespace vantrel {

class WindowState;

// Rewrites the text of the label `label` in the window by RegroupPairText.
void RegroupPairLabel(WindowState& window, Control label, int kind);

// Turns the replay author's raw counters on the page "Дополнительно" into the
// texts shown: wins/battles with the win rate, accuracy, the per-hit averages,
// the potential-to-received ratio, profit, and every counter as total " / "
// per-battle average, regrouped into thousands, minutes or kilometres. With no
// counted battle nothing changes: every counter stays as it is.
void AdditionalFinalize(WindowState& window);

}  // namespace vantrel
