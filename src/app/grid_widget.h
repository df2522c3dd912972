#pragma once

#include <QAbstractScrollArea>
#include <functional>
#include <optional>
#include <utility>

#include "model/handlers.h"
#include "tables/string_grid.h"

namespace vantrel {

// Shows a StringGrid: fixed rows and columns in title style, grid lines, the
// scrolled part from the grid's top row and left column. Every cell is painted
// in the default way first and then handed to the cell-drawing callback.
class GridWidget : public QAbstractScrollArea {
    Q_OBJECT
public:
    struct Options {
        bool scrollBars = true;
        // The user may drag column borders in the title rows.
        bool resizableColumns = false;
        // Clicks and drags on data rows select a range of rows.
        bool rowSelection = false;
        // Title cells with a vertical gradient (series tables) instead of flat.
        bool titleGradient = false;
        // The cell-drawing callback paints the selected rows from the model's
        // selection (which follows its rows through sorts and filters); the
        // widget only reports the rows the user picks, also while dragging.
        bool selectionDrawnByHandler = false;
        // When every column fits, the columns share the spare width, so a
        // wide window shows wide columns instead of an empty band.
        bool fillWidth = false;
    };

    GridWidget(StringGrid& grid, Options options, QWidget* parent = nullptr);
    ~GridWidget() override;

    StringGrid& grid() { return grid_; }

    std::function<void(StringGrid&, int column, int row, const CellRect&, Canvas&)> onDrawCell;
    std::function<void(StringGrid&, int column, int row)> onTitleClick;
    std::function<void(StringGrid&, std::optional<GridCell>)> onDoubleClick;
    // With the selection drawn by the handler: a press on a data row with its
    // keys, then each row the pointer is dragged on to.
    std::function<void(StringGrid&, int row, KeyModifiers, bool dragging)> onRowPick;
    // What a column's title tells when the pointer rests on it (empty: nothing).
    std::function<QString(StringGrid&, int column)> titleToolTip;
    // A right click on the title rows, at that point of the screen.
    std::function<void(StringGrid&, const QPoint& globalPoint)> onTitleMenu;
    // down is true for a step towards the user; true from the callback means handled.
    std::function<bool(StringGrid&, bool down, KeyModifiers)> onWheel;

    // First and last selected data row, nothing without a selection.
    std::optional<std::pair<int, int>> selectedRows() const;
    void selectRows(int first, int last);

    // The cell under a point of the widget's viewport.
    std::optional<GridCell> cellAtViewport(const QPoint& point) const;
    // Where a cell is drawn in the viewport: the grid's rectangle, widened by
    // the share of spare width it takes.
    CellRect viewRect(int column, int row) const;

signals:
    void selectionChanged();

protected:
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void gridChanged();
    void syncScrollBars();
    void paintCell(QPainter& painter, int column, int row);
    void paintSortArrow(QPainter& painter, const QRect& title, bool descending);
    // The column whose right border lies under x in a title row, if any.
    std::optional<int> borderAt(const QPoint& point) const;
    int fixedHeight() const;
    // Extra pixels left of a column's drawn rectangle and within it.
    std::pair<int, int> spareShare(int column) const;
    // The page draws the selection and is told of every row picked.
    bool handlerPicksRows() const { return options_.selectionDrawnByHandler && bool(onRowPick); }
    // A row pressed or dragged over: to the page's handler, or as a changed selection.
    void pickRow(int row, bool dragging);

    StringGrid& grid_;
    Options options_;
    bool syncing_ = false;
    bool syncPending_ = false;
    std::optional<int> resizing_;
    int resizeStartX_ = 0, resizeStartWidth_ = 0;
    std::optional<GridCell> pressedTitle_;
    int anchorRow_ = -1, currentRow_ = -1;
    bool selecting_ = false;
    KeyModifiers pressModifiers_;
};

}  // namespace vantrel
