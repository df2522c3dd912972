#pragma once

namespace vantrel {

struct AppContext;
class WindowState;

// A title click on a team table: columns 5 to 9 sort both tables by that
// column, highest first; other columns do nothing. A key that is no number
// throws ConversionError, which the handler boundary shows.
void SingleGridsFixedCellClick(WindowState& window, int column);

// The open button: the picked replay goes into ReplayPath and is analysed; a
// cancelled dialog does nothing.
void OpenReplayClick(AppContext& context);

// Plays the replay of ReplayPath in the program associated with it, when the
// file exists.
void ViewReplayClick(AppContext& context);

}  // namespace vantrel
