#pragma once

namespace vantrel {

struct AppContext;
struct Handlers;

// Binds the single-battle tab's events to its handlers: the analysis (the
// hidden button SingleReplayAnalyse), opening and viewing a replay, and the
// team tables' drawing, title click and double clicks. A conversion error of
// a title-click sort is shown in a message box there.
void RegisterSingleHandlers(AppContext& context, Handlers& handlers);

}  // namespace vantrel
