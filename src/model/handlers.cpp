#include "model/handlers.h"

namespace vantrel {

bool Handlers::has(const QString& name) const {
    return actions_.contains(name) || cellClicks_.contains(name) || doubleClicks_.contains(name) ||
           drawCells_.contains(name) || wheels_.contains(name) || rowsSelected_.contains(name);
}

bool Handlers::run(const QString& name) const {
    auto it = actions_.constFind(name);
    if (it == actions_.constEnd() || !*it) return false;
    (*it)();
    return true;
}

bool Handlers::cellClick(const QString& name, StringGrid& sender, int column, int row) const {
    auto it = cellClicks_.constFind(name);
    if (it == cellClicks_.constEnd() || !*it) return false;
    (*it)(sender, column, row);
    return true;
}

bool Handlers::doubleClick(const QString& name, StringGrid& sender, std::optional<GridCell> cell) const {
    auto it = doubleClicks_.constFind(name);
    if (it == doubleClicks_.constEnd() || !*it) return false;
    (*it)(sender, cell);
    return true;
}

bool Handlers::drawCell(const QString& name, StringGrid& sender, int column, int row, const CellRect& rect,
                        Canvas& canvas) const {
    auto it = drawCells_.constFind(name);
    if (it == drawCells_.constEnd() || !*it) return false;
    (*it)(sender, column, row, rect, canvas);
    return true;
}

bool Handlers::rowsSelected(const QString& name, StringGrid& sender, int top, int bottom) const {
    auto it = rowsSelected_.constFind(name);
    if (it == rowsSelected_.constEnd() || !*it) return false;
    (*it)(sender, top, bottom);
    return true;
}

bool Handlers::wheel(const QString& name, StringGrid& sender, KeyModifiers modifiers) const {
    auto it = wheels_.constFind(name);
    if (it == wheels_.constEnd() || !*it) return false;
    return (*it)(sender, modifiers);
}

}  // namespace vantrel
