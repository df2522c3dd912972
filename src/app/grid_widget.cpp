/*
 * Shows a StringGrid in a scroll area and turns mouse input into grid changes, signals and
 * callbacks. The grid holds the cells, column widths and scroll position; the widget holds the
 * selection and the state of a running drag. Grid changes come back through the change listener,
 * which repaints and queues one scroll bar sync. Painting and hit testing both go through
 * viewRect(), so columns stretched to fill the width are clicked where they are drawn.
 */
#include "app/grid_widget.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>

#include "app/qt_canvas.h"

namespace vantrel {

namespace {
// How close to a column border the pointer must be to drag it.
constexpr int kBorderGrip = 3;
const QColor kGridLine(192, 192, 192);
const QColor kTitleLine(160, 160, 160);

// CellRect's right and bottom are exclusive, while QRect::right() is the last pixel inside: left
// 10 and right 50 give a width of 40 and a QRect::right() of 49.
QRect toQRect(const CellRect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

KeyModifiers modifiersOf(Qt::KeyboardModifiers m) {
    return {m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier), m.testFlag(Qt::AltModifier)};
}
}  // namespace

// The grid is held by reference and must outlive the widget, whose destructor still calls it.
GridWidget::GridWidget(StringGrid& grid, Options options, QWidget* parent)
    : QAbstractScrollArea(parent), grid_(grid), options_(options) {
    setObjectName(grid.name());
    const Qt::ScrollBarPolicy policy = options_.scrollBars ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setVerticalScrollBarPolicy(policy);
    setHorizontalScrollBarPolicy(policy);
    // Without tracking, moves arrive only while a button is down, and the resize cursor could not
    // appear on hovering.
    viewport()->setMouseTracking(options_.resizableColumns);
    // As in a desktop grid, the first data row starts selected.
    if (options_.rowSelection) anchorRow_ = currentRow_ = grid_.fixedRows();
    viewport()->setAutoFillBackground(false);
    grid_.setChangeListener([this] { gridChanged(); });
    syncScrollBars();
}

// The listener captures this, so it has to be removed before the widget is gone.
GridWidget::~GridWidget() { grid_.setChangeListener({}); }

// The stored rows may be in either order and may lie past the end after the table has shrunk. With
// anchor 7, current 3 and six rows (0 to 5), the result is 3 to 5; if even the smaller row is past
// the end, there is no selection.
std::optional<std::pair<int, int>> GridWidget::selectedRows() const {
    if (anchorRow_ < 0 || currentRow_ < 0) return std::nullopt;
    const int last = grid_.rowCount() - 1;
    const int first = std::min(anchorRow_, currentRow_);
    if (first > last) return std::nullopt;
    return std::pair{first, std::min(std::max(anchorRow_, currentRow_), last)};
}

// The rows are stored unchecked, since selectedRows() orders and clips them on reading. A negative
// row means no selection.
void GridWidget::selectRows(int first, int last) {
    anchorRow_ = first;
    currentRow_ = last;
    viewport()->update();
    emit selectionChanged();
}

// Returns how far the column is shifted right by the shares of the columns before it, and how much
// wider it gets itself. Once the table is scrolled sideways nothing is stretched.
std::pair<int, int> GridWidget::spareShare(int column) const {
    if (!options_.fillWidth || grid_.leftColumn() > grid_.fixedColumns()) return {0, 0};
    int widths = 0, before = 0, lines = 0;
    for (int c = 0; c < grid_.columnCount(); ++c) {
        if (grid_.shownWidth(c) <= 0) continue;
        if (c < column) before += grid_.shownWidth(c);
        widths += grid_.shownWidth(c);
        lines += grid_.gridLineWidth();
    }
    const int spare = viewport()->width() - widths - lines;
    if (spare <= 0 || grid_.shownWidth(column) <= 0) return {0, 0};
    // In proportion to the widths, cut so that the shares add up to the spare width.
    const auto upTo = [&](int pixels) { return int((long long)spare * pixels / widths); };
    // Widths 100 and 200 with 100 to spare: the first column gets {0, 33}, the second {33, 67}.
    // Taking differences of running totals makes the rounded shares add up to exactly 100. widths
    // cannot be 0 here, as this column's own width is part of it.
    const int left = upTo(before);
    return {left, upTo(before + grid_.shownWidth(column)) - left};
}

CellRect GridWidget::viewRect(int column, int row) const {
    CellRect r = grid_.cellRect(column, row);
    // An empty rectangle stays empty; widening it would make a hidden column visible.
    if (r.right <= r.left) return r;
    const auto [left, own] = spareShare(column);
    r.left += left;
    r.right += left + own;
    return r;
}

std::optional<GridCell> GridWidget::cellAtViewport(const QPoint& point) const {
    if (!options_.fillWidth) return grid_.cellAt(point.x(), point.y());
    // The grid finds the row; the columns are where they are drawn.
    const std::optional<GridCell> inRow = grid_.cellAt(0, point.y());
    if (!inRow || point.x() < 0) return std::nullopt;
    for (int c = 0; c < grid_.columnCount(); ++c) {
        // Columns scrolled out to the left are skipped; fixed ones stay in view and are tested.
        if (c >= grid_.fixedColumns() && c < grid_.leftColumn()) continue;
        const CellRect r = viewRect(c, inRow->row);
        // The grid line right of a cell counts as part of that cell, so there are no dead pixels
        // between columns.
        if (r.right > r.left && point.x() >= r.left && point.x() < r.right + grid_.gridLineWidth())
            return GridCell{c, inRow->row};
    }
    return std::nullopt;
}

int GridWidget::fixedHeight() const {
    // Assumes that title rows have the default height, as the row arithmetic in syncScrollBars()
    // and mouseMoveEvent() does for data rows.
    return grid_.fixedRows() * (grid_.defaultRowHeight() + grid_.gridLineWidth());
}

void GridWidget::gridChanged() {
    // A long loop changes the table thousands of times between two paints:
    // the scroll bars follow once, when events are next processed.
    viewport()->update();
    if (syncPending_) return;
    syncPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the sync, so that a change reported during it queues another sync
            // instead of being dropped.
            syncPending_ = false;
            syncScrollBars();
        },
        Qt::QueuedConnection);
}

