#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <optional>

#include "model/handler_names.h"
#include "tables/canvas.h"
#include "tables/string_grid.h"

namespace vantrel {

struct KeyModifiers {
    bool shift = false, control = false, alt = false;
    friend bool operator==(const KeyModifiers&, const KeyModifiers&) = default;
};

// The window's event handlers by name (on::SingleReplayAnalyseClick,
// on::SingleGridsDrawCell, ...). Pages register theirs; the Qt layer binds
// widgets' events to them once at start-up and calls them on each event.
// Code inside the model calls a page's member function directly instead.
class Handlers {
public:
    using Action = std::function<void()>;
    // The sender table and the cell inside it.
    using CellAction = std::function<void(StringGrid& sender, int column, int row)>;
    // The cell under the pointer, nothing when the pointer is off the cells.
    using DoubleClick = std::function<void(StringGrid& sender, std::optional<GridCell> cell)>;
    // Paints over the default painting of one cell.
    using DrawCell =
        std::function<void(StringGrid& sender, int column, int row, const CellRect& rect, Canvas& canvas)>;
    // The range of rows selected in a table, top and bottom included.
    using RowsSelected = std::function<void(StringGrid& sender, int top, int bottom)>;
    // True when the handler took the wheel step (the table then does not scroll itself).
    using Wheel = std::function<bool(StringGrid& sender, KeyModifiers modifiers)>;

    void set(HandlerName name, Action action) { actions_.insert(name.text(), std::move(action)); }
    void setCellClick(HandlerName name, CellAction action) { cellClicks_.insert(name.text(), std::move(action)); }
    void setDoubleClick(HandlerName name, DoubleClick action) {
        doubleClicks_.insert(name.text(), std::move(action));
    }
    void setDrawCell(HandlerName name, DrawCell action) { drawCells_.insert(name.text(), std::move(action)); }
    void setWheel(HandlerName name, Wheel action) { wheels_.insert(name.text(), std::move(action)); }
    void setRowsSelected(HandlerName name, RowsSelected action) {
        rowsSelected_.insert(name.text(), std::move(action));
    }

    bool has(HandlerName name) const;

    // Each returns false when no handler of that name is registered.
    bool run(HandlerName name) const;
    bool cellClick(HandlerName name, StringGrid& sender, int column, int row) const;
    bool doubleClick(HandlerName name, StringGrid& sender, std::optional<GridCell> cell) const;
    bool drawCell(HandlerName name, StringGrid& sender, int column, int row, const CellRect& rect,
                  Canvas& canvas) const;
    bool rowsSelected(HandlerName name, StringGrid& sender, int top, int bottom) const;
    // False also when the handler left the step to the table.
    bool wheel(HandlerName name, StringGrid& sender, KeyModifiers modifiers) const;

private:
    QHash<QString, Action> actions_;
    QHash<QString, CellAction> cellClicks_;
    QHash<QString, DoubleClick> doubleClicks_;
    QHash<QString, DrawCell> drawCells_;
    QHash<QString, Wheel> wheels_;
    QHash<QString, RowsSelected> rowsSelected_;
};

}  // namespace vantrel
