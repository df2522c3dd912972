#pragma once

#include <QString>
#include "model/control_names.h"

namespace vantrel {

class WindowState;

// Holders of the words around an operation's elapsed time.
inline constexpr auto kElapsedHolder = ctl::Label_common_elapsed;
inline constexpr auto kElapsedUnitHolder = ctl::Label_common_unit_seconds_long;

// What the status bar says when an analysis has ended: the caption, the
// seconds with four decimals and the user's separator, the unit, all in the
// current language ("Время выполнения: 0,0090 сек.").
QString ElapsedTimeText(const WindowState& window, double seconds);

}  // namespace vantrel
