#pragma once

#include <QStringList>

#include "model/page_calls.h"
#include "model/window_state.h"

namespace vantrel {

// Whether a dropped path is a replay to take: a replay suffix of either
// realm, letter case counting, and no "temp" anywhere in the path (both letter case counting),
// which leaves out the game's file of a battle in progress.
bool IsDroppedReplay(const QString& path);

// Files dropped onto the main window, in the order the desktop delivered them:
// one replay is analysed on the single-battle tab, anything else is listed
// on the series tab for a run the user starts.
void WMDropFiles(WindowState& window, PageCalls& pages, const QStringList& paths);

}  // namespace vantrel
