#pragma once

namespace vantrel {

class WindowState;

// Resets every result label of the single-battle tab and the replay author's
// series counters: figures to "0", the battle's map, time, version, result and
// type to the empty text.
void ZeroLables(WindowState& window);

}  // namespace vantrel
