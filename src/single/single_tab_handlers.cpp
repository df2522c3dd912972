/*
 * Handles the tab's title clicks and its open and view buttons; ReplayPath is the state through
 * which the buttons and the analysis share the chosen file.
 */
#include "single/single_tab_handlers.h"

#include <QFileInfo>

#include "model/app_context.h"
#include "single/single_replay_analyse.h"
#include "tables/grid_sort.h"
#include "model/control_names.h"

namespace vantrel {

void SingleGridsFixedCellClick(WindowState& window, int column) {
    // Columns 5 to 9 run from kills to the assist figures; names, signs and ids are not sorted.
    if (column < 5 || column > 9) return;
    SortByNumber(window.grid(ctl::AlliesGrid), column);
    SortByNumber(window.grid(ctl::EnemiesGrid), column);
}

void OpenReplayClick(AppContext& context) {
    const auto picked = context.desktop.chooseReplayFile();
    if (!picked) return;
    context.window.setText(ctl::ReplayPath, *picked);
    SingleReplayAnalyseClick(context);
}

void ViewReplayClick(AppContext& context) {
    const QString path = context.window.text(ctl::ReplayPath);
    // A folder or an empty path is no file and opens nothing.
    if (QFileInfo(path).isFile()) context.desktop.open(path);
}

}  // namespace vantrel
