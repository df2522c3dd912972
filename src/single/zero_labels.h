#pragma once

namespace vantrel {

class WindowState;

// Resets every result label of the single-battle tab: figures to "0", the
// battle's map, time, version, result and type to the empty text. The series
// page's labels stay: the pages are independent.
void ZeroBattleLabels(WindowState& window);
// Resets the replay author's series counters to "0" (a series run, start-up).
void ZeroAuthorValueLabels(WindowState& window);
// Both, as the window is created.
void ClearControls(WindowState& window);

}  // namespace vantrel