void GridWidget::syncScrollBars() {
    const int rowStep = grid_.defaultRowHeight() + grid_.gridLineWidth();
    const int visibleRows = std::max(0, (viewport()->height() - fixedHeight()) / std::max(rowStep, 1));
    // Set before the early return below, because a grid without scroll bars needs its visible row
    // count too.
    grid_.setVisibleRowCount(visibleRows);
    if (!options_.scrollBars) return;

    // Setting ranges and values makes Qt call scrollContentsBy(); the flag keeps half-updated bar
    // values from being written back to the grid.
    syncing_ = true;
    const int scrollRows = grid_.rowCount() - grid_.fixedRows();
    // With 1 fixed row, 101 rows in all and 20 visible, the last top row is 1 + (100 - 20) = 81,
    // which puts the final row at the bottom.
    const int maxTop = grid_.fixedRows() + std::max(0, scrollRows - visibleRows);
    verticalScrollBar()->setRange(grid_.fixedRows(), maxTop);
    verticalScrollBar()->setPageStep(std::max(1, visibleRows));
    verticalScrollBar()->setValue(grid_.topRow());

    // The last left column that still leaves the right end of the table in view.
    int fixedWidth = 0;
    for (int c = 0; c < grid_.fixedColumns() && c < grid_.columnCount(); ++c)
        if (grid_.shownWidth(c) > 0) fixedWidth += grid_.shownWidth(c) + grid_.gridLineWidth();
    const int room = viewport()->width() - fixedWidth;
    int maxLeft = grid_.fixedColumns();
    int width = 0;
    // Adds up widths from the right until they no longer fit; the column after the one that
    // overflowed is the furthest left column. Five columns of 101 pixels with lines and a room of
    // 250: column 2 brings the sum to 303, so maxLeft is 3. If the last column alone is too wide,
    // the cap keeps it reachable.
    for (int c = grid_.columnCount() - 1; c >= grid_.fixedColumns(); --c) {
        if (grid_.shownWidth(c) > 0) width += grid_.shownWidth(c) + grid_.gridLineWidth();
        if (width > room) {
            maxLeft = std::min(c + 1, grid_.columnCount() - 1);
            break;
        }
    }
    horizontalScrollBar()->setRange(grid_.fixedColumns(), std::max(maxLeft, grid_.fixedColumns()));
    horizontalScrollBar()->setPageStep(1);
    horizontalScrollBar()->setValue(grid_.leftColumn());
    syncing_ = false;
}

// The bars count rows and columns, not pixels, so the offsets passed in are of no use and the bar
// values are read instead.
void GridWidget::scrollContentsBy(int, int) {
    if (syncing_) return;
    // Both positions may change here; the batch groups them into one update of the grid.
    StringGrid::Batch batch(grid_);
    if (grid_.topRow() != verticalScrollBar()->value()) grid_.setTopRow(verticalScrollBar()->value());
    if (grid_.leftColumn() != horizontalScrollBar()->value()) grid_.setLeftColumn(horizontalScrollBar()->value());
}

void GridWidget::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    syncScrollBars();
}

