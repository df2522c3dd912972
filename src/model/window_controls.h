#pragma once

#include "model/window_state.h"

namespace vantrel {

// Creates the tables and list boxes of the main window with their sizes at
// creation: team tables, series tables, summary, catalogue tables and the
// hidden sorted lists.
void CreateWindowControls(WindowState& window);

}  // namespace vantrel
