#pragma once

#include "model/window_placement.h"

class QWidget;

namespace vantrel {

// Puts a top-level window that is not shown yet where placement says: its
// stored size (never below the window's minimum), its stored position only
// when a screen of today still shows the window's top, maximized when it was.
void RestorePlacement(QWidget& window, const WindowPlacement& placement);

// The window's placement now: its normal geometry also while it is maximized.
WindowPlacement CurrentPlacement(const QWidget& window);

}  // namespace vantrel