void GridWidget::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::white);
    painter.setFont(font());
    const int height = viewport()->height(), width = viewport()->width();
    auto paintRow = [&](int row) {
        for (int c = 0; c < grid_.fixedColumns() && c < grid_.columnCount(); ++c) paintCell(painter, c, row);
        // Starts at the first scrolled column and stops at the first one beyond the right edge, so
        // the cost depends on what is visible, not on the table's size.
        for (int c = grid_.leftColumn(); c < grid_.columnCount(); ++c) {
            const CellRect r = viewRect(c, row);
            if (r.left >= width) break;
            paintCell(painter, c, row);
        }
    };
    for (int r = 0; r < grid_.fixedRows() && r < grid_.rowCount(); ++r) paintRow(r);
    // The maximum keeps title rows from being painted a second time as data rows.
    for (int r = std::max(grid_.topRow(), grid_.fixedRows()); r < grid_.rowCount(); ++r) {
        if (grid_.cellRect(0, r).top >= height) break;
        paintRow(r);
    }
}

// The order matters: background, grid lines, text, the handler's drawing, then the sort arrow,
// each on top of the one before.
void GridWidget::paintCell(QPainter& painter, int column, int row) {
    const CellRect cell = viewRect(column, row);
    if (cell.right <= cell.left || cell.bottom <= cell.top) return;  // hidden column or out of view
    const QRect rect = toQRect(cell);
    const bool title = row < grid_.fixedRows() || column < grid_.fixedColumns();
    const auto selection = selectedRows();
    const bool selected = !title && !options_.selectionDrawnByHandler && selection && row >= selection->first &&
                          row <= selection->second;

    painter.save();
    // The clip first includes the lines right of and below the cell; it is narrowed to the cell
    // itself before the text, so that long text cannot run over them.
    painter.setClipRect(rect.adjusted(0, 0, grid_.gridLineWidth(), grid_.gridLineWidth()));
    QColor textColour = Qt::black;
    if (title && options_.titleGradient) {
        QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
        gradient.setColorAt(0, palette().color(QPalette::Button));
        gradient.setColorAt(1, palette().color(QPalette::Light));
        painter.fillRect(rect, gradient);
    } else if (title) {
        painter.fillRect(rect, palette().color(QPalette::Button));
    } else if (selected) {
        painter.fillRect(rect, palette().color(QPalette::Highlight));
        textColour = palette().color(QPalette::HighlightedText);
    }
    painter.setPen(title ? kTitleLine : kGridLine);
    painter.drawLine(rect.right() + 1, rect.top(), rect.right() + 1, rect.bottom() + 1);
    painter.drawLine(rect.left(), rect.bottom() + 1, rect.right() + 1, rect.bottom() + 1);
    painter.setClipRect(rect);
    painter.setPen(textColour);
    painter.drawText(QPoint(rect.left() + 2, rect.top() + 2 + painter.fontMetrics().ascent()),
                     grid_.cell(column, row));
    // The handler draws over the default background and text, still clipped to the cell.
    if (onDrawCell) {
        QtCanvas canvas(painter);
        onDrawCell(grid_, column, row, cell, canvas);
    }
    const StringGrid::SortMark& mark = grid_.sortMark();
    // With several title rows, only the lowest one carries the arrow.
    if (mark.column == column && row == grid_.fixedRows() - 1) paintSortArrow(painter, rect, mark.descending);
    painter.restore();
}

void GridWidget::paintSortArrow(QPainter& painter, const QRect& title, bool descending) {
    // A small triangle at the title's right end: pointing down for a descending sort.
    const int x = title.right() - 5, y = title.center().y();
    const int base = descending ? y - 2 : y + 2, tip = descending ? y + 2 : y - 2;
    const QPolygon arrow({QPoint(x - 3, base), QPoint(x + 3, base), QPoint(x, tip)});
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::ButtonText));
    painter.drawPolygon(arrow);
}

// Finds the column whose right border is within the grip distance, in the title rows only. Row 0
// serves for all of them, as only horizontal positions are compared. Where narrow columns put two
// borders in reach, the left one wins.
std::optional<int> GridWidget::borderAt(const QPoint& point) const {
    if (!options_.resizableColumns || point.y() >= fixedHeight()) return std::nullopt;
    const int row = 0;
    for (int c = 0; c < grid_.columnCount(); ++c) {
        const CellRect r = viewRect(c, row);
        if (r.right <= r.left) continue;
        if (std::abs(point.x() - r.right) <= kBorderGrip) return c;
    }
    return std::nullopt;
}

bool GridWidget::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QAbstractScrollArea::viewportEvent(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const std::optional<GridCell> cell = cellAtViewport(help->pos());
    const QString tip =
        cell && cell->row < grid_.fixedRows() && titleToolTip ? titleToolTip(grid_, cell->column) : QString();
    // Hiding explicitly removes a tip left from a neighbouring title when the pointer moves to a
    // place without one.
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), tip, viewport());
        event->accept();
    }
    return true;
}

void GridWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint pos = event->position().toPoint();
    // Borders are tested before titles, so starting a column drag does not also count as a title
    // click.
    if (auto border = borderAt(pos)) {
        resizing_ = border;
        resizeStartX_ = pos.x();
        // Kept from the press so that each move computes the width from the start rather than
        // adding up small steps.
        resizeStartWidth_ = grid_.columnWidth(*border);
        return;
    }
    const auto cell = cellAtViewport(pos);
    if (!cell) return;
    if (cell->row < grid_.fixedRows()) {
        pressedTitle_ = cell;
        return;
    }
    if (options_.rowSelection) {
        // Shift keeps the old anchor and extends the range from it; a plain press starts a new
        // range at this row.
        if (!(event->modifiers() & Qt::ShiftModifier) || anchorRow_ < 0) anchorRow_ = cell->row;
        currentRow_ = cell->row;
        selecting_ = true;
        // The modifiers of the press apply to the whole drag, even if the keys are released on the
        // way.
        pressModifiers_ = modifiersOf(event->modifiers());
        pickRow(cell->row, false);
        viewport()->update();
    }
}

// A row handler takes the pick itself. Otherwise a selection drawn by a handler is announced at
// every step, so that its drawing can follow the drag; a plain selection is announced only on
// release.
void GridWidget::pickRow(int row, bool dragging) {
    if (handlerPicksRows())
        onRowPick(grid_, row, pressModifiers_, dragging);
    else if (options_.selectionDrawnByHandler)
        emit selectionChanged();
}

void GridWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (resizing_) {
        // A column 80 wide, grabbed at x 200 and dragged to 230, becomes 110; dragged to 100 it
        // would be -20 and stays at 1.
        grid_.setColumnWidth(*resizing_, std::max(1, resizeStartWidth_ + pos.x() - resizeStartX_));
        return;
    }
    if (selecting_) {
        const int rowStep = grid_.defaultRowHeight() + grid_.gridLineWidth();
        // With titles 20 high and a row step of 20, y 75 lies in band 55 / 20 = 2, so a top row of
        // 5 gives row 7. A pointer above the data counts as band 0, and one below the last row is
        // clamped to it.
        const int band = std::max(0, pos.y() - fixedHeight()) / std::max(rowStep, 1);
        const int row = std::clamp(grid_.topRow() + band, grid_.fixedRows(), grid_.rowCount() - 1);
        // Moves within the same row are ignored, so the handler is not told the same pick again
        // and again.
        if (row != currentRow_) {
            currentRow_ = row;
            pickRow(row, true);
            viewport()->update();
        }
        return;
    }
    if (options_.resizableColumns) viewport()->setCursor(borderAt(pos) ? Qt::SplitHCursor : Qt::ArrowCursor);
}

void GridWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    if (resizing_) {
        resizing_.reset();
        return;
    }
    if (selecting_) {
        selecting_ = false;
        // The handler has had every row picked: a range now would undo a control click.
        if (!handlerPicksRows()) emit selectionChanged();
    }
    if (pressedTitle_) {
        // Copied and reset before the callback, so the press is already finished when the handler
        // runs.
        const GridCell pressed = *pressedTitle_;
        pressedTitle_.reset();
        // Only a release over the cell that was pressed counts; dragging off the title cancels the
        // click.
        if (cellAtViewport(event->position().toPoint()) == pressed && onTitleClick)
            onTitleClick(grid_, pressed.column, pressed.row);
    }
}

void GridWidget::contextMenuEvent(QContextMenuEvent* event) {
    // Anywhere on the title rows, also beside the last column.
    if (!onTitleMenu || event->pos().y() >= fixedHeight()) return QAbstractScrollArea::contextMenuEvent(event);
    event->accept();
    onTitleMenu(grid_, event->globalPos());
}

void GridWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The handler is also called for a double click beside the cells, with an empty cell, and must
    // check for that.
    if (onDoubleClick) onDoubleClick(grid_, cellAtViewport(event->position().toPoint()));
}

void GridWidget::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    // A purely sideways wheel movement has no vertical delta and does nothing.
    if (delta == 0) return;
    const bool down = delta < 0;
    event->accept();
    // The handler comes first, and by returning true it suppresses the scrolling below.
    if (onWheel && onWheel(grid_, down, modifiersOf(event->modifiers()))) return;
    if (!options_.scrollBars) return;
    // Each event moves by one row, however large its delta; a step past either end of the bar's
    // range is dropped.
    const int top = grid_.topRow() + (down ? 1 : -1);
    if (top >= verticalScrollBar()->minimum() && top <= verticalScrollBar()->maximum()) grid_.setTopRow(top);
}

}  // namespace vantrel
