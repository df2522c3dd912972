/*
 * Fills the single-battle slots of the handler table with small lambdas that pass the window's
 * events on to free functions. The lambdas hold the context by reference, so it must outlive the
 * handlers.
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
    handlers.SingleReplayAnalyseClick = [&context] { SingleReplayAnalyseClick(context); };
    handlers.OpenReplayClick = [&context] { OpenReplayClick(context); };
    handlers.ViewReplayClick = [&context] { ViewReplayClick(context); };
    // Assigned directly, since the drawing works from its arguments alone and needs no context.
    handlers.SingleGridsDrawCell = SingleGridsDrawCell;
    handlers.SingleGridsFixedCellClick = [&context](StringGrid&, int column, int) {
        try {
            // A cell that can't be read as a number ends in a message here instead of leaving the
            // event handler as an exception.
            SingleGridsFixedCellClick(context.window, column);
        } catch (const ConversionError& error) {
            context.desktop.showMessage(error.message(), Desktop::Buttons::Ok);
        }
    };
    handlers.AlliesGridDblClick = [&context](StringGrid&, std::optional<GridCell> cell) {
        AlliesGridDblClick(context, cell);
    };
    handlers.EnemiesGridDblClick = [&context](StringGrid&, std::optional<GridCell> cell) {
        EnemiesGridDblClick(context, cell);
    };
}

}  // namespace vantrel
