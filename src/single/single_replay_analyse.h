#pragma once

#include <QString>

namespace vantrel {

struct AppContext;

// Analyses the replay named by ReplayPath onto the tab "Один бой": the two
// team tables, the battle's labels, the author's details, the sort by
// experience and the elapsed time in the status bar. Every failure ends in a
// message (the reader's, the decoder's or one of its own) and leaves what the
// steps before it wrote; a cancelled dialog only beeps.
void SingleReplayAnalyseClick(AppContext& context);

// The replay at path into ReplayPath, then SingleReplayAnalyseClick: how the
// other pages and dropped files open a battle.
void OpenAsSingleBattle(AppContext& context, const QString& path);

}  // namespace vantrel
