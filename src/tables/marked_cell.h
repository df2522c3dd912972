#pragma once

#include "tables/canvas.h"
#include "tables/string_grid.h"

#include <optional>

namespace vantrel {

inline constexpr Rgb kMarkLowestColour{255, 0, 0};
inline constexpr Rgb kMarkNoneColour{0, 0, 0};
inline constexpr Rgb kMarkHighestColour{0, 128, 0};
inline constexpr Rgb kLightGreen{216, 255, 216};
inline constexpr Rgb kLightRed{255, 216, 216};
inline constexpr Rgb kAliveColour = kLightGreen;
inline constexpr Rgb kDestroyedColour = kLightRed;
// The tables' own background.
inline constexpr Rgb kTableBackground{255, 255, 255};
// The desktop's button face and the grey of cells without figures; the
// headless model has no theme to ask.
inline constexpr Rgb kButtonFace{240, 240, 240};
inline constexpr Rgb kNoFiguresGrey{219, 219, 219};

// Paints a marked cell: the text colour follows the mark (-1 red, 0 black, +1
// green; any other mark, or none, keeps the canvas's colour), the whole cell is
// filled light green when alive, light red when destroyed, and the whole cell
// text is written 5 pixels right of the left edge at the top edge.
// A flag that is neither (the decoder leaves it empty when the record holds no
// flag) paints the table's white background: the player is shown neither
// survived nor destroyed, since nothing is known.
void DrawMarkedCell(const StringGrid& grid, Canvas& canvas, int column, int row, std::optional<bool> alive,
                    std::optional<int> mark);

}  // namespace vantrel
