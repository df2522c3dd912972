#pragma once

#include "model/window_state.h"

namespace vantrel {

// The state the window's controls have before start-up touches them: the
// texts that are not localized, the language selector's built-in items, the
// folder placeholder and the remote-export port field disabled.
void ApplyDesignTimeState(WindowState& window);

}  // namespace vantrel
