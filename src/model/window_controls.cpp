#include "model/window_controls.h"

#include "model/enemies_table.h"

namespace vantrel {

void CreateWindowControls(WindowState& window) {
    for (const char* name : {"AlliesGrid", "EnemiesGrid"}) window.addGrid(name, 12, 16, 0, 1, 50, 16);
    for (const char* name : {"SeriesGridExp", "SeriesGridFrags", "SeriesGridDamage", "SeriesGridSupport",
                             "SeriesGridShots"})
        window.addGrid(name, 13, 18, 1, 3, 60, 18);
    window.addGrid("SeriesGridSummary", 9, 18, 1, 1, 60, 18);
    window.addGrid("SeriesGridEnemies", kEnemyColumns, 1, 0, 1, 60, 18);
    for (const char* name : {"sg_AllReplays", "sg_FavoriteReplays"}) {
        // Column 21 holds the replay's path and is never shown.
        window.addGrid(name, 22, 19, 0, 1, 50, 17).setColumnWidth(21, 0);
    }

    window.addList("Label_replaysList", true);
    window.addList("Label_AllReplaysList", true);
    window.addList("Label_favoriteReplaysList", true);
    window.setVisible("Label_replaysList", false);
    window.setVisible("SeriesProgress", false);
}

}  // namespace vantrel
