#pragma once

namespace vantrel {

// The window's face; it carries Cyrillic on every platform we build for (the
// Windows zip brings it along, since the fonts Wine offers there lack it).
inline constexpr char kWindowFontFamily[] = "DejaVu Sans";

}  // namespace vantrel
