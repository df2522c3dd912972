/*
 * Keeps the wording function with the text it last gave; comparing the bar with that text tells
 * whether the report still stands there.
 */
#include "model/status_report.h"

#include "model/control_names.h"
#include "model/window_state.h"

namespace vantrel {

void StatusReport::show(WindowState& window, Wording wording) {
    wording_ = std::move(wording);
    shown_ = wording_(window);
    window.setText(ctl::StatusBar, shown_);
}

void StatusReport::retell(WindowState& window) {
    if (!wording_ || window.text(ctl::StatusBar) != shown_) return;
    shown_ = wording_(window);
    window.setText(ctl::StatusBar, shown_);
}

}  // namespace vantrel
