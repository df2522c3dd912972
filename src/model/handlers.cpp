/*
 * Finds handlers by name and calls them, with one table per kind of event because each kind has
 * its own signature. A name is looked up only in the table of the event that occurred, so a cell
 * click never reaches an action registered under the same name. Each call checks both for an entry
 * and for a filled std::function, since calling an empty one throws std::bad_function_call.
 */
#include "model/handlers.h"

namespace vantrel {

bool Handlers::has(HandlerName handler) const {
    const QString name = handler.text();
    // Only the presence of an entry counts here, whichever kind it is.
    return actions_.contains(name) || cellClicks_.contains(name) || doubleClicks_.contains(name) ||
           drawCells_.contains(name) || wheels_.contains(name) || rowsSelected_.contains(name);
}

bool Handlers::run(HandlerName name) const {
    auto it = actions_.constFind(name.text());
    if (it == actions_.constEnd() || !*it) return false;
    (*it)();
    return true;
}

bool Handlers::cellClick(HandlerName name, StringGrid& sender, int column, int row) const {
    auto it = cellClicks_.constFind(name.text());
    if (it == cellClicks_.constEnd() || !*it) return false;
    (*it)(sender, column, row);
    return true;
}

bool Handlers::doubleClick(HandlerName name, StringGrid& sender, std::optional<GridCell> cell) const {
    auto it = doubleClicks_.constFind(name.text());
    if (it == doubleClicks_.constEnd() || !*it) return false;
    (*it)(sender, cell);
    return true;
}

bool Handlers::drawCell(HandlerName name, StringGrid& sender, int column, int row, const CellRect& rect,
                        Canvas& canvas) const {
    auto it = drawCells_.constFind(name.text());
    if (it == drawCells_.constEnd() || !*it) return false;
    (*it)(sender, column, row, rect, canvas);
    return true;
}

bool Handlers::rowsSelected(HandlerName name, StringGrid& sender, int top, int bottom) const {
    auto it = rowsSelected_.constFind(name.text());
    if (it == rowsSelected_.constEnd() || !*it) return false;
    (*it)(sender, top, bottom);
    return true;
}

bool Handlers::wheel(HandlerName name, StringGrid& sender, KeyModifiers modifiers) const {
    auto it = wheels_.constFind(name.text());
    if (it == wheels_.constEnd() || !*it) return false;
    // The handler's own answer is passed on, whereas the other calls return true once their
    // handler has run.
    return (*it)(sender, modifiers);
}

}  // namespace vantrel
