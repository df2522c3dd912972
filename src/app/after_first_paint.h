#pragma once

#include <functional>

class QWidget;

namespace vantrel {

// Runs task from the event loop once the window has painted for the first
// time (or, should no paint come, a moment after it was shown), so that work
// started with the window does not keep the window from appearing.
void RunAfterFirstPaint(QWidget& window, std::function<void()> task);

}  // namespace vantrel
