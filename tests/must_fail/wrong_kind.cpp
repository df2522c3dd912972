// Uses of a handler or a control of the wrong kind. Each case, switched on by
// VANTREL_WRONG_KIND, must not compile; with none switched on the file
// compiles, so the error a case gives is its own.
#include "model/handlers.h"
#include "model/window_state.h"

namespace vantrel {

void UsesOfTheRightKind(WindowState& window, Handlers& handlers) {
    Handlers::Action Handlers::*click = &Handlers::OpenReplayClick;
    Handlers::DrawCell Handlers::*draw = &Handlers::SeriesGridExpDrawCell;
    (handlers.*click)();
    handlers.SingleGridsFixedCellClick = [](StringGrid&, int, int) {};
    window.setText(ctl::Label_map, QString());
    (void)window.checked(ctl::MultiToBegin);
    window.setCurrentTab(ctl::AnalyseType, ctl::SingleReplay);
    if (window.hasGrid(ctl::AlliesGrid)) (void)window.grid(ctl::AlliesGrid);
#if VANTREL_WRONG_KIND == 1
    // A cell-drawing handler bound to a button's click.
    click = &Handlers::SeriesGridExpDrawCell;
#elif VANTREL_WRONG_KIND == 2
    // A button's click bound to a table's cell drawing.
    draw = &Handlers::OpenReplayClick;
#elif VANTREL_WRONG_KIND == 3
    // A title click given the handler of a double click.
    handlers.SingleGridsFixedCellClick = [](StringGrid&, std::optional<GridCell>) {};
#elif VANTREL_WRONG_KIND == 4
    // A label asked for its table.
    window.grid(ctl::Label_map);
#elif VANTREL_WRONG_KIND == 5
    // A label asked whether it is checked.
    (void)window.checked(ctl::Label_map);
#elif VANTREL_WRONG_KIND == 6
    // A table shown as a page of a tab control.
    window.setCurrentTab(ctl::AnalyseType, ctl::AlliesGrid);
#endif
    (void)draw;
}

}  // namespace vantrel
