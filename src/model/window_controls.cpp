#include "model/window_controls.h"
#include "model/control_names.h"

#include "model/enemies_table.h"
#include "model/table_columns.h"

namespace vantrel {

void CreateWindowControls(WindowState& window) {
    for (const auto name : {ctl::AlliesGrid, ctl::EnemiesGrid})
        window.addGrid(name, kTeamColumns, 16, 0, 1, 50, 16);
    for (const auto name : {ctl::SeriesGridExp, ctl::SeriesGridFrags, ctl::SeriesGridDamage,
                            ctl::SeriesGridSupport, ctl::SeriesGridShots})
        window.addGrid(name, 13, 18, 1, 3, 60, 18);
    window.addGrid(ctl::SeriesGridSummary, kSummaryColumns, 18, 1, 1, 60, 18);
    // The events of the single battle's timeline: time, event, player, tank, damage.
    window.addGrid(ctl::TimelineGrid, 5, 2, 0, 1, 90, 17);
    window.addGrid(ctl::SeriesGridEnemies, kEnemyColumns, 1, 0, 1, 60, 18);
    for (const auto name : {ctl::sg_AllReplays, ctl::sg_FavoriteReplays}) {
        // Column 21 holds the replay's path and is never shown.
        window.addGrid(name, kCatalogueAllColumns, 19, 0, 1, 50, 17).setColumnWidth(21, 0);
    }

    // The statistics tab's table takes its columns from what it shows.
    window.addGrid(ctl::StatsGrid, 1, 2, 0, 1, 60, 17);

    window.addList(ctl::Label_replaysList, true);
    window.addList(ctl::Label_AllReplaysList, true);
    window.addList(ctl::Label_favoriteReplaysList, true);
    window.setVisible(ctl::Label_replaysList, false);
    window.setVisible(ctl::SeriesProgress, false);
}

}  // namespace vantrel
