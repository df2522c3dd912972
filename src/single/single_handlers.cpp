/*
 * Connects the single-battle tab's event names to the functions that do the work. The lambdas
 * adapt the signatures: most add the application context, and the grid a click came from is
 * dropped where the called function picks its own.
 */
#include "single/single_handlers.h"

#include "model/app_context.h"
#include "base/conversion_error.h"
#include "model/handlers.h"
#include "single/single_grids_draw_cell.h"
#include "single/single_replay_analyse.h"
#include "single/single_tab_handlers.h"
#include "single/team_grid_links.h"

namespace vantrel {

void RegisterSingleHandlers(AppContext& context, Handlers& handlers) {
    // The context is captured by reference here and below, so it must outlive the registered
    // handlers.
    handlers.set(on::SingleReplayAnalyseClick, [&context] { SingleReplayAnalyseClick(context); });
    handlers.set(on::OpenReplayClick, [&context] { OpenReplayClick(context); });
    handlers.set(on::ViewReplayClick, [&context] { ViewReplayClick(context); });
    handlers.setDrawCell(on::SingleGridsDrawCell,
                         [](StringGrid& grid, int column, int row, const CellRect& rect, Canvas& canvas) {
                             SingleGridsDrawCell(grid, column, row, rect, canvas);
                         });
    handlers.setCellClick(on::SingleGridsFixedCellClick, [&context](StringGrid&, int column, int) {
        try {
            // The allies are sorted before the enemies, so an exception from the second sort
            // leaves the first table already in its new order.
            SingleGridsFixedCellClick(context.window, column);
        } catch (const ConversionError& error) {
            context.desktop.showMessage(error.message(), Desktop::Buttons::Ok);
        }
    });
    handlers.setDoubleClick(on::AlliesGridDblClick, [&context](StringGrid&, std::optional<GridCell> cell) {
        AlliesGridDblClick(context, cell);
    });
    handlers.setDoubleClick(on::EnemiesGridDblClick, [&context](StringGrid&, std::optional<GridCell> cell) {
        EnemiesGridDblClick(context, cell);
    });
}

}  // namespace vantrel
