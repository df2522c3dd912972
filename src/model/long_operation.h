#pragma once

#include <chrono>
#include <functional>

#include "model/desktop.h"
#include "model/window_state.h"

namespace vantrel {

// A loop over many replays that keeps the window alive: after an item, at a
// bounded rate (about thirty times a second, never per item), it shows the
// loop's progress and lets pending input through, so clicks, tab switches and
// closing the window answer at once. The window is busy while it lasts, and a
// cancel request (Esc, closing the window) stops the loop between items; what
// the loop built so far stays. Nested operations share the outer one's state.
// The desktop's clock sets the pace.
class LongOperation {
public:
    static constexpr std::chrono::milliseconds kInterval{33};

    // show writes the loop's progress into the window state; it runs after the
    // first item, then at most once an interval.
    LongOperation(WindowState& window, Desktop& desktop, std::function<void()> show);
    ~LongOperation();
    LongOperation(const LongOperation&) = delete;
    LongOperation& operator=(const LongOperation&) = delete;

    // Called after every item: false once the user asked to stop.
    bool itemDone();

private:
    WindowState& window_;
    Desktop& desktop_;
    std::function<void()> show_;
    std::chrono::steady_clock::time_point lastShown_{};
    bool shownOnce_ = false;
    bool outermost_;
};

}  // namespace vantrel
