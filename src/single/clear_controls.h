#pragma once

namespace vantrel {

class WindowState;

// The result labels' reset at window creation.
void ClearControls(WindowState& window);

}  // namespace vantrel
