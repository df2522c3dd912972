#pragma once

#include <QStringList>

#include "model/page_calls.h"
#include "model/window_state.h"

namespace vantrel {

// Whether a dropped path is a replay to take: a replay suffix of either
// realm, letter case counting, and not the game's file of a battle in
// progress (a file named "temp" with that suffix; "temp" elsewhere in the path counts for nothing).
bool IsDroppedReplay(const QString& path);

// Files dropped onto the main window, in the order the desktop delivered them:
// one replay is analysed on the single-battle tab and the series page stays as
// it was; several are listed on the series tab for a run the user starts; a
// drop without a replay changes nothing.
void WMDropFiles(WindowState& window, PageCalls& pages, const QStringList& paths);

}  // namespace vantrel
