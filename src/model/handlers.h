#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <optional>

#include "tables/canvas.h"
#include "tables/string_grid.h"

namespace vantrel {

struct KeyModifiers {
    bool shift = false, control = false, alt = false;
    friend bool operator==(const KeyModifiers&, const KeyModifiers&) = default;
};

// The window's event handlers by name (SingleReplayAnalyseClick,
// SingleGridsDrawCell, ...). Pages register theirs; the window and the
// model's own commands invoke them by name, so no page needs the window's code.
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

    void set(const QString& name, Action action) { actions_.insert(name, std::move(action)); }
    void setCellClick(const QString& name, CellAction action) { cellClicks_.insert(name, std::move(action)); }
    void setDoubleClick(const QString& name, DoubleClick action) {
        doubleClicks_.insert(name, std::move(action));
    }
    void setDrawCell(const QString& name, DrawCell action) { drawCells_.insert(name, std::move(action)); }
    void setWheel(const QString& name, Wheel action) { wheels_.insert(name, std::move(action)); }
    void setRowsSelected(const QString& name, RowsSelected action) {
        rowsSelected_.insert(name, std::move(action));
    }

    bool has(const QString& name) const;

    // Each returns false when no handler of that name is registered.
    bool run(const QString& name) const;
    bool cellClick(const QString& name, StringGrid& sender, int column, int row) const;
    bool doubleClick(const QString& name, StringGrid& sender, std::optional<GridCell> cell) const;
    bool drawCell(const QString& name, StringGrid& sender, int column, int row, const CellRect& rect,
                  Canvas& canvas) const;
    bool rowsSelected(const QString& name, StringGrid& sender, int top, int bottom) const;
    // False also when the handler left the step to the table.
    bool wheel(const QString& name, StringGrid& sender, KeyModifiers modifiers) const;

private:
    QHash<QString, Action> actions_;
    QHash<QString, CellAction> cellClicks_;
    QHash<QString, DoubleClick> doubleClicks_;
    QHash<QString, DrawCell> drawCells_;
    QHash<QString, Wheel> wheels_;
    QHash<QString, RowsSelected> rowsSelected_;
};

}  // namespace vantrel
