#pragma once

#include "model/window_state.h"

namespace vantrel {

// What the window's controls show before start-up touches them and no
// language sets: the texts that are never localized (the About box's content
// among them) and the first page of every tab control.
void ApplyDesignTimeState(WindowState& window);

}  // namespace vantrel
