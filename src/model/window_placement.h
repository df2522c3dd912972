#pragma once

#include <QRect>

namespace vantrel {

// Where the main window stood when it was last closed: its normal (not
// maximized) geometry without the frame, and whether it was maximized.
struct WindowPlacement {
    QRect geometry;  // null while nothing is known
    bool maximized = false;
};

}  // namespace vantrel
