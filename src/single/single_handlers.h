#pragma once

namespace vantrel {

struct AppContext;
class Handlers;

// Registers the single-battle tab's handlers by their names:
// SingleReplayAnalyseClick (the hidden button SingleReplayAnalyse reaches it
// by its click name), OpenReplayClick, ViewReplayClick, SingleGridsDrawCell,
// SingleGridsFixedCellClick, AlliesGridDblClick and EnemiesGridDblClick.
// A conversion error of a title-click sort is shown in a message box there.
void RegisterSingleHandlers(AppContext& context, Handlers& handlers);

}  // namespace vantrel
