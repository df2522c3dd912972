/*
 * Keeps the window busy for as long as the outermost operation lives; a nested one leaves the flag
 * and the cancel request alone.
 */
#include "model/long_operation.h"

namespace vantrel {

LongOperation::LongOperation(WindowState& window, Desktop& desktop, std::function<void()> show)
    : window_(window), desktop_(desktop), show_(std::move(show)), outermost_(!window.busy()) {
    if (outermost_) {
        window_.setBusy(true);
        window_.clearCancelRequest();
    }
}

LongOperation::~LongOperation() {
    if (!outermost_) return;
    window_.setBusy(false);
    window_.clearCancelRequest();
}

bool LongOperation::itemDone() {
    const auto now = desktop_.now();
    // With items done at 0, 20 and 40 ms, the first and third show progress.
    if (!shownOnce_ || now - lastShown_ >= kInterval) {
        shownOnce_ = true;
        lastShown_ = now;
        if (show_) show_();
        desktop_.processEvents();
    }
    // Read after the events ran, so an Esc just handled counts.
    return !window_.cancelRequested();
}

}  // namespace vantrel
