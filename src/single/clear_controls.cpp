/*
 * Runs the two label resets in turn on one window.
 */
#include "single/clear_controls.h"

#include "single/zero_lables.h"

namespace vantrel {

void ClearControls(WindowState& window) {
    ZeroLables(window);
    ZeroAuthorValueLabels(window);
}

}  // namespace vantrel
