#pragma once

#include "tables/canvas.h"

namespace vantrel {

// The colours of a battle's outcome: the series tables' outcome titles, the
// workbook's fills and the charts' battle bars.
inline constexpr Rgb kWinColour{0, 255, 0};
inline constexpr Rgb kDrawColour{255, 255, 0};
inline constexpr Rgb kDefeatColour{255, 0, 0};

}  // namespace vantrel
